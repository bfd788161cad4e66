#include "huffmandeflater.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes bits to memory, first bit lowest, as deflate packs them.
class BitWriter
{
public:
    explicit BitWriter(uchar *out) : start(out), next(out) {}

    // Adds the low `count` bits of `value`; `count` at most 32.
    inline void put(quint64 value, int count)
    {
        bits |= value << held;
        held += count;
        if (held >= 32) {
            const quint32 word = quint32(bits);
            next[0] = uchar(word);
            next[1] = uchar(word >> 8);
            next[2] = uchar(word >> 16);
            next[3] = uchar(word >> 24);
            next += 4;
            bits >>= 32;
            held -= 32;
        }
    }

    // Pads with zeros to the next byte boundary and writes what is held.
    void align()
    {
        while (held > 0) {
            *next++ = uchar(bits);
            bits >>= 8;
            held = held > 8 ? held - 8 : 0;
        }
        bits = 0;
    }

    void putBytes(const uchar *data, size_t length)
    {
        std::memcpy(next, data, length);
        next += length;
    }

    size_t size() const { return size_t(next - start); }

private:
    uchar *start;
    uchar *next;
    quint64 bits = 0;
    int held = 0;
};

// Lengths of a Huffman code for the `count` symbols with frequencies
// `freq`, none longer than `limit` bits. Symbols with frequency 0 get no
// code (length 0); at least two symbols get one, as some decoders require.
void codeLengths(const quint32 *freq, int count, int limit, uchar *lengths)
{
    std::vector<quint32> weights(freq, freq + count);
    for (;;) {
        // Leaves and inner nodes: weight and parent, leaves first.
        struct Node {
            quint64 weight;
            int parent;
        };
        std::vector<Node> nodes;
        std::vector<int> leaves;
        for (int s = 0; s < count; ++s)
            if (weights[size_t(s)] > 0)
                leaves.push_back(s);
        for (int s = 0; leaves.size() < 2; ++s)
            if (weights[size_t(s)] == 0)
                leaves.push_back(s);
        std::sort(leaves.begin(), leaves.end(), [&](int a, int b) {
            return weights[size_t(a)] < weights[size_t(b)];
        });
        for (int s : leaves)
            nodes.push_back({qMax<quint64>(1, weights[size_t(s)]), -1});
        // Two queues: sorted leaves, and inner nodes made in rising weight.
        const size_t leafCount = leaves.size();
        size_t nextLeaf = 0, nextInner = leafCount;
        auto takeSmallest = [&]() {
            if (nextLeaf < leafCount
                && (nextInner >= nodes.size() || nodes[nextLeaf].weight <= nodes[nextInner].weight))
                return int(nextLeaf++);
            return int(nextInner++);
        };
        for (size_t made = 0; made + 1 < leafCount; ++made) {
            const int a = takeSmallest();
            const int b = takeSmallest();
            nodes.push_back({nodes[size_t(a)].weight + nodes[size_t(b)].weight, -1});
            nodes[size_t(a)].parent = nodes[size_t(b)].parent = int(nodes.size() - 1);
        }
        // Depths from the root down: parents come after their children.
        std::vector<int> depth(nodes.size(), 0);
        int longest = 0;
        for (size_t i = nodes.size() - 1; i-- > 0;) {
            depth[i] = depth[size_t(nodes[i].parent)] + 1;
            if (i < leafCount)
                longest = qMax(longest, depth[i]);
        }
        if (longest <= limit) {
            std::fill(lengths, lengths + count, uchar(0));
            for (size_t i = 0; i < leafCount; ++i)
                lengths[leaves[i]] = uchar(depth[i]);
            return;
        }
        // Too deep: flatten the frequencies and build again.
        for (quint32 &w : weights)
            if (w > 0)
                w = (w >> 1) | 1;
    }
}

// Canonical codes for `lengths`, bit-reversed for the bit writer.
void canonicalCodes(const uchar *lengths, int count, quint32 *codes)
{
    int perLength[16] = {0};
    for (int s = 0; s < count; ++s)
        ++perLength[lengths[s]];
    perLength[0] = 0;
    quint32 next[16] = {0};
    quint32 code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + quint32(perLength[bits - 1])) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int length = lengths[s];
        if (length == 0) {
            codes[s] = 0;
            continue;
        }
        quint32 value = next[length]++;
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i, value >>= 1)
            reversed = (reversed << 1) | (value & 1);
        codes[s] = reversed;
    }
}

