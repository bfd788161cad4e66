#pragma once

#include "imagerows.h"

#include <QImage>
#include <QString>

class QIODevice;

// Writes an image as a 24-bit Windows bitmap (BITMAPINFOHEADER, rows from
// the bottom up, each padded to four bytes), a few rows at a time.
// Transparency is laid over white row by row. The resolution goes into the
// header as pixels per metre.
class BmpStreamWriter
{
public:
    // Whether the file of an image this size fits the format's 32-bit sizes.
    static bool fits(const QImage &image);

    // False when the device failed; `cause` then receives its message.
    static bool write(const QImage &image, QIODevice *device, int dotsPerInch,
                      const WriteProgress &progress, QString *cause);
};
