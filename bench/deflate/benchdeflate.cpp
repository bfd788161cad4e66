// Times the PNG writer's deflate coder against zlib's run-length mode and
// libdeflate's fastest level on the very bytes the writer deflates: the
// filtered rows of a PNG file tesselon-cli wrote, inflated from its pixel
// data. Prints, for each coder, the median and minimum of ROUNDS runs and
// the output size, and the ratios to our coder.
//
//   benchdeflate MOSAIC.png [ROUNDS]

#include "huffmandeflater.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <zlib.h>
#ifdef TESSELON_BENCH_LIBDEFLATE
#include <libdeflate.h>
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The PNG file's pixel data chunks joined and inflated: its filtered rows.
std::vector<uchar> filteredRows(const QByteArray &png)
{
    QByteArray deflated;
    // Chunks start after the 8-byte signature. Each is a 4-byte big-endian length, a 4-byte type,
    // its data and a 4-byte CRC, so a chunk of length 100 at offset 33 leads to the next one at
    // 145. The pixel data may be split over several IDAT chunks, so their data is joined before
    // inflating.
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == "IDAT")
            deflated += png.mid(at + 8, length);
        at += 12 + length;
    }
    std::vector<uchar> out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(deflated.data());
    stream.avail_in = uInt(deflated.size());
    // Inflates through a 64 KiB buffer, appending after each pass only the bytes that pass
    // produced (the buffer size minus avail_out).
    uchar buffer[1 << 16];
    int result = Z_OK;
    // The loop ends on Z_STREAM_END or on any error, for example input that runs out before the
    // stream ends; only a complete stream is returned, anything else gives an empty vector that
    // main reports as no pixel data.
    while (result == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof(buffer);
        result = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::vector<uchar>();
}

struct Figures
{
    // Seconds over all rounds, and the output size of the last round.
    double median = 0, minimum = 0;
    size_t bytes = 0;
};

// Runs `code` (which returns the bytes it wrote) `rounds` times.
Figures measure(int rounds, const std::function<size_t()> &code)
{
    std::vector<double> seconds;
    Figures figures;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Every round writes the same bytes, so keeping only the last count loses nothing.
        figures.bytes = code();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    // With an even number of rounds the two middle times are averaged: times of 1, 2, 3 and 5
    // seconds give a median of 2.5. main never passes fewer than one round, so the vector is never
    // empty.
    figures.median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    figures.minimum = seconds.front();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: benchdeflate MOSAIC.png [ROUNDS]\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const std::vector<uchar> rows = filteredRows(file.readAll());
    if (rows.empty()) {
        std::fprintf(stderr, "no pixel data in %s\n", argv[1]);
        return 1;
    }
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    // Sized for the larger of the two worst-case bounds, so that every coder can write into this
    // one buffer, reused by every run.
    std::vector<uchar> out(std::max(HuffmanDeflater::bound(rows.size()), size_t(compressBound(uLong(rows.size())))));

    // In pieces of about 2 MiB, as the writer's bands.
    const size_t piece = size_t(2) << 20;
    const Figures ours = measure(rounds, [&] {
        size_t written = 0;
        // Each piece is appended after the previous one, and only the final piece is marked as the
        // last block. For example, 5 MiB of rows becomes pieces of 2, 2 and 1 MiB, and only the
        // third ends the stream.
        for (size_t at = 0; at < rows.size(); at += piece) {
            const size_t length = std::min(piece, rows.size() - at);
            written += HuffmanDeflater::encode(rows.data() + at, length, at + length == rows.size(), out.data() + written);
        }
        return written;
    });
    std::printf("%zu filtered bytes; %d rounds; median / minimum in seconds\n", rows.size(), rounds);
    std::printf("%-28s %8.3f / %8.3f  %10zu bytes\n", "ours (Huffman, runs)", ours.median, ours.minimum, ours.bytes);
    const auto report = [&ours](const char *name, const Figures &f) {
        std::printf("%-28s %8.3f / %8.3f  %10zu bytes  time %.2f / %.2f of ours, size %.2f of ours\n", name,
                    f.median, f.minimum, f.bytes, f.median / ours.median, f.minimum / ours.minimum,
                    double(f.bytes) / double(ours.bytes));
    };
    for (int level : {1, 6}) {
        const Figures rle = measure(rounds, [&] {
            z_stream stream{};
            // A 32 KiB window (15 bits) and zlib framing, with the run-length strategy at both
            // levels.
            deflateInit2(&stream, level, Z_DEFLATED, 15, 8, Z_RLE);
            stream.next_in = const_cast<Bytef *>(rows.data());
            stream.avail_in = uInt(rows.size());
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            deflate(&stream, Z_FINISH);
            const size_t written = stream.total_out;
            deflateEnd(&stream);
            return written;
        });
        char name[40];
        std::snprintf(name, sizeof(name), "zlib Z_RLE, level %d", level);
        report(name, rle);
    }
#ifdef TESSELON_BENCH_LIBDEFLATE
    // The compressor is made once, outside the timed code, so only compression is measured.
    libdeflate_compressor *compressor = libdeflate_alloc_compressor(1);
    const Figures fast = measure(rounds, [&] {
        return libdeflate_zlib_compress(compressor, rows.data(), rows.size(), out.data(), out.size());
    });
    libdeflate_free_compressor(compressor);
    report("libdeflate, level 1", fast);
#else
    std::printf("libdeflate: not measured (install libdeflate-dev and configure again)\n");
#endif
    return 0;
}
