// Tile picking, scaling a tile to cover its cell, loading and averaging a
// tile, and the tile cache.

#include "montageproject.h"
#include "tileentry.h"
#include "tilepicker.h"

#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// Qt Test runs each private slot as one test. Every fixture is written into the single temporary
// directory held by the object, which Qt removes when the object is destroyed.
class TestTileSelection : public QObject
{
    Q_OBJECT

private slots:
    void pickRules_data();
    void pickRules();
    void threeTilesAlternateInFirstRow();
    void scaleToCoverSizes_data();
    void scaleToCoverSizes();
    void loadCropsTheMiddle();
    void loadEnlargesSmallTiles();
    void averageColor_data();
    void averageColor();
    void unreadableTileIsWhite();
    void tileHonoursRecordedOrientation();
    void cacheSharesOneEntryPerTile();

private:
    QString writeImage(const QImage &image, const QString &name, const char *format = "png");
    QTemporaryDir dir;
};

// Writes the image in the given format under the shared directory and returns its full path.
// qFatal stops the whole run if a fixture cannot be written, because every later check would then
// test a missing file.
QString TestTileSelection::writeImage(const QImage &image, const QString &name, const char *format)
{
    const QString path = dir.filePath(name);
    QImageWriter writer(path, format);
    if (!writer.write(image))
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// The counts cover the three branches checked in pickRules: one tile, two tiles, and three or more
// tiles.
void TestTileSelection::pickRules_data()
{
    QTest::addColumn<int>("tileCount");
    QTest::newRow("one tile") << 1;
    QTest::newRow("two tiles") << 2;
    QTest::newRow("three tiles") << 3;
    QTest::newRow("many tiles") << 40;
}

// Picks a grid of 60 x 30 cells as the composition does and checks the
// neighbour rule: none for one or two tiles, no left or upper repeat for three
// or more.
void TestTileSelection::pickRules()
{
    QFETCH(int, tileCount);
    const int columns = 60;
    const int rows = 30;
    // A fixed seed makes the picks, and so the counts checked below, repeatable.
    QRandomGenerator random(0u);
    std::vector<int> grid(size_t(columns * rows), -1);
    // Two row buffers: current receives this row's picks and previous holds the row above. They
    // are swapped after each row, so the finished row becomes previous without copying.
    std::vector<int> rowA(static_cast<size_t>(columns)), rowB(static_cast<size_t>(columns));
    int *current = rowA.data();
    int *previous = rowB.data();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // In row 0 there is no row above, so the picker gets nullptr and only the row so far
            // constrains it.
            const int index = pickTileIndex(current, r == 0 ? nullptr : previous, c, tileCount, random);
            QVERIFY(index >= 0 && index < tileCount);
            current[c] = index;
            // The full grid is kept because the two row buffers are overwritten as the rows
            // advance.
            grid[size_t(r * columns + c)] = index;
        }
        std::swap(current, previous);
    }

    int sideRepeats = 0;
    int upperRepeats = 0;
    QSet<int> used;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int index = grid[size_t(r * columns + c)];
            used.insert(index);
            if (c > 0 && grid[size_t(r * columns + c - 1)] == index)
                ++sideRepeats;
            if (r > 0 && grid[size_t((r - 1) * columns + c)] == index)
                ++upperRepeats;
        }
    }
    // With 1800 cells, every tile must appear at least once, even at 40 tiles.
    QCOMPARE(used.size(), tileCount);
    if (tileCount == 1) {
        // With one tile every horizontal pair repeats: 30 rows times 59 pairs gives 1770.
        QCOMPARE(sideRepeats, rows * (columns - 1));
    } else if (tileCount == 2) {
        // Either tile at random, repeats side by side included.
        QVERIFY(sideRepeats > 0);
        // Strictly between 0 and 1770: two tiles are neither kept apart nor forced together.
        QVERIFY(sideRepeats < rows * (columns - 1));
    } else {
        QCOMPARE(sideRepeats, 0);
        QCOMPARE(upperRepeats, 0);
    }
}

