// Measuring helper of the colour choice benchmark (run.sh drives it):
//   benchcolour synth DIR COUNT
//       writes COUNT synthetic tile pictures (96 x 72 JPEG, each a gradient
//       with a shape, all different) into DIR
//   benchcolour compose BACKGROUND COLUMNS TILE_SIZE random|color|every DIR
//       composes one mosaic of every picture in DIR (no encoding, colours
//       matched at full strength; every: by colour, every tile used);
//       prints the seconds
//   benchcolour pick TILES COLUMNS ROWS [every]
//       times choosing by colour alone on made-up tile and cell colours
//       (every: with every tile used); prints the seconds
//   benchcolour pickreal BACKGROUND DIR COLUMNS ROUNDS
//       loads every picture of DIR as a 20 x 20 tile once, then times
//       choosing by colour alone for COLUMNS columns of the background,
//       without and with every tile used, ROUNDS times in turn; prints the
//       seconds of both, one round a line
//   benchcolour fidelity BACKGROUND MOSAIC CELL
//       compares a mosaic of CELL x CELL cells with the background scaled to
//       cover it (its top-left part, as the mosaic covers it): prints the
//       mean CIE76 colour difference of the cells' mean colours and the mean
//       difference on a 3 x 3 grid inside each cell
//   benchcolour flat FILE
//       writes a 2000 x 1500 picture of one even grey-blue, a cloudless sky
//   benchcolour repeats MOSAIC CELL
//       for a mosaic of CELL x CELL cells made without tint, the largest
//       share of cells that hold the same tile as the cell a shift of up to
//       10 cells away (a periodic, wallpaper-like mosaic scores near 1)

#include "colortilepicker.h"
#include "labcolor.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "tileassignment.h"
#include "tileentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: benchcolour synth|compose|pick|pickreal|fidelity|flat|repeats ...\n");
    return 1;
}

int synth(const QString &dirPath, int count)
{
    QDir().mkpath(dirPath);
    QRandomGenerator random(7);
    for (int i = 0; i < count; ++i) {
        QImage image(96, 72, QImage::Format_RGB32);
        const QColor from = QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256));
        const QColor to = QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256));
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, random.bounded(96), 72);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        painter.fillRect(image.rect(), gradient);
        painter.setBrush(QColor::fromRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(random.bounded(60), random.bounded(40), 20 + random.bounded(30), 20 + random.bounded(30));
        painter.end();
        if (!image.save(QDir(dirPath).filePath(QStringLiteral("tile%1.jpg").arg(i, 5, 10, QLatin1Char('0'))), "JPEG", 90))
            return 1;
    }
    return 0;
}

int compose(const QString &backgroundPath, int columns, int tileSize, const QString &choice, const QString &dirPath)
{
    const QImage background(backgroundPath);
    if (background.isNull())
        return 1;
    QStringList tiles;
    const QDir dir(dirPath);
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        tiles << dir.filePath(name);
    MontageProject *project = MontageProject::instance();
    project->setBackground(background);
    project->setTilePaths(tiles);
    MontageSettings settings;
    settings.columnCount = columns;
    settings.tileWidth = settings.tileHeight = tileSize;
    settings.tileChoice = choice == QLatin1String("random") ? RandomChoice : ColorChoice;
    settings.useEveryTile = choice == QLatin1String("every");
    QImage mosaic;
    QElapsedTimer timer;
    timer.start();
    const bool made = project->compose(settings, mosaic);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (settings.useEveryTile)
        std::fprintf(stderr, "assignment rounds: %d\n", TileAssignment::lastRounds());
    if (!made)
        return 1;
    std::printf("%.4f\n", seconds);
    return 0;
}

int pick(int tileCount, int columns, int rows, bool everyTile)
{
    QRandomGenerator random(11);
    std::vector<TileEntry> tiles(static_cast<size_t>(tileCount));
    for (TileEntry &tile : tiles) {
        tile.image = QImage(12, 12, QImage::Format_RGB888);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                tile.image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
        // Smooth tiles, as photographs are: a mean colour plus a little of the noise.
        const QRgb base = qRgb(random.bounded(256), random.bounded(256), random.bounded(256));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QRgb noise = tile.image.pixel(x, y);
                tile.image.setPixel(x, y, qRgb((qRed(base) * 7 + qRed(noise)) / 8, (qGreen(base) * 7 + qGreen(noise)) / 8,
                                               (qBlue(base) * 7 + qBlue(noise)) / 8));
            }
    }
    QImage samples(columns * PickGrid::SamplesAcross, rows * PickGrid::SamplesDown, QImage::Format_ARGB32);
    for (int y = 0; y < samples.height(); ++y)
        for (int x = 0; x < samples.width(); ++x)
            samples.setPixel(x, y, qRgb((x * 255) / samples.width(), (y * 255) / samples.height(), (x + y) % 256));
    PickGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.tileCount = tileCount;
    grid.tiles = &tiles;
    grid.cellSamples = samples;
    std::vector<int> picks(size_t(rows) * size_t(grid.picksPerRow()));
    ColorTilePicker picker(MontageSettings::DefaultRepeatDistance, 0, everyTile);
    QElapsedTimer timer;
    timer.start();
    picker.pick(grid, picks);
    std::printf("%.4f\n", double(timer.nsecsElapsed()) / 1e9);
    if (everyTile)
        std::fprintf(stderr, "assignment rounds: %d\n", TileAssignment::lastRounds());
    return 0;
}

