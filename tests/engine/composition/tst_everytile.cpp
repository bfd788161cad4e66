// Every tile at least once: the assignment is the cheapest there is, every
// tile appears when the cells are enough, the repeat rules still hold, and
// the option changes nothing when it is off or tiles are chosen at random.

#include "colortilepicker.h"
#include "labcolor.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "tileassignment.h"
#include "tileentry.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace {

// The least total cost of giving each row its own column, by trying all.
double cheapestByTrying(const std::vector<std::vector<float>> &costs)
{
    const int rows = int(costs.size());
    const int columns = int(costs[0].size());
    std::vector<char> used(size_t(columns), 0);
    double best = std::numeric_limits<double>::infinity();
    std::function<void(int, double)> tryRow = [&](int row, double sum) {
        if (row == rows) {
            best = std::min(best, sum);
            return;
        }
        for (int c = 0; c < columns; ++c) {
            if (used[size_t(c)])
                continue;
            used[size_t(c)] = 1;
            tryRow(row + 1, sum + double(costs[size_t(row)][size_t(c)]));
            used[size_t(c)] = 0;
        }
    };
    tryRow(0, 0.0);
    return best;
}

// Each row in turn takes its cheapest free column: first come, first served.
double firstComeFirstServed(const std::vector<std::vector<float>> &costs)
{
    std::vector<char> used(costs[0].size(), 0);
    double sum = 0;
    for (const std::vector<float> &row : costs) {
        int best = -1;
        for (int c = 0; c < int(row.size()); ++c)
            if (!used[size_t(c)] && (best < 0 || row[size_t(c)] < row[size_t(best)]))
                best = c;
        used[size_t(best)] = 1;
        sum += double(row[size_t(best)]);
    }
    return sum;
}

std::vector<int> solve(const std::vector<std::vector<float>> &costs, int candidates)
{
    return TileAssignment::solve(int(costs.size()), int(costs[0].size()),
                                 [&costs](int row, float *out) {
                                     std::copy(costs[size_t(row)].begin(), costs[size_t(row)].end(), out);
                                 },
                                 candidates);
}

// What the picker compares for a plain tile in a plain cell: nine colours.
float plainCost(const QColor &tile, const QColor &cell)
{
    return ColorTilePicker::GridCells
        * squaredDistance(labFromRgb(tile.red(), tile.green(), tile.blue()),
                          labFromRgb(cell.red(), cell.green(), cell.blue()));
}

TileEntry solidTile(const QColor &color)
{
    TileEntry entry;
    entry.image = QImage(12, 12, QImage::Format_RGB888);
    entry.image.fill(color);
    return entry;
}

// Plain cells of the given colours, `columns` to a row.
QImage plainCells(const std::vector<QColor> &colors, int columns)
{
    const int rows = (int(colors.size()) + columns - 1) / columns;
    QImage samples(columns * PickGrid::SamplesAcross, rows * PickGrid::SamplesDown, QImage::Format_ARGB32);
    for (int y = 0; y < samples.height(); ++y)
        for (int x = 0; x < samples.width(); ++x) {
            const size_t cell = size_t(y / PickGrid::SamplesDown * columns + x / PickGrid::SamplesAcross);
            samples.setPixelColor(x, y, colors[qMin(cell, colors.size() - 1)]);
        }
    return samples;
}

std::vector<int> pickEveryTile(const std::vector<TileEntry> &tiles, const QImage &samples, int columns,
                               int rows)
{
    PickGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.tileCount = int(tiles.size());
    grid.tiles = &tiles;
    grid.cellSamples = samples;
    std::vector<int> picks(size_t(rows) * size_t(grid.picksPerRow()), -1);
    ColorTilePicker picker(1, 0, true);
    picker.pick(grid, picks);
    return picks;
}

// A tile of its own look: a colour ramp drawn from its number.
QImage variedTile(int i)
{
    QImage image(24, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            image.setPixel(x, y, qRgb((i * 53 + x * 2) % 256, (i * 97 + y * 3) % 256, (i * 31) % 256));
    return image;
}

} // namespace

class TestEveryTile : public QObject
{
    Q_OBJECT

private slots:
    void assignmentIsTheCheapest_data();
    void assignmentIsTheCheapest();
    void pickerBeatsFirstComeFirstServed();
    void fewerCellsThanTiles();
    void everyTileAppears_data();
    void everyTileAppears();
    void onlyWhereTheFrameShows();
    void offOrRandomChangesNothing();

private:
    QTemporaryDir m_dir;
};

void TestEveryTile::assignmentIsTheCheapest_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("levels"); // distinct cost values: few give many ties
    QTest::newRow("square, one candidate") << 6 << 6 << 1 << 1000;
    QTest::newRow("wide, one candidate") << 5 << 9 << 1 << 1000;
    QTest::newRow("wide, two candidates") << 6 << 8 << 2 << 1000;
    QTest::newRow("wide, every place") << 4 << 7 << 7 << 1000;
    QTest::newRow("ties") << 6 << 8 << 2 << 3;
    QTest::newRow("one row") << 1 << 5 << 1 << 1000;
}

