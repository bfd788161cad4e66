// The reduced levels of an image the view holds in place of the full-size
// image: each pixel the mean of its block, parts of a level equal to the
// same part of the whole level, on one thread or several.

#include "imagereduction.h"

#include <QtTest>

namespace {

// Pixels of every channel different from their neighbours, alpha included.
QImage noisyImage(int width, int height, QImage::Format format)
{
    // Only 32-bit formats are passed, which the QRgb view of each scan line below requires.
    QImage image(width, height, format);
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A linear congruential step from a fixed seed, so each run sees the same pixels and
            // any failure repeats.
            seed = seed * 1664525u + 1013904223u;
            // RGB32 pixels are stored with alpha 0xff; ARGB32 keeps the varying alpha so that its
            // averaging is tested too.
            line[x] = format == QImage::Format_RGB32 ? (seed | 0xff000000u) : seed;
        }
    }
    return image;
}

// The mean of each channel over the block of level pixel (x, y), straight
// from the definition.
QRgb blockMean(const QImage &image, int level, int x, int y)
{
    // A pixel of level n covers a block of 2^n by 2^n image pixels.
    const int block = 1 << level;
    qint64 sums[4] = {0, 0, 0, 0};
    qint64 count = 0;
    // qMin cuts the blocks at the right and bottom edges, so edge means are taken over fewer
    // pixels.
    for (int iy = y * block; iy < qMin(image.height(), (y + 1) * block); ++iy) {
        for (int ix = x * block; ix < qMin(image.width(), (x + 1) * block); ++ix) {
            const QRgb p = reinterpret_cast<const QRgb *>(image.constScanLine(iy))[ix];
            sums[0] += qAlpha(p);
            sums[1] += qRed(p);
            sums[2] += qGreen(p);
            sums[3] += qBlue(p);
            ++count;
        }
    }
    // Rounds half up: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
    auto mean = [count](qint64 sum) { return int((sum + count / 2) / count); };
    // sums holds alpha, red, green and blue in that order, while qRgba takes red, green, blue and
    // then alpha.
    return qRgba(mean(sums[1]), mean(sums[2]), mean(sums[3]), mean(sums[0]));
}

} // namespace

class TestImageReduction : public QObject
{
    Q_OBJECT

private slots:
    void levelSizes_data();
    void levelSizes();
    void mipmappedBytes();
    void eachPixelIsTheMeanOfItsBlock_data();
    void eachPixelIsTheMeanOfItsBlock();
    void partsMatchTheWholeLevel();
};

void TestImageReduction::levelSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");

    QTest::newRow("level 0") << 3001 << 0 << 3001;
    QTest::newRow("even halving") << 3000 << 1 << 1500;
    QTest::newRow("odd halving rounds up") << 3001 << 1 << 1501;
    // The rows expect size / 2^level rounded up: 3001 / 8 = 375.125 gives 376, and 65535 / 2048
    // gives 32.
    QTest::newRow("level 3 of 3001") << 3001 << 3 << 376;
    QTest::newRow("smaller than a block") << 5 << 4 << 1;
    QTest::newRow("largest mosaic side") << 65535 << 11 << 32;
}

void TestImageReduction::levelSizes()
{
    QFETCH(int, size);
    QFETCH(int, level);
    QFETCH(int, expected);
    QCOMPARE(ImageReduction::levelSize(size, level), expected);
    // The QSize overload reduces each side on its own, here checked against a height of 7.
    QCOMPARE(ImageReduction::levelSize(QSize(size, 7), level),
             QSize(expected, ImageReduction::levelSize(7, level)));
}

void TestImageReduction::mipmappedBytes()
{
    // The count is 4 bytes a pixel, summed over every level down to 1 x 1.
    QCOMPARE(ImageReduction::mipmappedBytes(1, 1), qint64(4));
    // 4 x 2, 2 x 1, 1 x 1.
    QCOMPARE(ImageReduction::mipmappedBytes(4, 2), qint64(4 * (8 + 2 + 1)));
    // 5 x 3, 2 x 1, 1 x 1.
    QCOMPARE(ImageReduction::mipmappedBytes(5, 3), qint64(4 * (15 + 2 + 1)));
    // A third more than the image, nearly.
    const qint64 bytes = ImageReduction::mipmappedBytes(28000, 21000);
    // The levels form the series 1 + 1/4 + 1/16 + ..., about 4/3 of the image's bytes; the margin
    // of 100000 covers the rounded-up sides and the finite tail.
    QVERIFY(bytes > qint64(28000) * 21000 * 4 * 4 / 3 - 100000);
    QVERIFY(bytes < qint64(28000) * 21000 * 4 * 4 / 3 + 100000);
}

