// Times generations with the detail and the face crop against the centre
// crop, in one process as the program runs them, default options otherwise,
// the first photograph as the background and all as tiles:
//  - cold: a new tile cache in an empty folder, so every tile is decoded
//    (and, for detail and faces, analysed);
//  - warm: a new tile cache on the folder the cold run filled, as a new run
//    of the program finds it: every cell (and analysis) comes from disk;
//    the median of 5 such generations.
// Each round times the three crops one after the other, starting with a
// different one each round; every ratio compares runs of the same round.
// With COUNT, the tiles are COUNT variants of the photographs (scaled,
// mirrored, tinted JPEGs) made first in a temporary folder.
//
// Usage: benchcrop PHOTO_DIR [COUNT] [ROUNDS]

#include "montageproject.h"
#include "montagesettings.h"
#include "tilecrop.h"
#include "tilelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Warm generations timed per crop and round, their median taken.
constexpr int WarmRuns = 5;

void report(const char *what, std::vector<double> ratios, const char *target)
{
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-36s median %.3f  min %.3f  (target %s)\n", what, ratios[ratios.size() / 2], ratios.front(),
                target);
}

// COUNT variants of `photos` in `folder`: each photograph in turn, its longer
// side 1200 to 2400 pixels, every other one mirrored, slightly tinted.
QStringList makeVariants(const QStringList &photos, int count, const QString &folder)
{
    QStringList variants;
    std::vector<QImage> sources;
    for (const QString &photo : photos) {
        QImageReader reader(photo);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (!image.isNull())
            sources.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    for (int i = 0; i < count && !sources.empty(); ++i) {
        const QImage &source = sources[size_t(i) % sources.size()];
        const int side = 1200 + (i * 397) % 1201;
        QImage variant = source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (i % 2)
            variant = variant.mirrored(true, false);
        const int tint = (i * 13) % 31 - 15;
        for (int y = 0; y < variant.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(variant.scanLine(y));
            for (int x = 0; x < variant.width(); ++x)
                line[x] = qRgb(qBound(0, qRed(line[x]) + tint, 255), qGreen(line[x]),
                               qBound(0, qBlue(line[x]) - tint, 255));
        }
        const QString path = folder + QStringLiteral("/variant%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (variant.save(path, "JPEG", 88))
            variants << path;
    }
    return variants;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: benchcrop PHOTO_DIR [COUNT] [ROUNDS]\n");
        return 2;
    }
    const QDir photos(arguments.at(1));
    const int count = arguments.size() > 2 ? arguments.at(2).toInt() : 0;
    const int rounds = arguments.size() > 3 ? qMax(arguments.at(3).toInt(), 1) : 3;
    QStringList tiles;
    for (const QString &name : photos.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                 QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        tiles << photos.filePath(name);
    if (tiles.isEmpty()) {
        std::fprintf(stderr, "benchcrop: no photograph in %s\n", qPrintable(photos.path()));
        return 2;
    }
    QTemporaryDir work;
    if (count > 0) {
        const QString background = tiles.first();
        tiles = makeVariants(tiles, count, work.path());
        tiles.prepend(background);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%d tiles, %d rounds, %d threads\n", int(tiles.size()), rounds, QThread::idealThreadCount());

    MontageProject *project = MontageProject::instance();
    project->setTilePaths(tiles);
    const int crops[3] = {CentreCrop, DetailCrop, FacesCrop};
    const char *names[3] = {"centre", "detail", "faces"};
    const auto generate = [&](const QString &folder, int crop) {
        TileLibrary library(folder, qint64(TileLibrary::DefaultMemoryMB) << 20,
                            qint64(TileLibrary::DefaultDiskMB) << 20);
        project->setTileLibrary(&library);
        MontageSettings settings;
        settings.crop = crop;
        QImage mosaic;
        QElapsedTimer timer;
        timer.start();
        if (!project->setBackgroundFile(tiles.first()) || !project->compose(settings, mosaic)) {
            std::fprintf(stderr, "benchcrop: a generation failed\n");
            std::exit(1);
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        project->setTileLibrary(nullptr);
        return seconds;
    };
    // Once first, so that every measured run finds the files in memory.
    generate(QString(), CentreCrop);

    std::vector<double> cold[3], warm[3];
    for (int round = 0; round < rounds; ++round) {
        double coldTime[3], warmTime[3];
        for (int k = 0; k < 3; ++k) {
            const int c = (k + round) % 3;
            const QString folder = work.filePath(QStringLiteral("cache-%1-%2").arg(round).arg(c));
            coldTime[c] = generate(folder, crops[c]);
            // A warm generation is short: the median of a few.
            std::vector<double> warmTimes;
            for (int w = 0; w < WarmRuns; ++w)
                warmTimes.push_back(generate(folder, crops[c]));
            std::sort(warmTimes.begin(), warmTimes.end());
            warmTime[c] = warmTimes[warmTimes.size() / 2];
        }
        std::printf("round %d:", round + 1);
        for (int c = 0; c < 3; ++c)
            std::printf("  %s cold %.2f s warm %.3f s", names[c], coldTime[c], warmTime[c]);
        std::printf("\n");
        for (int c = 0; c < 3; ++c) {
            cold[c].push_back(coldTime[c] / coldTime[0]);
            warm[c].push_back(warmTime[c] / warmTime[0]);
        }
    }
    report("cold detail / cold centre", cold[1], "<= 1.3");
    report("cold faces / cold centre", cold[2], "<= 2.0");
    report("warm detail / warm centre", warm[1], "<= 1.05");
    report("warm faces / warm centre", warm[2], "<= 1.05");
    return 0;
}
