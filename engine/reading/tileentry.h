#pragma once

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

#include <functional>

#include "tileanalysis.h"
#include "tilecrop.h"

class DecodeBuffer;

// One tile of a generation: the tile's picture brought to exactly the cell
// size (24-bit RGB) and its average colour.
class TileEntry
{
public:
    // How much of a large picture is decoded before it is scaled to the cell.
    enum DecodeSize {
        FullSize,   // every pixel of the file
        ReducedSize // at least twice the cell: JPEG decoded at 1/2, 1/4 or 1/8
                    // of its size, other formats averaged down by whole blocks
                    // first; the cell differs from FullSize by about a level
    };

    TileEntry() = default;
    explicit TileEntry(const QString &filePath);

    // Reads the file at `path`, honouring the orientation recorded in it,
    // scales it to cover the cell, cuts the window that `crop` places
    // (TileCropping::cellOffset; the centre with CentreCrop) to exactly the
    // cell size and averages it. For another crop it uses `analysis` when
    // that holds what the crop needs, else makes it from the picture it
    // decodes for the cell and leaves it in `analysis`. An unreadable file gives a white tile: a missing one,
    // one that is not a regular file, a damaged one, or one whose header
    // claims more pixels than the decoding budget allows (ImageGuard); a PNG
    // file cut short or with a wrong checksum is a damaged one. With
    // ReducedSize a picture decoded whole goes into `buffer` when given.
    void load(const QSize &cellSize, DecodeSize decodeSize = FullSize, DecodeBuffer *buffer = nullptr);

    // A rough measure of the work load() does for this file, to start the
    // longest loads first when loading in parallel.
    qint64 estimatedLoadCost() const;

    // Average of each channel (red, green, blue) over the cell image, each in
    // 1 to 255; 0 before loading.
    uchar averageColor[3] = {0, 0, 0};
    QImage image;   // QImage::Format_RGB888, exactly the cell size
    bool readable = false; // whether load() decoded the file (else the tile is white)
    // With ReducedSize, whether a PNG file is read row by row where that
    // gives the very cell that decoding it whole gives (false: always whole,
    // to compare the two).
    bool readPngRows = true;
    // How the picture is cut to the cell's shape (a TileCrop), and what the
    // crop places the cell by.
    int crop = CentreCrop;
    TileAnalysis analysis;
    QString path;
    // With ReducedSize, where load() decodes a JPEG file at 1/2, 1/4 or 1/8
    // of its size: when set, it is asked first for the whole picture at that
    // fraction, as stored (before the orientation the file records) with its
    // sides rounded up, as JpegPreviewDecoder decodes it, so that a decoding
    // another task needs anyway serves the cell too. load() decodes the file
    // itself when the answer is null or of another size. The answer must be
    // the picture the file gives at that fraction, pixel for pixel.
    std::function<QImage(int denominator)> reducedJpeg;
};

// The tiles loaded during one generation, by their index in the tile list.
// Entries are never evicted while the generation runs.
using TileCache = QMap<int, TileEntry>;

// Scales (width, height) so that it covers (targetWidth, targetHeight),
// keeping its proportions; a size with a zero side is left unchanged.
void scaleToCover(int &width, int &height, int targetWidth, int targetHeight);
