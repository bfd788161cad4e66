#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture at 1/2 or 1/4 of its size and, from the same
// decoding, makes the picture the decoder gives at 1/8: one pass over the
// file's entropy-coded data serves the tiles page's thumbnail and the
// tile's cell where they take these two fractions.
//
// At 1/8 a block becomes one pixel made of its first (DC) coefficient, and a
// chroma component sampled at half the resolution both ways becomes two by
// two pixels of the block's lowest frequencies; the picture is made from the
// coefficients the decoding kept, with the decoder's own arithmetic (the
// reduced inverse transforms and the YCbCr conversion of libjpeg), so that it
// is the picture libjpeg decodes at 1/8, pixel for pixel.
class JpegTwoScaleDecoder
{
public:
    // Decodes `data` at 1/denominator (2 or 4) exactly as
    // JpegPreviewDecoder::decode() does into `picture`, and puts the picture
    // at 1/8 (the sides rounded up, as stored, QImage::Format_RGB32 or
    // Format_Grayscale8 for a grey picture) into `eighth`. False, leaving
    // both null, for anything but a grey or YCbCr picture sampled 4:4:4,
    // 4:2:2 or 4:2:0, or when the data is damaged or incomplete (the decoder
    // warned).
    static bool decode(const QByteArray &data, int denominator, QImage *picture, QImage *eighth);
};
