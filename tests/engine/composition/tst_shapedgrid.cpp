// Mosaics of cells that are not square: the grid over the background, each
// cell drawn whole at its size and interlace's half-cell shift, the tints
// and the colour choice taken from the part of the background each cell
// covers, the transparency, and the refusal of mosaics too large.

#include "montageproject.h"
#include "montagesettings.h"
#include "tileentry.h"
#include "tileshape.h"

#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>

namespace {

// A picture every pixel of which differs from its neighbours, so that a
// cell drawn a pixel off, or cut to another size, does not match.
QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (y * 23 + x * 3) % 256, (x * y + 91) % 256));
    return image;
}

QImage solidImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The colour of the background made by regionsBackground() at (x, y).
QRgb regionColor(double x, double y, double width, double height)
{
    const bool left = x < width / 4;
    const bool top = y < height * 3 / 5;
    return left ? (top ? qRgb(200, 40, 40) : qRgb(40, 200, 40))
                : (top ? qRgb(40, 40, 200) : qRgb(200, 200, 40));
}

// Four plain regions split a quarter from the left and three fifths down;
// with `stripe`, every other stripe of that many pixels from the left a
// little greener, so that no two cells side by side are alike.
QImage regionsBackground(int width, int height, int stripe = 0)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb color = regionColor(x + 0.5, y + 0.5, width, height);
            const int green = stripe > 0 && x / stripe % 2 == 1 ? 20 : 0;
            image.setPixel(x, y, qRgb(qRed(color), qGreen(color) + green, qBlue(color)));
        }
    }
    return image;
}

// Which of `colors` lies nearest `color`.
int nearest(QRgb color, const QRgb *colors, int count)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < count; ++i) {
        const int distance = qAbs(qRed(color) - qRed(colors[i])) + qAbs(qGreen(color) - qGreen(colors[i]))
                             + qAbs(qBlue(color) - qBlue(colors[i]));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Whether the part of a width x height background that cell (row, column)
// of a columns x rows grid covers, widened by one cell on every side, lies
// in one region; `color` receives that region's colour.
bool cellInOneRegion(int row, int column, int columns, int rows, int width, int height, QRgb &color)
{
    const double cellWidth = double(width) / columns;
    const double cellHeight = double(height) / rows;
    const double left = (column - 1) * cellWidth;
    const double top = (row - 1) * cellHeight;
    const double right = (column + 2) * cellWidth;
    const double bottom = (row + 2) * cellHeight;
    if (left < 0 || top < 0 || right > width || bottom > height)
        return false;
    color = regionColor(left, top, width, height);
    return regionColor(right - 0.01, top, width, height) == color
           && regionColor(left, bottom - 0.01, width, height) == color
           && regionColor(right - 0.01, bottom - 0.01, width, height) == color;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

MontageSettings shapedSettings(int shape, int tileWidth, int mode = Tile)
{
    MontageSettings settings;
    settings.tileShape = shape;
    settings.tileWidth = tileWidth;
    settings.tileHeight = TileShapes::heightFor(tileWidth, shape);
    settings.mode = mode;
    return settings;
}

} // namespace

class TestShapedGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachShape_data();
    void eachShape();
    void tintsFollowTheBackground_data();
    void tintsFollowTheBackground();
    void colourChoiceFollowsTheBackground_data();
    void colourChoiceFollowsTheBackground();
    void transparencyCoversTheMosaic_data();
    void transparencyCoversTheMosaic();
    void tooLargeForAnImageFile_data();
    void tooLargeForAnImageFile();

private:
    QString writeTile(const QImage &image, const QString &name);

    QTemporaryDir dir;
};

void TestShapedGrid::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString TestShapedGrid::writeTile(const QImage &image, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path))
        return QString();
    return path;
}