// Against trying every assignment, on random costs; few candidates make
// the solver grow them, which must not change the result.
void TestEveryTile::assignmentIsTheCheapest()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, candidates);
    QFETCH(int, levels);
    QRandomGenerator random(quint32(rows * 100 + columns * 10 + candidates + levels));
    for (int round = 0; round < 40; ++round) {
        std::vector<std::vector<float>> costs(static_cast<size_t>(rows),
                                              std::vector<float>(static_cast<size_t>(columns)));
        for (auto &row : costs)
            for (float &cost : row)
                cost = float(random.bounded(levels)) * 7.5f;
        const std::vector<int> places = solve(costs, candidates);
        QCOMPARE(int(places.size()), rows);
        QCOMPARE(int(std::set<int>(places.begin(), places.end()).size()), rows);
        double sum = 0;
        for (int r = 0; r < rows; ++r) {
            QVERIFY(places[size_t(r)] >= 0 && places[size_t(r)] < columns);
            sum += double(costs[size_t(r)][size_t(places[size_t(r)])]);
        }
        QCOMPARE(sum, cheapestByTrying(costs));
        QCOMPARE(solve(costs, candidates), places); // the same every time
    }
    QVERIFY(TileAssignment::solve(3, 2, [](int, float *) {}).empty());
}

// Three plain tiles and three plain cells: the first tile served would take
// the cell the second needs more, and the second would end far off.
void TestEveryTile::pickerBeatsFirstComeFirstServed()
{
    const std::vector<QColor> tileColors = {QColor(100, 100, 100), QColor(88, 88, 88), QColor(240, 240, 240)};
    const std::vector<QColor> cellColors = {QColor(97, 97, 97), QColor(150, 150, 150), QColor(240, 240, 240)};
    std::vector<std::vector<float>> costs(3, std::vector<float>(3));
    for (size_t t = 0; t < 3; ++t)
        for (size_t c = 0; c < 3; ++c)
            costs[t][c] = plainCost(tileColors[t], cellColors[c]);
    const double cheapest = cheapestByTrying(costs);
    QVERIFY(cheapest < 0.8 * firstComeFirstServed(costs));

    std::vector<TileEntry> tiles;
    for (const QColor &color : tileColors)
        tiles.push_back(solidTile(color));
    const std::vector<int> picks = pickEveryTile(tiles, plainCells(cellColors, 3), 3, 1);
    double sum = 0;
    for (size_t c = 0; c < 3; ++c)
        sum += double(costs[size_t(picks[c])][c]);
    QVERIFY(qAbs(sum - cheapest) <= 1e-3 * cheapest);
    QCOMPARE(picks[0], 1);
}

// Four cells, seven tiles: four different tiles, the cheapest four.
void TestEveryTile::fewerCellsThanTiles()
{
    std::vector<QColor> tileColors;
    for (int i = 0; i < 7; ++i)
        tileColors.push_back(QColor::fromHsv(i * 50, 200, 60 + i * 25));
    const std::vector<QColor> cellColors = {QColor(200, 40, 40), QColor(205, 45, 40), QColor(40, 200, 60),
                                            QColor(210, 40, 45)};
    std::vector<TileEntry> tiles;
    for (const QColor &color : tileColors)
        tiles.push_back(solidTile(color));
    const std::vector<int> picks = pickEveryTile(tiles, plainCells(cellColors, 2), 2, 2);
    const std::vector<int> used = {picks[0], picks[1], picks[3], picks[4]}; // 3 slots to a row
    QCOMPARE(int(std::set<int>(used.begin(), used.end()).size()), 4);

    // Cells as rows, tiles as columns.
    std::vector<std::vector<float>> costs(4, std::vector<float>(7));
    double sum = 0;
    for (size_t c = 0; c < 4; ++c) {
        for (size_t t = 0; t < 7; ++t)
            costs[c][t] = plainCost(tileColors[t], cellColors[c]);
        sum += double(costs[c][size_t(used[c])]);
    }
    QVERIFY(qAbs(sum - cheapestByTrying(costs)) <= 1e-3 * sum);
}

void TestEveryTile::everyTileAppears_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("maxUses");
    QTest::newRow("tile") << int(Tile) << 1 << 0;
    QTest::newRow("tile, repeat rules") << int(Tile) << 4 << 9;
    QTest::newRow("interlace, repeat rules") << int(Interlace) << 4 << 9;
    QTest::newRow("interlace, one use each") << int(Interlace) << 2 << 1;
}

