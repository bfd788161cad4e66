#include "pngrows.h"

#include "decodebuffer.h"

#include <QFile>

#include <libdeflate.h>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

const char signature[] = "\x89PNG\r\n\x1a\n";

constexpr quint32 chunkName(const char (&name)[5])
{
    return quint32(uchar(name[0])) << 24 | quint32(uchar(name[1])) << 16 | quint32(uchar(name[2])) << 8
           | quint32(uchar(name[3]));
}

quint32 bigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool isLetter(uchar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The limits the toolkit's PNG library enforces by default: larger sides or
// chunks make it fail, so such files are left to it.
constexpr quint32 MaxSide = 1000000;
constexpr quint32 MaxChunk = 8000000;

// The largest IDAT chunk the PNG library accepts for a picture of that shape.
quint32 maxDataChunk(quint32 width, quint32 height, int channels)
{
    quint64 rowFactor = quint64(width) * quint64(channels) + 1;
    quint64 limit = height > 0xffffffffu / rowFactor ? 0x7fffffffu : quint64(height) * rowFactor;
    rowFactor = qMin<quint64>(rowFactor, 32566);
    limit += 6 + 5 * (limit / rowFactor + 1);
    limit = qMin<quint64>(limit, 0x7fffffffu);
    return quint32(qMax<quint64>(limit, MaxChunk));
}

struct DecompressorDeleter
{
    void operator()(libdeflate_decompressor *d) const { libdeflate_free_decompressor(d); }
};

#if !(defined(__SSE2__) || defined(_M_X64))
// Paeth's predictor: whichever of left, up and upper left is nearest to
// left + up - upper left, in that order of preference.
inline uchar paeth(int a, int b, int c)
{
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc)
        return uchar(a);
    return uchar(pb <= pc ? b : c);
}
#endif

#if defined(__SSE2__) || defined(_M_X64)
// Paeth's predictor on the four channels of a pixel at once, in 16-bit lanes.
inline __m128i select(__m128i mask, __m128i yes, __m128i no)
{
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i absolute(__m128i x)
{
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

template<int Bytes>
void unpaeth(uchar *row, const uchar *above, size_t count)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero; // left and upper left, decoded
    for (size_t i = 0; i + Bytes <= count; i += Bytes) {
        int up = 0, raw = 0;
        std::memcpy(&up, above + i, Bytes);
        std::memcpy(&raw, row + i, Bytes);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(up), zero);
        __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(raw), zero);
        const __m128i bc = _mm_sub_epi16(b, c);
        const __m128i ac = _mm_sub_epi16(a, c);
        const __m128i pa = absolute(bc);
        const __m128i pb = absolute(ac);
        const __m128i pc = absolute(_mm_add_epi16(bc, ac));
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        const __m128i nearest = select(_mm_cmpeq_epi16(smallest, pa), a,
                                       select(_mm_cmpeq_epi16(smallest, pb), b, c));
        d = _mm_add_epi8(d, nearest); // the high bytes stay 0
        const int decoded = _mm_cvtsi128_si32(_mm_packus_epi16(d, d));
        std::memcpy(row + i, &decoded, Bytes);
        a = d;
        c = b;
    }
}
#else
template<int Bytes>
void unpaeth(uchar *row, const uchar *above, size_t count)
{
    for (int k = 0; k < Bytes; ++k)
        row[k] = uchar(row[k] + above[k]);
    for (size_t i = Bytes; i < count; i += Bytes) {
        for (int k = 0; k < Bytes; ++k)
            row[i + k] = uchar(row[i + k] + paeth(row[i + k - Bytes], above[i + k], above[i + k - Bytes]));
    }
}
#endif

#if defined(__SSE2__) || defined(_M_X64)
// The sub and average filters a pixel at a time: each byte depends on the
// same byte of the pixel to its left only.
template<int Bytes>
void unsub(uchar *row, size_t count)
{
    __m128i a = _mm_setzero_si128();
    for (size_t i = 0; i + Bytes <= count; i += Bytes) {
        int raw = 0;
        std::memcpy(&raw, row + i, Bytes);
        a = _mm_add_epi8(_mm_cvtsi32_si128(raw), a);
        const int decoded = _mm_cvtsi128_si32(a);
        std::memcpy(row + i, &decoded, Bytes);
    }
}

