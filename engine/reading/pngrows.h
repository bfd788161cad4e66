#pragma once

#include <QFile>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <vector>

class DecodeBuffer;
struct spng_ctx;

// Reads a PNG file's pixels one row after the other through libspng, with a
// few rows of memory, as 32-bit ARGB words equal to what QImageReader gives
// once its picture is converted to RGB32 or ARGB32 (non-premultiplied).
//
// Every chunk's checksum (critical and ancillary) and the pixel data's
// Adler-32 are checked, and the file is read up to its end chunk: a file cut
// short, with a wrong checksum or with a chunk longer than the file is
// damaged(), and nothing decodes it further. A file whose metadata would
// take more memory than the limits below allow is not read here, and not
// called damaged: the toolkit's reader, which skips such metadata, reads it.
//
// Rows are given for the kinds of file this class reads exactly like the
// toolkit: 8 bits or fewer per sample, not interlaced, no transparency key
// outside a palette, no EXIF orientation before the pixel data that turns
// the picture (readsRows()). Other kinds are left to QImageReader; finish()
// checks them to their end where that is wanted (isDamaged()). Colour profiles and gamma are left alone, as the toolkit's
// reader leaves them.
class PngRows
{
public:
    PngRows() = default;
    ~PngRows();
    PngRows(const PngRows &) = delete;
    PngRows &operator=(const PngRows &) = delete;

    // Opens the file and reads its chunks up to the pixel data. False when
    // it cannot be opened, is no PNG file, or is damaged there.
    bool open(const QString &path);

    // Whether the file was found damaged so far.
    bool damaged() const { return m_damaged; }

    QSize size() const { return QSize(int(width), int(height)); }

    // Whether readRow() and wholeImage() serve this kind of file.
    bool readsRows() const { return m_readsRows; }

    // Writes the next row's pixels from column `first` up to but not
    // including `end` to `line` at the same columns; rows come top to bottom.
    // False when there is no row left, the data is damaged, or a palette
    // index lies beyond the palette (decoders differ there).
    bool readRow(QRgb *line, int first, int end);

    // Decodes the next row without converting it.
    bool skipRow();

    // Decodes the rows not read yet and reads the chunks after the pixel
    // data up to the end chunk, checking every checksum. False when the file
    // is damaged.
    bool finish();

    // The whole picture as QImage::Format_ARGB32 in `buffer` (or memory of
    // its own when none is given), for an 8-bit RGBA file before any row was
    // read; the file is checked to its end. Valid while this object and the
    // buffer live. Null for other kinds or a damaged file.
    QImage wholeImage(DecodeBuffer *buffer);
    bool hasWholeImage() const { return m_readsRows && colorType == 6 && bitDepth == 8; }

    // Whether the file at `path` is a PNG file that is damaged anywhere:
    // every row and chunk read and checked, a row of memory at a time.
    static bool isDamaged(const QString &path);

private:
    bool decodeNext(uchar *out);
    void close();

    spng_ctx *ctx = nullptr;
    QFile file;
    QByteArray contents; // the file's bytes, which libspng reads
    bool m_damaged = false;
    bool m_readsRows = false;
    bool ended = false; // the last row was decoded
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    size_t rowBytes = 0;
    QRgb palette[256] = {};
    int paletteSize = 0;
    std::vector<uchar> row;
    std::vector<uchar> ownImage;
    quint32 nextRow = 0;
};
