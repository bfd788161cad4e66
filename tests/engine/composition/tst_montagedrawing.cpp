// Compositions that keep the picks of an earlier one, and previews drawn
// over the same grid with small cells: the same tile in every cell, and
// pixel for pixel the mosaic a composition picking the same makes.

#include "montageproject.h"
#include "montagesettings.h"
#include "tilelibrary.h"
#include "tileshape.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Eight tiles of clearly different plain colours, so that a cell's tile is
// told by its middle pixel at any size.
const QRgb TileColors[] = {qRgb(230, 30, 30),  qRgb(30, 230, 30),  qRgb(30, 30, 230), qRgb(230, 230, 30),
                           qRgb(30, 230, 230), qRgb(230, 30, 230), qRgb(250, 250, 250), qRgb(10, 10, 10)};
constexpr int TileCount = 8;

// A background of colour bands, so that choosing by colour varies.
QImage bandsBackground()
{
    QImage image(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, TileColors[(x / 37 + y / 29) % TileCount]);
    return image;
}

// The tile whose colour lies nearest `color`.
int tileOf(QRgb color)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < TileCount; ++i) {
        const int distance = qAbs(qRed(color) - qRed(TileColors[i])) + qAbs(qGreen(color) - qGreen(TileColors[i]))
                             + qAbs(qBlue(color) - qBlue(TileColors[i]));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

MontageSettings settingsFor(int mode, int choice, int shape)
{
    MontageSettings settings;
    settings.mode = mode;
    settings.tileChoice = choice;
    settings.tileShape = shape;
    settings.tileWidth = 12;
    settings.tileHeight = TileShapes::heightFor(12, shape);
    settings.columnCount = 60;
    settings.matchColor = false;
    settings.repeatDistance = 1;
    return settings;
}

} // namespace

class TestMontageDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptPicksGiveTheSameMosaic_data();
    void keptPicksGiveTheSameMosaic();
    void previewShowsTheSameTiles_data() { keptPicksGiveTheSameMosaic_data(); }
    void previewShowsTheSameTiles();
    void previewByColourFromItsOwnCellsSaysSo();
    void picksOfAnotherGridArePickedAnew();

private:
    QTemporaryDir dir;
    QStringList tiles;
};

void TestMontageDrawing::initTestCase()
{
    QVERIFY(dir.isValid());
    for (int i = 0; i < TileCount; ++i) {
        QImage tile(40, 30, QImage::Format_RGB32);
        tile.fill(TileColors[i]);
        const QString path = dir.filePath(QStringLiteral("tile%1.png").arg(i));
        QVERIFY(tile.save(path));
        tiles << path;
    }
    MontageProject *project = MontageProject::instance();
    project->setBackground(bandsBackground());
    project->setTilePaths(tiles);
}

void TestMontageDrawing::keptPicksGiveTheSameMosaic_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("shape");
    QTest::newRow("tile, random") << int(Tile) << int(RandomChoice) << int(SquareShape);
    QTest::newRow("interlace, random") << int(Interlace) << int(RandomChoice) << int(SquareShape);
    QTest::newRow("tile, colour") << int(Tile) << int(ColorChoice) << int(SquareShape);
    QTest::newRow("interlace, colour, 3:2") << int(Interlace) << int(ColorChoice) << int(Shape3x2);
}

void TestMontageDrawing::keptPicksGiveTheSameMosaic()
{
    QFETCH(int, mode);
    QFETCH(int, choice);
    QFETCH(int, shape);
    MontageProject *project = MontageProject::instance();
    project->setTileLibrary(nullptr);
    MontageSettings settings = settingsFor(mode, choice, shape);
    QImage first;
    QVERIFY(project->compose(settings, first));
    const MontagePlacement picks = project->lastPlacement();

    // Another composition moves the random sequence on; the kept picks
    // make the first mosaic again, and draw no random number.
    QImage other;
    QVERIFY(project->compose(settings, other));
    const QRandomGenerator before = project->random();
    MontageDrawing drawing;
    drawing.picks = picks;
    QImage again;
    QVERIFY(project->compose(settings, again, MontageProgress(), nullptr, drawing));
    QCOMPARE(again, first);
    QCOMPARE(project->lastPlacement().picks(), picks.picks());
    QVERIFY(project->random() == before);

    // A change that keeps the grid (the tint) keeps every tile in its cell.
    settings.matchColor = true;
    settings.tintStrength = 40;
    QImage tinted;
    QVERIFY(project->compose(settings, tinted, MontageProgress(), nullptr, drawing));
    QCOMPARE(project->lastPlacement().picks(), picks.picks());
    QVERIFY(tinted != first);
}

