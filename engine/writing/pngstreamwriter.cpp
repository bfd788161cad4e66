#include "pngstreamwriter.h"

#include "huffmandeflater.h"
#include "paralleljobs.h"

#include <QByteArray>
#include <QIODevice>
#include <QThread>

#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

// The filter loops gain much from vectorising, which -O2 leaves out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize")
#endif

namespace {

// Raw bytes of one band, filtered: about this many, so that a band is worth
// a thread and the bands in flight stay small beside the image.
const int BandBytes = 2 * 1024 * 1024;
// Bands worked on between two writes: enough to keep every core busy, few
// enough that their compressed data stays small beside the image.
const int BandsPerCore = 8;

void putBigEndian(uchar *out, quint32 value)
{
    out[0] = uchar(value >> 24);
    out[1] = uchar(value >> 16);
    out[2] = uchar(value >> 8);
    out[3] = uchar(value);
}

// A whole chunk: length, type, data and the CRC of type and data.
QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(12 + data.size(), Qt::Uninitialized);
    uchar *bytes = reinterpret_cast<uchar *>(out.data());
    putBigEndian(bytes, quint32(data.size()));
    std::memcpy(bytes + 4, type, 4);
    std::memcpy(bytes + 8, data.constData(), size_t(data.size()));
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes + 4, uInt(4 + data.size()));
    putBigEndian(bytes + 8 + data.size(), quint32(crc));
    return out;
}

// The Paeth predictor, without branches so that the loops below vectorise.
inline int paeth(int a, int b, int c)
{
    const int pa = std::abs(b - c);      // |p - a| with p = a + b - c
    const int pb = std::abs(a - c);      // |p - b|
    const int pc = std::abs(a + b - 2 * c); // |p - c|
    const int bOrC = pb <= pc ? b : c;
    return (pa <= pb && pa <= pc) ? a : bOrC;
}

// libpng's measure of how well a filtered byte will compress: its value
// read as signed, taken absolute.
inline uint weight(uchar value)
{
    return uint(value < 128 ? value : 256 - value);
}

// The PNG filter for `cur` (with `prev` the row above, all zeros for the
// first row) whose output has the smallest sum of weights, as libpng
// chooses by default.
int chooseFilter(const uchar *prev, const uchar *cur, int length, int bpp)
{
    uint sums[5] = {0, 0, 0, 0, 0};
    // A row of a million RGBA pixels weighs at most 4e6 * 128: 32 bits hold
    // the sums.
    for (int i = 0; i < bpp && i < length; ++i) {
        const int x = cur[i], b = prev[i];
        sums[0] += weight(uchar(x));
        sums[1] += weight(uchar(x));
        sums[2] += weight(uchar(x - b));
        sums[3] += weight(uchar(x - (b >> 1)));
        sums[4] += weight(uchar(x - b));
    }
    uint s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (int i = bpp; i < length; ++i) {
        const int x = cur[i], a = cur[i - bpp], b = prev[i], c = prev[i - bpp];
        s0 += weight(uchar(x));
        s1 += weight(uchar(x - a));
        s2 += weight(uchar(x - b));
        s3 += weight(uchar(x - ((a + b) >> 1)));
        s4 += weight(uchar(x - paeth(a, b, c)));
    }
    sums[0] += s0;
    sums[1] += s1;
    sums[2] += s2;
    sums[3] += s3;
    sums[4] += s4;
    int best = 0;
    for (int k = 1; k < 5; ++k)
        if (sums[k] < sums[best])
            best = k;
    return best;
}