// With only three tiles and no row above, 100 picks in a row (seed 7) must still never repeat
// their left neighbour. The vector starts zeroed, so the buffer passed in is always fully defined.
void TestTileSelection::threeTilesAlternateInFirstRow()
{
    QRandomGenerator random(7u);
    std::vector<int> row(100);
    for (int c = 0; c < 100; ++c) {
        row[size_t(c)] = pickTileIndex(row.data(), nullptr, c, 3, random);
        if (c > 0)
            QVERIFY(row[size_t(c)] != row[size_t(c - 1)]);
    }
}

// The expected size keeps the aspect ratio and is just large enough to cover the cell, with the
// larger of the two scale factors, rounded. Example: 4000 x 3000 into 35 x 35 gives max(35/4000,
// 35/3000) = 35/3000, and 4000 × 35/3000 = 46.67, which rounds to 47. A zero side leaves the size
// as it was.
void TestTileSelection::scaleToCoverSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide tile shrinks to the cell height") << QSize(1000, 100) << QSize(20, 20) << QSize(200, 20);
    QTest::newRow("small tile is enlarged") << QSize(10, 10) << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("tall tile") << QSize(300, 1200) << QSize(20, 20) << QSize(20, 80);
    QTest::newRow("photo, rounded") << QSize(4000, 3000) << QSize(35, 35) << QSize(47, 35);
    QTest::newRow("non-square cell") << QSize(100, 100) << QSize(30, 10) << QSize(30, 30);
    QTest::newRow("zero width stays") << QSize(0, 50) << QSize(20, 20) << QSize(0, 50);
    QTest::newRow("zero height stays") << QSize(50, 0) << QSize(20, 20) << QSize(50, 0);
}

void TestTileSelection::scaleToCoverSizes()
{
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    int width = size.width();
    int height = size.height();
    // scaleToCover changes width and height in place, so the result is read back from the same
    // variables.
    scaleToCover(width, height, target.width(), target.height());
    QCOMPARE(QSize(width, height), expected);
}

// A 1000 x 100 tile for a 20 x 20 cell: scaled to 200 x 20, the middle 20 x 20
// is used. Coloured stripes show which part was taken.
void TestTileSelection::loadCropsTheMiddle()
{
    // The blue stripe spans x 400 to 599. Scaling by 0.2 maps it to 80 to 120, and the centred
    // crop of x 90 to 110 falls inside it.
    QImage tile(1000, 100, QImage::Format_RGB32);
    tile.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 400; x < 600; ++x)
            tile.setPixel(x, y, qRgb(0, 0, 255));
    TileEntry entry(writeImage(tile, QStringLiteral("wide.png")));
    entry.load(QSize(20, 20));
    QCOMPARE(entry.image.size(), QSize(20, 20));
    // load converts the tile to 24-bit RGB, whatever the format of the file.
    QCOMPARE(entry.image.format(), QImage::Format_RGB888);
    // The middle 20 x 20 of 200 x 20 lies inside the blue stripe (80 to 120).
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QCOMPARE(entry.image.pixel(x, y), qRgb(0, 0, 255));
    // The pure blue tile averages to 1, 1, 255: channels that would be zero are reported as 1, as
    // the black row of averageColor_data also shows.
    QCOMPARE(int(entry.averageColor[0]), 1);
    QCOMPARE(int(entry.averageColor[1]), 1);
    QCOMPARE(int(entry.averageColor[2]), 255);
}

void TestTileSelection::loadEnlargesSmallTiles()
{
    // A 10 x 10 tile must be enlarged to fill the 20 x 20 cell, not padded, so both corners keep
    // the tile's colour.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(qRgb(10, 200, 30));
    TileEntry entry(writeImage(tile, QStringLiteral("small.png")));
    entry.load(QSize(20, 20));
    QCOMPARE(entry.image.size(), QSize(20, 20));
    QCOMPARE(entry.image.pixel(0, 0), qRgb(10, 200, 30));
    QCOMPARE(entry.image.pixel(19, 19), qRgb(10, 200, 30));
}

