// Measuring helper of the zoomable web page benchmark (run.sh drives it):
//   benchwebpage BACKGROUND COLUMNS TILE_SIZE OUT_DIR ROUNDS FILE...
// composes one mosaic, then in each of ROUNDS rounds times the JPEG save
// and the zoomable web page of that mosaic, one after the other. Prints one
// line a round: "round width height jpeg page jpegCpu pageCpu pageFiles"
// (seconds, processor seconds of all threads, files of the page).

#include "imagefilewriter.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "zoomablepagewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double timed(const std::function<bool()> &work, bool *ok, double *cpu)
{
    const double cpuStart = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    *ok = work() && *ok;
    const double wall = timer.nsecsElapsed() / 1e9;
    *cpu = cpuSeconds() - cpuStart;
    return wall;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 6)
        return 1;
    MontageSettings settings;
    settings.columnCount = args[1].toInt();
    settings.tileWidth = settings.tileHeight = args[2].toInt();
    const QDir out(args[3]);
    const int rounds = args[4].toInt();
    MontageProject *project = MontageProject::instance();
    QString error;
    if (!project->setBackgroundFile(args[0], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    project->setTilePaths(args.mid(5));
    QImage mosaic;
    project->compose(settings, mosaic);
    if (mosaic.isNull())
        return 1;

    const QString jpg = out.filePath(QStringLiteral("mosaic.jpg"));
    const QString page = out.filePath(QStringLiteral("page"));
    for (int round = 1; round <= rounds; ++round) {
        bool ok = true;
        double jpegCpu = 0;
        double pageCpu = 0;
        const double jpeg = timed([&] { return ImageFileWriter::write(mosaic, jpg, &error); }, &ok, &jpegCpu);
        QDir(page).removeRecursively();
        const double web = timed([&] {
            return ZoomablePageWriter::write(mosaic, page, project->lastPlacement(), &error);
        }, &ok, &pageCpu);
        if (!ok) {
            std::fprintf(stderr, "a save failed: %s\n", qPrintable(error));
            return 1;
        }
        int files = 0;
        for (QDirIterator it(page, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++files;
        std::printf("%d %d %d %.3f %.3f %.3f %.3f %d\n", round, mosaic.width(), mosaic.height(), jpeg,
                    web, jpegCpu, pageCpu, files);
        std::fflush(stdout);
    }
    QFile::remove(jpg);
    QDir(page).removeRecursively();
    return 0;
}
