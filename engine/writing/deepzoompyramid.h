#pragma once

#include "imagerows.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// Writes an image as a Deep Zoom image pyramid: the descriptor NAME.dzi and
// the tiles NAME_files/LEVEL/COLUMN_ROW.jpg, 256-pixel JPEG tiles that
// overlap their neighbours by one pixel, on every level from the image's
// own size (the highest level) down to a single pixel (level 0), each level
// half the size of the one above, rounded up.
//
// The image is read as it is, a band of 256 rows at a time; each band is
// cut into tiles and halved into the band of the level below, which is cut
// and halved in turn once it is full. Only a band of each level is held
// (about two tile rows), never a copy of the whole image, and the tiles of a
// band are encoded on every core.
class DeepZoomPyramid
{
public:
    static constexpr int TileSize = 256;
    static constexpr int Overlap = 1;
    static constexpr int Quality = 75;

    // The number of levels of an image of `size`: level 0 is 1 x 1 pixel,
    // the highest, levelCount() - 1, the image's own size.
    static int levelCount(const QSize &size);
    // The size of `level` (0 to levelCount() - 1) of an image of `size`.
    static QSize levelSize(const QSize &size, int level);
    // The pixels of image (level) coordinates the tile at `column`, `row`
    // of a level of `levelSize` holds, with its overlap.
    static QRect tileRect(const QSize &levelSize, int column, int row);

    // The XML descriptor (NAME.dzi) of an image of `size`.
    static QByteArray descriptor(const QSize &size);

    // Writes NAME.dzi and NAME_files/ of `image` into the existing `folder`.
    // False when that failed: `systemError` then receives the system's error
    // number (0 when not known) and `cause` the device's message; or when
    // `cancel` (checked between tiles, from any thread) was set, with
    // `cancelled` set true. What was written stays: the caller writes into
    // a folder of its own and removes it. `progress` hears how many of the
    // image's rows are written, from the calling thread. `threadCount` 0
    // uses every core.
    static bool write(const QImage &image, const QString &folder, const QString &name,
                      int *systemError, QString *cause, bool *cancelled,
                      const WriteProgress &progress = WriteProgress(),
                      const std::atomic_bool *cancel = nullptr, int threadCount = 0);
};
