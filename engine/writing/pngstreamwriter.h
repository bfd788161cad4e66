#pragma once

#include "imagerows.h"

#include <QImage>
#include <QString>

class QIODevice;

// Writes an image as a PNG file (8 bits a channel; RGB when every pixel is
// opaque, else RGBA) on every core: the rows are cut into horizontal bands,
// each band is filtered and deflated on its own thread (literals coded with
// Huffman codes of their own blocks, see HuffmanDeflater) into a piece of
// one zlib stream that ends on a byte boundary, and the pieces are written
// in order as IDAT chunks, with the stream's Adler-32 checksum combined from
// the bands' own.
// Only a few bands are in memory at a time. The resolution goes into a
// pHYs chunk.
class PngStreamWriter
{
public:
    // The filter for a row is chosen as libpng chooses (the one whose output
    // has the smallest sum of absolute signed bytes) on one row in this many;
    // the rows between take the same filter. Neighbouring rows of a picture
    // favour the same filter, and the choice costs more than all the rest.
    static constexpr int FilterChoiceRows = 16;
    // Decoders (libpng and those built on it) refuse wider or higher images.
    static constexpr int MaxSide = 1000000;

    // `threadCount` 0 means one thread per core; `bandBytes` 0 means bands
    // of about 2 MiB of filtered rows (at least one row each). False when
    // the device failed; `cause` then receives the device's message.
    static bool write(const QImage &image, QIODevice *device, int dotsPerInch,
                      const WriteProgress &progress, QString *cause, int threadCount = 0,
                      int bandBytes = 0);
};