void TestShapedGrid::eachShape_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("background");
    QTest::addColumn<int>("rows");
    // The rows are the background's height in cells, w x h covering a part
    // of the background w:h, rounded as for square cells (to the nearest
    // row here).
    const QSize landscape(320, 200);
    const QSize portrait(200, 320);
    QTest::newRow("square") << int(SquareShape) << int(Tile) << 20 << 100 << landscape << 63;
    QTest::newRow("4:3") << int(Shape4x3) << int(Tile) << 20 << 100 << landscape << 83;
    QTest::newRow("3:2") << int(Shape3x2) << int(Tile) << 20 << 100 << landscape << 96;
    QTest::newRow("16:9") << int(Shape16x9) << int(Tile) << 20 << 100 << landscape << 114;
    QTest::newRow("3:4") << int(Shape3x4) << int(Tile) << 20 << 100 << landscape << 46;
    QTest::newRow("2:3") << int(Shape2x3) << int(Tile) << 20 << 100 << landscape << 42;
    QTest::newRow("9:16") << int(Shape9x16) << int(Tile) << 20 << 100 << landscape << 35;
    QTest::newRow("4:3, interlace") << int(Shape4x3) << int(Interlace) << 20 << 100 << landscape << 83;
    QTest::newRow("16:9, interlace, odd width") << int(Shape16x9) << int(Interlace) << 15 << 60 << portrait << 180;
    QTest::newRow("9:16, interlace, odd width") << int(Shape9x16) << int(Interlace) << 15 << 60 << portrait << 53;
    QTest::newRow("2:3, portrait") << int(Shape2x3) << int(Tile) << 12 << 70 << portrait << 75;
    QTest::newRow("3:2, interlace, wide") << int(Shape3x2) << int(Interlace) << 30 << 60 << QSize(700, 100) << 13;
    // Too wide for one whole row: a row all the same.
    QTest::newRow("16:9, a strip") << int(Shape16x9) << int(Tile) << 20 << 60 << QSize(2000, 10) << 1;
}

// The grid, the mosaic's size and every cell: drawn whole at w x h, or as
// the half cells and whole cells of a row shifted by w / 2.
void TestShapedGrid::eachShape()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(int, tileWidth);
    QFETCH(int, columns);
    QFETCH(QSize, background);
    QFETCH(int, rows);
    const QString tile = writeTile(patternImage(64, 48), QStringLiteral("pattern.png"));
    MontageSettings settings = shapedSettings(shape, tileWidth, mode);
    settings.columnCount = columns;
    settings.matchColor = false;
    const int width = settings.tileWidth;
    const int height = settings.tileHeight;

    MontageProject *project = MontageProject::instance();
    project->setBackground(solidImage(background.width(), background.height(), qRgb(90, 120, 150)));
    project->setTilePaths({tile});
    const MontageGeometry geometry = project->geometry(settings);
    QCOMPARE(geometry.columns, columns);
    QCOMPARE(geometry.rows, rows);
    QCOMPARE(geometry.width, qint64(columns) * width);
    QCOMPARE(geometry.height, qint64(rows) * height);
    // The mosaic keeps the background's proportions to within one row.
    const double exactRows = double(background.height()) * columns * width / (double(background.width()) * height);
    QVERIFY2(std::abs(rows - exactRows) < 1, qPrintable(QString::number(exactRows)));

    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    QCOMPARE(mosaic.size(), QSize(int(geometry.width), int(geometry.height)));
    const MontagePlacement &placement = project->lastPlacement();
    QCOMPARE(placement.cellSize(), QSize(width, height));
    QCOMPARE(placement.mosaicSize(), mosaic.size());

    TileEntry entry(tile);
    entry.load(QSize(width, height), TileEntry::ReducedSize);
    QCOMPARE(entry.image.size(), QSize(width, height));
    const QImage cell = entry.image.convertToFormat(QImage::Format_RGB32);
    const QImage drawn = mosaic.convertToFormat(QImage::Format_RGB32);
    const int half = width / 2;
    for (int r = 0; r < rows; ++r) {
        const int y = r * height;
        const bool shifted = mode == Interlace && r % 2 == 1;
        if (!shifted) {
            for (int c = 0; c < columns; ++c)
                QVERIFY2(drawn.copy(c * width, y, width, height) == cell, qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
            continue;
        }
        QVERIFY(drawn.copy(0, y, half, height) == cell.copy(0, 0, half, height));
        for (int c = 1; c < columns; ++c)
            QVERIFY2(drawn.copy((c - 1) * width + half, y, width, height) == cell,
                     qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
        QVERIFY(drawn.copy((columns - 1) * width + half, y, half, height) == cell.copy(0, 0, half, height));
        if (width % 2 == 1) {
            for (int i = 0; i < height; ++i)
                QCOMPARE(drawn.pixel(drawn.width() - 1, y + i), qRgb(255, 255, 255));
        }
    }
}

void TestShapedGrid::tintsFollowTheBackground_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("background");
    for (int shape = SquareShape; shape <= Shape9x16; ++shape) {
        QTest::addRow("%s, landscape", qPrintable(TileShapes::name(shape))) << shape << QSize(480, 300);
        QTest::addRow("%s, portrait", qPrintable(TileShapes::name(shape))) << shape << QSize(300, 480);
    }
}

