// Adds a folder of photos to the real tiles page, as a user does, and
// measures the processor time the whole process takes until every
// thumbnail is shown (and its cell is in the tile cache), against a cold
// tesselon-cli mosaic of the same photos at the default options; and the
// largest gap between the ticks of a 5 ms timer in the GUI thread meanwhile.
//
// Usage: benchaddphotos make SOURCE_FOLDER DEST_FOLDER [COUNT]
//          makes COUNT (1,000) JPEG variants of the photos of SOURCE_FOLDER:
//          other crops and sizes, 1,200 to 2,400 pixels on the longer side,
//          one in four progressive
//        benchaddphotos run PHOTO_FOLDER TESSELON_CLI BACKGROUND [ROUNDS]
//        benchaddphotos verify PHOTO_FOLDER
//          checks that every cell and thumbnail the page's tasks make is the
//          one made on its own

#include "iqtilereadingthread.h"
#include "iqtilesframe.h"
#include "montageproject.h"
#include "tileentry.h"
#include "tilelibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImageReader>
#include <QImageWriter>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QPixmap>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace {

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Times every event the GUI thread handles, to say what the longest gaps
// were spent on.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!timing || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadSeconds();
        ++depth;
        const int type = int(event->type());
        const QByteArray name = receiver->metaObject()->className();
        const bool result = QApplication::notify(receiver, event);
        --depth;
        const qint64 ms = clock.elapsed();
        if (depth == 0 && ms >= 20)
            std::fprintf(stderr, "  %lld ms (%.0f ms of processor time): event %d to %s\n", ms,
                         (threadSeconds() - cpuBefore) * 1000, type, name.constData());
        return result;
    }

    bool timing = false;

private:
    int depth = 0;
};

double processSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double childSeconds()
{
    rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QStringList picturesIn(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                              QStringLiteral("*.png")},
                                             QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

int makePhotos(const QString &source, const QString &dest, int count)
{
    const QStringList originals = picturesIn(source);
    if (originals.isEmpty() || !QDir().mkpath(dest)) {
        std::fprintf(stderr, "no pictures in %s\n", qPrintable(source));
        return 1;
    }
    QRandomGenerator random(21);
    int made = 0;
    for (int o = 0; o < originals.size() && made < count; ++o) {
        QImageReader reader(originals.at(o));
        reader.setAutoTransform(true);
        const QImage original = reader.read();
        if (original.isNull())
            continue;
        const int variants = (count - made + originals.size() - o - 1) / (originals.size() - o);
        for (int v = 0; v < variants; ++v) {
            // A part of 50 to 100 % of each side, then 1,200 to 2,400 pixels long.
            const int width = original.width() * (50 + random.bounded(51)) / 100;
            const int height = original.height() * (50 + random.bounded(51)) / 100;
            const QRect part(random.bounded(original.width() - width + 1),
                             random.bounded(original.height() - height + 1), width, height);
            const int longSide = 1200 + random.bounded(1201);
            const QImage variant = original.copy(part).scaled(longSide, longSide, Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation);
            QImageWriter writer(QDir(dest).filePath(QStringLiteral("v%1.jpg").arg(made, 4, 10, QLatin1Char('0'))),
                                "jpeg");
            writer.setQuality(85 + random.bounded(8));
            writer.setProgressiveScanWrite(made % 4 == 3);
            if (!writer.write(variant.convertToFormat(QImage::Format_RGB32))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(writer.fileName()));
                return 1;
            }
            ++made;
        }
        std::fprintf(stderr, "\r%d", made);
    }
    std::fprintf(stderr, "\n%d photos in %s\n", made, qPrintable(dest));
    return 0;
}

struct Round
{
    double cliSeconds = 0;
    double pageSeconds = 0;
    double wallSeconds = 0;
    double largestGapMs = 0;
    int gapsOver50 = 0;
};

// A cold tesselon-cli mosaic at the default options: its own empty cache.
double runCli(const QString &cli, const QString &background, const QString &folder)
{
    QTemporaryDir cache;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double before = childSeconds();
    process.start(cli, {QStringLiteral("-o"), cache.filePath(QStringLiteral("mosaic.png")), QStringLiteral("-t"),
                        folder, background});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "tesselon-cli failed\n");
        return -1;
    }
    return childSeconds() - before;
}

