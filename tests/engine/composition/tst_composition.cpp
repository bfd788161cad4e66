// The composition of a mosaic: geometry, tinting, placement of the cells in
// both layouts, transparency from the background or a frame, and the cases
// where no mosaic can be made.

#include "availablememory.h"
#include "montagecells.h"
#include "montageproject.h"
#include "tileentry.h"

#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace {

// Fills every pixel of a new image with one colour; the ARGB32 default keeps any alpha given in
// `color`, while callers pass RGB32 when they want an opaque tile file.
QImage solidImage(int width, int height, QRgb color, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

// Cell-sized tile whose left and right halves have their own colours, so the
// mosaic shows which part of which tile lies where.
QImage halvesTile(int width, int height, QRgb left, QRgb right)
{
    // With an odd width the right half gets the extra column, since `x < width / 2` decides: a
    // width of 15 gives 7 left columns and 8 right ones.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x < width / 2 ? left : right);
    return image;
}

#ifdef Q_OS_LINUX
// The number after `key` in a "key: value kB" file of /proc, in bytes; -1
// when missing.
qint64 procBytes(const QString &fileName, const QByteArray &key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The first line starting with `key` wins; the rest is trimmed and its first word parsed, and
    // the kB figure times 1024 gives bytes. A word that does not parse yields 0, not -1, so
    // callers test for a value <= 0.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Limits the address space of the process to what it uses now and `room`
// bytes more; false when the limit cannot be set.
bool limitAddressSpace(qint64 room, struct rlimit &saved)
{
    // VmSize is the process's current virtual size, so the new soft limit leaves about `room`
    // bytes for further allocations.
    const qint64 used = procBytes(QStringLiteral("/proc/self/status"), QByteArrayLiteral("VmSize:"));
    if (used <= 0 || getrlimit(RLIMIT_AS, &saved) != 0)
        return false;
    // Only the soft limit changes and the hard limit is copied over; `saved` keeps the old values
    // so the caller can restore them with setrlimit. A soft limit above the hard one makes
    // setrlimit fail, and this returns false.
    struct rlimit limited = saved;
    limited.rlim_cur = rlim_t(used + room);
    return setrlimit(RLIMIT_AS, &limited) == 0;
}
#endif

// Index i is encoded in the red channel (10, 50, 90, ... for i = 0, 1, 2), and right colours use
// only green. No left colour can equal a right colour, so a sampled pixel tells both the tile and
// which half shows.
QRgb leftColor(int i) { return qRgb(40 * i + 10, 0, 0); }
QRgb rightColor(int i) { return qRgb(0, 40 * i + 10, 0); }

} // namespace

// Every test sets the background and tile list of the shared project before composing, so nothing
// carries over from the test before. Fixture files live in `dir` for the whole run.
class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void renderCellValues_data();
    void renderCellValues();
    void blitKeepsAlphaAndChannels();
    void scaleToFitSizes_data();
    void scaleToFitSizes();
    void noMatchColorShowsPlainTiles();
    void matchColorOnUnchangedTile();
    void neighbourRuleInMosaic();
    void interlacePlacement_data();
    void interlacePlacement();
    void unknownModePlacesNoCells();
    void missingTile_data();
    void missingTile();
    void transparency_data();
    void transparency();
    void staleFrameAfterReset();
    void nullBackgroundComposesNothing();
    void noTileGivesNoMosaic();
    void degenerateBackgrounds_data();
    void degenerateBackgrounds();
    void progressAndCancel();
    void availableMemoryIsBounded();
    void refusesWhatMemoryCannotHold_data();
    void refusesWhatMemoryCannotHold();

private:
    QString writeImage(const QImage &image, const QString &name);
    QStringList writeHalvesTiles(int count, int width, int height);
    QImage compose(const MontageSettings &settings);

    // Files of the same name are overwritten by later tests or data rows, so each test writes its
    // tiles again before composing.
    QTemporaryDir dir;
    // Set once from the project singleton in initTestCase and never deleted here.
    MontageProject *project = nullptr;
};

// Writes PNG into the temporary directory and returns its path. A failed write aborts the run,
// because every later comparison would rest on a file that is not there.
QString TestComposition::writeImage(const QImage &image, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, "png"))
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// Tile i gets leftColor(i) and rightColor(i); the size in the name lets tiles of several sizes
// coexist in `dir`.
QStringList TestComposition::writeHalvesTiles(int count, int width, int height)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << writeImage(halvesTile(width, height, leftColor(i), rightColor(i)),
                            QStringLiteral("halves-%1x%2-%3.png").arg(width).arg(height).arg(i));
    return paths;
}

// Discards the bool from compose; a failure shows as a null image, since `output` starts null.
QImage TestComposition::compose(const MontageSettings &settings)
{
    QImage output;
    project->compose(settings, output);
    return output;
}