template<int Bytes>
void unaverage(uchar *row, const uchar *above, size_t count)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero;
    for (size_t i = 0; i + Bytes <= count; i += Bytes) {
        int up = 0, raw = 0;
        std::memcpy(&up, above + i, Bytes);
        std::memcpy(&raw, row + i, Bytes);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(up), zero);
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(raw), zero);
        a = _mm_add_epi8(d, _mm_srli_epi16(_mm_add_epi16(a, b), 1)); // the high bytes stay 0
        const int decoded = _mm_cvtsi128_si32(_mm_packus_epi16(a, a));
        std::memcpy(row + i, &decoded, Bytes);
    }
}
#endif

void unpaeth(uchar *row, const uchar *above, size_t count, int bytes)
{
    switch (bytes) {
    case 1: unpaeth<1>(row, above, count); break;
    case 2: unpaeth<2>(row, above, count); break;
    case 3: unpaeth<3>(row, above, count); break;
    default: unpaeth<4>(row, above, count); break;
    }
}

} // namespace

bool PngRows::open(const QString &path, DecodeBuffer *buffer)
{
    rows = nullptr;
    compressed = nullptr;
    compressedSize = 0;
    // Read rather than mapped: a file cut short by another program while
    // mapped would bring the process down.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !parse(file, buffer)) {
        rows = nullptr;
        compressed = nullptr;
        return false;
    }
    return true;
}

bool PngRows::parse(QFile &file, DecodeBuffer *buffer)
{
    const qint64 fileSize = file.size();
    uchar head[8];
    if (file.read(reinterpret_cast<char *>(head), 8) != 8 || std::memcmp(head, signature, 8) != 0)
        return false;
    bool header = false, hasPalette = false, hasTransparency = false;
    bool inData = false, afterData = false, end = false;
    quint32 dataChunkLimit = 0;
    QByteArray body;
    while (!end) {
        // Length and type, the data, and the checksum over type and data.
        if (file.read(reinterpret_cast<char *>(head), 8) != 8)
            return false; // cut short: left to the toolkit
        const quint32 length = bigEndian32(head);
        const uchar *type = head + 4;
        const quint32 name = bigEndian32(type);
        if (length > 0x7fffffffu || qint64(length) + 4 > fileSize - file.pos())
            return false;
        if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3]))
            return false;
        const uchar *data = nullptr;
        if (name == chunkName("IDAT")) {
            if (!header || afterData || (colorType == 3 && !hasPalette) || length > dataChunkLimit
                || compressedSize + length > compressedCapacity)
                return false;
            // Straight after the ones before, where the pixel data is inflated from.
            data = compressed + compressedSize;
            if (file.read(reinterpret_cast<char *>(compressed + compressedSize), length) != qint64(length))
                return false;
            compressedSize += length;
        } else {
            if (length > MaxChunk)
                return false; // more than the library holds
            body = file.read(length);
            if (body.size() != int(length))
                return false;
            data = reinterpret_cast<const uchar *>(body.constData());
        }
        uchar stored[4];
        if (file.read(reinterpret_cast<char *>(stored), 4) != 4
            || libdeflate_crc32(libdeflate_crc32(0, type, 4), data, length) != bigEndian32(stored))
            return false;

        if (!header) {
            if (name != chunkName("IHDR") || length != 13)
                return false;
            width = bigEndian32(data);
            height = bigEndian32(data + 4);
            bitDepth = data[8];
            colorType = data[9];
            if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
                return false;
            if (data[10] != 0 || data[11] != 0 || data[12] != 0) // deflate, basic filters, not interlaced
                return false;
            switch (colorType) {
            case 0: channels = 1; break;
            case 2: channels = 3; break;
            case 3: channels = 1; break;
            case 4: channels = 2; break;
            case 6: channels = 4; break;
            default: return false;
            }
            const bool lowDepthAllowed = colorType == 0 || colorType == 3;
            if (bitDepth != 8 && !(lowDepthAllowed && (bitDepth == 1 || bitDepth == 2 || bitDepth == 4)))
                return false; // 16 bits (converted by the toolkit with its own rounding) or invalid
            rowBytes = (size_t(width) * size_t(channels) * size_t(bitDepth) + 7) / 8;
            pixelBytes = qMax(1, channels * bitDepth / 8);
            dataChunkLimit = maxDataChunk(width, height, channels);
            // One block of memory: the inflated rows, then the deflated
            // data, which the file's size bounds.
            const size_t rowsSize = (rowBytes + 1) * size_t(height);
            compressedCapacity = size_t(fileSize);
            uchar *memory = nullptr;
            if (buffer) {
                memory = buffer->bytes(rowsSize + compressedCapacity);
            } else {
                ownRows.reset(static_cast<uchar *>(std::malloc(rowsSize + compressedCapacity)));
                memory = ownRows.get();
            }
            if (!memory)
                return false;
            rows = memory;
            compressed = memory + rowsSize;
            header = true;
            continue;
        }
        if (name == chunkName("IDAT")) {
            inData = true;
            continue;
        }
        if (inData)
            afterData = true;
        if (name == chunkName("IEND")) {
            if (length != 0 || !inData)
                return false;
            end = true;
        } else if (name == chunkName("PLTE")) {
            if (hasPalette || inData || hasTransparency || colorType == 0 || colorType == 4)
                return false;
            const quint32 entries = length / 3;
            if (length % 3 != 0 || entries == 0 || entries > 256)
                return false;
            if (colorType == 3) {
                if (entries > (1u << bitDepth))
                    return false;
                for (quint32 i = 0; i < entries; ++i)
                    palette[i] = qRgb(data[3 * i], data[3 * i + 1], data[3 * i + 2]);
                paletteSize = int(entries);
            }
            hasPalette = true;
        } else if (name == chunkName("tRNS")) {
            // A colour key on grey or RGB pictures is left to the toolkit.
            if (colorType != 3 || !hasPalette || hasTransparency || inData || length == 0
                || length > quint32(paletteSize))
                return false;
            for (quint32 i = 0; i < length; ++i)
                palette[i] = qRgba(qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]), data[i]);
            hasTransparency = true;
        } else if (name == chunkName("IHDR") || name == chunkName("eXIf")) {
            return false; // a second header; an orientation that might turn the picture
        } else if (!(type[0] & 0x20)) {
            return false; // an unknown critical chunk
        }
    }
    return true;
}