// Writes the filter byte `best` and `cur` filtered with it to `out`.
void filterRow(int best, const uchar *prev, const uchar *cur, int length, int bpp, uchar *out)
{
    out[0] = uchar(best);
    uchar *f = out + 1;
    const int head = qMin(bpp, length);
    switch (best) {
    case 0:
        std::memcpy(f, cur, size_t(length));
        break;
    case 1:
        std::memcpy(f, cur, size_t(head));
        for (int i = bpp; i < length; ++i)
            f[i] = uchar(cur[i] - cur[i - bpp]);
        break;
    case 2:
        for (int i = 0; i < length; ++i)
            f[i] = uchar(cur[i] - prev[i]);
        break;
    case 3:
        for (int i = 0; i < head; ++i)
            f[i] = uchar(cur[i] - (prev[i] >> 1));
        for (int i = bpp; i < length; ++i)
            f[i] = uchar(cur[i] - ((cur[i - bpp] + prev[i]) >> 1));
        break;
    default:
        for (int i = 0; i < head; ++i)
            f[i] = uchar(cur[i] - prev[i]);
        for (int i = bpp; i < length; ++i)
            f[i] = uchar(cur[i] - paeth(cur[i - bpp], prev[i], prev[i - bpp]));
        break;
    }
}

// What one band leaves for the writer: its IDAT chunk and the checksum of
// its filtered bytes.
struct Band {
    QByteArray chunk;
    uLong adler = 0;
    qint64 rawLength = 0;
    bool ok = false;
};

// Scratch memory of one thread, kept from band to band.
struct Scratch {
    std::vector<uchar> previous, current, filtered;
};

void encodeBand(const ImageRows &rows, int firstRow, int rowCount, bool first, bool last,
                Scratch &scratch, Band &band)
{
    const int length = rows.rowBytes();
    const int bpp = rows.channels();
    const size_t lineBytes = size_t(length) + 1;
    scratch.previous.resize(size_t(length));
    scratch.current.resize(size_t(length));
    scratch.filtered.resize(lineBytes * size_t(rowCount));

    if (firstRow == 0)
        std::fill(scratch.previous.begin(), scratch.previous.end(), uchar(0));
    else
        rows.row(firstRow - 1, scratch.previous.data());
    int filter = 0;
    for (int r = 0; r < rowCount; ++r) {
        rows.row(firstRow + r, scratch.current.data());
        if (r % PngStreamWriter::FilterChoiceRows == 0)
            filter = chooseFilter(scratch.previous.data(), scratch.current.data(), length, bpp);
        filterRow(filter, scratch.previous.data(), scratch.current.data(), length, bpp,
                  scratch.filtered.data() + lineBytes * size_t(r));
        scratch.previous.swap(scratch.current);
    }
    const uLong rawLength = uLong(lineBytes * size_t(rowCount));
    band.rawLength = qint64(rawLength);
    band.adler = adler32(adler32(0L, Z_NULL, 0), scratch.filtered.data(), uInt(rawLength));

    // A raw deflate piece: the zlib header goes before the first band, the
    // checksum after the last.
    const int header = first ? 2 : 0;
    band.chunk.resize(int(12 + header + HuffmanDeflater::bound(rawLength)));
    uchar *data = reinterpret_cast<uchar *>(band.chunk.data()) + 8;
    if (first) {
        // CMF: deflate with a 32 KiB window; FLG: "fastest" level, no
        // dictionary, check bits making the pair a multiple of 31.
        data[0] = 0x78;
        data[1] = 0x01;
    }
    const int dataLength =
        header + int(HuffmanDeflater::encode(scratch.filtered.data(), rawLength, last, data + header));

    uchar *bytes = reinterpret_cast<uchar *>(band.chunk.data());
    putBigEndian(bytes, quint32(dataLength));
    std::memcpy(bytes + 4, "IDAT", 4);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), bytes + 4, uInt(4 + dataLength));
    putBigEndian(bytes + 8 + dataLength, quint32(crc));
    band.chunk.resize(12 + dataLength);
    band.ok = true;
}

// Whether every pixel of `image` is opaque, so that it can be written
// without its alpha channel. Images of 32-bit ARGB are scanned on
// `threads` threads; other formats with an alpha channel keep it.
bool allOpaque(const QImage &image, int threads)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const int width = image.width();
    const int height = image.height();
    const int rowsPerJob = qMax(1, (1 << 20) / qMax(1, width));
    const int jobs = (height + rowsPerJob - 1) / rowsPerJob;
    std::atomic_bool transparent(false);
    runParallelJobs(jobs, threads, [&](int job, int) {
        const int last = qMin(height, (job + 1) * rowsPerJob);
        for (int y = job * rowsPerJob; y < last; ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            QRgb all = 0xff000000u;
            for (int x = 0; x < width; ++x)
                all &= in[x];
            if (all < 0xff000000u) {
                transparent = true;
                return;
            }
        }
    }, std::function<void()>(), &transparent);
    return !transparent;
}