void TestComposition::initTestCase()
{
    QVERIFY(dir.isValid());
    project = MontageProject::instance();
}

// Worked rows: 4000x3000 at 100 columns of 20 gives 2000 wide and 3000 * 100 / 4000 = 75 rows, so
// 1500. The 20 and 40 column rows show fewer than 60 columns are raised to 60. For 61 columns,
// 45.75 rows round to 46 (920). For 3840x2400, 62.5 rounds to 63 (1260). A 40x30 background still
// gets 100 columns, so it is enlarged.
void TestComposition::geometry_data()
{
    QTest::addColumn<QSize>("background");
    QTest::addColumn<int>("columnCount");
    QTest::addColumn<int>("tileSize");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("4000x3000 at the defaults") << QSize(4000, 3000) << 100 << 20 << QSize(2000, 1500);
    QTest::newRow("20 columns give 60") << QSize(4000, 3000) << 20 << 20 << QSize(1200, 900);
    QTest::newRow("40 columns give 60") << QSize(4000, 3000) << 40 << 20 << QSize(1200, 900);
    QTest::newRow("60 columns") << QSize(4000, 3000) << 60 << 20 << QSize(1200, 900);
    QTest::newRow("61 columns") << QSize(4000, 3000) << 61 << 20 << QSize(1220, 920);
    QTest::newRow("tile size 35") << QSize(4000, 3000) << 100 << 35 << QSize(3500, 2625);
    QTest::newRow("3840x2400") << QSize(3840, 2400) << 100 << 20 << QSize(2000, 1260);
    QTest::newRow("small background is enlarged") << QSize(40, 30) << 100 << 10 << QSize(1000, 750);
    QTest::newRow("portrait") << QSize(300, 400) << 60 << 10 << QSize(600, 800);
}

void TestComposition::geometry()
{
    QFETCH(QSize, background);
    QFETCH(int, columnCount);
    QFETCH(int, tileSize);
    QFETCH(QSize, expected);
    project->setBackground(solidImage(background.width(), background.height(), qRgb(90, 120, 150)));
    project->setTilePaths(writeHalvesTiles(3, tileSize, tileSize));
    MontageSettings settings;
    settings.columnCount = columnCount;
    settings.tileWidth = settings.tileHeight = tileSize;
    // The geometry is predicted without composing. The composed image must then match it, which
    // lets callers size a mosaic before paying for it.
    const MontageGeometry predicted = project->geometry(settings);
    QCOMPARE(QSize(int(predicted.width), int(predicted.height)), expected);
    QCOMPARE(predicted.columns * tileSize, expected.width());
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), expected);
    QCOMPARE(mosaic.format(), QImage::Format_ARGB32);
    // A stride of exactly width * 4 means each row holds width ARGB32 pixels with no padding.
    QCOMPARE(mosaic.bytesPerLine(), expected.width() * 4);
}

void TestComposition::renderCellValues_data()
{
    // Tiles of two halves; the expected cell halves follow.
    QTest::addColumn<QColor>("tileLeft");
    QTest::addColumn<QColor>("tileRight");
    QTest::addColumn<QColor>("cellColor");
    QTest::addColumn<bool>("matchColor");
    QTest::addColumn<QColor>("expectedLeft");
    QTest::addColumn<QColor>("expectedRight");
    const QColor white(255, 255, 255);
    // A white tile on a cell of (128, 64, 200) comes out one below the cell value in each channel.
    QTest::newRow("white tile on (128, 64, 200)") << white << white << QColor(128, 64, 200) << true
        << QColor(127, 63, 199) << QColor(127, 63, 199);
    QTest::newRow("equal average leaves the tile") << QColor(100, 40, 10) << QColor(200, 80, 30)
        << QColor(150, 60, 20) << true << QColor(100, 40, 10) << QColor(200, 80, 30);
    QTest::newRow("black cell gives black") << QColor(200, 100, 50) << QColor(20, 10, 5)
        << QColor(0, 0, 0) << true << QColor(0, 0, 0) << QColor(0, 0, 0);
    // Average 150: gain 255 * 1024 / 150 = 1740; 250 clips, 50 gives 84.
    QTest::newRow("gain clips at 255") << QColor(50, 50, 50) << QColor(250, 250, 250)
        << QColor(255, 255, 255) << true << QColor(84, 84, 84) << QColor(255, 255, 255);
    // With a zero average the tile stays black whatever the cell asks for, as a zero channel stays
    // zero under any gain.
    QTest::newRow("black tile stays black") << QColor(0, 0, 0) << QColor(0, 0, 0)
        << QColor(50, 60, 70) << true << QColor(0, 0, 0) << QColor(0, 0, 0);
    // With matching off the cell colour is ignored, so even the near-black right half is kept as
    // it is.
    QTest::newRow("no matching keeps the tile") << white << QColor(1, 2, 3) << QColor(128, 64, 200)
        << false << white << QColor(1, 2, 3);
}