// Each tile is half one colour and half the other, and the average is rounded down. Example: (100
// + 201) / 2 = 150.5 gives 150, and (255 + 0) / 2 = 127.5 gives 127.
void TestTileSelection::averageColor_data()
{
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("black gives 1, 1, 1") << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(1, 1, 1);
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(255, 255, 255) << QColor(255, 255, 255);
    QTest::newRow("two halves, rounded down") << QColor(100, 0, 255) << QColor(201, 50, 0) << QColor(150, 25, 127);
}

void TestTileSelection::averageColor()
{
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    QFETCH(QColor, expected);
    QImage tile(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            tile.setPixel(x, y, x < 10 ? left.rgb() : right.rgb());
    TileEntry entry(writeImage(tile, QStringLiteral("halves.png")));
    entry.load(QSize(20, 20));
    QCOMPARE(QColor(entry.averageColor[0], entry.averageColor[1], entry.averageColor[2]), expected);
}

void TestTileSelection::unreadableTileIsWhite()
{
    // A missing file still gives an image of the requested cell size, filled white, with a white
    // average.
    TileEntry missing(dir.filePath(QStringLiteral("no-such-tile.png")));
    missing.load(QSize(15, 25));
    QCOMPARE(missing.image.size(), QSize(15, 25));
    QCOMPARE(missing.image.pixel(7, 12), qRgb(255, 255, 255));
    QCOMPARE(int(missing.averageColor[0]), 255);

    // A file with an image suffix but text inside is treated the same way as a missing one.
    const QString garbage = dir.filePath(QStringLiteral("garbage.jpg"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a picture");
    file.close();
    TileEntry broken(garbage);
    broken.load(QSize(20, 20));
    QCOMPARE(broken.image.pixel(0, 0), qRgb(255, 255, 255));
}

// A phone photo stored sideways with an orientation tag is placed upright.
void TestTileSelection::tileHonoursRecordedOrientation()
{
    // Stored 40 x 20: red left half, blue right half; tagged "rotate 90".
    QImage stored(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            stored.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("portrait.jpg"));
    QImageWriter writer(path, "jpeg");
    // The rotation is recorded as a tag in the JPEG while the pixels stay stored sideways; turning
    // 90 degrees clockwise brings the left half to the top.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(stored));

    // Upright it is 20 x 40, red on top; a 20 x 40 cell takes it whole.
    TileEntry entry(path);
    entry.load(QSize(20, 40));
    // The samples sit well away from the boundary at y = 20, and the thresholds are loose, because
    // JPEG is lossy.
    const QColor top = entry.image.pixelColor(10, 5);
    const QColor bottom = entry.image.pixelColor(10, 34);
    QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
    QVERIFY2(bottom.blue() > 200 && bottom.red() < 60, qPrintable(bottom.name()));
}

void TestTileSelection::cacheSharesOneEntryPerTile()
{
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(Qt::green);
    const QString path = writeImage(tile, QStringLiteral("only.png"));
    // The project is a process-wide instance; setTilePaths gives it a list with exactly one tile.
    MontageProject *project = MontageProject::instance();
    project->setTilePaths({path});
    TileCache cache;
    // This is the row buffer that tileForCell fills with the index chosen for each column.
    int current[4] = {0, 0, 0, 0};
    const TileEntry &first = project->tileForCell(current, nullptr, 0, 1, cache, QSize(20, 20));
    // The file is gone now: a second cell must still get the cached entry.
    QVERIFY(QFile::remove(path));
    const TileEntry &second = project->tileForCell(current, nullptr, 1, 1, cache, QSize(20, 20));
    // The same address proves the second cell was served from the cache rather than from the
    // deleted file.
    QCOMPARE(&first, &second);
    QCOMPARE(cache.size(), 1);
    QCOMPARE(second.image.pixel(5, 5), qRgb(0, 255, 0));
    // tileForCell records the chosen index, here 0, in the column it was given.
    QCOMPARE(current[1], 0);
}

// Provides main() without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTileSelection)
#include "tst_tileselection.moc"
