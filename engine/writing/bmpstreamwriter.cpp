/*
 * Streams an image into a 24-bit bottom-up bitmap. The 54-byte header is filled in memory and
 * written first. Rows then come from ImageRows in BGR order, last image row first, and are
 * gathered into a buffer of about a mebibyte that is written one buffer at a time, with progress
 * reported after each.
 */
#include "bmpstreamwriter.h"

#include <QByteArray>
#include <QIODevice>

#include <cstring>

namespace {

const int HeaderBytes = 14 + 40;
const qint64 BufferBytes = 1024 * 1024;

// Rows are padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
qint64 paddedRowBytes(int width)
{
    return (qint64(width) * 3 + 3) / 4 * 4;
}

void putLittleEndian(char *out, quint32 value)
{
    out[0] = char(value & 0xff);
    out[1] = char((value >> 8) & 0xff);
    out[2] = char((value >> 16) & 0xff);
    out[3] = char((value >> 24) & 0xff);
}

} // namespace

bool BmpStreamWriter::fits(const QImage &image)
{
    return HeaderBytes + paddedRowBytes(image.width()) * image.height() <= qint64(0xffffffffu);
}

bool BmpStreamWriter::write(const QImage &image, QIODevice *device, int dotsPerInch,
                            const WriteProgress &progress, QString *cause)
{
    const ImageRows rows(image, ImageRows::Bgr);
    const qint64 stride = paddedRowBytes(rows.width());
    const qint64 pixelBytes = stride * rows.height();
    // For example, 300 dpi gives 300 / 0.0254, which rounds to 11811 pixels per metre.
    const quint32 perMetre = dotsPerInch > 0 ? quint32(qRound(dotsPerInch / 0.0254)) : 2835;

    char header[HeaderBytes];
    std::memset(header, 0, sizeof header);
    header[0] = 'B';
    header[1] = 'M';
    putLittleEndian(header + 2, quint32(HeaderBytes + pixelBytes));
    putLittleEndian(header + 10, HeaderBytes);
    putLittleEndian(header + 14, 40);
    putLittleEndian(header + 18, quint32(rows.width()));
    putLittleEndian(header + 22, quint32(rows.height())); // positive: bottom-up
    header[26] = 1;                                       // planes
    header[28] = 24;                                      // bits a pixel
    putLittleEndian(header + 34, quint32(pixelBytes));
    putLittleEndian(header + 38, perMetre);
    putLittleEndian(header + 42, perMetre);
    if (device->write(header, HeaderBytes) != HeaderBytes) {
        *cause = device->errorString();
        return false;
    }

    // Rows per buffer, at least one and at most the height: a 3000-byte stride gives 1048576 /
    // 3000 = 349 rows.
    const int rowsPerBuffer = int(qBound<qint64>(1, BufferBytes / stride, rows.height()));
    QByteArray buffer(int(stride * rowsPerBuffer), '\0');
    int written = 0;
    // `top` counts the rows not yet written, and buffer slot i takes image row top - 1 - i. The
    // bottom row therefore goes first, as the positive height in the header declares.
    for (int top = rows.height(); top > 0;) {
        const int count = qMin(rowsPerBuffer, top);
        for (int i = 0; i < count; ++i)
            rows.row(top - 1 - i, reinterpret_cast<uchar *>(buffer.data()) + stride * i);
        const qint64 length = stride * count;
        if (device->write(buffer.constData(), length) != length) {
            *cause = device->errorString();
            return false;
        }
        top -= count;
        written += count;
        if (progress)
            progress(written, rows.height());
    }
    return true;
}
