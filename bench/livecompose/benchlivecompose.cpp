// Times the compositions the mosaic page's live mode runs, against a whole
// generation with new picks measured in the same round: a preview with
// kept picks (an option that keeps the grid), a preview with new picks (a
// change of the grid), and the full mosaic with kept picks. The tiles are
// in the tile cache's memory at the current size, as after a generation.
//
// benchlivecompose BACKGROUND TILE... [--rounds N] [--columns C] [--size S]
//                  [--preview P] [--color]

#include "montageproject.h"
#include "tilelibrary.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char *name, std::vector<double> times, const std::vector<double> &reference)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < times.size(); ++i)
        ratios.push_back(times[i] / reference[i]);
    std::sort(times.begin(), times.end());
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-34s median %8.1f ms  min %8.1f ms   ratio to a generation: median %.3f  min %.3f\n", name,
                times[times.size() / 2], times.front(), ratios[ratios.size() / 2], ratios.front());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("background"), QStringLiteral("The background picture."));
    parser.addPositionalArgument(QStringLiteral("tiles"), QStringLiteral("The tile pictures."));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds."), QStringLiteral("n"),
                                    QStringLiteral("20"));
    const QCommandLineOption columns(QStringLiteral("columns"), QStringLiteral("Columns."), QStringLiteral("c"),
                                     QStringLiteral("100"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Tile size."), QStringLiteral("s"),
                                  QStringLiteral("20"));
    const QCommandLineOption preview(QStringLiteral("preview"), QStringLiteral("Preview cell width."),
                                     QStringLiteral("p"), QStringLiteral("10"));
    const QCommandLineOption color(QStringLiteral("color"), QStringLiteral("Choose tiles by colour."));
    parser.addOptions({rounds, columns, size, preview, color});
    parser.addHelpOption();
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() < 2)
        parser.showHelp(1);

    QImageReader reader(files.first());
    reader.setAutoTransform(true);
    MontageProject *project = MontageProject::instance();
    project->setBackground(reader.read());
    project->setTilePaths(files.mid(1));
    TileLibrary library(QString(), qint64(1) << 30, 0);
    project->setTileLibrary(&library);

    MontageSettings settings;
    settings.columnCount = parser.value(columns).toInt();
    settings.tileWidth = settings.tileHeight = parser.value(size).toInt();
    if (parser.isSet(color))
        settings.tileChoice = ColorChoice;
    const int previewWidth = parser.value(preview).toInt();
    QImage image;
    project->compose(settings, image); // fills the cache
    std::printf("mosaic %d x %d, %lld tiles, preview cells %d px\n", image.width(), image.height(),
                qlonglong(files.size() - 1), previewWidth);

    std::vector<double> generation, previewKept, previewNew, fullKept;
    for (int round = 0; round < parser.value(rounds).toInt(); ++round) {
        // Each result is let go before the next timing: freeing the largest
        // mosaic takes a while of its own (the page hands that to a worker).
        image = QImage();
        generation.push_back(timed([&] { project->compose(settings, image); }));
        image = QImage();
        MontageDrawing kept;
        kept.picks = project->lastPlacement();
        MontageSettings tinted = settings;
        tinted.tintStrength = 30 + round % 50;
        kept.previewCellSize = QSize(previewWidth, previewWidth);
        previewKept.push_back(timed([&] { project->compose(tinted, image, MontageProgress(), nullptr, kept); }));
        image = QImage();
        MontageDrawing fresh;
        fresh.previewCellSize = QSize(previewWidth, previewWidth);
        MontageSettings wider = settings;
        wider.columnCount = settings.columnCount + 1 + round % 5;
        previewNew.push_back(timed([&] { project->compose(wider, image, MontageProgress(), nullptr, fresh); }));
        image = QImage();
        kept.previewCellSize = QSize();
        fullKept.push_back(timed([&] { project->compose(tinted, image, MontageProgress(), nullptr, kept); }));
    }
    report("generation (reference)", generation, generation);
    report("preview, picks kept (tint)", previewKept, generation);
    report("preview, new picks (columns)", previewNew, generation);
    report("full mosaic, picks kept (tint)", fullKept, generation);
    return 0;
}