void TestComposition::renderCellValues()
{
    QFETCH(QColor, tileLeft);
    QFETCH(QColor, tileRight);
    QFETCH(QColor, cellColor);
    QFETCH(bool, matchColor);
    QFETCH(QColor, expectedLeft);
    QFETCH(QColor, expectedRight);
    // The tile is written and loaded at exactly the 8 x 6 cell size, so no scaling blurs the edge
    // between columns 3 and 4 that the loop checks.
    TileEntry entry(writeImage(halvesTile(8, 6, tileLeft.rgb(), tileRight.rgb()),
                               QStringLiteral("render.png")));
    entry.load(QSize(8, 6));
    QImage cell(8, 6, QImage::Format_RGB888);
    // The cell colour goes to renderCell as three bytes in red, green, blue order, matching the
    // RGB888 cell.
    const uchar color[3] = {uchar(cellColor.red()), uchar(cellColor.green()), uchar(cellColor.blue())};
    renderCell(cell, entry, color, matchColor);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(cell.pixelColor(x, y), x < 4 ? expectedLeft : expectedRight);
    }
}

void TestComposition::blitKeepsAlphaAndChannels()
{
    // Alpha 77 in the mosaic shows whether blitCell overwrites alpha: the RGB888 cell carries
    // none, and the expected pixels keep 77.
    QImage mosaic = solidImage(6, 4, qRgba(1, 2, 3, 77));
    QImage cell(4, 4, QImage::Format_RGB888);
    cell.fill(QColor(10, 20, 30));
    // The 2 x 3 target covers x 1–2 and y 1–3. (2, 3) is its far corner, and (3, 1) and (1, 0) lie
    // just outside and must keep the old colour.
    blitCell(mosaic, QRect(1, 1, 2, 3), cell);
    QCOMPARE(mosaic.pixel(1, 1), qRgba(10, 20, 30, 77));
    QCOMPARE(mosaic.pixel(2, 3), qRgba(10, 20, 30, 77));
    QCOMPARE(mosaic.pixel(3, 1), qRgba(1, 2, 3, 77));
    QCOMPARE(mosaic.pixel(1, 0), qRgba(1, 2, 3, 77));
    // A target reaching past the mosaic is clipped.
    blitCell(mosaic, QRect(4, 2, 4, 4), cell);
    QCOMPARE(mosaic.pixel(5, 3), qRgba(10, 20, 30, 77));
}

void TestComposition::scaleToFitSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("4000x3000 into 100 columns") << QSize(4000, 3000) << QSize(100, 65535) << QSize(100, 75);
    QTest::newRow("enlarged") << QSize(40, 30) << QSize(100, 65535) << QSize(100, 75);
    // Fitting 100 wide would need a height of 1,000,000, so the height bound wins: 65535 tall and
    // 10 * 65535 / 100000 = 6.55, which rounds to 7 wide.
    QTest::newRow("bound by height") << QSize(10, 100000) << QSize(100, 65535) << QSize(7, 65535);
    // 10000x10 at 100 wide scales the height to 0.1, which rounds to 0; the degenerateBackgrounds
    // test shows compose clamps this to one row.
    QTest::newRow("very wide rounds to no height") << QSize(10000, 10) << QSize(100, 65535) << QSize(100, 0);
    QTest::newRow("zero side stays") << QSize(0, 10) << QSize(100, 65535) << QSize(0, 10);
}

void TestComposition::scaleToFitSizes()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bound);
    QFETCH(QSize, expected);
    int width = size.width();
    int height = size.height();
    // scaleToFit rewrites both sides in place, so copies are passed and compared afterwards.
    scaleToFit(width, height, bound.width(), bound.height());
    QCOMPARE(QSize(width, height), expected);
}

