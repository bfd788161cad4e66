#include "iqtilereadingthread.h"

#include "decodereservation.h"
#include "imageguard.h"
#include "imageorientation.h"
#include "jpegpreviewdecoder.h"
#include "jpegtwoscaledecoder.h"
#include "montageproject.h"
#include "tileentry.h"
#include "tilelibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// The nice value of the threads making thumbnails (0 is the GUI thread's).
constexpr int BackgroundNice = 10;

const QSize canvasSize(IQTileReadingThread::CanvasSize, IQTileReadingThread::CanvasSize);

// The size a picture of `size` pixels gets when scaled to fit the canvas,
// as QImage::scaled works it out (never below one pixel a side).
QSize fittedSize(const QSize &size)
{
    const QSize fitted = size.scaled(canvasSize, Qt::KeepAspectRatio);
    return QSize(qMax(fitted.width(), 1), qMax(fitted.height(), 1));
}

// The reduction a picture of `stored` pixels can be decoded at: the largest
// d of 8, 4 and 2 (the reductions a JPEG decoder makes in the transform
// itself) that still leaves at least twice the `fitted` size, so the reduced
// picture is always scaled down by half or more and looks as the whole one
// scaled would; 1 when none does.
int reductionFor(const QSize &stored, const QSize &fitted)
{
    for (int d : {8, 4, 2}) {
        if (stored.width() / d >= 2 * fitted.width() && stored.height() / d >= 2 * fitted.height())
            return d;
    }
    return 1;
}

// The JPEG file `path` decoded at 1/denominator; null when that fails.
QImage readReducedJpeg(const QString &path, int denominator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return JpegPreviewDecoder::decode(file.readAll(), denominator);
}

// Bytes a picture of `size` takes decoded into `format` (32-bit when not
// known), with the thumbnail made of it.
qint64 decodedBytes(const QSize &size, QImage::Format format)
{
    const int depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(qMax(size.width(), 0)) * qMax(size.height(), 0) * qMax(depth, 32) / 8
        + qint64(IQTileReadingThread::CanvasSize) * IQTileReadingThread::CanvasSize * 4;
}

// Lets the GUI thread go first: the pool thread running thumbnail tasks
// takes the processor only when the window does not need it, so that the
// window keeps answering while many photos are added on a machine with few
// cores. Linux keeps a nice value per thread; a thread can raise its own
// without any privilege (and not lower it again: the page's pool threads
// only ever run its background tasks). Elsewhere the threads keep their
// priority.
void yieldToTheWindow()
{
#ifdef Q_OS_LINUX
    static thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const int current = getpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)));
    if (current < BackgroundNice)
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), BackgroundNice);
#endif
}

} // namespace

IQTileReadingThread::IQTileReadingThread(const QString &path, int index)
    : filePath(path)
    , index(index)
    , tileLibrary(MontageProject::instance()->tileLibrary())
    , cellSize(tileLibrary ? tileLibrary->preferredCellSize() : QSize())
    , crop(tileLibrary ? tileLibrary->preferredCrop() : 0)
{
}

IQTileReadingThread::~IQTileReadingThread() = default;

void IQTileReadingThread::abort()
{
    aborted.store(true);
}

void IQTileReadingThread::run()
{
    yieldToTheWindow();
    QImage canvas;
    QImage fitted;
    bool cellMade = false;
    if (!aborted.load()) {
        // Why the file cannot serve as a tile, when it cannot: from its
        // header, or because its pixels could not be decoded.
        tileProblem = PictureProblem::check(filePath, &storedSize);
        if (tileProblem == PictureProblem::None) {
            // The thumbnail and the cell from one decoding of a JPEG picture
            // where that gives both exactly as they are made on their own:
            // the cell is made first and takes its picture from the
            // thumbnail's decoding, which the thumbnail then takes too.
            SharedDecoding shared;
            if (tileLibrary)
                cellMade = makeCell(&shared);
            fitted = shared.picture.isNull() ? readFitted(filePath) : fittedFrom(shared);
        }
        if (tileProblem == PictureProblem::None && fitted.isNull())
            tileProblem = PictureProblem::Damaged;
        else if (tileProblem == PictureProblem::None && PictureProblem::isIncompleteJpeg(filePath))
            tileProblem = PictureProblem::Incomplete;
        canvas = drawThumbnail(fitted);
    }
    if (tileLibrary && !aborted.load() && PictureProblem::isUsable(tileProblem)) {
        // A small copy of the picture for the live previews, from the
        // thumbnail's decoding.
        tileLibrary->keepPreviewPicture(filePath, fitted);
        if (!cellMade)
            cellMade = makeCell(nullptr);
        // A tile whose cell cannot be read (a PNG whose checksums fail, say)
        // is damaged, even where the toolkit would show part of it.
        if (!cellReadable && !aborted.load()) {
            tileProblem = PictureProblem::Damaged;
            canvas = drawThumbnail(QImage());
        }
    }
    // Hand the result over to the GUI thread, where this object lives. This
    // is the last use of the object on the pool thread: once the call is
    // queued, the GUI thread may destroy the task.
    QMetaObject::invokeMethod(this, [this, canvas] { handOver(canvas); }, Qt::QueuedConnection);
}