// Adds the photos to a new tiles page with a cold cache, as the program
// sets it up, and waits for every thumbnail.
bool runPage(const QStringList &photos, Round &round)
{
    QTemporaryDir cache;
    TileLibrary library(cache.path(), qint64(TileLibrary::DefaultMemoryMB) << 20,
                        qint64(TileLibrary::DefaultDiskMB) << 20);
    MontageProject::instance()->setTileLibrary(&library);
    bool done = false;
    {
        // In a window of its own, as the main window holds it.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *pagePointer = new IQTilesFrame;
        layout->addWidget(pagePointer);
        IQTilesFrame &page = *pagePointer;
        window.resize(1200, 800);
        window.show();
        QListWidget *list = page.findChild<QListWidget *>(QStringLiteral("tileListView"));
        if (!list)
            return false;
        QElapsedTimer wait;
        wait.start();
        while (!page.isVisible() && wait.elapsed() < 2000)
            QApplication::processEvents();
        QApplication::processEvents();

        // The ticks of a timer show how long the GUI thread is busy at a stretch.
        QElapsedTimer clock;
        qint64 lastTick = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(5);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double gap = double(now - lastTick) / 1e6;
            round.largestGapMs = std::max(round.largestGapMs, gap);
            if (gap > 50)
                ++round.gapsOver50;
            lastTick = now;
        });
        // Every row with its thumbnail, looked at now and then.
        QTimer check;
        check.setInterval(20);
        QObject::connect(&check, &QTimer::timeout, [&] {
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->data(Qt::DecorationRole).isValid())
                    return;
            }
            done = list->count() == photos.size();
        });

        const double before = processSeconds();
        clock.start();
        ticks.start();
        page.addTiles(photos);
        lastTick = clock.nsecsElapsed();
        check.start();
        while (!done && clock.elapsed() < 600000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        round.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
        ticks.stop();
        round.pageSeconds = processSeconds() - before;
    }
    MontageProject::instance()->setTileLibrary(nullptr);
    const TileLibrary::Statistics statistics = library.statistics();
    std::fprintf(stderr, "  cache: %d decodes, %d memory hits; preview pictures %.1f MB\n", statistics.decodes,
                 statistics.memoryHits, double(library.previewBytes()) / 1e6);
    return done;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Makes every photo's thumbnail task run as on the page, then checks each