// Without colour matching each cell is the tile, cover-scaled and centred.
void TestComposition::noMatchColorShowsPlainTiles()
{
    // 40 x 20 tiles: the middle 20 x 20 (the right half of the left part and
    // the left half of the right part) shows.
    QStringList tiles;
    for (int i = 0; i < 3; ++i) {
        QImage tile(40, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                tile.setPixel(x, y, x < 20 ? leftColor(i) : rightColor(i));
        tiles << writeImage(tile, QStringLiteral("wide-%1.png").arg(i));
    }
    // 600x300 at 60 columns of the default 20 gives 1200 x 600, 30 rows. Cover-scaling a 40 x 20
    // tile into a 20 x 20 cell keeps scale 1 and crops 10 columns per side, leaving tile columns
    // 10–29.
    project->setBackground(solidImage(600, 300, qRgb(200, 200, 200)));
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.columnCount = 60;
    settings.matchColor = false;
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), QSize(1200, 600));
    for (int r = 0; r < 30; ++r) {
        for (int c = 0; c < 60; ++c) {
            // OR-ing in full alpha compares colour only when finding the tile. The later QCOMPARE
            // calls use raw pixels, which works because the background is opaque.
            const QRgb first = mosaic.pixel(c * 20, r * 20) | 0xff000000u;
            int tile = -1;
            for (int i = 0; i < 3; ++i)
                if (first == leftColor(i))
                    tile = i;
            QVERIFY2(tile >= 0, qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
            // Cell columns 0–9 must show the left colour and 10–19 the right, which proves
            // centring as well as cover scaling.
            QCOMPARE(mosaic.pixel(c * 20 + 9, r * 20 + 19), leftColor(tile));
            QCOMPARE(mosaic.pixel(c * 20 + 10, r * 20), rightColor(tile));
            QCOMPARE(mosaic.pixel(c * 20 + 19, r * 20 + 19), rightColor(tile));
        }
    }
}

// A tile whose average equals the colour of its cell is drawn unchanged.
void TestComposition::matchColorOnUnchangedTile()
{
    // Tile halves (100, 40, 10) and (200, 80, 30): average (150, 60, 20).
    const QString tile = writeImage(halvesTile(20, 20, qRgb(100, 40, 10), qRgb(200, 80, 30)),
                                    QStringLiteral("average.png"));
    // 120x60 at the default 100 columns gives a 2000 x 1000 mosaic of 20 x 20 cells, all asking
    // for the tile's own average.
    project->setBackground(solidImage(120, 60, qRgb(150, 60, 20)));
    project->setTilePaths({tile});
    const QImage mosaic = compose(MontageSettings());
    QCOMPARE(mosaic.pixel(0, 0), qRgb(100, 40, 10));
    // Column 19 is the last of the first cell, so the tile is neither shifted nor scaled.
    QCOMPARE(mosaic.pixel(19, 0), qRgb(200, 80, 30));
    QCOMPARE(mosaic.pixel(mosaic.width() - 1, mosaic.height() - 1), qRgb(200, 80, 30));
}

// In a composed mosaic no cell repeats its left or upper neighbour.
void TestComposition::neighbourRuleInMosaic()
{
    QStringList tiles;
    for (int i = 0; i < 4; ++i)
        tiles << writeImage(solidImage(10, 10, leftColor(i), QImage::Format_RGB32),
                            QStringLiteral("solid-%1.png").arg(i));
    // 80x60 at 60 columns of 10 gives 600 x 450, 45 rows. The four solid tiles make a differing
    // colour the same thing as a differing tile.
    project->setBackground(solidImage(80, 60, qRgb(1, 2, 3)));
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.columnCount = 60;
    settings.matchColor = false;
    settings.tileWidth = settings.tileHeight = 10;
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), QSize(600, 450));
    for (int r = 0; r < 45; ++r) {
        for (int c = 0; c < 60; ++c) {
            // Samples the centre of each cell. `c * 10 - 5` is the centre of the cell to the left
            // and `r * 10 - 5` that of the cell above.
            const QRgb here = mosaic.pixel(c * 10 + 5, r * 10 + 5);
            if (c > 0)
                QVERIFY(here != mosaic.pixel(c * 10 - 5, r * 10 + 5));
            if (r > 0)
                QVERIFY(here != mosaic.pixel(c * 10 + 5, r * 10 - 5));
        }
    }
}

void TestComposition::interlacePlacement_data()
{
    QTest::addColumn<int>("tileWidth");
    QTest::newRow("tile width 20") << 20;
    // An odd width makes `half` round down (7), which is what leaves one column uncovered in odd
    // rows.
    QTest::newRow("tile width 15") << 15;
}