// Each cell is tinted to the colour of the part of the background it
// covers: a grey tile shows that colour.
void TestShapedGrid::tintsFollowTheBackground()
{
    QFETCH(int, shape);
    QFETCH(QSize, background);
    const QString grey = writeTile(solidImage(40, 40, qRgb(128, 128, 128)), QStringLiteral("grey.png"));
    MontageSettings settings = shapedSettings(shape, 10);
    settings.columnCount = 60;
    MontageProject *project = MontageProject::instance();
    project->setBackground(regionsBackground(background.width(), background.height()));
    project->setTilePaths({grey});
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    const MontageGeometry geometry = project->geometry(settings);
    int checked = 0;
    for (int r = 0; r < geometry.rows; ++r) {
        for (int c = 0; c < geometry.columns; ++c) {
            QRgb expected;
            if (!cellInOneRegion(r, c, geometry.columns, geometry.rows, background.width(), background.height(),
                                 expected))
                continue;
            const QRgb shown = mosaic.pixel(c * settings.tileWidth + settings.tileWidth / 2,
                                            r * settings.tileHeight + settings.tileHeight / 2);
            QVERIFY2(near(shown, expected, 6), qPrintable(QStringLiteral("cell %1, %2: %3 instead of %4")
                                                              .arg(r).arg(c).arg(QColor(shown).name(), QColor(expected).name())));
            ++checked;
        }
    }
    QVERIFY(checked > geometry.rows * geometry.columns / 2);
}

void TestShapedGrid::colourChoiceFollowsTheBackground_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("mode");
    QTest::newRow("4:3") << int(Shape4x3) << int(Tile);
    QTest::newRow("16:9, interlace") << int(Shape16x9) << int(Interlace);
    QTest::newRow("2:3") << int(Shape2x3) << int(Tile);
    QTest::newRow("9:16, interlace") << int(Shape9x16) << int(Interlace);
}

// Chosen by colour, each cell gets a tile of the colour of the part of the
// background it covers; the tiles are judged as their cells show them:
// square pictures whose middle band, all that a landscape cell keeps of
// them, differs from the rest (and a portrait cell, whole pictures of one
// colour).
void TestShapedGrid::colourChoiceFollowsTheBackground()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    const bool landscape = TileShapes::ratio(shape).width() > TileShapes::ratio(shape).height();
    const QRgb colors[4] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200), qRgb(200, 200, 40)};
    QStringList tiles;
    for (int k = 0; k < 4; ++k) {
        for (int shade = 0; shade < 6; ++shade) {
            const QRgb color = qRgb(qRed(colors[k]) + 6 * shade, qGreen(colors[k]) + 3 * shade, qBlue(colors[k]));
            QImage picture = solidImage(60, 60, color);
            if (landscape) {
                // Bands of the next colour above and below, 40 % of the
                // picture: a 4:3 cell keeps 75 % of its height, a 16:9 cell 56 %.
                const QRgb other = colors[(k + 1) % 4];
                for (int y = 0; y < 60; ++y) {
                    if (y < 12 || y >= 48) {
                        for (int x = 0; x < 60; ++x)
                            picture.setPixel(x, y, other);
                    }
                }
            }
            tiles << writeTile(picture, QStringLiteral("choice-%1-%2.png").arg(k).arg(shade));
        }
    }
    MontageSettings settings = shapedSettings(shape, 12, mode);
    settings.columnCount = 60;
    settings.tileChoice = ColorChoice;
    settings.repeatDistance = 1;
    settings.matchColor = false;
    // Stripes one cell wide: a plain area would let the picker space the
    // uses of a tile further apart than these few tiles allow.
    const QSize background(480, 300);
    MontageProject *project = MontageProject::instance();
    project->setBackground(regionsBackground(background.width(), background.height(),
                                             background.width() / settings.columnCount));
    project->setTilePaths(tiles);
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    const MontageGeometry geometry = project->geometry(settings);
    const int half = mode == Interlace ? settings.tileWidth / 2 : 0;
    int checked = 0;
    for (int r = 0; r < geometry.rows; ++r) {
        const int shift = r % 2 == 1 ? half : 0;
        for (int c = 0; c < geometry.columns; ++c) {
            QRgb expected;
            if (!cellInOneRegion(r, c, geometry.columns, geometry.rows, background.width(), background.height(),
                                 expected))
                continue;
            // The middle of the cell (of the shifted cell covering it).
            const QRgb shown = mosaic.pixel(c * settings.tileWidth + shift + settings.tileWidth / 4,
                                            r * settings.tileHeight + settings.tileHeight / 2);
            QVERIFY2(nearest(shown, colors, 4) == nearest(expected, colors, 4), qPrintable(QStringLiteral("cell %1, %2: %3 instead of %4")
                                                               .arg(r).arg(c).arg(QColor(shown).name(), QColor(expected).name())));
            ++checked;
        }
    }
    QVERIFY(checked > geometry.rows * geometry.columns / 3);
}

