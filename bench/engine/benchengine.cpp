// Measuring helper of the engine benchmark (run.sh drives it):
//   benchengine background PHOTO_DIR OUT.png
//       prints a 3840 x 2400 photograph of the folder (or OUT.png, one of
//       them scaled to 3840 x 2400 when none has that size)
//   benchengine floor CELL_W CELL_H FILE...
//       decodes every file once, at the smallest size its format allows that
//       still covers a cell, spread over all cores; prints the seconds
//   benchengine floor-plain CELL_W CELL_H FILE...
//       the same with Qt's reader alone (progressive JPEGs decoded whole)
//   benchengine compose BACKGROUND COLUMNS TILE_SIZE FILE...
//       composes one mosaic (no encoding); prints the seconds, the mosaic
//       size, the mosaic buffer's bytes and the process's peak memory
//   benchengine write BYTES
//       writes every byte of a new buffer of BYTES once; prints the seconds
//   benchengine size FILE
//       prints the width and height of a picture
//   benchengine resize FILE WIDTH HEIGHT OUT
//       writes the picture scaled to exactly WIDTH x HEIGHT to OUT

#include "decodebuffer.h"
#include "jpegscans.h"
#include "montageproject.h"
#include "montagesettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: benchengine background|floor|floor-plain|compose|write|size|resize ...\n");
    return 1;
}

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

int background(const QString &dirPath, const QString &outPath)
{
    const QDir dir(dirPath);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QString first;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        QImageReader reader(path);
        reader.setAutoTransform(true);
        if (!reader.canRead())
            continue;
        if (first.isEmpty())
            first = path;
        if (reader.size() == QSize(3840, 2400)) {
            std::printf("%s\n", qPrintable(path));
            return 0;
        }
    }
    if (first.isEmpty())
        return 1;
    QImageReader reader(first);
    reader.setAutoTransform(true);
    const QImage scaled = reader.read().scaled(3840, 2400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(outPath))
        return 1;
    std::printf("%s\n", qPrintable(outPath));
    return 0;
}

// Decodes one file at the smallest size that still covers the cell, the
// fastest way we know: a JPEG at 1/2, 1/4 or 1/8 of the largest part whose
// sides that divides (and, with `means`, a progressive one from its DC
// scans alone where those give the same picture), other formats whole, into
// memory reused by the thread, as the engine does.
class FloorDecode : public QRunnable
{
public:
    FloorDecode(const QString &path, const QSize &cell, bool means) : path(path), cell(cell), means(means) {}
    void run() override
    {
        QImageReader reader(path);
        const QSize size = reader.size();
        QByteArray dcScans;
        QBuffer scans(&dcScans);
        QImageReader dcReader(&scans, "jpeg");
        QImageReader *decoder = &reader;
        bool reduced = false;
        if (reader.format() == "jpeg" && size.isValid()) {
            int denominator = 8;
            while (denominator > 1
                   && (size.width() / denominator < cell.width() || size.height() / denominator < cell.height()))
                denominator /= 2;
            if (denominator == 8 && means && isProgressiveJpeg(path)) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    dcScans = progressiveDcScans(file.readAll());
                if (!dcScans.isEmpty())
                    decoder = &dcReader;
            }
            if (denominator > 1) {
                const QRect part(0, 0, size.width() / denominator * denominator,
                                 size.height() / denominator * denominator);
                decoder->setClipRect(part);
                decoder->setScaledSize(part.size() / denominator);
                reduced = true;
            }
        }
        static thread_local DecodeBuffer buffer;
        QImage image = reduced ? QImage() : buffer.imageFor(decoder->size(), decoder->imageFormat());
        const bool decoded = image.isNull() ? !(image = decoder->read()).isNull() : decoder->read(&image);
        if (!decoded)
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(path));
    }

private:
    QString path;
    QSize cell;
    bool means;
};

int floorTime(const QSize &cell, QStringList files, bool means)
{
    // The largest files first, so that the cores finish together.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).size() > QFileInfo(b).size();
    });
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    QElapsedTimer timer;
    timer.start();
    for (const QString &file : qAsConst(files))
        pool.start(new FloorDecode(file, cell, means));
    pool.waitForDone();
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e9);
    return 0;
}

int composeTime(const QString &backgroundPath, int columns, int tileSize, const QStringList &files)
{
    QImageReader reader(backgroundPath);
    reader.setAutoTransform(true);
    MontageProject *project = MontageProject::instance();
    project->setBackground(reader.read().convertToFormat(QImage::Format_ARGB32));
    project->setTilePaths(files);
    MontageSettings settings;
    settings.columnCount = columns;
    settings.tileWidth = settings.tileHeight = tileSize;
    QImage mosaic;
    QElapsedTimer timer;
    timer.start();
    project->compose(settings, mosaic);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (mosaic.isNull()) {
        std::fprintf(stderr, "no mosaic\n");
        return 1;
    }
    std::printf("%.3f %d %d %lld %lld\n", seconds, mosaic.width(), mosaic.height(),
                static_cast<long long>(mosaic.sizeInBytes()), static_cast<long long>(peakResidentBytes()));
    return 0;
}

int writeTime(qint64 bytes)
{
    // The fastest of writing from one thread or from every core.
    double best = 1e9;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned count : {1u, threads}) {
        char *buffer = static_cast<char *>(std::malloc(size_t(bytes)));
        if (!buffer)
            return 1;
        QElapsedTimer timer;
        timer.start();
        std::vector<std::thread> workers;
        const qint64 part = bytes / count;
        for (unsigned i = 0; i < count; ++i) {
            const qint64 begin = part * i;
            const qint64 end = i + 1 == count ? bytes : begin + part;
            workers.emplace_back([=] { std::memset(buffer + begin, 0xff, size_t(end - begin)); });
        }
        for (std::thread &worker : workers)
            worker.join();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        // Keep the writes from being optimised away.
        if (buffer[bytes / 2] != char(0xff))
            return 1;
        std::free(buffer);
    }
    std::printf("%.3f\n", best);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("background") && args.size() == 2)
        return background(args[0], args[1]);
    if ((command == QLatin1String("floor") || command == QLatin1String("floor-plain")) && args.size() >= 3)
        return floorTime(QSize(args[0].toInt(), args[1].toInt()), args.mid(2), command == QLatin1String("floor"));
    if (command == QLatin1String("compose") && args.size() >= 4)
        return composeTime(args[0], args[1].toInt(), args[2].toInt(), args.mid(3));
    if (command == QLatin1String("write") && args.size() == 1)
        return writeTime(args[0].toLongLong());
    if (command == QLatin1String("size") && args.size() == 1) {
        QImageReader reader(args[0]);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull())
            return 1;
        std::printf("%d %d\n", image.width(), image.height());
        return 0;
    }
    if (command == QLatin1String("resize") && args.size() == 4) {
        QImageReader reader(args[0]);
        reader.setAutoTransform(true);
        const QImage image = reader.read().scaled(args[1].toInt(), args[2].toInt(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
        return image.save(args[3]) ? 0 : 1;
    }
    return usage();
}