// Odd rows of an interlaced mosaic: a left half tile, full tiles shifted by
// half a tile, a right half tile showing the left half of its tile. With an
// odd width the last pixel column of odd rows is left white.
void TestComposition::interlacePlacement()
{
    QFETCH(int, tileWidth);
    const int tileHeight = 10;
    const int half = tileWidth / 2;
    // Equals `half` because halvesTile gives the left colour to the first width / 2 columns: 10
    // for width 20, 7 for width 15.
    const int leftWidth = tileWidth / 2; // columns of the tile's left colour
    project->setBackground(solidImage(600, 200, qRgb(60, 60, 60)));
    project->setTilePaths(writeHalvesTiles(5, tileWidth, tileHeight));
    MontageSettings settings;
    settings.mode = Interlace;
    settings.columnCount = 60;
    settings.matchColor = false;
    settings.tileWidth = tileWidth;
    settings.tileHeight = tileHeight;
    const QImage mosaic = compose(settings);
    const int columns = 60;
    const int width = columns * tileWidth;
    // 600x200 at 60 columns gives 20 rows for either tile width, each 10 pixels tall.
    QCOMPARE(mosaic.size(), QSize(width, 20 * tileHeight));

    auto tileOfLeft = [](QRgb color) {
        for (int i = 0; i < 5; ++i)
            if ((color | 0xff000000u) == leftColor(i))
                return i;
        return -1;
    };
    for (int r = 0; r < 20; ++r) {
        const int y = r * tileHeight + tileHeight / 2;
        if (r % 2 == 0) {
            // Even rows are a straight grid.
            for (int c = 0; c < columns; ++c) {
                const int tile = tileOfLeft(mosaic.pixel(c * tileWidth, y));
                QVERIFY(tile >= 0);
                QCOMPARE(mosaic.pixel(c * tileWidth + tileWidth - 1, y), rightColor(tile));
            }
            continue;
        }
        // Left half tile: the first `half` columns show a left colour.
        const int first = tileOfLeft(mosaic.pixel(0, y));
        QVERIFY(first >= 0);
        QCOMPARE(mosaic.pixel(half - 1, y), leftColor(first));
        // Full tiles start at half, half + tileWidth, ...
        for (int c = 1; c < columns; ++c) {
            // Column c's full tile starts half a tile right of the grid. At width 20 the starts
            // are 10, 30, … up to 1170 for c = 59.
            const int x = (c - 1) * tileWidth + half;
            const int tile = tileOfLeft(mosaic.pixel(x, y));
            QVERIFY2(tile >= 0, qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(c)));
            // For width 15, x + 6 is the last left column and x + 7 already shows the right
            // colour, matching halvesTile's odd split.
            QCOMPARE(mosaic.pixel(x + leftWidth - 1, y), leftColor(tile));
            QCOMPARE(mosaic.pixel(x + leftWidth, y), rightColor(tile));
            QCOMPARE(mosaic.pixel(x + tileWidth - 1, y), rightColor(tile));
        }
        // Right half tile at (columns - 1) * tileWidth + half, left colour.
        const int lastX = (columns - 1) * tileWidth + half;
        const int last = tileOfLeft(mosaic.pixel(lastX, y));
        QVERIFY(last >= 0);
        QCOMPARE(mosaic.pixel(lastX + half - 1, y), leftColor(last));
        if (2 * half == tileWidth) {
            QCOMPARE(lastX + half, width);
        } else {
            QCOMPARE(lastX + half, width - 1);
            // The uncovered column is opaque white in the middle and at the top of the row, the
            // colour the mosaic holds where no cell is drawn.
            QCOMPARE(mosaic.pixel(width - 1, y), qRgba(255, 255, 255, 255));
            QCOMPARE(mosaic.pixel(width - 1, r * tileHeight), qRgba(255, 255, 255, 255));
        }
    }
}

void TestComposition::unknownModePlacesNoCells()
{
    project->setBackground(solidImage(120, 60, qRgb(10, 20, 30)));
    project->setTilePaths(writeHalvesTiles(3, 20, 20));
    MontageSettings settings;
    // No layout is known for mode 2, so compose still returns an image of the normal size but
    // draws no cell into it.
    settings.mode = 2;
    settings.columnCount = 60;
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), QSize(1200, 600));
    // Sampling every 7th pixel in both directions is enough to show that nothing but the opaque
    // white starting colour is present.
    for (int y = 0; y < mosaic.height(); y += 7)
        for (int x = 0; x < mosaic.width(); x += 7)
            QCOMPARE(mosaic.pixel(x, y), qRgba(255, 255, 255, 255));
}

void TestComposition::missingTile_data()
{
    QTest::addColumn<bool>("matchColor");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white") << false << QColor(255, 255, 255);
    // The expected colour is the one renderCell gives a white tile on (128, 64, 200), so a missing
    // tile is treated like white when matching.
    QTest::newRow("cell colour when matching") << true << QColor(127, 63, 199);
}

void TestComposition::missingTile()
{
    QFETCH(bool, matchColor);
    QFETCH(QColor, expected);
    project->setBackground(solidImage(120, 90, qRgb(128, 64, 200)));
    // This path is never written, so loading the tile fails for every cell.
    project->setTilePaths({dir.filePath(QStringLiteral("deleted-before-generate.jpg"))});
    MontageSettings settings;
    settings.columnCount = 60;
    settings.matchColor = matchColor;
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), QSize(1200, 900));
    QCOMPARE(mosaic.pixelColor(0, 0), expected);
    // (611, 457) lies inside cell (30, 22) of the 1200 x 900 mosaic, so the whole grid is filled
    // the same way and not just the first cell.
    QCOMPARE(mosaic.pixelColor(611, 457), expected);
}

