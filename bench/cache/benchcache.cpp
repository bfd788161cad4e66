// Times the tile cache on a folder of photographs, the first one as the
// background and all as tiles, default options:
//  1. tesselon-cli end to end: cold with the cache (an empty cache folder)
//     against --no-cache, and warm (a new process reading the cells from
//     disk) against cold;
//  2. in one process: a repeated generation (cells from memory) against the
//     first, for random choice and choice by colour; the difference between
//     the two repeated generations is what choosing by colour costs beside
//     the tiles, its analysis of the tiles included.
// tesselon-cli is timed by the wall clock and by the processor time it
// took (which a busy machine disturbs less).
// Every figure is measured ROUNDS times (default 3) in this run; the median
// and the minimum of the ratios are printed.
//
// Usage: benchcache PHOTO_DIR TESSELON_CLI [ROUNDS]

#include "montageproject.h"
#include "montagesettings.h"
#include "tilelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

double seconds(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    if (!work()) {
        std::fprintf(stderr, "benchcache: a run failed\n");
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

// Processor time (user and system) the finished child processes took.
double childProcessorSeconds()
{
    struct rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void report(const char *what, std::vector<double> ratios, const char *target)
{
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-44s median %.3f  min %.3f  (target %s)\n", what, ratios[ratios.size() / 2],
                ratios.front(), target);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The decoders' warnings about the photographs are of no interest here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: benchcache PHOTO_DIR TESSELON_CLI [ROUNDS]\n");
        return 2;
    }
    const QDir photos(arguments.at(1));
    const QString cli = arguments.at(2);
    const int rounds = arguments.size() > 3 ? qMax(arguments.at(3).toInt(), 1) : 3;
    QStringList tiles;
    for (const QString &name : photos.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                 QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        tiles << photos.filePath(name);
    if (tiles.isEmpty()) {
        std::fprintf(stderr, "benchcache: no photograph in %s\n", qPrintable(photos.path()));
        return 2;
    }
    QTemporaryDir work;
    std::printf("%d tiles, background %s, %d rounds\n", int(tiles.size()),
                qPrintable(QFileInfo(tiles.first()).fileName()), rounds);

    // tesselon-cli, with a cache home of its own per round.
    const auto runCli = [&](const QString &cacheHome, bool cache) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        process.setProcessEnvironment(environment);
        QStringList options = {QStringLiteral("-q"), QStringLiteral("-o"), work.filePath(QStringLiteral("out.jpg")),
                               tiles.first(), QStringLiteral("-t"), photos.path()};
        if (!cache)
            options << QStringLiteral("--no-cache");
        process.start(cli, options);
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    };
    // Once first, so that every measured run finds the files in memory.
    seconds([&] { return runCli(work.filePath(QStringLiteral("warmup")), false); });
    std::vector<double> coldRatios, warmRatios, coldCpuRatios, warmCpuRatios;
    for (int round = 0; round < rounds; ++round) {
        const QString home = work.filePath(QStringLiteral("home%1").arg(round));
        // Every other round the other way round, so that neither gains
        // from running second.
        // Processor time too: on a busy machine the wall time mostly tells
        // how long the other programs kept the cores.
        double without = 0, cold = 0, withoutCpu = 0, coldCpu = 0;
        const auto measure = [&](bool cache, double &wall, double &cpu) {
            const double before = childProcessorSeconds();
            wall = seconds([&] { return runCli(home, cache); });
            cpu = childProcessorSeconds() - before;
        };
        if (round % 2 == 0)
            measure(false, without, withoutCpu);
        measure(true, cold, coldCpu);
        if (round % 2 == 1)
            measure(false, without, withoutCpu);
        double warm = 0, warmCpu = 0;
        measure(true, warm, warmCpu);
        std::printf("round %d: --no-cache %.2f s (cpu %.2f s), cold %.2f s (cpu %.2f s), warm %.2f s (cpu %.2f s)\n",
                    round + 1, without, withoutCpu, cold, coldCpu, warm, warmCpu);
        coldRatios.push_back(cold / without);
        warmRatios.push_back(warm / cold);
        coldCpuRatios.push_back(coldCpu / withoutCpu);
        warmCpuRatios.push_back(warmCpu / coldCpu);
    }

    // In this process: the engine with a cache, as the program runs it.
    MontageProject *project = MontageProject::instance();
    project->setTilePaths(tiles);
    std::vector<double> randomRatios, colourRatios, colourShare;
    for (int round = 0; round < rounds; ++round) {
        double first[2], again[2];
        for (int kind = 0; kind < 2; ++kind) {
            TileLibrary library(work.filePath(QStringLiteral("process%1-%2").arg(round).arg(kind)),
                                qint64(TileLibrary::DefaultMemoryMB) << 20, qint64(TileLibrary::DefaultDiskMB) << 20);
            project->setTileLibrary(&library);
            MontageSettings settings;
            settings.tileChoice = kind == 0 ? RandomChoice : ColorChoice;
            QImage mosaic;
            // The background read from its file in the first generation,
            // as tesselon-cli reads it.
            if (!project->setBackgroundFile(tiles.first())) {
                std::fprintf(stderr, "benchcache: cannot read the background\n");
                return 1;
            }
            first[kind] = seconds([&] { return project->compose(settings, mosaic); });
            again[kind] = seconds([&] { return project->compose(settings, mosaic); });
            project->setTileLibrary(nullptr);
        }
        std::printf("round %d: random first %.2f s, again %.3f s; colour first %.2f s, again %.3f s\n",
                    round + 1, first[0], again[0], first[1], again[1]);
        randomRatios.push_back(again[0] / first[0]);
        colourRatios.push_back(again[1] / first[1]);
        colourShare.push_back((again[1] - again[0]) / first[1]);
    }

    report("cold with cache / --no-cache", coldRatios, "<= 1.05");
    report("warm (new process, disk) / cold", warmRatios, "<= 0.2");
    report("cold / --no-cache, processor time", coldCpuRatios, "<= 1.05");
    report("warm / cold, processor time", warmCpuRatios, "<= 0.2");
    report("in process, repeated / first (random)", randomRatios, "<= 0.1");
    report("in process, repeated / first (colour)", colourRatios, "<= 0.1");
    report("choosing by colour beside the tiles / first", colourShare, "small");
    return 0;
}
