#pragma once

#include "imagerows.h"
#include "montageplacement.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <atomic>

// Writes a mosaic as a zoomable web page: a folder holding index.html, the
// Deep Zoom pyramid of the mosaic (mosaic.dzi, mosaic_files/), mosaic.js
// (the pyramid's size and, when known, which photo each cell holds) and the
// viewer, OpenSeadragon, with its button images (viewer/), all taken from
// the program's resources. The page opens from the folder (file://) or from
// any plain web server, and needs no network.
//
// The photos are named by their file names only, never their folders, so
// the page tells nothing of where the user keeps them.
//
// The folder is written as a temporary folder beside the target and
// renamed into place only once complete, so a failed or cancelled write
// leaves nothing behind and harms nothing that was there. The target may be
// missing, an empty folder or a page written before (a folder holding
// nothing but a page's files), which is replaced; anything else is refused.
class ZoomablePageWriter
{
    Q_DECLARE_TR_FUNCTIONS(ZoomablePageWriter)

public:
    // True when the page was written to `folder`. Otherwise `error`
    // receives a message for the user naming the folder and the cause.
    // `placement`, when not empty, names the photo of every cell.
    // `progress` hears how many rows of the mosaic are written, from the
    // calling thread; once `cancel` is set (from any thread) the writing
    // stops and fails, leaving nothing. `threadCount` 0 uses every core.
    static bool write(const QImage &image, const QString &folder,
                      const MontagePlacement &placement, QString *error,
                      const WriteProgress &progress = WriteProgress(),
                      const std::atomic_bool *cancel = nullptr, int threadCount = 0);

    // The contents of mosaic.js for a mosaic of `size` titled `title`:
    // the pyramid's size and the photo of each cell as a grid, one tile
    // index a cell and the list of the tiles' file names.
    static QByteArray mosaicScript(const QSize &size, const QString &title,
                                   const MontagePlacement &placement);

    // Whether `folder` holds nothing but the files of a page this writer
    // writes (or nothing at all), and so may be replaced.
    static bool isReplaceable(const QString &folder);
};
