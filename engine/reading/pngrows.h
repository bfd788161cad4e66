#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <cstdlib>
#include <memory>
#include <vector>

class DecodeBuffer;
class QFile;

// Reads a PNG file's pixels one row after the other, as 32-bit ARGB words
// equal to what QImageReader gives once its picture is converted to RGB32 or
// ARGB32 (non-premultiplied). It takes only the files it reads exactly like
// the toolkit does and that the toolkit reads without complaint: 8 bits or
// fewer per sample, not interlaced, no transparency key outside a palette, no
// EXIF block, every chunk whole with its checksum right and in its place.
// For anything else open() says no and the caller decodes through
// QImageReader instead. Colour profiles and gamma are left alone, as the
// toolkit's reader leaves them.
class PngRows
{
public:
    PngRows() = default;
    PngRows(const PngRows &) = delete;
    PngRows &operator=(const PngRows &) = delete;

    // Reads and checks the whole file, keeping its deflated pixel data (in
    // `buffer` when given, else in memory of its own). False when it is not
    // a file this class reads.
    bool open(const QString &path, DecodeBuffer *buffer = nullptr);

    QSize size() const { return QSize(int(width), int(height)); }

    // Inflates the pixel data of the opened file, in the same memory. False
    // when the data is damaged or not exactly what the header calls for.
    bool decode();

    // Writes the next row's pixels from column `first` up to but not
    // including `end` to `line` at the same columns; rows come top to bottom.
    // False when there is no row left.
    bool readRow(QRgb *line, int first, int end);

    // Skips the next row (it is still unfiltered, later rows depend on it).
    bool skipRow();

    // The whole picture as QImage::Format_ARGB32, for an 8-bit RGBA file,
    // the kind whose pixels fit where its inflated rows lie: made there, in
    // place, and valid while this object (and the buffer given to decode())
    // lives. Null for other kinds. No row can be read afterwards.
    QImage wholeImage();
    bool hasWholeImage() const { return colorType == 6 && bitDepth == 8; }

private:
    bool parse(QFile &file, DecodeBuffer *buffer);
    bool inflate(uchar *out, size_t outSize);
    bool unfilterNext();

    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int channels = 0;
    size_t rowBytes = 0;  // bytes of one row without its filter byte
    int pixelBytes = 0;   // bytes between a byte and the same byte of the pixel to its left
    QRgb palette[256] = {};
    int paletteSize = 0;
    uchar *compressed = nullptr;    // the IDAT chunks' contents, joined, after the rows
    size_t compressedSize = 0;
    size_t compressedCapacity = 0;
    std::unique_ptr<uchar, void (*)(void *)> ownRows{nullptr, std::free}; // when no buffer is given
    uchar *rows = nullptr;          // filter byte and bytes of each row, one after the other
    std::vector<uchar> zeroRow;     // the row above the first
    quint32 nextRow = 0;
};
