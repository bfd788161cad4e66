// Peak memory of the tiles page's thumbnail tasks for large pictures, in a
// pool of five threads as on the page: with the shared decoding budget at a
// given size against no budget at all, for a growing number of pictures.
// Usage: benchthumbnailmemory [ROUNDS] [WIDTH HEIGHT]

#include "decodereservation.h"
#include "iqtilereadingthread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Peak resident memory of this process, in MiB.
qint64 peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

// Child: thumbnails of `paths` with the budget `capacity` (0: none).
int measure(const QStringList &paths, qint64 capacity)
{
    DecodeReservation::setCapacity(capacity > 0 ? capacity : (qint64(1) << 50));
    QThreadPool pool;
    pool.setMaxThreadCount(5);
    for (int i = 0; i < paths.size(); ++i)
        pool.start(new IQTileReadingThread(paths.at(i), i));
    pool.waitForDone();
    std::printf("%lld\n", peakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--child"))
        return measure(arguments.mid(3), arguments.value(2).toLongLong());

    const int rounds = qMax(3, arguments.value(1, QStringLiteral("3")).toInt());
    const int width = arguments.value(2, QStringLiteral("6000")).toInt();
    const int height = arguments.value(3, QStringLiteral("4000")).toInt();
    QTemporaryDir dir;
    QStringList all;
    for (int i = 0; i < 5; ++i) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(qRgb(40 * i, 120, 200 - 30 * i));
        const QString path = QDir(dir.path()).filePath(QStringLiteral("scan%1.png").arg(i));
        if (!picture.save(path, "png", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        all << path;
    }
    // A budget of two and a half pictures decoded.
    const qint64 picture = qint64(width) * height * 4;
    const qint64 budget = picture * 5 / 2;
    std::printf("%d x %d pictures (%lld MiB decoded each), budget %lld MiB, %d rounds\n", width, height,
                picture >> 20, budget >> 20, rounds);
    std::printf("pictures  no budget MiB (median/min)  budget MiB (median/min)  ratio of medians\n");
    for (int count = 1; count <= 5; ++count) {
        std::vector<qint64> free, bounded;
        for (int round = 0; round < rounds; ++round) {
            for (const qint64 capacity : {qint64(0), budget}) {
                QProcess child;
                child.start(QCoreApplication::applicationFilePath(),
                            QStringList{QStringLiteral("--child"), QString::number(capacity)} + all.mid(0, count));
                child.waitForFinished(-1);
                const qint64 peak = child.readAllStandardOutput().trimmed().toLongLong();
                (capacity == 0 ? free : bounded).push_back(peak);
            }
        }
        std::sort(free.begin(), free.end());
        std::sort(bounded.begin(), bounded.end());
        const qint64 freeMedian = free[free.size() / 2];
        const qint64 boundedMedian = bounded[bounded.size() / 2];
        std::printf("%8d  %13lld / %-6lld       %10lld / %-6lld       %.2f\n", count, freeMedian, free.front(),
                    boundedMedian, bounded.front(), double(boundedMedian) / double(qMax<qint64>(freeMedian, 1)));
    }
    return 0;
}