// cell the tasks left in the cache against the cell a generation decodes,
// and each thumbnail against the one made on its own.
int verify(const QStringList &photos)
{
    TileLibrary library(QString(), qint64(1024) << 20, 0);
    MontageProject::instance()->setTileLibrary(&library);
    QThreadPool pool;
    int delivered = 0, once = 0, differentThumbnails = 0;
    for (int i = 0; i < photos.size(); ++i) {
        auto *task = new IQTileReadingThread(photos.at(i), i);
        task->setAutoDelete(false);
        QObject::connect(task, &IQTileReadingThread::readFinished, [&, task](const QIcon &icon, int index) {
            ++delivered;
            once += task->decodedOnce() ? 1 : 0;
            const QImage alone = QIcon(QPixmap::fromImage(IQTileReadingThread::thumbnail(photos.at(index))))
                                     .pixmap(IQTileReadingThread::CanvasSize)
                                     .toImage();
            if (icon.pixmap(IQTileReadingThread::CanvasSize).toImage() != alone) {
                ++differentThumbnails;
                std::printf("thumbnail differs: %s\n", qPrintable(photos.at(index)));
            }
        });
        pool.start(task);
    }
    pool.waitForDone();
    while (delivered < photos.size())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    MontageProject::instance()->setTileLibrary(nullptr);
    int differentCells = 0;
    for (const QString &path : photos) {
        TileEntry cached(path);
        library.load(cached, library.preferredCellSize(), TileEntry::ReducedSize);
        TileEntry decoded(path);
        decoded.load(library.preferredCellSize(), TileEntry::ReducedSize);
        if (cached.image != decoded.image) {
            ++differentCells;
            std::printf("cell differs: %s\n", qPrintable(path));
        }
    }
    std::printf("%d photos, %d decoded once; %d cells and %d thumbnails differ from those made on their own\n",
                int(photos.size()), once, differentCells, differentThumbnails);

    // Whether each photo has a preview picture for the file as it is now:
    // the look-up every preview cell makes first.
    {
        std::vector<double> passes;
        int found = 0;
        for (int pass = 0; pass < 5; ++pass) {
            QElapsedTimer clock;
            clock.start();
            found = 0;
            for (const QString &path : photos)
                found += library.hasPreviewPicture(path) ? 1 : 0;
            passes.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("preview pictures of %d photos looked up (%d found): median %.1f ms, min %.1f ms a pass\n",
                    int(photos.size()), found, median(passes), *std::min_element(passes.begin(), passes.end()));
    }
    // Preview cells of every photo, as a live preview asks them, from the
    // preview pictures kept in memory: the median and least time of 5 passes
    // over all photos, per cell size, in one thread.
    for (const QSize &size : {QSize(8, 8), QSize(20, 20), QSize(30, 20), QSize(60, 60)}) {
        std::vector<double> passes;
        int cuts = library.statistics().previewCuts;
        for (int pass = 0; pass < 5; ++pass) {
            QElapsedTimer clock;
            clock.start();
            for (const QString &path : photos) {
                TileEntry entry(path);
                library.loadPreview(entry, size);
            }
            passes.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        cuts = library.statistics().previewCuts - cuts;
        std::printf("preview cells %dx%d of %d photos: median %.1f ms, min %.1f ms a pass (%d cut from preview pictures)\n",
                    size.width(), size.height(), int(photos.size()), median(passes),
                    *std::min_element(passes.begin(), passes.end()), cuts / 5);
    }
    return differentCells + differentThumbnails > 0 ? 1 : 0;
}


} // namespace

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    app.timing = qEnvironmentVariableIsSet("BENCH_EVENTS");
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("make"))
        return makePhotos(arguments.at(2), arguments.at(3), arguments.size() > 4 ? arguments.at(4).toInt() : 1000);
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("verify"))
        return verify(picturesIn(arguments.at(2)));
    if (arguments.size() < 5 || arguments.at(1) != QLatin1String("run")) {
        std::fprintf(stderr, "usage: benchaddphotos make SOURCE DEST [COUNT]\n"
                             "       benchaddphotos run PHOTO_FOLDER TESSELON_CLI BACKGROUND [ROUNDS]\n"
                             "       benchaddphotos verify PHOTO_FOLDER\n");
        return 2;
    }
    const QStringList photos = picturesIn(arguments.at(2));
    const int rounds = arguments.size() > 5 ? qMax(1, arguments.at(5).toInt()) : 3;
    std::vector<double> ratios, gaps;
    for (int r = 0; r < rounds; ++r) {
        Round round;
        round.cliSeconds = runCli(arguments.at(3), arguments.at(4), arguments.at(2));
        if (round.cliSeconds <= 0 || !runPage(photos, round)) {
            std::fprintf(stderr, "round %d failed\n", r + 1);
            return 1;
        }
        ratios.push_back(round.pageSeconds / round.cliSeconds);
        gaps.push_back(round.largestGapMs);
        std::printf("round %d: %d photos; page %.2f s CPU (%.2f s wall), cold tesselon-cli %.2f s CPU: "
                    "page / cli %.2f; largest GUI gap %.0f ms, %d gaps over 50 ms\n",
                    r + 1, int(photos.size()), round.pageSeconds, round.wallSeconds, round.cliSeconds,
                    ratios.back(), round.largestGapMs, round.gapsOver50);
        std::fflush(stdout);
    }
    std::printf("page CPU / cold tesselon-cli CPU: median %.2f, min %.2f (target <= 1.2)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()));
    std::printf("largest GUI gap: median %.0f ms, min %.0f ms (target <= 50)\n", median(gaps),
                *std::min_element(gaps.begin(), gaps.end()));
    return 0;
}
