// Choosing tiles by colour: the best fitting tile for a cell, the repeat
// limits, the tint strength, and a full mosaic however few the tiles.

#include "colortilepicker.h"
#include "montagecells.h"
#include "montageproject.h"
#include "tileentry.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// A loaded tile of `size` drawn by `paint(x, y)`.
template <typename Paint>
TileEntry drawnTile(const QSize &size, Paint paint)
{
    TileEntry entry;
    entry.image = QImage(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            entry.image.setPixelColor(x, y, paint(x, y));
    return entry;
}

TileEntry solidTile(const QSize &size, const QColor &color)
{
    return drawnTile(size, [&](int, int) { return color; });
}

// The samples a composition gives a picker: SamplesAcross x SamplesDown per
// cell, each drawn by `paint(cellColumn, cellRow, sampleColumn)`.
template <typename Paint>
QImage cellSamples(int columns, int rows, Paint paint)
{
    QImage samples(columns * PickGrid::SamplesAcross, rows * PickGrid::SamplesDown, QImage::Format_ARGB32);
    for (int y = 0; y < samples.height(); ++y)
        for (int x = 0; x < samples.width(); ++x)
            samples.setPixelColor(x, y, paint(x / PickGrid::SamplesAcross, y / PickGrid::SamplesDown,
                                               x % PickGrid::SamplesAcross));
    return samples;
}

std::vector<int> pickAll(const std::vector<TileEntry> &tiles, const QImage &samples, int columns, int rows,
                         int distance, int maxUses, bool interlaced = false)
{
    PickGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.interlaced = interlaced;
    grid.tileCount = int(tiles.size());
    grid.tiles = &tiles;
    grid.cellSamples = samples;
    std::vector<int> picks(size_t(rows) * size_t(grid.picksPerRow()), -1);
    ColorTilePicker picker(distance, maxUses);
    picker.pick(grid, picks);
    return picks;
}

QString writeImage(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

QImage solidImage(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestColorChoice : public QObject
{
    Q_OBJECT

private slots:
    void picksTheObviousTile();
    void followsGradientInsideCell();
    void halfCellsMatchWhatTheyShow();
    void repeatLimits_data();
    void repeatLimits();
    void hiddenCellsSpreadTheUses();
    void evenAreasAreNotPeriodic_data();
    void evenAreasAreNotPeriodic();
    void interlacedCellsDifferFromBothCellsAbove();
    void tintStrength_data();
    void tintStrength();
    void tooFewTilesStillFillTheMosaic();
    void sameMosaicWhateverTheThreads();
    void defaultsKeepRandomChoice();
};

void TestColorChoice::picksTheObviousTile()
{
    const QSize cell(20, 20);
    const std::vector<TileEntry> tiles = {solidTile(cell, Qt::red), solidTile(cell, Qt::green),
                                          solidTile(cell, Qt::blue)};
    // Cells coloured blue, red, green, slightly off the tiles' colours.
    const QColor colors[] = {QColor(20, 30, 230), QColor(220, 40, 30), QColor(30, 200, 50)};
    const QImage samples = cellSamples(3, 1, [&](int c, int, int) { return colors[c]; });
    const std::vector<int> picks = pickAll(tiles, samples, 3, 1, 4, 0);
    QCOMPARE(picks[0], 2);
    QCOMPARE(picks[1], 0);
    QCOMPARE(picks[2], 1);
}

void TestColorChoice::followsGradientInsideCell()
{
    const QSize cell(30, 30);
    // Three tiles of the same mean grey: flat, dark to light, light to dark.
    const std::vector<TileEntry> tiles = {
        solidTile(cell, QColor(128, 128, 128)),
        drawnTile(cell, [](int x, int) { return x < 15 ? QColor(40, 40, 40) : QColor(216, 216, 216); }),
        drawnTile(cell, [](int x, int) { return x < 15 ? QColor(216, 216, 216) : QColor(40, 40, 40); }),
    };
    // A cell that runs from dark on the left to light on the right.
    const QImage samples = cellSamples(1, 1, [](int, int, int k) {
        const int level = 30 + k * 40;
        return QColor(level, level, level);
    });
    QCOMPARE(pickAll(tiles, samples, 1, 1, 4, 0)[0], 1);
    // The mirrored cell takes the mirrored tile.
    const QImage mirrored = cellSamples(1, 1, [](int, int, int k) {
        const int level = 230 - k * 40;
        return QColor(level, level, level);
    });
    QCOMPARE(pickAll(tiles, mirrored, 1, 1, 4, 0)[0], 2);
}

void TestColorChoice::halfCellsMatchWhatTheyShow()
{
    const QSize cell(20, 20);
    // Tile 0 shows red on its left half, tile 1 blue; their right halves are
    // the other way round, so the whole tiles have the same mean.
    const std::vector<TileEntry> tiles = {
        drawnTile(cell, [](int x, int) { return x < 10 ? QColor(Qt::red) : QColor(Qt::blue); }),
        drawnTile(cell, [](int x, int) { return x < 10 ? QColor(Qt::blue) : QColor(Qt::red); }),
        solidTile(cell, Qt::green),
        solidTile(cell, Qt::green),
        solidTile(cell, Qt::green),
    };
    // Three green tiles, so that the shifted row's middle cell, which
    // touches both cells above, still finds a green one they do not hold.
    // Row 1 is shifted: its left half cell covers the first half of column 0
    // (blue), its right half cell the last half of column 1 (red).
    const QImage samples = cellSamples(2, 2, [](int c, int r, int k) {
        if (r == 0)
            return QColor(Qt::green);
        if (c == 0)
            return k < 3 ? QColor(Qt::blue) : QColor(Qt::green);
        return k < 3 ? QColor(Qt::green) : QColor(Qt::red);
    });
    const std::vector<int> picks = pickAll(tiles, samples, 2, 2, 1, 0, true);
    qDebug() << picks;
    QCOMPARE(picks[3 + 0], 1); // left half: blue
    QVERIFY(picks[3 + 1] >= 2); // middle: green
    QCOMPARE(picks[3 + 2], 0); // right half: red
}

void TestColorChoice::repeatLimits_data()
{
    QTest::addColumn<int>("tileCount");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("maxUses");
    QTest::addColumn<bool>("distanceHolds");
    QTest::addColumn<bool>("maxUsesHolds");

    QTest::newRow("40 tiles, default distance") << 40 << 20 << 10 << 4 << 0 << true << true;
    QTest::newRow("100 tiles, distance 6") << 100 << 30 << 12 << 6 << 0 << true << true;
    QTest::newRow("40 tiles, 5 uses each") << 40 << 20 << 10 << 4 << 5 << false << true;
    QTest::newRow("40 tiles, 6 uses each") << 40 << 20 << 10 << 3 << 6 << true << true;
    QTest::newRow("10 tiles, distance too large") << 10 << 20 << 10 << 4 << 0 << false << true;
    QTest::newRow("3 tiles, one use each") << 3 << 20 << 10 << 4 << 1 << false << false;
    QTest::newRow("2 tiles") << 2 << 20 << 10 << 4 << 0 << false << true;
    QTest::newRow("1 tile") << 1 << 20 << 10 << 4 << 3 << false << false;
}

void TestColorChoice::repeatLimits()
{
    QFETCH(int, tileCount);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, distance);
    QFETCH(int, maxUses);
    QFETCH(bool, distanceHolds);
    QFETCH(bool, maxUsesHolds);

    // Tiles of nearly the same grey on a grey background: colour alone
    // would pick the same tile everywhere.
    const QSize cell(12, 12);
    std::vector<TileEntry> tiles;
    for (int i = 0; i < tileCount; ++i)
        tiles.push_back(solidTile(cell, QColor(100 + i % 50, 100, 100)));
    const QImage samples = cellSamples(columns, rows, [](int, int, int) { return QColor(100, 100, 100); });
    const std::vector<int> picks = pickAll(tiles, samples, columns, rows, distance, maxUses);

    std::vector<int> uses(size_t(tileCount), 0);
    int nearest = std::numeric_limits<int>::max();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int tile = picks[size_t(r * (columns + 1) + c)];
            QVERIFY(tile >= 0 && tile < tileCount);
            ++uses[size_t(tile)];
            // The left and upper neighbours differ whenever three tiles exist.
            if (tileCount >= 3) {
                if (c > 0)
                    QVERIFY(picks[size_t(r * (columns + 1) + c - 1)] != tile);
                if (r > 0)
                    QVERIFY(picks[size_t((r - 1) * (columns + 1) + c)] != tile);
            }
            for (int r2 = 0; r2 <= r; ++r2) {
                for (int c2 = 0; c2 < columns; ++c2) {
                    if ((r2 == r && c2 >= c) || picks[size_t(r2 * (columns + 1) + c2)] != tile)
                        continue;
                    nearest = qMin(nearest, qMax(r - r2, std::abs(c - c2)));
                }
            }
        }
    }
    if (distanceHolds)
        QVERIFY2(nearest >= distance, qPrintable(QString::number(nearest)));
    if (maxUsesHolds && maxUses > 0)
        QVERIFY(*std::max_element(uses.begin(), uses.end()) <= maxUses);
}

