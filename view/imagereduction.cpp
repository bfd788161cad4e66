/*
 * Builds reduced levels of a 32-bit image. levelSize gives a level's dimensions, and
 * mipmappedBytes adds up the bytes of a halving chain down to 1 x 1. reduced clips the requested
 * rectangle to the level and allocates an ARGB32 result. It then fills the result through
 * reduceRows, which sums each block's four channels over its rows and divides by the number of
 * pixels the block held. When several threads are allowed, the result's rows are split into bands:
 * the calling thread takes the first band and joins the other workers before returning.
 */
#include "imagereduction.h"

#include <QtGlobal>

#include <thread>
#include <vector>

namespace ImageReduction {

int levelSize(int size, int level)
{
    // Adding 2^level - 1 before the shift rounds up, and working in 64 bits keeps sizes near the
    // int limit from overflowing; for example, size 5 at level 1 gives (5 + 1) >> 1 = 3.
    return int((qint64(size) + (qint64(1) << level) - 1) >> level);
}

QSize levelSize(const QSize &size, int level)
{
    return QSize(levelSize(size.width(), level), levelSize(size.height(), level));
}

qint64 mipmappedBytes(int width, int height)
{
    qint64 bytes = 0;
    qint64 w = qMax(1, width);
    qint64 h = qMax(1, height);
    // Each halving truncates and is held at 1, and the loop ends once both sides reach 1; for
    // example, 3 x 2 adds 24 bytes, then 1 x 1 adds 4, giving 28.
    for (;;) {
        bytes += 4 * w * h;
        if (w == 1 && h == 1)
            return bytes;
        w = qMax<qint64>(1, w / 2);
        h = qMax<qint64>(1, h / 2);
    }
}

namespace {

// Rows [firstRow, endRow) of the result: each is the sum of up to 2^level
// image rows, gathered into one row of per-channel sums and then divided by
// the number of pixels each block held.
void reduceRows(const QImage &image, int level, const QRect &rect, uchar *resultBits,
                qsizetype resultBytesPerLine, int firstRow, int endRow)
{
    const int block = 1 << level;
    const int imageWidth = image.width();
    const int imageHeight = image.height();
    const int x0 = rect.x() << level;
    const int x1 = qMin(imageWidth, (rect.x() + rect.width()) << level);
    // One set of four channel sums per result column, cleared and reused for every result row.
    std::vector<quint32> sums(size_t(rect.width()) * 4);
    for (int row = firstRow; row < endRow; ++row) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = (rect.y() + row) << level;
        // Clamping to the image height lets the bottom block sum fewer image rows.
        const int y1 = qMin(imageHeight, y0 + block);
        for (int y = y0; y < y1; ++y) {
            const uchar *pixel = image.constScanLine(y) + 4 * x0;
            quint32 *sum = sums.data();
            for (int bx = x0; bx < x1; bx += block, sum += 4) {
                // The rightmost block is cut short at x1, so it may hold fewer than 2^level
                // pixels.
                const int n = qMin(block, x1 - bx);
                quint32 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
                for (int i = 0; i < n; ++i, pixel += 4) {
                    s0 += pixel[0];
                    s1 += pixel[1];
                    s2 += pixel[2];
                    s3 += pixel[3];
                }
                sum[0] += s0;
                sum[1] += s1;
                sum[2] += s2;
                sum[3] += s3;
            }
        }
        const quint32 rows = quint32(y1 - y0);
        uchar *out = resultBits + row * resultBytesPerLine;
        for (int column = 0; column < rect.width(); ++column) {
            const int bx0 = x0 + (column << level);
            // The divisor is the number of pixels the block actually held, and adding half of it
            // rounds to the nearest value; for example, pixels 3 and 4 give (7 + 1) / 2 = 4.
            const quint32 count = rows * quint32(qMin(block, x1 - bx0));
            const quint32 *sum = sums.data() + 4 * column;
            for (int c = 0; c < 4; ++c)
                out[4 * column + c] = uchar((sum[c] + count / 2) / count);
        }
    }
}

} // namespace

QImage reduced(const QImage &image, int level, const QRect &rect, int threads)
{
    Q_ASSERT(image.depth() == 32);
    Q_ASSERT(level >= 0 && level <= MaxLevel);
    const QRect whole(QPoint(0, 0), levelSize(image.size(), level));
    const QRect part = rect & whole;
    if (part.isEmpty())
        return QImage();
    QImage result(part.size(), QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    // RGB32 keeps 0xff in its alpha byte, so it averages to an opaque ARGB32.
    const int count = qBound(1, threads, qMax(1, part.height() / 16));
    // The result's rows are written through one pointer taken here: the
    // workers must not call the image's own (detaching) accessors.
    uchar *bits = result.bits();
    const qsizetype bytesPerLine = result.bytesPerLine();
    if (count == 1) {
        reduceRows(image, level, part, bits, bytesPerLine, 0, part.height());
        return result;
    }
    std::vector<std::thread> workers;
    // Bands are ceil(height / count) rows; for example, 100 rows with 3 threads give bands of 34,
    // 34 and 32 rows. Each band writes only its own rows of the result.
    const int step = (part.height() + count - 1) / count;
    for (int i = 1; i < count; ++i) {
        const int first = i * step;
        const int end = qMin(part.height(), first + step);
        // Skips a band that the rounding leaves empty.
        if (first < end)
            workers.emplace_back(reduceRows, std::cref(image), level, part, bits, bytesPerLine,
                                 first, end);
    }
    // The calling thread reduces the first band itself, and the joins that follow make the result
    // complete before it is returned.
    reduceRows(image, level, part, bits, bytesPerLine, 0, qMin(part.height(), step));
    for (std::thread &worker : workers)
        worker.join();
    return result;
}

} // namespace ImageReduction