bool PngRows::decode()
{
    if (!rows || !compressed)
        return false;
    zeroRow.assign(rowBytes, 0);
    nextRow = 0;
    if (inflate(rows, (rowBytes + 1) * size_t(height)))
        return true;
    rows = nullptr;
    return false;
}

bool PngRows::inflate(uchar *out, size_t outSize)
{
    // zlib header: deflate with a 32 KiB window, no preset dictionary.
    // Streams that declare a smaller window are checked against it by the
    // toolkit's decoder in its own portions; they are left to it.
    if (compressedSize < 6)
        return false;
    const uchar method = compressed[0];
    const uchar flags = compressed[1];
    if (method != 0x78 || (method * 256 + flags) % 31 != 0 || (flags & 0x20))
        return false;
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor)
        return false;
    size_t consumed = 0;
    size_t produced = 0;
    // The stream must fill the rows exactly and end with the data.
    const libdeflate_result result = libdeflate_zlib_decompress_ex(
        decompressor.get(), compressed, compressedSize, out, outSize, &consumed, &produced);
    compressed = nullptr;
    if (result != LIBDEFLATE_SUCCESS || produced != outSize || consumed != compressedSize)
        return false;
    // The toolkit's decoder refuses a row with an unknown filter.
    for (quint32 y = 0; y < height; ++y) {
        if (out[size_t(y) * (rowBytes + 1)] > 4)
            return false;
    }
    return true;
}