void TestColorChoice::hiddenCellsSpreadTheUses()
{
    // Where nothing of the background shows, the least used tile is taken.
    const QSize cell(10, 10);
    std::vector<TileEntry> tiles;
    for (int i = 0; i < 6; ++i)
        tiles.push_back(solidTile(cell, QColor(40 * i, 0, 0)));
    PickGrid grid;
    grid.columns = 6;
    grid.rows = 1;
    grid.tileCount = 6;
    grid.tiles = &tiles;
    grid.cellSamples = cellSamples(6, 1, [](int, int, int) { return QColor(0, 0, 0, 0); });
    grid.weighByAlpha = true;
    std::vector<int> picks(size_t(grid.picksPerRow()), -1);
    ColorTilePicker(1, 0).pick(grid, picks);
    std::vector<int> sorted(picks.begin(), picks.begin() + 6);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

void TestColorChoice::evenAreasAreNotPeriodic_data()
{
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("tile") << false;
    QTest::newRow("interlace") << true;
}

void TestColorChoice::evenAreasAreNotPeriodic()
{
    // 47 tiles of every colour, each with a little texture, over a flat grey
    // sky: the picks must not repeat one small block like wallpaper. For
    // every shift of up to 10 cells, few cells hold the tile of the cell
    // that far away.
    QFETCH(bool, interlaced);
    const QSize cell(12, 12);
    QRandomGenerator random(7);
    std::vector<TileEntry> tiles;
    for (int i = 0; i < 47; ++i) {
        const int red = random.bounded(256), green = random.bounded(256), blue = random.bounded(256);
        tiles.push_back(drawnTile(cell, [&](int x, int y) {
            return QColor(qBound(0, red + 3 * x - 18, 255), qBound(0, green + 2 * y - 12, 255), blue);
        }));
    }
    const int columns = 60;
    const int rows = 45;
    const QImage samples = cellSamples(columns, rows, [](int, int, int) { return QColor(150, 160, 175); });
    const std::vector<int> picks = pickAll(tiles, samples, columns, rows, 4, 0, interlaced);
    const auto at = [&](int r, int c) { return picks[size_t(r * (columns + 1) + c)]; };

    double worst = 0;
    QString worstShift;
    for (int dy = 0; dy <= 10; ++dy) {
        for (int dx = -10; dx <= 10; ++dx) {
            if (dy == 0 && dx <= 0)
                continue;
            int same = 0;
            int compared = 0;
            for (int r = 0; r + dy < rows; ++r) {
                for (int c = qMax(0, -dx); c < columns && c + dx < columns; ++c) {
                    ++compared;
                    same += at(r, c) == at(r + dy, c + dx);
                }
            }
            const double share = double(same) / compared;
            if (share > worst) {
                worst = share;
                worstShift = QStringLiteral("%1, %2").arg(dx).arg(dy);
            }
        }
    }
    QVERIFY2(worst < 0.10, qPrintable(QStringLiteral("%1 of the cells repeat at shift %2")
                                          .arg(worst).arg(worstShift)));
}

void TestColorChoice::interlacedCellsDifferFromBothCellsAbove()
{
    // A shifted cell touches two cells of the row above, and a cell below a
    // shifted row touches two of it: neither may hold the same tile.
    const QSize cell(12, 12);
    std::vector<TileEntry> tiles;
    for (int i = 0; i < 6; ++i)
        tiles.push_back(solidTile(cell, QColor(100 + i, 100, 100)));
    const int columns = 20;
    const int rows = 12;
    const QImage samples = cellSamples(columns, rows, [](int, int, int) { return QColor(100, 100, 100); });
    const std::vector<int> picks = pickAll(tiles, samples, columns, rows, 1, 0, true);
    const int perRow = columns + 1;
    for (int r = 1; r < rows; ++r) {
        const bool shifted = r % 2 == 1;
        const int cells = shifted ? columns + 1 : columns;
        for (int c = 0; c < cells; ++c) {
            const int tile = picks[size_t(r * perRow + c)];
            // The slots of the row above whose half-cell spans overlap.
            const int first = shifted ? qMax(c - 1, 0) : c;
            const int last = shifted ? qMin(c, columns - 1) : c + 1;
            for (int above = first; above <= last; ++above)
                QVERIFY2(picks[size_t((r - 1) * perRow + above)] != tile,
                         qPrintable(QStringLiteral("row %1, slot %2").arg(r).arg(c)));
        }
    }
}

void TestColorChoice::tintStrength_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<QColor>("expected");
    // Tile (100, 50, 200) on cell colour (200, 100, 100).
    QTest::newRow("0 %") << 0 << QColor(100, 50, 200);
    QTest::newRow("50 %") << 50 << QColor(150, 75, 150);
    QTest::newRow("30 %") << 30 << QColor(130, 65, 170);
    QTest::newRow("100 %") << 100 << QColor(200, 100, 100);
}

