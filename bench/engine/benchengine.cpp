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
//   benchengine geometry BACKGROUND
//       prints the width and height of the mosaic of BACKGROUND at the
//       default options
//   benchengine size FILE
//       prints the width and height of a picture
//   benchengine resize FILE WIDTH HEIGHT OUT
//       writes the picture scaled to exactly WIDTH x HEIGHT to OUT
//   benchengine make-set PHOTO_DIR COUNT OUT_DIR
//       writes COUNT different 1600 x 1200 JPEGs cut from the photographs
//       (crop, offset and flips vary per copy) to OUT_DIR, on all cores, by
//       way of OUT_DIR.part; prints the seconds
//   benchengine repeat BACKGROUND TILE_DIR|FILE...
//       composes three times in this process with the same tiles and cell
//       size and the program's tile cache: default options, then other
//       columns, mode, colour and frame; then, once every tile's cell is
//       cached as the tiles page's thumbnails leave them, other options
//       again; prints the seconds of each

#include "decodebuffer.h"
#include "jpegscans.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "tilelibrary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QRunnable>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: benchengine background|floor|floor-plain|compose|write|geometry|size|resize|make-set|repeat ...\n");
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

// The picture files of a folder, sorted by name, as tesselon-cli -t takes
// them; any other argument stays as it is.
QStringList tileFiles(const QStringList &args)
{
    QStringList files;
    for (const QString &arg : args) {
        if (!QFileInfo(arg).isDir()) {
            files << arg;
            continue;
        }
        const QDir dir(arg);
        const QStringList names = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                 QStringLiteral("*.png"), QStringLiteral("*.bmp")},
                                                QDir::Files, QDir::Name);
        for (const QString &name : names)
            files << dir.filePath(name);
    }
    return files;
}

// Writes the copies of one photograph: copy number i of the set is cut
// from photograph i modulo the number of photographs, so the photograph is
// decoded once for all its copies. Each copy takes a 4:3 part of 50 to 100
// percent of the largest one the photograph holds (never enlarged from
// photographs of 3200 x 2400 and more), at an offset and with
// flips drawn from its number, so no two files are alike.
class SetCopies : public QRunnable
{
public:
    SetCopies(const QString &source, const QVector<int> &numbers, const QString &outDir, std::atomic_int *failures)
        : source(source), numbers(numbers), outDir(outDir), failures(failures)
    {
    }
    void run() override
    {
        QImageReader reader(source);
        reader.setAutoTransform(true);
        const QImage photo = reader.read().convertToFormat(QImage::Format_RGB32);
        if (photo.isNull()) {
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(source));
            *failures += numbers.size();
            return;
        }
        const QSize target(1600, 1200);
        const QSize largest = target.scaled(photo.size(), Qt::KeepAspectRatio);
        for (int number : numbers) {
            QRandomGenerator random(quint32(number) * 2654435761u + 1);
            // The first copy keeps the whole part, the others a share of it.
            const double share = number == numbers.first() ? 1.0 : 0.5 + 0.5 * random.generateDouble();
            const QSize part = largest * share;
            const int x = random.bounded(photo.width() - part.width() + 1);
            const int y = random.bounded(photo.height() - part.height() + 1);
            const quint32 flips = random.bounded(4);
            const QImage copy = photo.copy(QRect(QPoint(x, y), part))
                                    .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .mirrored(flips & 1, flips & 2);
            const QString name = QStringLiteral("%1/tile%2.jpg").arg(outDir).arg(number + 1, 5, 10, QLatin1Char('0'));
            if (!copy.save(name, "JPEG", 90)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                ++*failures;
            }
        }
    }

private:
    QString source;
    QVector<int> numbers;
    QString outDir;
    std::atomic_int *failures;
};

