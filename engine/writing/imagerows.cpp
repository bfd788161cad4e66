/*
 * Turns an image's rows into 8-bit RGB, BGR or RGBA bytes, one row per call. The constructor notes
 * once whether the rows are already 32-bit ARGB words; row() then reads them in place or converts
 * a one-row copy, and lays translucent pixels over white for the three-channel layouts.
 * fitsEightBits tells a caller whether the image belongs with these rows at all.
 */
#include "imagerows.h"

ImageRows::ImageRows(const QImage &image, Layout layout)
    : source(image)
    , layout(layout)
    , direct(image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32)
{
}

bool ImageRows::fitsEightBits(const QImage &image)
{
    // Every format not listed here converts to ARGB32 without loss, including indexed and mono
    // ones.
    switch (image.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
        return false;
    default:
        return true;
    }
}

void ImageRows::row(int y, uchar *out) const
{
    // Other formats are converted a row at a time: a few bytes, never a copy
    // of the image.
    QImage converted;
    const QRgb *in;
    if (direct) {
        in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
    } else {
        converted = source.copy(0, y, source.width(), 1).convertToFormat(QImage::Format_ARGB32);
        in = reinterpret_cast<const QRgb *>(converted.constScanLine(0));
    }
    // An RGB32 source always gives alpha 255, whatever its top byte holds.
    const bool opaque = source.format() == QImage::Format_RGB32 || !source.hasAlphaChannel();
    const int w = source.width();
    switch (layout) {
    case Rgba:
        for (int x = 0; x < w; ++x, out += 4) {
            const QRgb p = in[x];
            out[0] = uchar(qRed(p));
            out[1] = uchar(qGreen(p));
            out[2] = uchar(qBlue(p));
            out[3] = opaque ? 255 : uchar(qAlpha(p));
        }
        break;
    case Rgb:
    case Bgr: {
        // Rgb puts red at offset 0 and blue at 2; Bgr swaps them (first 2, last 0).
        const int first = layout == Rgb ? 0 : 2;
        const int last = 2 - first;
        for (int x = 0; x < w; ++x, out += 3) {
            const QRgb p = in[x];
            const uint a = opaque ? 255 : uint(qAlpha(p));
            if (a == 255) {
                out[first] = uchar(qRed(p));
                out[1] = uchar(qGreen(p));
                out[last] = uchar(qBlue(p));
            } else {
                // With a = 128 and red 0: (0 + 255 * 127 + 127) / 255 = 32512 / 255, which
                // truncates to 127.
                out[first] = uchar(overWhite(uint(qRed(p)), a));
                out[1] = uchar(overWhite(uint(qGreen(p)), a));
                out[last] = uchar(overWhite(uint(qBlue(p)), a));
            }
        }
        break;
    }
    }
}
