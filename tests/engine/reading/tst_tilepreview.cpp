// Preview cells from the tile cache: cut from a kept preview picture to the
// cell's size and the part its crop keeps, scaled from a cell of the same
// tile in memory, else loaded as a generation loads them; a file that
// changed is never served from what was kept of it before.

#include "tilecrop.h"
#include "tileentry.h"
#include "tilelibrary.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Three upright bands of equal width, red, green and blue from the left
// (across the picture), or from the top when `across` is false.
QImage bands(const QSize &size, bool across = true)
{
    QImage image(size, QImage::Format_RGB32);
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int band = across ? x * 3 / size.width() : y * 3 / size.height();
            image.setPixel(x, y, colours[band]);
        }
    }
    return image;
}

// The band a cell pixel shows: 0 red, 1 green, 2 blue, -1 none clearly.
int bandOf(const QImage &cell, int x, int y)
{
    const QColor colour = cell.pixelColor(x, y);
    const int values[3] = {colour.red(), colour.green(), colour.blue()};
    for (int band = 0; band < 3; ++band) {
        if (values[band] > 200 && values[(band + 1) % 3] < 55 && values[(band + 2) % 3] < 55)
            return band;
    }
    return -1;
}

QImage solid(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestTilePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutToTheCell_data();
    void cutToTheCell();
    void changedFileIsNotServedStale();
    void fallbackOrder();
    void severalThreads();

private:
    QTemporaryDir dir;
};

void TestTilePreview::initTestCase()
{
    QVERIFY(dir.isValid());
}

// The cell shows the part the centre crop keeps: for a 3:1 picture of three
// bands, a square cell the middle band, a 3:1 cell all three, a 3:2 cell
// the middle band flanked by half of each outer one.
void TestTilePreview::cutToTheCell_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("across");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QVector<int>>("expected"); // bands near the cell's ends and in its middle along the bands' axis

    QTest::newRow("square cell, wide picture") << QSize(600, 200) << true << QSize(20, 20) << QVector<int>{1, 1, 1};
    QTest::newRow("3:1 cell") << QSize(600, 200) << true << QSize(60, 20) << QVector<int>{0, 1, 2};
    QTest::newRow("3:2 cell") << QSize(600, 200) << true << QSize(30, 20) << QVector<int>{0, 1, 2};
    QTest::newRow("cell larger than the preview") << QSize(600, 200) << true << QSize(150, 150)
                                                  << QVector<int>{1, 1, 1};
    QTest::newRow("tall picture, square cell") << QSize(200, 600) << false << QSize(24, 24)
                                               << QVector<int>{1, 1, 1};
    QTest::newRow("tall picture, 1:3 cell") << QSize(200, 600) << false << QSize(10, 30) << QVector<int>{0, 1, 2};
    QTest::newRow("tall picture, small picture kept") << QSize(40, 120) << false << QSize(30, 90)
                                                      << QVector<int>{0, 1, 2};
}

void TestTilePreview::cutToTheCell()
{
    QFETCH(QSize, picture);
    QFETCH(bool, across);
    QFETCH(QSize, cell);
    QFETCH(QVector<int>, expected);

    const QString path = dir.filePath(QStringLiteral("bands.png"));
    const QImage image = bands(picture, across);
    QVERIFY(image.save(path));
    TileLibrary library(QString(), 64 * MiB, 0);
    library.keepPreviewPicture(path, image);
    QVERIFY(library.hasPreviewPicture(path));

    TileEntry entry(path);
    library.loadPreview(entry, cell);
    QCOMPARE(entry.image.size(), cell);
    QCOMPARE(entry.image.format(), QImage::Format_RGB888);
    QVERIFY(entry.readable);
    QCOMPARE(library.statistics().previewCuts, 1);
    QCOMPARE(library.statistics().decodes, 0);

    // Sampled near both ends and in the middle along the bands' axis, in
    // the middle across it.
    const int length = across ? cell.width() : cell.height();
    const int points[3] = {length / 12, length / 2, length - 1 - length / 12};
    for (int k = 0; k < 3; ++k) {
        const int x = across ? points[k] : cell.width() / 2;
        const int y = across ? cell.height() / 2 : points[k];
        const int shown = bandOf(entry.image, x, y);
        QVERIFY2(shown == expected.at(k), qPrintable(QStringLiteral("point %1: band %2").arg(k).arg(shown)));
    }
    // The average is the cell's, as TileEntry::load makes it.
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QColor colour = entry.image.pixelColor(x, y);
            sums[0] += colour.red();
            sums[1] += colour.green();
            sums[2] += colour.blue();
        }
    const qint64 count = qint64(cell.width()) * cell.height();
    for (int k = 0; k < 3; ++k)
        QCOMPARE(int(entry.averageColor[k]), int(qMax<qint64>(sums[k] / count, 1)));

    // Asked again, the same cell; asked at another size, a cell of that size.
    TileEntry again(path);
    library.loadPreview(again, cell);
    QCOMPARE(again.image, entry.image);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(again.averageColor), 3),
             QByteArray(reinterpret_cast<const char *>(entry.averageColor), 3));
    TileEntry other(path);
    library.loadPreview(other, cell + QSize(3, 1));
    QCOMPARE(other.image.size(), cell + QSize(3, 1));
    QCOMPARE(library.statistics().previewCuts, 3);

    // The picture is kept reduced: its shorter side at most PreviewSide.
    QVERIFY(library.previewBytes() <= 2 * qint64(TileLibrary::PreviewSide) * TileLibrary::PreviewLongSide * 3 + 4096);
}

