// Times loading every PNG tile of a folder for a cell size, the way a
// generation loads them (TileEntry::load with ReducedSize and one reused
// DecodeBuffer per thread), read row by row against decoded whole by
// QImageReader, on one thread and on two; checks that both give the same
// cells; and measures the extra memory a decode takes at its peak.
//
//   benchpngdecode time FOLDER [ROUNDS]
//   benchpngdecode peak FOLDER rows|whole
// Without a FOLDER argument ("-") eight 3000 x 2000 PNG pictures are made.

#include "decodebuffer.h"
#include "tileentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QStringList pngFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
            files << dir.filePath(name);
    }
    return files;
}

// Smooth colour fields with a little noise, like photographs compress.
QStringList makePictures(const QString &folder)
{
    QStringList files;
    QRandomGenerator random(7);
    for (int n = 0; n < 8; ++n) {
        QImage image(3000, 2000, n % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = int(random.bounded(8));
                line[x] = qRgb((x / 12 + n * 30 + noise) & 0xff, (y / 8 + noise) & 0xff, ((x + y) / 20 + noise) & 0xff);
            }
        }
        const QString path = QDir(folder).filePath(QStringLiteral("picture%1.png").arg(n));
        image.save(path);
        files << path;
    }
    return files;
}

// Loads every file once on `threads` threads; the cells in `cells`.
double loadAll(const QStringList &files, const QSize &cell, bool rows, int threads, std::vector<QImage> *cells)
{
    std::atomic<int> next{0};
    std::vector<QImage> loaded(size_t(files.size()));
    QElapsedTimer timer;
    timer.start();
    auto work = [&]() {
        DecodeBuffer buffer;
        for (int i = next++; i < files.size(); i = next++) {
            TileEntry entry(files[i]);
            entry.readPngRows = rows;
            entry.load(cell, TileEntry::ReducedSize, &buffer);
            loaded[size_t(i)] = entry.image;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (cells)
        *cells = loaded;
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: benchpngdecode time FOLDER|- [ROUNDS] | peak FOLDER|- rows|whole\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QStringList files = args[2] == QLatin1String("-") ? makePictures(temporary.path()) : pngFiles(args[2]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no PNG files in %s\n", qPrintable(args[2]));
        return 1;
    }

    if (args[1] == QLatin1String("peak")) {
        const bool rows = args.value(3) == QLatin1String("rows");
        // A small picture first, for the libraries' own first-use memory.
        const QString small = temporary.filePath(QStringLiteral("small.png"));
        QImage(64, 64, QImage::Format_RGB32).save(small);
        TileEntry warm(small);
        warm.readPngRows = rows;
        warm.load(QSize(20, 20), TileEntry::ReducedSize);
        const long before = peakKiB();
        loadAll(files, QSize(20, 20), rows, 1, nullptr);
        std::printf("%ld %ld\n", before, peakKiB());
        return 0;
    }

    const int rounds = qMax(1, args.value(3, QStringLiteral("3")).toInt());
    qint64 pixels = 0;
    for (const QString &file : files)
        pixels += qint64(QImage(file).size().width()) * QImage(file).size().height();
    std::printf("%d PNG files, %.1f megapixels; %d rounds; median / minimum in seconds\n",
                int(files.size()), double(pixels) / 1e6, rounds);
    for (int side : {20, 60}) {
        const QSize cell(side, side);
        for (int threads : {1, 2}) {
            std::vector<double> whole, rows, ratios;
            bool same = true;
            for (int round = 0; round < rounds; ++round) {
                std::vector<QImage> wholeCells, rowCells;
                // Alternate which goes first, so that neither always finds the
                // files in the cache the other warmed.
                double w, r;
                if (round % 2) {
                    r = loadAll(files, cell, true, threads, &rowCells);
                    w = loadAll(files, cell, false, threads, &wholeCells);
                } else {
                    w = loadAll(files, cell, false, threads, &wholeCells);
                    r = loadAll(files, cell, true, threads, &rowCells);
                }
                whole.push_back(w);
                rows.push_back(r);
                ratios.push_back(r / w);
                for (size_t i = 0; i < wholeCells.size(); ++i)
                    same = same && wholeCells[i] == rowCells[i] && rowCells[i].format() == wholeCells[i].format();
            }
            std::printf("cell %dx%d, %d thread%s: whole %.3f / %.3f, rows %.3f / %.3f, "
                        "rows/whole %.2f / %.2f (median of round ratios %.2f); cells %s\n",
                        side, side, threads, threads > 1 ? "s" : "", median(whole), minimum(whole), median(rows),
                        minimum(rows), median(rows) / median(whole), minimum(rows) / minimum(whole),
                        median(ratios), same ? "identical" : "DIFFERENT");
        }
    }
    return 0;
}