// 600 tiles and a background that suits few of them: without the option
// and limits many tiles stay out; with it every one has a cell, the uses
// stay within the limit where the tiles suffice for it, and no cell
// repeats a neighbour to its left or above.
void TestEveryTile::everyTileAppears()
{
    QFETCH(int, mode);
    QFETCH(int, distance);
    QFETCH(int, maxUses);
    static QStringList paths;
    if (paths.isEmpty()) {
        for (int i = 0; i < 600; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("t%1.png").arg(i));
            QVERIFY(variedTile(i).save(path));
            paths << path;
        }
    }
    QImage background(300, 225, QImage::Format_ARGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(40 + x / 4, 60 + y / 4, 200));
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths(paths);
    MontageSettings settings;
    settings.mode = mode;
    settings.tileChoice = ColorChoice;
    settings.repeatDistance = distance;
    settings.maxUses = maxUses;
    settings.columnCount = 60;
    settings.tileWidth = settings.tileHeight = 10;
    const auto usesOf = [&](const MontagePlacement &placement) {
        std::vector<int> uses(size_t(paths.size()), 0);
        for (int r = 0; r < placement.rows(); ++r)
            for (int c = 0; c < placement.cellsInRow(r); ++c)
                ++uses[size_t(placement.cell(r, c).tile)];
        return uses;
    };
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    std::vector<int> uses = usesOf(project->lastPlacement());
    if (maxUses == 0)
        QVERIFY(std::count(uses.begin(), uses.end(), 0) > 100);

    settings.useEveryTile = true;
    QVERIFY(project->compose(settings, mosaic));
    const MontagePlacement &placement = project->lastPlacement();
    QVERIFY(placement.rows() * placement.columns() >= paths.size());
    uses = usesOf(placement);
    QCOMPARE(std::count(uses.begin(), uses.end(), 0), 0);
    if (maxUses > 0 && placement.rows() * (placement.columns() + 1) <= maxUses * paths.size())
        QVERIFY(*std::max_element(uses.begin(), uses.end()) <= maxUses);
    for (int r = 0; r < placement.rows(); ++r)
        for (int c = 0; c < placement.cellsInRow(r); ++c) {
            const MontagePlacement::Cell cell = placement.cell(r, c);
            if (c > 0)
                QVERIFY(cell.tile != placement.cell(r, c - 1).tile);
            if (r > 0 && mode == Tile)
                QVERIFY(cell.tile != placement.cell(r - 1, c).tile);
            if (r > 0 && mode == Interlace) {
                // Every cell of the row above that this one overlaps.
                for (int a = 0; a < placement.cellsInRow(r - 1); ++a) {
                    const QRect above = placement.cell(r - 1, a).rect;
                    if (above.left() <= cell.rect.right() && cell.rect.left() <= above.right())
                        QVERIFY(cell.tile != placement.cell(r - 1, a).tile);
                }
            }
        }
}

// With a frame that hides the left half of the mosaic, every tile still
// has a cell in the right half, where it shows.
void TestEveryTile::onlyWhereTheFrameShows()
{
    QStringList paths;
    for (int i = 0; i < 150; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("f%1.png").arg(i));
        QVERIFY(variedTile(i * 3).save(path));
        paths << path;
    }
    QImage background(300, 225, QImage::Format_ARGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(255 - x * 3 / 4, 60 + y / 2, x / 2));
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths(paths);
    MontageSettings settings;
    settings.tileChoice = ColorChoice;
    settings.useEveryTile = true;
    settings.columnCount = 60;
    settings.tileWidth = settings.tileHeight = 10;
    settings.useFrame = 1;
    settings.frameImage = QImage(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            settings.frameImage.setPixel(x, y, qRgba(0, 0, 0, x < 20 ? 0 : 255));
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    const MontagePlacement &placement = project->lastPlacement();
    std::vector<int> shown(size_t(paths.size()), 0);
    for (int r = 0; r < placement.rows(); ++r)
        for (int c = 0; c < placement.cellsInRow(r); ++c) {
            const MontagePlacement::Cell cell = placement.cell(r, c);
            if (cell.rect.left() >= mosaic.width() / 2)
                ++shown[size_t(cell.tile)];
        }
    QCOMPARE(std::count(shown.begin(), shown.end(), 0), 0);
}

// Off, the option is the default and leaves the mosaic as it was; with
// random choice it does nothing either.
void TestEveryTile::offOrRandomChangesNothing()
{
    MontageSettings settings;
    QCOMPARE(settings.useEveryTile, false);
    MontageSettings changed;
    changed.useEveryTile = true;
    QVERIFY(changed != settings);
    changed.reset();
    QVERIFY(changed == settings);

    QStringList paths;
    for (int i = 0; i < 30; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("r%1.png").arg(i));
        QVERIFY(variedTile(i * 7).save(path));
        paths << path;
    }
    QImage background(200, 150, QImage::Format_ARGB32);
    background.fill(qRgb(30, 140, 90));
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths(paths);
    for (int choice : {int(RandomChoice), int(ColorChoice)}) {
        settings.tileChoice = choice;
        settings.useEveryTile = false;
        const QRandomGenerator seed = project->random();
        QImage plain;
        QVERIFY(project->compose(settings, plain));
        settings.useEveryTile = true;
        project->random() = seed;
        QImage withOption;
        QVERIFY(project->compose(settings, withOption));
        if (choice == RandomChoice)
            QCOMPARE(withOption, plain);
        else
            QVERIFY(withOption != plain); // an even background: most tiles would stay out
    }
}

QTEST_MAIN(TestEveryTile)
#include "tst_everytile.moc"