bool PngRows::unfilterNext()
{
    if (!rows || nextRow >= height)
        return false;
    uchar *row = rows + size_t(nextRow) * (rowBytes + 1);
    const int filter = row[0];
    uchar *line = row + 1;
    const uchar *above = nextRow == 0 ? zeroRow.data() : row - rowBytes;
    const size_t count = rowBytes;
    const int bytes = pixelBytes;
    switch (filter) {
    case 1: // sub
#if defined(__SSE2__) || defined(_M_X64)
        if (bytes == 3) {
            unsub<3>(line, count);
            break;
        }
        if (bytes == 4) {
            unsub<4>(line, count);
            break;
        }
#endif
        for (size_t i = size_t(bytes); i < count; ++i)
            line[i] = uchar(line[i] + line[i - size_t(bytes)]);
        break;
    case 2: // up
        for (size_t i = 0; i < count; ++i)
            line[i] = uchar(line[i] + above[i]);
        break;
    case 3: // average
#if defined(__SSE2__) || defined(_M_X64)
        if (bytes == 3) {
            unaverage<3>(line, above, count);
            break;
        }
        if (bytes == 4) {
            unaverage<4>(line, above, count);
            break;
        }
#endif
        for (size_t i = 0; i < size_t(bytes) && i < count; ++i)
            line[i] = uchar(line[i] + (above[i] >> 1));
        for (size_t i = size_t(bytes); i < count; ++i)
            line[i] = uchar(line[i] + ((line[i - size_t(bytes)] + above[i]) >> 1));
        break;
    case 4:
        unpaeth(line, above, count, bytes);
        break;
    default:
        break;
    }
    ++nextRow;
    return true;
}

bool PngRows::skipRow()
{
    return unfilterNext();
}

bool PngRows::readRow(QRgb *out, int first, int end)
{
    if (!unfilterNext())
        return false;
    const uchar *line = rows + size_t(nextRow - 1) * (rowBytes + 1) + 1;
    switch (colorType) {
    case 0:
        if (bitDepth == 8) {
            for (int x = first; x < end; ++x)
                out[x] = qRgb(line[x], line[x], line[x]);
        } else {
            // The toolkit spreads the levels evenly over 0 to 255.
            const int levels = (1 << bitDepth) - 1;
            const int perByte = 8 / bitDepth;
            for (int x = first; x < end; ++x) {
                const int shift = 8 - bitDepth * (x % perByte + 1);
                const int level = (line[x / perByte] >> shift) & levels;
                const int grey = level * 255 / levels;
                out[x] = qRgb(grey, grey, grey);
            }
        }
        break;
    case 2:
        for (int x = first; x < end; ++x)
            out[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
        break;
    case 3: {
        const int perByte = 8 / bitDepth;
        const int mask = (1 << bitDepth) - 1;
        for (int x = first; x < end; ++x) {
            const int shift = 8 - bitDepth * (x % perByte + 1);
            const int index = (line[x / perByte] >> shift) & mask;
            // An index beyond the palette is read differently by different
            // decoders; such a file is left to the toolkit.
            if (index >= paletteSize)
                return false;
            out[x] = palette[index];
        }
        break;
    }
    case 4:
        for (int x = first; x < end; ++x)
            out[x] = qRgba(line[2 * x], line[2 * x], line[2 * x], line[2 * x + 1]);
        break;
    default:
        for (int x = first; x < end; ++x)
            out[x] = qRgba(line[4 * x], line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]);
        break;
    }
    return true;
}

QImage PngRows::wholeImage()
{
    if (colorType != 6 || bitDepth != 8 || !rows)
        return QImage();
    while (unfilterNext()) {
    }
    // Each row moves up by one byte more than the row above it: a pixel is
    // written only where the pixels before it were read.
    const size_t lineBytes = size_t(width) * 4;
    for (quint32 y = 0; y < height; ++y) {
        const uchar *from = rows + size_t(y) * (rowBytes + 1) + 1;
        uchar *to = rows + size_t(y) * lineBytes;
        for (quint32 x = 0; x < width; ++x, from += 4, to += 4) {
            const QRgb pixel = qRgba(from[0], from[1], from[2], from[3]);
            std::memcpy(to, &pixel, 4);
        }
    }
    uchar *start = rows;
    rows = nullptr;
    return QImage(start, int(width), int(height), int(lineBytes), QImage::Format_ARGB32);
}