void TestImageReduction::eachPixelIsTheMeanOfItsBlock_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("threads");

    QTest::newRow("level 0 is the image") << QSize(37, 23) << 0 << int(QImage::Format_ARGB32) << 1;
    QTest::newRow("halving, odd size") << QSize(37, 23) << 1 << int(QImage::Format_ARGB32) << 1;
    QTest::newRow("level 3, edge blocks cut short") << QSize(101, 67) << 3 << int(QImage::Format_ARGB32) << 1;
    QTest::newRow("level 5, blocks larger than the image") << QSize(20, 9) << 5 << int(QImage::Format_ARGB32) << 1;
    QTest::newRow("opaque RGB32") << QSize(50, 40) << 2 << int(QImage::Format_RGB32) << 1;
    QTest::newRow("three threads") << QSize(203, 401) << 2 << int(QImage::Format_ARGB32) << 3;
    QTest::newRow("more threads than rows") << QSize(64, 48) << 4 << int(QImage::Format_ARGB32) << 8;
}

void TestImageReduction::eachPixelIsTheMeanOfItsBlock()
{
    QFETCH(QSize, size);
    QFETCH(int, level);
    QFETCH(int, format);
    QFETCH(int, threads);

    const QImage image = noisyImage(size.width(), size.height(), QImage::Format(format));
    const QSize levelSize = ImageReduction::levelSize(size, level);
    // The rect is in level coordinates. Asking for the whole level must give the whole reduced
    // image, whatever the thread count.
    const QImage reduced =
        ImageReduction::reduced(image, level, QRect(QPoint(0, 0), levelSize), threads);
    QCOMPARE(reduced.size(), levelSize);
    // The output is ARGB32 even for RGB32 input.
    QCOMPARE(reduced.format(), QImage::Format_ARGB32);
    for (int y = 0; y < levelSize.height(); ++y) {
        for (int x = 0; x < levelSize.width(); ++x) {
            const QRgb expected = blockMean(image, level, x, y);
            const QRgb seen = reduced.pixel(x, y);
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                                      .arg(x).arg(y).arg(seen, 8, 16)
                                                      .arg(expected, 8, 16)));
        }
    }
    // Opaque input stays opaque after averaging.
    if (format == QImage::Format_RGB32)
        QCOMPARE(qAlpha(reduced.pixel(0, 0)), 255);
}

void TestImageReduction::partsMatchTheWholeLevel()
{
    const QImage image = noisyImage(300, 170, QImage::Format_ARGB32);
    const int level = 2;
    const QRect whole(QPoint(0, 0), ImageReduction::levelSize(image.size(), level));
    // The whole level on two threads is the reference; the parts below use reduced's default
    // thread argument.
    const QImage all = ImageReduction::reduced(image, level, whole, 2);
    // Level 2 of 300 x 170 is 75 x 43, so the last part is cut to 11 x 11 at (64, 32).
    for (const QRect part : {QRect(0, 0, 16, 16), QRect(16, 16, 16, 16), QRect(70, 40, 5, 3),
                             QRect(64, 32, 100, 100)}) {
        const QImage piece = ImageReduction::reduced(image, level, part);
        // Cut to the level: the last part reaches past its right and bottom.
        QCOMPARE(piece.size(), (part & whole).size());
        QCOMPARE(piece, all.copy(part & whole));
    }
    // A part starting at x = 80, past the level's width of 75, gives a null image.
    QVERIFY(ImageReduction::reduced(image, level, QRect(80, 0, 4, 4)).isNull());
    // The image is only read: no copy of it is made.
    const uchar *bits = image.constBits();
    ImageReduction::reduced(image, 1, QRect(0, 0, 8, 8));
    QCOMPARE(image.constBits(), bits);
}

// Creates a QCoreApplication, with no GUI support, before running the slots.
QTEST_GUILESS_MAIN(TestImageReduction)

#include "tst_imagereduction.moc"
