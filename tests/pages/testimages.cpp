/*
 * Builds fixture images in memory and measures how images differ. photo() draws a gradient, twelve
 * shapes and grain from one seeded generator, so a seed always gives the same picture. jpeg()
 * encodes at quality 90 and can splice in a hand-built EXIF orientation segment. The comparison
 * helpers convert both images to 32-bit ARGB before reading scan lines, so any input format is
 * compared in the same way.
 */
#include "testimages.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

QImage TestImages::photo(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // Every random draw comes from this generator in a fixed order, which is what makes the
    // picture repeatable for one seed.
    QRandomGenerator random(seed);
    const int w = size.width();
    const int h = size.height();

    QPainter painter(&image);
    QLinearGradient sky(0, 0, w * 0.3, h);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(0.6, QColor(200, 170, 120));
    sky.setColorAt(1, QColor(60, 80, 40));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        // Each side is 5% to 35% of the image's, and the corner can fall anywhere, so shapes may
        // run off the edge and be clipped.
        const QRectF shape(random.bounded(w), random.bounded(h), w * (0.05 + random.bounded(0.3)),
                           h * (0.05 + random.bounded(0.3)));
        QRadialGradient fill(shape.center(), shape.width() / 2);
        fill.setColorAt(0, QColor::fromHsv(random.bounded(360), 150 + random.bounded(100), 230));
        fill.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 60 + random.bounded(100)));
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
        // Odd passes draw antialiased ellipses and even passes rectangles, giving both curves and
        // straight hard edges.
        if (i % 2)
            painter.drawEllipse(shape);
        else
            painter.drawRect(shape);
    }
    painter.end();

    // Grain: a few levels of noise on every channel.
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // bounded(9) gives 0 to 8, so n runs from -4 to +4; a channel of 253 plus 4 is clamped
            // to 255.
            const int n = int(random.bounded(9)) - 4;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255),
                           qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

QImage TestImages::solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray TestImages::jpeg(const QImage &image, bool progressive, int orientation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        return QByteArray();
    buffer.close();
    // Orientation 0 means no EXIF segment at all.
    if (orientation == 0)
        return bytes;

    // An APP1 segment with a minimal big-endian EXIF block: IFD0 with the
    // one entry Orientation (0x0112, SHORT, count 1).
    QByteArray tiff;
    auto add16 = [&tiff](int v) {
        tiff.append(char((v >> 8) & 0xff));
        tiff.append(char(v & 0xff));
    };
    auto add32 = [&add16](quint32 v) {
        add16(int(v >> 16));
        add16(int(v & 0xffff));
    };
    // TIFF header: "MM" for big-endian, the magic number 42, then 8 as the offset of IFD0, which
    // starts right after this header.
    tiff.append("MM", 2);
    add16(42);
    add32(8);
    add16(1);
    add16(0x0112);
    add16(3);
    add32(1);
    // A SHORT value fills the first two of the four value bytes, followed by two bytes of padding;
    // the final 0 says no further IFD follows.
    add16(orientation);
    add16(0);
    add32(0);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment;
    segment.append(char(0xff));
    segment.append(char(0xe1));
    // The length counts its own two bytes but not the marker: the TIFF block is 26 bytes and the
    // payload 32, so the length is 34.
    const int length = payload.size() + 2;
    segment.append(char(length >> 8));
    segment.append(char(length & 0xff));
    segment.append(payload);
    // Offset 2 is just after the JPEG start-of-image marker.
    bytes.insert(2, segment);
    return bytes;
}

bool TestImages::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TestImages::save(const QImage &image, const QString &path)
{
    return image.save(path);
}

double TestImages::meanColourDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col]))
                   + qAbs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    // Averages over all three channels of all pixels: one pixel of (10, 20, 30) against (13, 20,
    // 24) sums 3 + 0 + 6 = 9, giving 3.0.
    return double(sum) / (3.0 * x.width() * x.height());
}

bool TestImages::sameAlpha(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAlpha(p[col]) != qAlpha(q[col]))
                return false;
        }
    }
    return true;
}

QRect TestImages::opaqueBounds(const QImage &image)
{
    const QImage x = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAlpha(p[col]) != 0)
                bounds |= QRect(col, row, 1, 1);
        }
    }
    return bounds;
}
