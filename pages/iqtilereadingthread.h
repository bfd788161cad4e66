#pragma once

#include <QIcon>
#include <QImageIOHandler>
#include <QImage>
#include <QRect>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QThread>

#include "pictureproblem.h"

#include <atomic>
#include <memory>

class DecodeReservation;
class TileLibrary;

// Makes the thumbnail of one tile file for the tiles page. The page hands the
// task to its thread pool (its QThread side is never started; it only makes
// the task an object that can signal). The picture is read and drawn on a
// transparent 120 x 120 canvas on the pool thread; the canvas becomes an icon
// in the GUI thread, where readFinished is emitted.
//
// Lifetime: the creator switches auto-delete off and owns the task until it
// has been handed to the pool. From then on it may destroy it only after
// taking it back from the pool's queue (QThreadPool::tryTake) or after the
// pool has finished (waitForDone). A task that has run destroys itself
// (deleteLater) in the GUI thread right after readFinished has been emitted,
// or, when it was aborted, instead of emitting it; so the receiver of
// readFinished must drop every reference to the sender there, and whoever
// aborts a task it could not take back from the queue must forget it.
class IQTileReadingThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    // The thumbnail canvas and the box the picture is fitted into.
    static constexpr int CanvasSize = 120;
    static constexpr QRect PictureBox = QRect(5, 0, 110, 110);

    // The task also makes the tile's cell for the next generation (at the
    // tile cache's preferred cell size) and stores it in the project's tile
    // cache, with a small copy of the picture for live previews
    // (TileLibrary::keepPreviewPicture), when the project has a cache at
    // construction. The cell is the very cell a generation makes, and the
    // thumbnail the very one thumbnail() makes, whether or not they came
    // from one decoding.
    IQTileReadingThread(const QString &path, int index);
    ~IQTileReadingThread() override;

    void run() override;

    // What keeps the file from being used as a tile (PictureProblem::None
    // for a good picture) and the size its header states; known when
    // readFinished is emitted.
    PictureProblem::Kind problem() const { return tileProblem; }
    QSize pictureSize() const { return storedSize; }
    // Whether the thumbnail and the tile's cell came from one decoding of
    // the file: a JPEG picture whose cell takes the thumbnail's fraction of
    // it, or 1/8 where the thumbnail takes 1/4 or 1/2 (JpegTwoScaleDecoder);
    // known when readFinished is emitted.
    bool decodedOnce() const { return sharedDecoding; }

    // The thumbnail of the image file `path` (QImage::Format_ARGB32_Premultiplied,
    // CanvasSize x CanvasSize): the picture, upright as its file records,
    // scaled to fit CanvasSize x CanvasSize and then drawn fitted and centred
    // into PictureBox. Transparent for a file that is no readable image.
    // Safe on any thread.
    static QImage thumbnail(const QString &path);

    // The picture of `path`, upright, scaled smoothly to fit
    // CanvasSize x CanvasSize keeping its proportions (smaller pictures are
    // enlarged). JPEG pictures are decoded at 1/2, 1/4 or 1/8 of their size
    // where that still leaves twice the fitted size. Null when the file
    // cannot be read (a PNG file cut short or with a wrong checksum among them).
    static QImage readFitted(const QString &path);

    // Draws a picture already fitted to CanvasSize x CanvasSize into
    // PictureBox of a transparent canvas, shrunk to fit the box and centred,
    // exactly as an icon of the picture paints itself there.
    static QImage drawThumbnail(const QImage &fitted);

public slots:
    // Keeps a task that has not started yet from doing anything; a running
    // task completes but emits nothing.
    void abort();

signals:
    // The thumbnail of the file; `index` is the one given at construction.
    void readFinished(QIcon tileIcon, int index);

private:
    // A JPEG picture decoded at the thumbnail's fraction of its size while
    // the cell was made, kept for the thumbnail, with the memory it holds.
    struct SharedDecoding
    {
        QImage picture; // as stored, before the recorded orientation
        QImageIOHandler::Transformations transformation;
        QSize fitted;
        std::unique_ptr<DecodeReservation> memory;
    };

    void handOver(const QImage &thumbnail);
    // Makes the tile's cell in the cache (false when aborted first); with
    // `shared`, a decoding the thumbnail can take is left there.
    bool makeCell(SharedDecoding *shared);
    static QImage fittedFrom(const SharedDecoding &shared);

    QString filePath;
    int index;
    TileLibrary *tileLibrary;
    QSize cellSize;
    int crop; // a TileCrop
    std::atomic_bool aborted{false};
    PictureProblem::Kind tileProblem = PictureProblem::None;
    QSize storedSize;
    bool cellReadable = false;
    bool sharedDecoding = false;
};