bool IQTileReadingThread::makeCell(SharedDecoding *shared)
{
    if (aborted.load())
        return false;
    // The cell the next generation takes, so that it decodes nothing,
    // exactly as a generation makes it; a whole picture decoded for it
    // counts with the thumbnails' memory.
    QImageReader reader(filePath);
    const bool jpeg = reader.format() == "jpeg";
    const QSize stored = reader.size();
    TileEntry cell(filePath);
    cell.crop = crop;
    if (shared && jpeg && stored.isValid()) {
        const QImageIOHandler::Transformations transformation = reader.transformation();
        const int reduction = reductionFor(stored, fittedSize(uprightSize(stored, transformation)));
        if (reduction > 1) {
            // Asked for only when the cell takes the thumbnail's fraction, or
            // 1/8 where the thumbnail takes 1/4 or 1/2: one decoding at the
            // thumbnail's fraction then keeps the coefficients the 1/8
            // picture is made of.
            cell.reducedJpeg = [this, shared, stored, transformation, reduction, &reader](int denominator) {
                const bool same = denominator == reduction;
                if (!same && denominator != 8)
                    return QImage();
                const qint64 coefficientBytes = same ? 0 : qint64(stored.width()) * stored.height() * 6;
                shared->memory.reset(new DecodeReservation(QFileInfo(filePath).size()
                                                           + decodedBytes(stored, reader.imageFormat())
                                                               / (qint64(reduction) * reduction)
                                                           + coefficientBytes));
                shared->transformation = transformation;
                shared->fitted = fittedSize(uprightSize(stored, transformation));
                QImage given;
                if (same) {
                    shared->picture = readReducedJpeg(filePath, reduction);
                    given = shared->picture;
                } else {
                    QFile file(filePath);
                    if (!file.open(QIODevice::ReadOnly)
                        || !JpegTwoScaleDecoder::decode(file.readAll(), reduction, &shared->picture, &given)) {
                        shared->memory.reset();
                        return QImage();
                    }
                }
                sharedDecoding = given.size()
                                 == QSize((stored.width() + denominator - 1) / denominator,
                                          (stored.height() + denominator - 1) / denominator);
                return given;
            };
        }
    }
    {
        const DecodeReservation memory(jpeg ? 0 : decodedBytes(stored, reader.imageFormat()));
        tileLibrary->load(cell, cellSize, TileEntry::ReducedSize);
    }
    cell.reducedJpeg = nullptr;
    cellReadable = cell.readable;
    // And the analysis the crop places it by, made with the cell unless
    // only the cell was still in the cache.
    if (crop != CentreCrop && cell.readable && !aborted.load())
        tileLibrary->analysisFor(filePath, crop);
    return true;
}

QImage IQTileReadingThread::fittedFrom(const SharedDecoding &shared)
{
    // As readFitted() makes it from the same decoding.
    return applyOrientation(shared.picture, shared.transformation)
        .scaled(shared.fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void IQTileReadingThread::handOver(const QImage &thumbnail)
{
    if (!aborted.load())
        emit readFinished(QIcon(QPixmap::fromImage(thumbnail)), index);
    deleteLater();
}

QImage IQTileReadingThread::thumbnail(const QString &path)
{
    return drawThumbnail(readFitted(path));
}

QImage IQTileReadingThread::readFitted(const QString &path)
{
    // Only a regular file whose header promises a picture within the
    // decoding budget is decoded; anything else gets an empty thumbnail.
    if (ImageGuard::check(path) != ImageGuard::Decodable)
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);

    // The size the picture gets when fitted, worked out from the size stored
    // in the file, which is before any rotation the file records.
    QSize fitted;
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const QImageIOHandler::Transformations transformation = reader.transformation();
        fitted = fittedSize(uprightSize(stored, transformation));

        // JPEG pictures are decoded at a fraction of their size.
        const int reduction = reductionFor(stored, fitted);
        if (reduction > 1 && reader.format() == "jpeg") {
            // The file's bytes and the reduced picture, held together with
            // those of the other thumbnails being made.
            const DecodeReservation memory(QFileInfo(path).size() + decodedBytes(stored, reader.imageFormat())
                                           / (qint64(reduction) * reduction));
            const QImage reduced = readReducedJpeg(path, reduction);
            if (!reduced.isNull()) {
                return applyOrientation(reduced, transformation)
                    .scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
    }

    // Decoded whole: the thumbnails being made at the same time share one
    // memory budget, so a folder of huge scans is decoded a few at a time.
    const DecodeReservation memory(decodedBytes(stored, reader.imageFormat()));
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    if (!fitted.isValid())
        fitted = fittedSize(image.size());
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage IQTileReadingThread::drawThumbnail(const QImage &fitted)
{
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (fitted.isNull())
        return canvas;

    // To 32-bit ARGB and then premultiplied, as when an icon is made of the
    // picture: semi-transparent pixels are rounded the same way.
    QImage picture = fitted.convertToFormat(QImage::Format_ARGB32)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Drawn as an icon paints a larger picture into a rectangle: the shown
    // size is the picture fitted into the box (never enlarged), centred
    // there; the picture is scaled to fit that size once more (which may
    // take a pixel off one side) and stretched smoothly over it.
    QSize shown = picture.size();
    if (shown.width() > PictureBox.width() || shown.height() > PictureBox.height())
        shown.scale(PictureBox.size(), Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return canvas;
    QSize scaled = picture.size();
    if (scaled.width() > shown.width() || scaled.height() > shown.height())
        scaled.scale(shown, Qt::KeepAspectRatio);
    if (scaled.isEmpty())
        return canvas;
    if (scaled != picture.size())
        picture = picture.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QRect target(PictureBox.x() + PictureBox.width() / 2 - shown.width() / 2,
                       PictureBox.y() + PictureBox.height() / 2 - shown.height() / 2,
                       shown.width(), shown.height());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.end();
    return canvas;
}
