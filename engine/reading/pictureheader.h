#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// What the header of a picture file claims, read here for the formats whose
// decoders tell no size before decoding (Targa, PCX, Radiance HDR, SGI, Sun
// raster, MNG, Apple icons, OpenRaster and Krita) and for Photoshop files, whose decoder believes
// any size its header states. Only a bounded number of bytes is read.
class PictureHeader
{
public:
    // Reads the header at the start of `device` (a file of `fileBytes` bytes
    // that QImageReader takes as `format`). Not recognised for a format not
    // listed above.
    static PictureHeader read(QIODevice *device, const QByteArray &format, qint64 fileBytes);

    bool recognised = false; // one of the formats above
    bool damaged = false;    // recognised, but inconsistent or cut short
    // The picture's size; for icons and MNG the largest picture the file
    // holds. Invalid when not recognised.
    QSize size;
    // The format the decoder gives (QImage::Format_Invalid when not known).
    QImage::Format format = QImage::Format_Invalid;
    // The memory the format's decoder holds beside the decoded picture (for
    // Targa and Sun raster the whole pixel data unpacked, for SGI the file).
    qint64 decoderBytes = 0;
    // The fewest bytes a file can have that holds all the pixel data the
    // header claims, at the best compression the format allows.
    qint64 minimumFileBytes = 0;
};