int makeSet(const QString &photoDir, int count, const QString &outDir)
{
    const QStringList photos = tileFiles({photoDir});
    if (photos.isEmpty() || count < 1) {
        std::fprintf(stderr, "no photographs in %s\n", qPrintable(photoDir));
        return 1;
    }
    const QString partDir = outDir + QStringLiteral(".part");
    QDir(partDir).removeRecursively();
    if (!QDir().mkpath(partDir)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(partDir));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    std::atomic_int failures(0);
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (int source = 0; source < photos.size() && source < count; ++source) {
        QVector<int> numbers;
        for (int number = source; number < count; number += photos.size())
            numbers << number;
        pool.start(new SetCopies(photos[source], numbers, partDir, &failures));
    }
    pool.waitForDone();
    if (failures > 0)
        return 1;
    QDir(outDir).removeRecursively();
    if (!QDir().rename(partDir, outDir)) {
        std::fprintf(stderr, "cannot rename %s to %s\n", qPrintable(partDir), qPrintable(outDir));
        return 1;
    }
    std::printf("%.3f\n", timer.nsecsElapsed() / 1e9);
    return 0;
}

// An oval frame mask: opaque inside, transparent outside.
QImage ovalFrame()
{
    QImage frame(800, 600, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(frame.rect().adjusted(20, 20, -20, -20));
    return frame;
}

// A first generation and then a second one in the same process, as after
// pressing Generate with other options: the same tiles and cell size, other
// columns, mode, colour matching and frame. Random choice loads only the
// tiles it picks, so the second may still decode tiles the first left out;
// the third runs after every tile's cell has been cached, as the tiles
// page's thumbnail tasks leave them while the user browses.
int repeatTime(const QString &backgroundPath, const QStringList &files)
{
    QImageReader reader(backgroundPath);
    reader.setAutoTransform(true);
    TileLibrary library(TileLibrary::defaultFolder(), qint64(TileLibrary::DefaultMemoryMB) << 20,
                        qint64(TileLibrary::DefaultDiskMB) << 20);
    MontageProject *project = MontageProject::instance();
    project->setTileLibrary(&library);
    project->setBackground(reader.read().convertToFormat(QImage::Format_ARGB32));
    project->setTilePaths(files);
    MontageSettings settings[3];
    settings[1].columnCount = 120;
    settings[1].mode = Interlace;
    settings[1].matchColor = false;
    settings[1].useFrame = 1;
    settings[1].frameImage = ovalFrame();
    settings[2].columnCount = 140;
    double seconds[3];
    for (int i = 0; i < 3; ++i) {
        if (i == 2) {
            for (const QString &file : files) {
                TileEntry entry(file);
                library.load(entry, QSize(settings[2].tileWidth, settings[2].tileHeight),
                             TileEntry::ReducedSize);
            }
        }
        QImage mosaic;
        QElapsedTimer timer;
        timer.start();
        project->compose(settings[i], mosaic);
        seconds[i] = timer.nsecsElapsed() / 1e9;
        if (mosaic.isNull()) {
            std::fprintf(stderr, "no mosaic\n");
            return 1;
        }
    }
    project->setTileLibrary(nullptr);
    std::printf("%.3f %.3f %.3f\n", seconds[0], seconds[1], seconds[2]);
    return 0;
}

// Drops libpng's notes about harmless oddities of the photographs.
QtMessageHandler defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("libpng warning:")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    defaultHandler = qInstallMessageHandler(messageHandler);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benchengine"));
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
    if (command == QLatin1String("geometry") && args.size() == 1) {
        MontageProject *project = MontageProject::instance();
        if (!project->setBackgroundFile(args[0]))
            return 1;
        const MontageGeometry geometry = project->geometry(MontageSettings());
        std::printf("%lld %lld\n", static_cast<long long>(geometry.width), static_cast<long long>(geometry.height));
        return 0;
    }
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
    if (command == QLatin1String("make-set") && args.size() == 3)
        return makeSet(args[0], args[1].toInt(), args[2]);
    if (command == QLatin1String("repeat") && args.size() >= 2)
        return repeatTime(args[0], tileFiles(args.mid(1)));
    return usage();
}