// The order in which a block's header gives the code-length code's lengths.
const int CodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Length codes of deflate: for lengths 3 to 258, the symbol (257 to 285),
// and for each symbol its first length and number of extra bits.
struct LengthCodes {
    uchar symbolOf[259];
    int base[29];
    int extra[29];
    LengthCodes()
    {
        static const int extraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int length = 3;
        for (int code = 0; code < 28; ++code) {
            base[code] = length;
            extra[code] = extraBits[code];
            for (int n = 0; n < (1 << extraBits[code]); ++n)
                symbolOf[length++] = uchar(code);
        }
        // 258 has a code of its own (the last length of code 27 is 257).
        base[28] = 258;
        extra[28] = 0;
        symbolOf[258] = 28;
    }
};
const LengthCodes lengthCodes;

// One dynamic-Huffman block of literals and runs (repeats of the byte
// before, distance 1, as zlib's Z_RLE finds them), or a stored block where
// that is smaller. `history` tells whether the byte before `in` belongs to
// the same piece and may be repeated. `tokens` has room for `length` tokens.
void encodeBlock(const uchar *in, size_t length, bool history, quint16 *tokens, BitWriter &writer)
{
    // Tokens: a literal byte (below 256), or 256 + the length of a run.
    quint32 freq[286] = {0};
    size_t tokenCount = 0;
    size_t i = 0;
    if (!history && length > 0) {
        ++freq[in[0]];
        tokens[tokenCount++] = in[0];
        i = 1;
    }
    while (i < length) {
        const uchar value = in[i];
        if (value == in[i - 1] && i + 2 < length && in[i + 1] == value && in[i + 2] == value) {
            size_t run = 3;
            const size_t most = qMin<size_t>(258, length - i);
            while (run < most && in[i + run] == value)
                ++run;
            ++freq[257 + lengthCodes.symbolOf[run]];
            tokens[tokenCount++] = quint16(256 + run);
            i += run;
        } else {
            ++freq[value];
            tokens[tokenCount++] = value;
            ++i;
        }
    }
    freq[256] = 1; // end of block

    int literalCount = 286;
    while (literalCount > 257 && freq[literalCount - 1] == 0)
        --literalCount;
    uchar lengths[286];
    codeLengths(freq, literalCount, 15, lengths);
    quint32 codes[286];
    canonicalCodes(lengths, literalCount, codes);

    // Two distance codes of one bit each, as zlib writes them where only
    // one is used (a complete code that every decoder accepts): distance 1
    // is the code 0.
    const int distanceCount = 2;
    const uchar distanceLengths[2] = {1, 1};

    // The code lengths of both codes, run-length coded with the symbols 16
    // (repeat the previous 3 to 6 times), 17 (3 to 10 zeros) and 18 (11 to
    // 138 zeros).
    const int allCount = literalCount + distanceCount;
    uchar all[288];
    std::memcpy(all, lengths, size_t(literalCount));
    std::memcpy(all + literalCount, distanceLengths, size_t(distanceCount));
    struct Run {
        uchar symbol;
        uchar extra;
    };
    Run runs[288];
    int runCount = 0;
    quint32 clFreq[19] = {0};
    for (int at = 0; at < allCount;) {
        const uchar value = all[at];
        int run = 1;
        while (at + run < allCount && all[at + run] == value)
            ++run;
        at += run;
        if (value == 0) {
            while (run >= 11) {
                const int n = qMin(run, 138);
                runs[runCount++] = {18, uchar(n - 11)};
                run -= n;
            }
            if (run >= 3) {
                runs[runCount++] = {17, uchar(run - 3)};
                run = 0;
            }
        } else {
            runs[runCount++] = {value, 0};
            --run;
            while (run >= 3) {
                const int n = qMin(run, 6);
                runs[runCount++] = {16, uchar(n - 3)};
                run -= n;
            }
        }
        while (run-- > 0)
            runs[runCount++] = {value, 0};
    }
    for (int r = 0; r < runCount; ++r)
        ++clFreq[runs[r].symbol];
    uchar clLengths[19];
    codeLengths(clFreq, 19, 7, clLengths);
    quint32 clCodes[19];
    canonicalCodes(clLengths, 19, clCodes);
    int clCount = 19;
    while (clCount > 4 && clLengths[CodeLengthOrder[clCount - 1]] == 0)
        --clCount;

    // The block's size in bits both ways; a stored block where it is smaller.
    quint64 huffmanBits = 3 + 5 + 5 + 4 + 3 * quint64(clCount);
    for (int r = 0; r < runCount; ++r) {
        const int s = runs[r].symbol;
        huffmanBits += clLengths[s] + (s == 16 ? 2 : s == 17 ? 3 : s == 18 ? 7 : 0);
    }
    for (int s = 0; s < literalCount; ++s) {
        huffmanBits += quint64(freq[s]) * lengths[s];
        if (s > 256)
            huffmanBits += quint64(freq[s]) * quint64(lengthCodes.extra[s - 257] + distanceLengths[0]);
    }
    const quint64 storedBits = 3 + 7 + 32 + 8 * quint64(length);
    if (storedBits < huffmanBits) {
        writer.put(0, 3); // not final, stored
        writer.align();
        const quint32 n = quint32(length);
        const uchar head[4] = {uchar(n), uchar(n >> 8), uchar(~n), uchar(~n >> 8)};
        writer.putBytes(head, 4);
        writer.putBytes(in, length);
        return;
    }

    writer.put(2 << 1, 3); // not final, dynamic Huffman codes
    writer.put(quint32(literalCount - 257), 5);
    writer.put(quint32(distanceCount - 1), 5);
    writer.put(quint32(clCount - 4), 4);
    for (int k = 0; k < clCount; ++k)
        writer.put(clLengths[CodeLengthOrder[k]], 3);
    for (int r = 0; r < runCount; ++r) {
        const int s = runs[r].symbol;
        writer.put(clCodes[s], clLengths[s]);
        if (s == 16)
            writer.put(runs[r].extra, 2);
        else if (s == 17)
            writer.put(runs[r].extra, 3);
        else if (s == 18)
            writer.put(runs[r].extra, 7);
    }
    // For each token its whole bit string, code and length together: a
    // literal's code, or a run's length code, extra bits and the one-bit
    // distance code 0 (at most 15 + 5 + 1 bits).
    quint32 table[259 + 256];
    for (int t = 0; t < 256; ++t)
        table[t] = (codes[t] << 5) | lengths[t];
    for (int run = 3; run <= 258; ++run) {
        const int code = lengthCodes.symbolOf[run];
        if (freq[257 + code] == 0)
            continue;
        const int bits = lengths[257 + code];
        const int extra = lengthCodes.extra[code];
        const quint32 value = codes[257 + code] | (quint32(run - lengthCodes.base[code]) << bits);
        // The distance code 0 follows as a zero bit.
        table[256 + run] = (value << 5) | quint32(bits + extra + 1);
    }
    for (size_t t = 0; t < tokenCount; ++t) {
        const quint32 entry = table[tokens[t]];
        writer.put(entry >> 5, int(entry & 31));
    }
    writer.put(codes[256], lengths[256]);
}

} // namespace

size_t HuffmanDeflater::bound(size_t length)
{
    // Each block is at most its stored form: 5 bytes and the data (and up
    // to a byte of bits before its alignment); the end takes 6 more.
    const size_t blocks = (length + BlockBytes - 1) / BlockBytes;
    return length + blocks * 6 + 16;
}

size_t HuffmanDeflater::encode(const uchar *in, size_t length, bool last, uchar *out)
{
    BitWriter writer(out);
    std::vector<quint16> tokens(static_cast<size_t>(BlockBytes));
    for (size_t at = 0; at < length; at += BlockBytes)
        encodeBlock(in + at, qMin<size_t>(BlockBytes, length - at), at > 0, tokens.data(), writer);
    // An empty stored block: ends the piece on a byte boundary.
    writer.put(last ? 1 : 0, 3);
    writer.align();
    const uchar empty[4] = {0, 0, 0xff, 0xff};
    writer.putBytes(empty, 4);
    return writer.size();
}