int pickReal(const QString &backgroundPath, const QString &dirPath, int columns, int rounds)
{
    const QImage background(backgroundPath);
    if (background.isNull() || columns < 1)
        return 1;
    const QDir dir(dirPath);
    std::vector<TileEntry> tiles;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        TileEntry entry;
        entry.path = dir.filePath(name);
        entry.load(QSize(20, 20));
        tiles.push_back(entry);
    }
    const int rows = qMax(1, int(std::lround(double(columns) * background.height() / background.width())));
    PickGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.tileCount = int(tiles.size());
    grid.tiles = &tiles;
    grid.cellSamples = background.scaled(columns * PickGrid::SamplesAcross, rows * PickGrid::SamplesDown,
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
    std::vector<int> picks(size_t(rows) * size_t(grid.picksPerRow()));
    for (int round = 0; round < rounds; ++round) {
        double seconds[2];
        for (int every = 0; every < 2; ++every) {
            ColorTilePicker picker(MontageSettings::DefaultRepeatDistance, 0, every == 1);
            QElapsedTimer timer;
            timer.start();
            picker.pick(grid, picks);
            seconds[every] = double(timer.nsecsElapsed()) / 1e9;
        }
        std::printf("%.4f %.4f\n", seconds[0], seconds[1]);
    }
    std::fprintf(stderr, "%d tiles, %d x %d cells, assignment rounds: %d\n", grid.tileCount, columns, rows,
                 TileAssignment::lastRounds());
    return 0;
}

// Mean colour of a rectangle of a 32-bit image.
LabColor meanLab(const QImage &image, const QRect &rect)
{
    quint64 sums[3] = {0, 0, 0};
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            sums[0] += quint64(qRed(line[x]));
            sums[1] += quint64(qGreen(line[x]));
            sums[2] += quint64(qBlue(line[x]));
        }
    }
    const float count = float(qMax(1, rect.width() * rect.height()));
    return labFromRgb(float(sums[0]) / count, float(sums[1]) / count, float(sums[2]) / count);
}

int fidelity(const QString &backgroundPath, const QString &mosaicPath, int cell)
{
    const QImage mosaic = QImage(mosaicPath).convertToFormat(QImage::Format_RGB32);
    QImage background = QImage(backgroundPath).convertToFormat(QImage::Format_RGB32);
    if (mosaic.isNull() || background.isNull())
        return 1;
    background = background.scaled(mosaic.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const int columns = mosaic.width() / cell;
    const int rows = mosaic.height() / cell;
    double cellSum = 0, gridSum = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRect area(c * cell, r * cell, cell, cell);
            cellSum += std::sqrt(double(squaredDistance(meanLab(mosaic, area), meanLab(background, area))));
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k) {
                    const QRect part(area.x() + k * cell / 3, area.y() + i * cell / 3,
                                     (k + 1) * cell / 3 - k * cell / 3, (i + 1) * cell / 3 - i * cell / 3);
                    gridSum += std::sqrt(double(squaredDistance(meanLab(mosaic, part), meanLab(background, part))));
                }
        }
    }
    const double cells = double(qMax(1, rows * columns));
    std::printf("%.3f %.3f\n", cellSum / cells, gridSum / (9 * cells));
    return 0;
}

int flat(const QString &path)
{
    QImage sky(2000, 1500, QImage::Format_RGB32);
    sky.fill(QColor(150, 160, 175));
    return sky.save(path) ? 0 : 1;
}

int repeats(const QString &mosaicPath, int cell)
{
    const QImage mosaic = QImage(mosaicPath).convertToFormat(QImage::Format_RGB32);
    if (mosaic.isNull() || cell < 1)
        return 1;
    const int columns = mosaic.width() / cell;
    const int rows = mosaic.height() / cell;
    // Cells without tint are their tile's pixels: equal pictures, equal tiles.
    std::vector<QByteArray> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            QByteArray bytes;
            for (int y = 0; y < cell; ++y)
                bytes.append(reinterpret_cast<const char *>(mosaic.constScanLine(r * cell + y)) + 4 * c * cell,
                             4 * cell);
            cells.push_back(bytes);
        }
    double worst = 0;
    for (int dy = 0; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            if (dy == 0 && dx <= 0)
                continue;
            int same = 0, compared = 0;
            for (int r = 0; r + dy < rows; ++r)
                for (int c = qMax(0, -dx); c < columns && c + dx < columns; ++c) {
                    ++compared;
                    same += cells[size_t(r * columns + c)] == cells[size_t((r + dy) * columns + c + dx)];
                }
            if (compared > 0)
                worst = qMax(worst, double(same) / compared);
        }
    std::printf("%.3f\n", worst);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    if (command == QLatin1String("synth") && args.size() == 4)
        return synth(args[2], args[3].toInt());
    if (command == QLatin1String("compose") && args.size() == 7)
        return compose(args[2], args[3].toInt(), args[4].toInt(), args[5], args[6]);
    if (command == QLatin1String("pick") && (args.size() == 5 || args.size() == 6))
        return pick(args[2].toInt(), args[3].toInt(), args[4].toInt(), args.value(5) == QLatin1String("every"));
    if (command == QLatin1String("pickreal") && args.size() == 6)
        return pickReal(args[2], args[3], args[4].toInt(), args[5].toInt());
    if (command == QLatin1String("fidelity") && args.size() == 5)
        return fidelity(args[2], args[3], args[4].toInt());
    if (command == QLatin1String("flat") && args.size() == 3)
        return flat(args[2]);
    if (command == QLatin1String("repeats") && args.size() == 4)
        return repeats(args[2], args[3].toInt());
    return usage();
}
