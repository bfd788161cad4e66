/*
 * Works out, off the GUI thread, where one tile's picture sits on its thumbnail canvas and what
 * part of it a cell keeps. run skips a stale generation, calls frameOf and posts both rectangles
 * to the receiver. frameOf reads only the file's size and orientation, places the upright picture
 * with pictureRect and scales TileCropping's kept part onto it.
 */
#include "tilecroptask.h"

#include "imageorientation.h"
#include "iqtilereadingthread.h"
#include "montageproject.h"
#include "tileanalysis.h"
#include "tilecrop.h"
#include "tilecropping.h"
#include "tilelibrary.h"

#include <QImageReader>
#include <QMetaObject>

TileCropTask::TileCropTask(QObject *receiver, quint64 serial, const std::atomic_int *current, int generation,
                           const QString &path, const QSize &cellSize, int crop)
    : receiver(receiver)
    , serial(serial)
    , current(current)
    , generation(generation)
    , path(path)
    , cellSize(cellSize)
    , crop(crop)
    , library(MontageProject::instance()->tileLibrary())
{
}

void TileCropTask::run()
{
    // The cut changed while the task waited: its frame would be dropped.
    if (current && current->load() != generation)
        return;
    QRectF picture;
    QRectF kept;
    frameOf(path, cellSize, crop, library, picture, kept);
    // The slot is invoked by name and queued, so it must exist with exactly these argument types,
    // and it runs on the receiver's thread.
    QMetaObject::invokeMethod(receiver, "cropFrameFound", Qt::QueuedConnection, Q_ARG(quint64, serial),
                              Q_ARG(int, generation), Q_ARG(QRectF, picture), Q_ARG(QRectF, kept));
}

QRectF TileCropTask::pictureRect(const QSize &uprightSize)
{
    if (uprightSize.isEmpty())
        return QRectF();
    // As the thumbnail is made: fitted to the canvas (never below a pixel
    // a side), shrunk to fit the picture box when larger, centred there.
    const QSize canvas(IQTileReadingThread::CanvasSize, IQTileReadingThread::CanvasSize);
    QSize shown = uprightSize.scaled(canvas, Qt::KeepAspectRatio);
    // A very thin picture can scale to zero pixels on one side; that side is kept at one.
    shown = QSize(qMax(shown.width(), 1), qMax(shown.height(), 1));
    const QRect box = IQTileReadingThread::PictureBox;
    if (shown.width() > box.width() || shown.height() > box.height())
        shown.scale(box.size(), Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return QRectF();
    // The centre is found with integer halves, so its position can be off by one pixel.
    return QRectF(box.x() + box.width() / 2 - shown.width() / 2, box.y() + box.height() / 2 - shown.height() / 2,
                  shown.width(), shown.height());
}

void TileCropTask::frameOf(const QString &path, const QSize &cellSize, int crop, TileLibrary *library,
                           QRectF &picture, QRectF &kept)
{
    picture = QRectF();
    kept = QRectF();
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (!stored.isValid() || cellSize.isEmpty())
        return;
    const QSize upright = uprightSize(stored, reader.transformation());
    picture = pictureRect(upright);
    if (picture.isEmpty())
        return;
    const TileAnalysis analysis =
        crop != CentreCrop && library ? library->analysisFor(path, crop) : TileAnalysis();
    const QRectF part = TileCropping::keptPart(upright, cellSize, crop, analysis);
    if (part.isEmpty())
        return;
    // These are canvas units per upright pixel. The kept part is scaled and offset by them, then
    // clipped to the picture so rounding cannot push it outside.
    const double sx = picture.width() / upright.width();
    const double sy = picture.height() / upright.height();
    kept = QRectF(picture.x() + part.x() * sx, picture.y() + part.y() * sy, part.width() * sx, part.height() * sy)
               .intersected(picture);
}