bool writeAll(QIODevice *device, const QByteArray &data, QString *cause)
{
    if (device->write(data) == data.size())
        return true;
    *cause = device->errorString();
    return false;
}

} // namespace

bool PngStreamWriter::write(const QImage &image, QIODevice *device, int dotsPerInch,
                            const WriteProgress &progress, QString *cause, int threadCount,
                            int bandBytes)
{
    const int threads = qMax(1, threadCount > 0 ? threadCount : QThread::idealThreadCount());
    const bool alpha = !allOpaque(image, threads);
    // Opaque 32-bit ARGB pixels are read as RGB32 (the same bits, not
    // copied), which spares laying each over white.
    const bool argb = image.format() == QImage::Format_ARGB32
                      || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage source = !alpha && argb ? QImage(image.constBits(), image.width(), image.height(),
                                                  image.bytesPerLine(), QImage::Format_RGB32)
                                         : image;
    const ImageRows rows(source, alpha ? ImageRows::Rgba : ImageRows::Rgb);
    const int width = rows.width();
    const int height = rows.height();

    QByteArray header("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    uchar *h = reinterpret_cast<uchar *>(ihdr.data());
    putBigEndian(h, quint32(width));
    putBigEndian(h + 4, quint32(height));
    h[8] = 8;                // bits a channel
    h[9] = alpha ? 6 : 2;    // RGBA or RGB
    h[10] = h[11] = h[12] = 0; // deflate, adaptive filtering, not interlaced
    header += chunk("IHDR", ihdr);
    if (dotsPerInch > 0) {
        QByteArray phys(9, '\0');
        uchar *p = reinterpret_cast<uchar *>(phys.data());
        const quint32 perMetre = quint32(qRound(dotsPerInch / 0.0254));
        putBigEndian(p, perMetre);
        putBigEndian(p + 4, perMetre);
        p[8] = 1; // unit: metre
        header += chunk("pHYs", phys);
    }
    if (!writeAll(device, header, cause))
        return false;

    const int rowsPerBand = qBound(1, (bandBytes > 0 ? bandBytes : BandBytes) / (rows.rowBytes() + 1),
                                   height);
    const int bandCount = (height + rowsPerBand - 1) / rowsPerBand;
    const int group = qMax(1, threads * BandsPerCore);
    std::vector<Scratch> scratch(static_cast<size_t>(threads));
    std::vector<Band> bands(static_cast<size_t>(group));
    uLong adler = adler32(0L, Z_NULL, 0);

    for (int start = 0; start < bandCount; start += group) {
        const int count = qMin(group, bandCount - start);
        runParallelJobs(count, threads, [&](int index, int worker) {
            const int b = start + index;
            const int firstRow = b * rowsPerBand;
            encodeBand(rows, firstRow, qMin(rowsPerBand, height - firstRow), b == 0,
                       b == bandCount - 1, scratch[size_t(worker)], bands[size_t(index)]);
        });
        for (int i = 0; i < count; ++i) {
            Band &band = bands[size_t(i)];
            if (!band.ok) {
                *cause = QStringLiteral("out of memory");
                return false;
            }
            if (!writeAll(device, band.chunk, cause))
                return false;
            adler = adler32_combine(adler, band.adler, z_off_t(band.rawLength));
            band = Band();
            if (progress)
                progress(qMin<qint64>(qint64(start + i + 1) * rowsPerBand, height), height);
        }
    }

    QByteArray checksum(4, '\0');
    putBigEndian(reinterpret_cast<uchar *>(checksum.data()), quint32(adler));
    return writeAll(device, chunk("IDAT", checksum) + chunk("IEND", QByteArray()), cause);
}
