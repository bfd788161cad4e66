// Measuring helper of the save benchmark (run.sh drives it):
//   benchsave save BACKGROUND COLUMNS TILE_SIZE OUT_DIR ROUNDS STRIP FILE...
//       composes one mosaic, then in each of ROUNDS rounds times, on that
//       mosaic: today's PNG save (Qt's single-threaded encoder at its
//       default level), the PNG save, the JPEG save, today's JPEG save
//       (flattened copy, then Qt's encoder) and the BMP save. With STRIP
//       above 1, today's PNG save is timed on the top 1/STRIP of the rows
//       and the time multiplied by STRIP (it grows with the rows), and the
//       file sizes are compared on that strip. Prints one line a round:
//       "round width height bufferBytes qtPng png jpeg qtJpeg bmp
//       qtPngBytes pngBytes qtPngCpu pngCpu jpegCpu qtJpegCpu" (seconds;
//       sizes of the strip); leaves OUT_DIR/mosaic.png (ours) and
//       OUT_DIR/mosaic.rgba (the mosaic's pixels as RGBA bytes) for a check
//       with another decoder, and checks the PNG with Qt's decoder itself.

#include "imagefilewriter.h"
#include "montageproject.h"
#include "montagesettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Wall-clock seconds; `cpu` receives the process's processor seconds (all
// threads), which other work on the machine disturbs less.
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

// Today's save: a flattened copy for formats without transparency, then
// Qt's encoder into a temporary file renamed over the target (QSaveFile).
bool qtSave(QImage image, const QString &path, const char *format)
{
    if (qstrcmp(format, "png") != 0)
        ImageFileWriter::flattenOntoWhite(image);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int save(const QStringList &args)
{
    if (args.size() < 7)
        return 1;
    const QString background = args[0];
    MontageSettings settings;
    settings.columnCount = args[1].toInt();
    settings.tileWidth = settings.tileHeight = args[2].toInt();
    const QDir out(args[3]);
    const int rounds = args[4].toInt();
    const int strip = qMax(1, args[5].toInt());
    MontageProject *project = MontageProject::instance();
    QString error;
    if (!project->setBackgroundFile(background, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    project->setTilePaths(args.mid(6));
    QImage mosaic;
    project->compose(settings, mosaic);
    if (mosaic.isNull())
        return 1;

    const QString png = out.filePath(QStringLiteral("mosaic.png"));
    const QString qtPng = out.filePath(QStringLiteral("today.png"));
    const QString jpg = out.filePath(QStringLiteral("mosaic.jpg"));
    const QString qtJpg = out.filePath(QStringLiteral("today.jpg"));
    const QString bmp = out.filePath(QStringLiteral("mosaic.bmp"));
    const QString stripPng = out.filePath(QStringLiteral("strip.png"));
    const QImage stripImage = strip > 1 ? mosaic.copy(0, 0, mosaic.width(), mosaic.height() / strip)
                                        : mosaic;
    for (int round = 1; round <= rounds; ++round) {
        bool ok = true;
        double cQtPng, cPng, cJpg, cQtJpg, cBmp;
        const double tQtPng = strip * timed([&] { return qtSave(stripImage, qtPng, "png"); }, &ok, &cQtPng);
        cQtPng *= strip;
        const double tPng = timed([&] { return ImageFileWriter::write(mosaic, png, &error); }, &ok, &cPng);
        const double tJpg = timed([&] { return ImageFileWriter::write(mosaic, jpg, &error); }, &ok, &cJpg);
        const double tQtJpg = timed([&] { return qtSave(mosaic, qtJpg, "jpeg"); }, &ok, &cQtJpg);
        const double tBmp = timed([&] { return ImageFileWriter::write(mosaic, bmp, &error); }, &ok, &cBmp);
        if (strip > 1)
            ok = ImageFileWriter::write(stripImage, stripPng, &error) && ok;
        if (!ok) {
            std::fprintf(stderr, "a save failed: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%d %d %d %lld %.3f %.3f %.3f %.3f %.3f %lld %lld %.3f %.3f %.3f %.3f\n", round,
                    mosaic.width(), mosaic.height(), qint64(mosaic.sizeInBytes()), tQtPng, tPng, tJpg,
                    tQtJpg, tBmp, QFileInfo(qtPng).size(),
                    QFileInfo(strip > 1 ? stripPng : png).size(), cQtPng, cPng, cJpg, cQtJpg);
        std::fflush(stdout);
        QFile::remove(qtPng);
    }
    QFile::remove(jpg);
    QFile::remove(qtJpg);
    QFile::remove(bmp);
    QFile::remove(stripPng);

    // Qt's decoder must give the very pixels back.
    {
        const QImage back = QImage(png).convertToFormat(QImage::Format_ARGB32);
        if (back != mosaic) {
            std::fprintf(stderr, "the PNG does not decode to the mosaic\n");
            return 2;
        }
    }
    // The pixels as RGBA bytes, for another decoder to compare with.
    QFile raw(out.filePath(QStringLiteral("mosaic.rgba")));
    if (!raw.open(QIODevice::WriteOnly))
        return 1;
    QByteArray line(mosaic.width() * 4, '\0');
    for (int y = 0; y < mosaic.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(mosaic.constScanLine(y));
        for (int x = 0; x < mosaic.width(); ++x) {
            line[4 * x] = char(qRed(in[x]));
            line[4 * x + 1] = char(qGreen(in[x]));
            line[4 * x + 2] = char(qBlue(in[x]));
            line[4 * x + 3] = char(qAlpha(in[x]));
        }
        raw.write(line);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("save"))
        return save(args.mid(1));
    std::fprintf(stderr, "usage: benchsave save BACKGROUND COLUMNS TILE_SIZE OUT_DIR ROUNDS STRIP FILE...\n");
    return 1;
}
