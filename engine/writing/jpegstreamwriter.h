#pragma once

#include "imagerows.h"

#include <QImage>
#include <QString>

class QIODevice;

// Writes an image as a baseline JPEG with libjpeg, a row at a time, with the
// settings Qt's own JPEG writer uses (quality 75, libjpeg's defaults), so
// the file decodes to the same pixels. Transparency is laid over white row
// by row. The resolution goes into the JFIF header as dots per inch.
class JpegStreamWriter
{
public:
    static constexpr int Quality = 75;
    // The largest side the format allows.
    static constexpr int MaxSide = 65500;

    // False when the device or the encoder failed; `cause` then receives the
    // device's or the encoder's message.
    static bool write(const QImage &image, QIODevice *device, int dotsPerInch,
                      const WriteProgress &progress, QString *cause);
};
