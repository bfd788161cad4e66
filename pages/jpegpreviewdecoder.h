#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG data at a fraction of its size for previews. The reduction is
// made by the decoder itself (a smaller inverse transform per 8 x 8 block), so
// a picture decoded at 1/8 costs far less than one decoded whole and then
// scaled. At 1/8 a block becomes one pixel made of its first (DC)
// coefficient alone, but for the components sampled at a fraction of the
// finest one, which the decoder enlarges with a larger transform; so in a
// progressive JPEG, which stores the coefficients in separate scans, the
// scans the reduced decoding does not use are skipped without being decoded:
// the result is the same as from the whole file, in a fraction of the time.
class JpegPreviewDecoder
{
public:
    // Decodes `data` at 1/denominator of its stored size (denominator 1, 2, 4
    // or 8; the sides are rounded up), as stored, without applying the
    // orientation the file may record. The result is QImage::Format_RGB32,
    // or QImage::Format_Grayscale8 for a grey picture. Null when `data` is
    // not a JPEG this decoder handles (CMYK, for instance) or is unreadable.
    static QImage decode(const QByteArray &data, int denominator);

    // The JPEG `data` of a progressive picture without the scans that a
    // decoding at 1/8 does not use (the AC scans of the components decoded
    // at one pixel per block) and without application segments other than
    // JFIF (APP0) and Adobe (APP14). Empty when `data` is not a progressive
    // JPEG or its structure cannot be followed. The scans are chosen by
    // progressiveScansForEighth(), which the tile reader uses too.
    static QByteArray scansForEighth(const QByteArray &data);
};
