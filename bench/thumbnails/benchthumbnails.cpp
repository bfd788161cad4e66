// Times the tiles page's thumbnails for every picture of a folder against
// thumbnails made from the picture decoded at full size, and checks that
// both look the same. Usage: benchthumbnails FOLDER [ROUNDS]

#include "iqtilereadingthread.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// The full-size thumbnail: the whole picture decoded, scaled to fit 120 x 120
// and painted as an icon into the 110 x 110 box of a pixmap canvas, which
// becomes the row's icon.
QIcon fullSizeThumbnail(const QString &path, bool upright)
{
    QImageReader reader(path);
    reader.setAutoTransform(upright);
    const QImage scaled = reader.read()
                              .scaled(QSize(120, 120), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QPixmap canvas(120, 120);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QIcon icon(QPixmap::fromImage(scaled));
    icon.paint(&painter, QRect(5, 0, 110, 110), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter.end();
    return QIcon(canvas);
}

// The tiles page's thumbnail: made on a QImage canvas, turned into the
// row's icon afterwards.
QIcon pageThumbnail(const QString &path)
{
    return QIcon(QPixmap::fromImage(IQTileReadingThread::thumbnail(path)));
}

QImage pixels(const QIcon &icon)
{
    return icon.pixmap(120, 120).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Mean absolute difference per colour channel, and whether the alpha
// channels (where the picture lies) agree.
void compare(const QImage &a, const QImage &b, double *meanDifference, bool *sameAlpha)
{
    qint64 sum = 0;
    *sameAlpha = a.size() == b.size();
    for (int y = 0; *sameAlpha && y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += qAbs(qRed(p[x]) - qRed(q[x])) + qAbs(qGreen(p[x]) - qGreen(q[x]))
                   + qAbs(qBlue(p[x]) - qBlue(q[x]));
            *sameAlpha = *sameAlpha && qAlpha(p[x]) == qAlpha(q[x]);
        }
    }
    *meanDifference = double(sum) / (3.0 * a.width() * a.height());
}

template<typename Work>
qint64 timed(Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed();
}

struct Picture
{
    QString path;
    QByteArray format;
    QSize size;
    qint64 fullSize = std::numeric_limits<qint64>::max();
    qint64 page = std::numeric_limits<qint64>::max();
    double difference = 0;
    bool sameAlpha = false;
};

void printTotals(const char *label, const std::vector<Picture> &pictures, bool jpegOnly,
                 double target)
{
    double fullSize = 0;
    double page = 0;
    int count = 0;
    for (const Picture &picture : pictures) {
        if (jpegOnly && picture.format != "jpeg")
            continue;
        fullSize += picture.fullSize / 1e6;
        page += picture.page / 1e6;
        ++count;
    }
    const double ratio = fullSize > 0 ? page / fullSize : 0;
    std::printf("%-14s %3d pictures  full size %8.1f ms  page %8.1f ms  ratio %.3f  (target %.1f: %s)\n",
                label, count, fullSize, page, ratio, target, ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: benchthumbnails FOLDER [ROUNDS]\n");
        return 1;
    }
    const QDir folder(arguments.at(1));
    const int rounds = arguments.size() > 2 ? qMax(1, arguments.at(2).toInt()) : 5;

    std::vector<Picture> pictures;
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        Picture picture;
        picture.path = folder.filePath(name);
        QImageReader reader(picture.path);
        picture.format = reader.format();
        picture.size = reader.size();
        if (reader.canRead())
            pictures.push_back(picture);
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "benchthumbnails: no pictures in %s\n", qPrintable(folder.path()));
        return 1;
    }

    // One untimed pass reads every file into the system's cache, so both
    // ways are timed on the same footing; it also compares the results,
    // with the orientation applied to the full-size thumbnail as the page
    // applies it.
    for (Picture &picture : pictures) {
        compare(pixels(pageThumbnail(picture.path)), pixels(fullSizeThumbnail(picture.path, true)),
                &picture.difference, &picture.sameAlpha);
    }

    // Each picture's best time over the rounds, the two ways alternating
    // which goes first.
    for (int round = 0; round < rounds; ++round) {
        for (Picture &picture : pictures) {
            const auto fullSize = [&picture] { fullSizeThumbnail(picture.path, false); };
            const auto page = [&picture] { pageThumbnail(picture.path); };
            if (round % 2) {
                picture.page = qMin(picture.page, timed(page));
                picture.fullSize = qMin(picture.fullSize, timed(fullSize));
            } else {
                picture.fullSize = qMin(picture.fullSize, timed(fullSize));
                picture.page = qMin(picture.page, timed(page));
            }
        }
    }

    std::printf("%-14s %-5s %11s %10s %8s %6s  %s\n", "picture", "type", "size", "full ms",
                "page ms", "ratio", "look (mean difference per channel, alpha)");
    double worst = 0;
    int alphaMismatches = 0;
    for (const Picture &picture : pictures) {
        std::printf("%-14s %-5s %5dx%-5d %10.1f %8.1f %6.3f  %.3f %s\n",
                    qPrintable(QFileInfo(picture.path).fileName()), picture.format.constData(),
                    picture.size.width(), picture.size.height(), picture.fullSize / 1e6,
                    picture.page / 1e6, double(picture.page) / double(picture.fullSize),
                    picture.difference, picture.sameAlpha ? "same" : "DIFFERENT");
        worst = qMax(worst, picture.difference);
        alphaMismatches += picture.sameAlpha ? 0 : 1;
    }
    std::printf("\nbest of %d rounds, one thread\n", rounds);
    printTotals("all pictures", pictures, false, 0.7);
    printTotals("JPEG pictures", pictures, true, 0.3);
    std::printf("look: largest mean difference %.3f levels per channel; alpha differs for %d pictures\n",
                worst, alphaMismatches);
    return 0;
}