void TestShapedGrid::transparencyCoversTheMosaic_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("frame");
    for (int shape : {int(Shape4x3), int(Shape16x9), int(Shape2x3), int(Shape9x16)}) {
        QTest::addRow("%s, background", qPrintable(TileShapes::name(shape))) << shape << false;
        QTest::addRow("%s, frame", qPrintable(TileShapes::name(shape))) << shape << true;
    }
}

// The transparency of the background (or of a frame) lies over the mosaic
// as the background's own parts do: transparent in its left third (the
// frame: its left half), opaque elsewhere.
void TestShapedGrid::transparencyCoversTheMosaic()
{
    QFETCH(int, shape);
    QFETCH(bool, frame);
    const QString tile = writeTile(solidImage(30, 30, qRgb(100, 150, 200)), QStringLiteral("plain.png"));
    MontageSettings settings = shapedSettings(shape, 10);
    settings.columnCount = 60;
    QImage background = solidImage(300, 200, qRgb(90, 90, 90));
    if (!frame) {
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width() / 3; ++x)
                background.setPixel(x, y, qRgba(0, 0, 0, 0));
    } else {
        settings.useFrame = 1;
        settings.frameImage = solidImage(40, 70, qRgba(0, 0, 0, 255));
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 20; ++x)
                settings.frameImage.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths({tile});
    QImage mosaic;
    QVERIFY(project->compose(settings, mosaic));
    // Smooth scaling blurs the edge over about two pixels of the source.
    const double edge = frame ? mosaic.width() / 2.0 : mosaic.width() / 3.0;
    const double blur = 2.0 * mosaic.width() / (frame ? settings.frameImage.width() : background.width());
    for (int y : {1, mosaic.height() / 2, mosaic.height() - 2}) {
        for (int x = 0; x < mosaic.width(); x += 7) {
            if (x < edge - blur)
                QCOMPARE(qAlpha(mosaic.pixel(x, y)), 0);
            else if (x > edge + blur)
                QCOMPARE(qAlpha(mosaic.pixel(x, y)), 255);
        }
    }
}

void TestShapedGrid::tooLargeForAnImageFile_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("background");
    QTest::addColumn<int>("tileWidth");
    QTest::newRow("9:16, tall") << int(Shape9x16) << QSize(20, 1000) << 140;
    QTest::newRow("16:9, tall") << int(Shape16x9) << QSize(20, 1000) << 140;
    QTest::newRow("3:2, very tall") << int(Shape3x2) << QSize(1, 4000) << 10;
}

// A mosaic over 65,535 pixels high is refused; geometry() tells its size in
// whole cells of the shape.
void TestShapedGrid::tooLargeForAnImageFile()
{
    QFETCH(int, shape);
    QFETCH(QSize, background);
    QFETCH(int, tileWidth);
    const QString tile = writeTile(solidImage(30, 30, qRgb(100, 150, 200)), QStringLiteral("plain.png"));
    const MontageSettings settings = shapedSettings(shape, tileWidth);
    MontageProject *project = MontageProject::instance();
    project->setBackground(solidImage(background.width(), background.height(), qRgb(20, 30, 40)));
    project->setTilePaths({tile});
    const MontageGeometry geometry = project->geometry(settings);
    QVERIFY(geometry.height > 65535);
    QCOMPARE(geometry.height, qint64(geometry.rows) * settings.tileHeight);
    QCOMPARE(geometry.width, qint64(geometry.columns) * settings.tileWidth);
    QImage mosaic(4, 4, QImage::Format_ARGB32);
    QVERIFY(!project->compose(settings, mosaic));
    QVERIFY(mosaic.isNull());
    QCOMPARE(project->lastFailure(), MontageProject::TooLargeForImageFile);
}

QTEST_GUILESS_MAIN(TestShapedGrid)
#include "tst_shapedgrid.moc"
