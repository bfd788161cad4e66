#pragma once

#include <QObject>
#include <QRectF>
#include <QRunnable>
#include <QSize>
#include <QString>

#include <atomic>

class TileLibrary;

// Finds, on a thread of the tiles page's pool, the part of one tile's
// picture that a cell of the mosaic keeps (TileCropping::keptPart, with the
// tile's analysis from the tile cache for the crops that need one), in the
// coordinates of the tile's thumbnail canvas. The result goes to
// `receiver`'s slot cropFrameFound(quint64 serial, int generation,
// QRectF picture, QRectF kept), queued on the receiver's thread. A task
// whose generation is no longer `current` when it starts does nothing. The
// receiver and `current` must outlive the task (the page waits for its
// pool).
class TileCropTask : public QRunnable
{
public:
    TileCropTask(QObject *receiver, quint64 serial, const std::atomic_int *current, int generation,
                 const QString &path, const QSize &cellSize, int crop);

    void run() override;

    // Where a picture of `uprightSize` lies on its thumbnail canvas
    // (IQTileReadingThread draws it there), and the part of it a cell of
    // `cellSize` keeps with `crop`, in canvas coordinates. Both empty for a
    // file that is no readable picture. Safe on any thread; reads the
    // file's header and, for crops other than the centre one, asks
    // `library` (if any) for the analysis.
    static void frameOf(const QString &path, const QSize &cellSize, int crop, TileLibrary *library,
                        QRectF &picture, QRectF &kept);
    // The canvas rectangle a picture of `uprightSize` is drawn into.
    static QRectF pictureRect(const QSize &uprightSize);

private:
    QObject *receiver;
    quint64 serial;
    const std::atomic_int *current;
    int generation;
    QString path;
    QSize cellSize;
    int crop;
    TileLibrary *library;
};
