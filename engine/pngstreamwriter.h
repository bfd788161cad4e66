#pragma once

#include "imagerows.h"

#include <QImage>
#include <QString>

class QIODevice;

// Writes an image as a PNG file (8 bits a channel, RGB or RGBA) on every
// core: the rows are cut into horizontal bands, each band is filtered and
// deflated on its own thread into a piece of one zlib stream that ends on a
// byte boundary (a sync flush), and the pieces are written in order as IDAT
// chunks, with the stream's Adler-32 checksum combined from the bands' own.
// Only a few bands are in memory at a time. The resolution goes into a
// pHYs chunk.
class PngStreamWriter
{
public:
    // How the filtered rows are deflated: zlib's fastest level, and matches
    // only of runs of one byte (Z_RLE, 3). After the PNG filters (every row
    // gets the best of the five, as libpng chooses) a photograph's bytes
    // rarely repeat farther back, so this finds nearly all that level 6
    // finds, runs such as transparent or flat areas included, at a fraction
    // of the work.
    static const int CompressionLevel = 1;
    static const int Strategy = 3;
    // Decoders (libpng and those built on it) refuse wider or higher images.
    static const int MaxSide = 1000000;

    // `threadCount` 0 means one thread per core; `bandBytes` 0 means bands
    // of about 2 MiB of filtered rows (at least one row each). False when
    // the device failed; `cause` then receives the device's message.
    static bool write(const QImage &image, QIODevice *device, int dotsPerInch,
                      const WriteProgress &progress, QString *cause, int threadCount = 0,
                      int bandBytes = 0);
};