void TestTilePreview::changedFileIsNotServedStale()
{
    const QString path = dir.filePath(QStringLiteral("changing.png"));
    QVERIFY(solid(QSize(80, 60), Qt::red).save(path));
    TileLibrary library(QString(), 64 * MiB, 0);
    library.keepPreviewPicture(path, solid(QSize(80, 60), Qt::red));
    TileEntry first(path);
    library.loadPreview(first, QSize(16, 12));
    QCOMPARE(first.image.pixelColor(8, 6), QColor(Qt::red));
    // A cell of the red file in memory too.
    TileEntry cell(path);
    library.load(cell, QSize(32, 24), TileEntry::ReducedSize);

    // The same name, size and pixel count, another picture.
    QVERIFY(solid(QSize(80, 60), Qt::blue).save(path));
    QVERIFY(!library.hasPreviewPicture(path));
    const int decodes = library.statistics().decodes;
    TileEntry second(path);
    library.loadPreview(second, QSize(16, 12));
    QCOMPARE(second.image.pixelColor(8, 6), QColor(Qt::blue));
    QCOMPARE(library.statistics().decodes, decodes + 1);
    QCOMPARE(library.statistics().previewScales, 0);
}

// A kept picture first, then a cell in memory of the same crop and
// proportions, then a load (which keeps the exact cell).
void TestTilePreview::fallbackOrder()
{
    const QString path = dir.filePath(QStringLiteral("order.png"));
    const QImage image = bands(QSize(300, 200));
    QVERIFY(image.save(path));
    TileLibrary library(QString(), 64 * MiB, 0);

    // Nothing kept: loaded, exactly as a generation loads it.
    TileEntry loaded(path);
    library.loadPreview(loaded, QSize(30, 20));
    TileEntry exact(path);
    exact.load(QSize(30, 20), TileEntry::ReducedSize);
    QCOMPARE(loaded.image, exact.image);
    QCOMPARE(library.statistics().decodes, 1);

    // A cell of the same proportions in memory: scaled from it.
    TileEntry scaled(path);
    library.loadPreview(scaled, QSize(15, 10));
    QCOMPARE(scaled.image.size(), QSize(15, 10));
    QCOMPARE(library.statistics().previewScales, 1);
    QCOMPARE(library.statistics().decodes, 1);
    QCOMPARE(bandOf(scaled.image, 1, 5), 0);
    QCOMPARE(bandOf(scaled.image, 7, 5), 1);
    QCOMPARE(bandOf(scaled.image, 13, 5), 2);

    // Other proportions, or another crop: not from that cell.
    TileEntry square(path);
    library.loadPreview(square, QSize(20, 20));
    QCOMPARE(library.statistics().previewScales, 1);
    QCOMPARE(library.statistics().decodes, 2);
    TileEntry detail(path);
    detail.crop = DetailCrop;
    library.loadPreview(detail, QSize(15, 10));
    QCOMPARE(library.statistics().previewScales, 1);
    QCOMPARE(library.statistics().decodes, 3);

    // A kept picture comes before the cells.
    library.keepPreviewPicture(path, image);
    TileEntry cut(path);
    library.loadPreview(cut, QSize(15, 10));
    QCOMPARE(library.statistics().previewCuts, 1);
    QCOMPARE(library.statistics().previewScales, 1);
    QCOMPARE(library.statistics().decodes, 3);
    QCOMPARE(cut.image.size(), QSize(15, 10));
}

// Many threads cutting, keeping and loading at once leave every cell sound.
void TestTilePreview::severalThreads()
{
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        const QString path = dir.filePath(QStringLiteral("thread%1.png").arg(i));
        QVERIFY(solid(QSize(90, 60), QColor::fromHsv(i * 40, 255, 255)).save(path));
        paths << path;
    }
    // A small bound for the cells, so that they are dropped meanwhile.
    TileLibrary library(QString(), 64 * 1024, 0);
    std::atomic_int wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                const QString &path = paths.at((round + t) % paths.size());
                if (round % 7 == t)
                    library.keepPreviewPicture(path, solid(QSize(90, 60), QColor::fromHsv(((round + t) % paths.size()) * 40, 255, 255)));
                TileEntry entry(path);
                const QSize size(6 + round % 5 * 6, 4 + round % 5 * 4);
                if (round % 3 == 0)
                    library.load(entry, size, TileEntry::ReducedSize);
                else
                    library.loadPreview(entry, size);
                const QColor expected = QColor::fromHsv(((round + t) % paths.size()) * 40, 255, 255);
                const QColor shown = entry.image.pixelColor(size.width() / 2, size.height() / 2);
                if (entry.image.size() != size || !entry.readable || qAbs(shown.red() - expected.red()) > 2
                    || qAbs(shown.green() - expected.green()) > 2 || qAbs(shown.blue() - expected.blue()) > 2)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
    QVERIFY(library.memoryBytes() <= library.memoryBound());
}

QTEST_GUILESS_MAIN(TestTilePreview)
#include "tst_tilepreview.moc"