void TestComposition::transparency_data()
{
    QTest::addColumn<QString>("alphaSource");
    QTest::newRow("opaque background") << QStringLiteral("opaque");
    QTest::newRow("background with a transparent half") << QStringLiteral("half");
    QTest::newRow("circle frame") << QStringLiteral("circle");
    QTest::newRow("square frame") << QStringLiteral("square");
    QTest::newRow("frame chosen but missing") << QStringLiteral("missing frame");
    QTest::newRow("unknown frame value") << QStringLiteral("frame value 2");
}

void TestComposition::transparency()
{
    QFETCH(QString, alphaSource);
    // At the default 100 columns this 400x300 background gives a 2000 x 1500 mosaic. In the "half"
    // case its left 200 columns, half the width, are fully transparent.
    QImage background = solidImage(400, 300, qRgb(30, 90, 200));
    if (alphaSource == QLatin1String("half")) {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                background.setPixel(x, y, qRgba(30, 90, 200, 0));
    }
    project->setBackground(background);
    project->setTilePaths(writeHalvesTiles(3, 20, 20));
    MontageSettings settings;
    if (alphaSource == QLatin1String("circle")) {
        // The mask is transparent outside a black, opaque ellipse. Only its alpha matters, as
        // every check here reads qAlpha.
        QImage mask = solidImage(300, 300, qRgba(0, 0, 0, 0));
        QPainter painter(&mask);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(0, 0, 300, 300);
        painter.end();
        settings.frameImage = mask;
        settings.useFrame = 1;
    } else if (alphaSource == QLatin1String("square")) {
        settings.frameImage = QImage(QStringLiteral(":/Frame/res/frame_1.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!settings.frameImage.isNull());
        settings.useFrame = 1;
    } else if (alphaSource == QLatin1String("missing frame")) {
        // A frame is asked for, but `frameImage` stays null, so the alpha falls back to the
        // background, which is opaque.
        settings.useFrame = 1;
    } else if (alphaSource == QLatin1String("frame value 2")) {
        settings.frameImage = solidImage(10, 10, qRgba(0, 0, 0, 0));
        // A fully transparent frame with useFrame 2 must leave the mosaic opaque, which shows that
        // only the value 1 applies a frame.
        settings.useFrame = 2;
    }
    const QImage mosaic = compose(settings);
    QCOMPARE(mosaic.size(), QSize(2000, 1500));
    const int w = mosaic.width();
    const int h = mosaic.height();
    const QPoint corners[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    if (alphaSource == QLatin1String("circle")) {
        // Outside the ellipse: transparent; inside: opaque.
        for (const QPoint &p : corners)
            QCOMPARE(qAlpha(mosaic.pixel(p)), 0);
        // These points show the 300 x 300 mask is stretched over the 2000 x 1500 mosaic. (1000,
        // 30) gives (720/750)² ≈ 0.92 and (60, 750) gives (940/1000)² ≈ 0.88, both inside, while
        // (200, 100) gives 0.64 + 0.75 > 1, outside.
        QCOMPARE(qAlpha(mosaic.pixel(w / 2, h / 2)), 255);
        QCOMPARE(qAlpha(mosaic.pixel(w / 2, 30)), 255);
        QCOMPARE(qAlpha(mosaic.pixel(60, h / 2)), 255);
        QCOMPARE(qAlpha(mosaic.pixel(200, 100)), 0);
    } else if (alphaSource == QLatin1String("half")) {
        QCOMPARE(qAlpha(mosaic.pixel(0, 0)), 0);
        // x = 980 is still in the left half, whose background alpha is 0; x = 1020 is in the
        // opaque right half.
        QCOMPARE(qAlpha(mosaic.pixel(w / 2 - 20, h - 1)), 0);
        QCOMPARE(qAlpha(mosaic.pixel(w / 2 + 20, 0)), 255);
        QCOMPARE(qAlpha(mosaic.pixel(w - 1, h - 1)), 255);
    } else {
        for (int y = 0; y < h; y += 3) {
            // Reading the row straight as QRgb relies on the mosaic being ARGB32, which the
            // geometry test checks.
            const QRgb *line = reinterpret_cast<const QRgb *>(mosaic.constScanLine(y));
            for (int x = 0; x < w; ++x)
                QCOMPARE(qAlpha(line[x]), 255);
        }
    }
}

// reset() leaves a frame mask behind, but with useFrame back at 0 the
// transparency comes from the background again.
void TestComposition::staleFrameAfterReset()
{
    project->setBackground(solidImage(120, 90, qRgb(1, 2, 3)));
    project->setTilePaths(writeHalvesTiles(3, 20, 20));
    MontageSettings settings;
    // The frame is fully transparent, so if it were still applied after reset() the sampled pixel
    // would have alpha 0 and not 255.
    settings.frameImage = solidImage(10, 10, qRgba(0, 0, 0, 0));
    settings.useFrame = 1;
    settings.reset();
    QVERIFY(!settings.frameImage.isNull());
    QCOMPARE(qAlpha(compose(settings).pixel(5, 5)), 255);
}

void TestComposition::nullBackgroundComposesNothing()
{
    project->setBackground(QImage());
    project->setTilePaths(writeHalvesTiles(3, 20, 20));
    QImage output = solidImage(3, 2, qRgb(9, 9, 9));
    // With no background compose fails and leaves `output` as it was, size and pixels alike.
    QVERIFY(!project->compose(MontageSettings(), output));
    QCOMPARE(output.size(), QSize(3, 2));
    QCOMPARE(output.pixel(1, 1), qRgb(9, 9, 9));
    QImage none;
    QVERIFY(!project->compose(MontageSettings(), none));
    QVERIFY(none.isNull());
}

void TestComposition::noTileGivesNoMosaic()
{
    project->setBackground(solidImage(120, 90, qRgb(1, 2, 3)));
    project->setTilePaths({});
    QImage output = solidImage(3, 2, qRgb(9, 9, 9));
    // Unlike a null background, having no tile clears `output` to a null image on failure.
    QVERIFY(!project->compose(MontageSettings(), output));
    QVERIFY(output.isNull());
}

void TestComposition::degenerateBackgrounds_data()
{
    QTest::addColumn<QSize>("background");
    QTest::addColumn<int>("tileSize");
    QTest::addColumn<QSize>("expected"); // 0 x 0: no mosaic
    // Reduced to a height of 0 by the column fit: clamped to one row.
    QTest::newRow("10000x10, rounds to no row") << QSize(10000, 10) << 20 << QSize(2000, 20);
    QTest::newRow("30000x1") << QSize(30000, 1) << 20 << QSize(2000, 20);
    // A 2:1 panorama still gives its ordinary grid.
    QTest::newRow("2:1 panorama") << QSize(2000, 1000) << 20 << QSize(2000, 1000);
    // Taller than an image file can hold.
    QTest::newRow("10x100000, too tall") << QSize(10, 100000) << 20 << QSize(0, 0);
    QTest::newRow("1x70000, too tall") << QSize(1, 70000) << 10 << QSize(0, 0);
    // 100 columns give 500 rows of 140 pixels, 70000 tall, and no mosaic is made. The 1:4 case
    // next gives 400 rows of 20, 8000 tall, which is made.
    QTest::newRow("portrait 1:5 at tile size 140") << QSize(400, 2000) << 140 << QSize(0, 0);
    QTest::newRow("portrait 1:4 at tile size 20") << QSize(500, 2000) << 20 << QSize(2000, 8000);
}

void TestComposition::degenerateBackgrounds()
{
    QFETCH(QSize, background);
    QFETCH(int, tileSize);
    QFETCH(QSize, expected);
    project->setBackground(solidImage(background.width(), background.height(), qRgb(70, 80, 90)));
    project->setTilePaths(writeHalvesTiles(3, tileSize, tileSize));
    MontageSettings settings;
    settings.tileWidth = settings.tileHeight = tileSize;
    QImage output = solidImage(3, 2, qRgb(9, 9, 9));
    const bool made = project->compose(settings, output);
    // A 0 x 0 expectation means failure. The preset 3 x 2 output must then become null, as its
    // size is compared with 0 x 0.
    QCOMPARE(made, !expected.isEmpty());
    QCOMPARE(output.size(), expected);
    if (made) {
        // Cells cover the whole mosaic, which takes the background's opacity.
        QCOMPARE(qAlpha(output.pixel(0, 0)), 255);
        // Opaque white is what an undrawn area holds, and the halves tiles are red and green, so
        // another colour here shows a cell reached the far corner.
        QVERIFY(output.pixel(expected.width() - 1, expected.height() - 1) != qRgb(255, 255, 255));
    }
}

void TestComposition::progressAndCancel()
{
    project->setBackground(solidImage(400, 300, qRgb(30, 90, 200)));
    project->setTilePaths(writeHalvesTiles(3, 20, 20));
    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    int calls = 0;
    QImage output;
    // The callback gets cells done and the total. Done must never go down between calls, and it
    // must end equal to the total.
    QVERIFY(project->compose(MontageSettings(), output, [&](qint64 done, qint64 total) {
        QVERIFY(done >= lastDone);
        lastDone = done;
        lastTotal = total;
        ++calls;
    }));
    QVERIFY(calls > 1);
    // The total is the cell count: 400x300 at 100 columns gives 100 x 75 = 7500 cells.
    QCOMPARE(lastTotal, qint64(100 * 75));
    QCOMPARE(lastDone, lastTotal);

    std::atomic_bool cancel(false);
    QImage cancelled = solidImage(3, 2, qRgb(9, 9, 9));
    QVERIFY(!project->compose(MontageSettings(), cancelled,
                              [&](qint64 done, qint64) { if (done > 0) cancel = true; }, &cancel));
    QVERIFY(cancelled.isNull());
}

// The memory the process may still take: no more than the system has
// available, and no more than the room left under an address-space limit.
void TestComposition::availableMemoryIsBounded()
{
#ifdef Q_OS_LINUX
    const qint64 mebibyte = 1024 * 1024;
    // MemAvailable is the kernel's estimate of memory that can be used without swapping, in kB in
    // /proc/meminfo.
    const qint64 systemAvailable = procBytes(QStringLiteral("/proc/meminfo"), QByteArrayLiteral("MemAvailable:"));
    QVERIFY(systemAvailable > 0);
    const qint64 available = availableMemory();
    QVERIFY2(available > 0, qPrintable(QString::number(available)));
    // The system's figure moves a little meanwhile.
    QVERIFY2(available <= systemAvailable + 256 * mebibyte, qPrintable(QString::number(available)));

    struct rlimit saved;
    QVERIFY(limitAddressSpace(128 * mebibyte, saved));
    const qint64 limited = availableMemory();
    // The old limit is restored before any check, because a failed QVERIFY returns at once and
    // would leave the later tests running under the tight limit.
    QCOMPARE(setrlimit(RLIMIT_AS, &saved), 0);
    // With 128 MiB of room, at most 144 MiB is accepted, which allows 16 MiB of slack for the
    // process's own size changing between the two readings.
    QVERIFY2(limited > 0 && limited <= 144 * mebibyte, qPrintable(QString::number(limited)));
#else
    QSKIP("reads the limits of Linux");
#endif
}

void TestComposition::refusesWhatMemoryCannotHold_data()
{
    QTest::addColumn<bool>("backgroundFile");
    QTest::newRow("mosaic of 28000 x 21000") << false;
    QTest::newRow("background file of 12000 x 9000") << true;
}

// A mosaic that needs more memory than the process may still take is
// refused up front with a null image, and the process lives on. A background
// file still to be read counts with the size it takes once read, and stays
// the project's background.
void TestComposition::refusesWhatMemoryCannotHold()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, backgroundFile);
    MontageSettings settings;
    if (backgroundFile) {
        // One bit per pixel in the file, 412 MiB once read as 32-bit
        // pixels, for a mosaic of 2000 x 1500 at the defaults.
        QImage picture(12000, 9000, QImage::Format_Mono);
        picture.fill(1);
        // Registering the file succeeds even though reading its pixels will not fit; the check
        // happens only when composing.
        QVERIFY(project->setBackgroundFile(writeImage(picture, QStringLiteral("huge.png"))));
        project->setTilePaths(writeHalvesTiles(3, 20, 20));
    } else {
        project->setBackground(solidImage(400, 300, qRgb(30, 90, 200)));
        // 200 columns of 140 on a 400x300 background give 300 * 200 / 400 = 150 rows, so 28000 x
        // 21000.
        project->setTilePaths(writeHalvesTiles(3, 140, 140));
        settings.columnCount = 200;
        settings.tileWidth = settings.tileHeight = 140; // 28000 x 21000: 2.2 GiB
    }
    const MontageGeometry geometry = project->geometry(settings);
    // The background file still gives the default 100 columns of 20, that is 2000 wide, from its
    // 12000 x 9000 size.
    QCOMPARE(geometry.width, qint64(backgroundFile ? 2000 : 28000));
    struct rlimit saved;
    QVERIFY(limitAddressSpace(256ll * 1024 * 1024, saved));
    QImage output = solidImage(3, 2, qRgb(9, 9, 9));
    const bool made = project->compose(settings, output);
    // Restored before any check so that a failure cannot leave the rest of the run under the 256
    // MiB limit.
    QCOMPARE(setrlimit(RLIMIT_AS, &saved), 0);
    QVERIFY(!made);
    QVERIFY(output.isNull());
    QCOMPARE(project->lastFailure(), MontageProject::TooLargeForMemory);
    // The geometry after the failure equals the one before, so the refused background file is
    // still the project's background.
    QCOMPARE(project->geometry(settings).width, geometry.width);
    QCOMPARE(project->geometry(settings).height, geometry.height);
#else
    QSKIP("needs a per-process memory limit");
#endif
}

// A core application without a GUI is enough, since all drawing here goes into QImage through
// QPainter.
QTEST_GUILESS_MAIN(TestComposition)
#include "tst_composition.moc"
