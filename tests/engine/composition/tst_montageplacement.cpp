// Which tile the composition put in each cell, checked against the pixels it
// drew: every tile is a flat colour of its own, drawn untinted.

#include "montageplacement.h"
#include "montageproject.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks the record of which tile went into each cell against the mosaic that the shared project
// draws. initTestCase writes five flat-coloured tiles once. The composing tests reuse them through
// MontageProject::instance(), setting the background and the tile paths before each compose. Each
// cell's corners and middle must show its tile's colour, and the cells' areas must add up to the
// mosaic's area. cellAt is checked on a hand-built shifted placement, and a mode outside the
// layouts must leave the placement empty.
class TestMontagePlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsShowTheirTiles_data();
    void cellsShowTheirTiles();
    void cellAtFindsTheCellUnderAPoint();
    void noCellsPlacedWithoutALayout();

private:
    QTemporaryDir m_dir;
    QStringList m_tiles;
    QList<QRgb> m_colors;
};

void TestMontagePlacement::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int i = 0; i < 5; ++i) {
        // Five distinct colours, so that a pixel names the tile drawn there.
        const QRgb color = qRgb(40 * i + 20, 200 - 30 * i, (i * 97) % 256);
        QImage tile(16, 16, QImage::Format_RGB32);
        tile.fill(color);
        const QString path = m_dir.filePath(QStringLiteral("tile%1.png").arg(i));
        QVERIFY(tile.save(path));
        m_tiles << path;
        m_colors << color;
    }
}

void TestMontagePlacement::cellsShowTheirTiles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");
    QTest::newRow("tile") << int(Tile) << 8 << 8;
    QTest::newRow("interlace, odd width") << int(Interlace) << 9 << 7;
    QTest::newRow("interlace, wide cells") << int(Interlace) << 12 << 9;
}

void TestMontagePlacement::cellsShowTheirTiles()
{
    QFETCH(int, mode);
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);
    MontageProject *project = MontageProject::instance();
    QImage background(120, 50, QImage::Format_RGB32);
    // An even grey background, so any colour in a cell comes from its tile rather than from the
    // background.
    background.fill(Qt::gray);
    project->setBackground(background);
    project->setTilePaths(m_tiles);
    MontageSettings settings;
    settings.mode = mode;
    settings.tileWidth = tileWidth;
    settings.tileHeight = tileHeight;
    settings.columnCount = 60;
    // No tint, so the drawn pixels keep exactly the tile colours that the checks below compare
    // against.
    settings.matchColor = false;
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    const MontagePlacement &placement = project->lastPlacement();
    QCOMPARE(placement.tilePaths(), m_tiles);
    QCOMPARE(placement.mosaicSize(), mosaic.size());
    QCOMPARE(placement.cellSize(), QSize(tileWidth, tileHeight));
    qint64 covered = 0;
    for (int row = 0; row < placement.rows(); ++row) {
        const int count = placement.cellsInRow(row);
        // An interlaced shifted row begins and ends with a half cell, which gives it one cell more
        // than a straight row.
        QCOMPARE(count, mode == Interlace && row % 2 ? 61 : 60);
        for (int column = 0; column < count; ++column) {
            const MontagePlacement::Cell cell = placement.cell(row, column);
            QVERIFY(cell.tile >= 0 && cell.tile < m_tiles.size());
            QVERIFY(mosaic.rect().contains(cell.rect));
            covered += qint64(cell.rect.width()) * cell.rect.height();
            // Its corners and middle show the tile's colour.
            for (const QPoint &p : {cell.rect.topLeft(), cell.rect.bottomRight(), cell.rect.center()})
                QCOMPARE(mosaic.pixel(p) | 0xff000000u, m_colors.at(cell.tile));
        }
    }
    // The cells cover the mosaic, but for the column an odd width leaves
    // white on shifted rows.
    const int oddColumns = mode == Interlace && tileWidth % 2 ? placement.rows() / 2 : 0;
    // With a width of 9, a shifted row holds half cells of 4 and 4 plus 59 whole cells, 539 of 540
    // pixels. Each shifted row therefore leaves a strip one pixel wide and tileHeight tall
    // uncovered, and rows / 2 counts the shifted rows.
    QCOMPARE(covered + qint64(oddColumns) * tileHeight, qint64(mosaic.width()) * mosaic.height());
}

void TestMontagePlacement::cellAtFindsTheCellUnderAPoint()
{
    std::vector<int> picks(3 * 4);
    for (size_t i = 0; i < picks.size(); ++i)
        picks[i] = int(i);
    // Cells of 9 by 5 over three rows make a 27 by 15 mosaic. The picks hold four slots to a row,
    // so row 1, column 3 reads slot 7.
    const MontagePlacement placement(3, 3, QSize(9, 5), true, picks, QStringList());
    QCOMPARE(placement.cellAt(QPoint(0, 0)).tile, 0);
    // An x of 26 falls in the third 9-pixel cell of row 0, which is slot 2.
    QCOMPARE(placement.cellAt(QPoint(26, 4)).tile, 2);
    // Shifted row 1: a half cell of 4 pixels, whole cells, a half cell.
    QCOMPARE(placement.cellAt(QPoint(3, 5)).column, 0);
    QCOMPARE(placement.cellAt(QPoint(4, 5)).column, 1);
    QCOMPARE(placement.cellAt(QPoint(12, 9)).column, 1);
    QCOMPARE(placement.cellAt(QPoint(13, 9)).column, 2);
    QCOMPARE(placement.cellAt(QPoint(22, 6)).column, 3);
    QCOMPARE(placement.cellAt(QPoint(22, 6)).tile, 7);
    QCOMPARE(placement.cellAt(QPoint(25, 6)).row, 1);
    // The white column on the right of a shifted row, and outside.
    QCOMPARE(placement.cellAt(QPoint(26, 6)).row, -1);
    QCOMPARE(placement.cellAt(QPoint(27, 0)).row, -1);
    QCOMPARE(placement.cellAt(QPoint(0, 15)).row, -1);
    QCOMPARE(placement.cellAt(QPoint(-1, 0)).row, -1);
}

void TestMontagePlacement::noCellsPlacedWithoutALayout()
{
    MontageProject *project = MontageProject::instance();
    QImage background(120, 50, QImage::Format_RGB32);
    background.fill(Qt::gray);
    project->setBackground(background);
    project->setTilePaths(m_tiles);
    MontageSettings settings;
    // A mode outside Tile and Interlace: compose still succeeds but places no cells.
    settings.mode = 7;
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    QVERIFY(project->lastPlacement().isEmpty());
}

QTEST_GUILESS_MAIN(TestMontagePlacement)
#include "tst_montageplacement.moc"