void TestColorChoice::tintStrength()
{
    QFETCH(int, strength);
    QFETCH(QColor, expected);

    TileEntry entry = solidTile(QSize(4, 4), QColor(100, 50, 200));
    entry.averageColor[0] = 100;
    entry.averageColor[1] = 50;
    entry.averageColor[2] = 200;
    const uchar cellColor[3] = {200, 100, 100};
    QImage cell(4, 4, QImage::Format_RGB888);
    renderCell(cell, entry, cellColor, true, strength);
    QCOMPARE(cell.pixelColor(1, 2), expected);

    // The same through a whole composition, in both kinds of choice.
    QTemporaryDir dir;
    const QString tile = writeImage(dir, QStringLiteral("tile.png"), solidImage(40, 40, QColor(100, 50, 200)));
    QVERIFY(!tile.isEmpty());
    MontageProject *project = MontageProject::instance();
    project->setBackground(solidImage(120, 90, QColor(200, 100, 100)));
    project->setTilePaths({tile});
    for (int choice : {int(RandomChoice), int(ColorChoice)}) {
        MontageSettings settings;
        settings.tintStrength = strength;
        settings.tileChoice = choice;
        QImage mosaic;
        QVERIFY(project->compose(settings, mosaic));
        QCOMPARE(mosaic.pixelColor(33, 47), expected);
    }
}