void TestMontageDrawing::previewShowsTheSameTiles()
{
    QFETCH(int, mode);
    QFETCH(int, choice);
    QFETCH(int, shape);
    MontageProject *project = MontageProject::instance();
    TileLibrary library(QString(), 64 << 20, 0);
    project->setTileLibrary(&library);
    const MontageSettings settings = settingsFor(mode, choice, shape);
    // A full mosaic first, so that the cells at the options' size are in
    // memory, as after a generation; then a preview from the same point of
    // the random sequence, and the full mosaic of the same picks.
    QImage warm;
    QVERIFY(project->compose(settings, warm));
    const QRandomGenerator start = project->random();
    MontageDrawing drawing;
    drawing.previewCellSize = QSize(4, shape == SquareShape ? 4 : 3);
    QImage preview;
    QVERIFY(project->compose(settings, preview, MontageProgress(), nullptr, drawing));
    QVERIFY(project->lastPicksExact());
    const MontagePlacement previewPicks = project->lastPlacement();
    const MontageGeometry geometry = project->geometry(settings);
    QCOMPARE(preview.size(), QSize(geometry.columns * drawing.previewCellSize.width(),
                                   geometry.rows * drawing.previewCellSize.height()));
    QCOMPARE(previewPicks.cellSize(), drawing.previewCellSize);

    project->random() = start;
    QImage full;
    QVERIFY(project->compose(settings, full));
    const MontagePlacement fullPicks = project->lastPlacement();
    QCOMPARE(previewPicks.picks(), fullPicks.picks());

    // Cell by cell, the preview shows the tile the full mosaic shows.
    int checked = 0;
    for (int r = 0; r < fullPicks.rows(); ++r) {
        for (int c = 0; c < fullPicks.cellsInRow(r); ++c) {
            const QRect small = previewPicks.cell(r, c).rect;
            const QRect large = fullPicks.cell(r, c).rect;
            if (small.width() < 2)
                continue; // a half cell of an odd preview width
            QCOMPARE(tileOf(preview.pixel(small.center())), tileOf(full.pixel(large.center())));
            QCOMPARE(tileOf(full.pixel(large.center())), fullPicks.cell(r, c).tile);
            ++checked;
        }
    }
    QVERIFY(checked >= geometry.columns * geometry.rows);
    project->setTileLibrary(nullptr);
}

void TestMontageDrawing::previewByColourFromItsOwnCellsSaysSo()
{
    // Without the cells at the options' size, a preview choosing by colour
    // picks from its own small cells, and says that its picks may differ.
    MontageProject *project = MontageProject::instance();
    TileLibrary library(QString(), 64 << 20, 0);
    project->setTileLibrary(&library);
    MontageSettings settings = settingsFor(Tile, ColorChoice, SquareShape);
    settings.tileWidth = settings.tileHeight = 14;
    MontageDrawing drawing;
    drawing.previewCellSize = QSize(3, 3);
    QImage preview;
    QVERIFY(project->compose(settings, preview, MontageProgress(), nullptr, drawing));
    QVERIFY(!project->lastPicksExact());

    // Random choice picks without looking at the tiles: always exact.
    settings.tileChoice = RandomChoice;
    QVERIFY(project->compose(settings, preview, MontageProgress(), nullptr, drawing));
    QVERIFY(project->lastPicksExact());
    project->setTileLibrary(nullptr);
}

void TestMontageDrawing::picksOfAnotherGridArePickedAnew()
{
    MontageProject *project = MontageProject::instance();
    project->setTileLibrary(nullptr);
    MontageSettings settings = settingsFor(Tile, RandomChoice, SquareShape);
    QImage image;
    QVERIFY(project->compose(settings, image));
    MontageDrawing drawing;
    drawing.picks = project->lastPlacement();

    // More columns: the kept picks do not fit, and the composition is the
    // one it would have been without them.
    settings.columnCount = 70;
    const QRandomGenerator start = project->random();
    QImage plain;
    QVERIFY(project->compose(settings, plain));
    project->random() = start;
    QImage withPicks;
    QVERIFY(project->compose(settings, withPicks, MontageProgress(), nullptr, drawing));
    QCOMPARE(withPicks, plain);

    // Interlaced instead of straight: likewise.
    settings.columnCount = 60;
    settings.mode = Interlace;
    project->random() = start;
    QVERIFY(project->compose(settings, plain));
    project->random() = start;
    QVERIFY(project->compose(settings, withPicks, MontageProgress(), nullptr, drawing));
    QCOMPARE(withPicks, plain);
}

QTEST_GUILESS_MAIN(TestMontageDrawing)
#include "tst_montagedrawing.moc"