void TestColorChoice::tooFewTilesStillFillTheMosaic()
{
    QTemporaryDir dir;
    const QStringList tiles = {
        writeImage(dir, QStringLiteral("a.png"), solidImage(30, 30, QColor(10, 20, 30))),
        writeImage(dir, QStringLiteral("b.png"), solidImage(30, 30, QColor(200, 20, 30))),
    };
    MontageProject *project = MontageProject::instance();
    QImage background(160, 120, QImage::Format_ARGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            background.setPixel(x, y, qRgb(x, y, 100));
    project->setBackground(background);
    project->setTilePaths(tiles);
    for (int mode : {int(Tile), int(Interlace)}) {
        MontageSettings settings;
        settings.mode = mode;
        settings.tileChoice = ColorChoice;
        settings.repeatDistance = 20;
        settings.maxUses = 1;
        settings.matchColor = false;
        settings.tileWidth = settings.tileHeight = 10;
        QImage mosaic;
        QVERIFY(project->compose(settings, mosaic));
        QCOMPARE(mosaic.size(), QSize(1000, 750));
        // Every pixel comes from one of the two tiles.
        for (int y = 0; y < mosaic.height(); y += 5)
            for (int x = 0; x < mosaic.width(); x += 5) {
                const QRgb pixel = mosaic.pixel(x, y);
                QVERIFY2(pixel == qRgb(10, 20, 30) || pixel == qRgb(200, 20, 30),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
    }
}

void TestColorChoice::sameMosaicWhateverTheThreads()
{
    QTemporaryDir dir;
    QStringList tiles;
    for (int i = 0; i < 12; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb((i * 20 + x) % 256, (i * 37 + y * 3) % 256, (i * 91) % 256));
        tiles << writeImage(dir, QStringLiteral("t%1.png").arg(i), image);
    }
    MontageProject *project = MontageProject::instance();
    QImage background(200, 150, QImage::Format_ARGB32);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            background.setPixel(x, y, qRgba(x, y, 255 - x, y < 20 ? 0 : 255));
    project->setBackground(background);
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.tileChoice = ColorChoice;
    settings.mode = Interlace;
    settings.tintStrength = 30;
    QImage mosaics[3];
    const int threads[3] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        project->setThreadCount(threads[i]);
        QVERIFY(project->compose(settings, mosaics[i]));
    }
    project->setThreadCount(0);
    QCOMPARE(mosaics[1], mosaics[0]);
    QCOMPARE(mosaics[2], mosaics[0]);
}

void TestColorChoice::defaultsKeepRandomChoice()
{
    const MontageSettings settings;
    QCOMPARE(settings.tileChoice, int(RandomChoice));
    QCOMPARE(settings.tintStrength, 100);
    QCOMPARE(settings.repeatDistance, 4);
    QCOMPARE(settings.maxUses, 0);
    MontageSettings changed;
    changed.tileChoice = ColorChoice;
    changed.tintStrength = 10;
    changed.repeatDistance = 9;
    changed.maxUses = 3;
    changed.reset();
    QCOMPARE(changed.tileChoice, int(RandomChoice));
    QCOMPARE(changed.tintStrength, 100);
    QCOMPARE(changed.repeatDistance, 4);
    QCOMPARE(changed.maxUses, 0);
}

QTEST_MAIN(TestColorChoice)
#include "tst_colorchoice.moc"
