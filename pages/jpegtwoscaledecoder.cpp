/*
 * Decodes a grey or YCbCr JPEG once at 1/2 or 1/4 and rebuilds, from the same decoding, the
 * picture libjpeg would give at 1/8. decodeInto runs libjpeg in buffered-image mode, consumes the
 * whole file, writes one output pass into the caller's image and then takes the coefficient arrays
 * that mode kept. eighthFromCoefficients turns those arrays into the small picture with libjpeg's
 * own reduced transforms and colour tables. Fatal errors long-jump back into decodeInto, and any
 * warning makes both results refused.
 */
#include "jpegtwoscaledecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The libjpeg manager must stay the first member: the err pointer libjpeg passes back is cast to
// the whole struct to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Fatal libjpeg errors return to the setjmp in decodeInto instead of ending the process.
[[noreturn]] void exitOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings (damaged or missing data) are counted, not printed.
void countWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

// libjpeg's fixed-point arithmetic (jdct.h, jidctred.c, jdcolor.c), with
// its types: JLONG and the multipliers of the accurate inverse transform.
using Long = long;
using Multiplier = short;
constexpr int ConstBits = 13;
constexpr int Pass1Bits = 2;
// With 8-bit samples this is 1023, so rangeLimit[v & RangeMask] is v + 128 clamped to 0..255 for v
// from -512 to 511: libjpeg's table wraps its negative part to its end.
constexpr int RangeMask = MAXJSAMPLE * 4 + 3;
constexpr Long Fix0_720959822 = 5906;
constexpr Long Fix0_850430095 = 6967;
constexpr Long Fix1_272758580 = 10426;
constexpr Long Fix3_624509785 = 29692;
constexpr int ColourBits = 16;
constexpr Long ColourHalf = Long(1) << (ColourBits - 1);

// Divides by 2^n, rounding halves up: descale(20, 3) = (20 + 4) >> 3 = 3.
constexpr Long descale(Long x, int n)
{
    return (x + (Long(1) << (n - 1))) >> n;
}

constexpr Long colourFix(double x)
{
    return Long(x * (Long(1) << ColourBits) + 0.5);
}

// A block at 1/8: its mean (jpeg_idct_1x1).
JSAMPLE idct1x1(const JCOEF *block, const UINT16 *quant, const JSAMPLE *rangeLimit)
{
    // The dequantised DC over 8, rounded. DC 10 with quantiser 16 gives 160, and descale(160, 3) =
    // 20, which the lookup turns into 20 + 128 = 148.
    const int dc = int(Multiplier(block[0])) * int(Multiplier(quant[0]));
    return rangeLimit[int(descale(dc, 3)) & RangeMask];
}

// A block at 2 x 2 pixels (jpeg_idct_2x2): out[row * 2 + column].
void idct2x2(const JCOEF *block, const UINT16 *quant, const JSAMPLE *rangeLimit, JSAMPLE out[4])
{
    // Only columns 0, 1, 3, 5 and 7 are filled, and the second pass reads only those.
    int workspace[DCTSIZE * 2];
    for (int column = 0; column < DCTSIZE; ++column) {
        // Columns 2, 4 and 6 do not reach a 2 x 2 output.
        if (column == 2 || column == 4 || column == 6)
            continue;
        const auto dequantized = [&](int row) {
            return Long(int(Multiplier(block[DCTSIZE * row + column]))
                         * int(Multiplier(quant[DCTSIZE * row + column])));
        };
        // The even part is the DC alone, shifted to the odd part's scale; the two outputs are
        // their sum and their difference.
        const Long even = dequantized(0) * (Long(1) << (ConstBits + 2));
        const Long odd = dequantized(7) * -Fix0_720959822 + dequantized(5) * Fix0_850430095
                          + dequantized(3) * -Fix1_272758580 + dequantized(1) * Fix3_624509785;
        workspace[column] = int(descale(even + odd, ConstBits - Pass1Bits + 2));
        workspace[DCTSIZE + column] = int(descale(even - odd, ConstBits - Pass1Bits + 2));
    }
    // The second pass makes the same combination along each of the two workspace rows, now
    // descaled by 20 bits down to samples.
    for (int row = 0; row < 2; ++row) {
        const int *w = workspace + DCTSIZE * row;
        const Long even = Long(w[0]) * (Long(1) << (ConstBits + 2));
        const Long odd = Long(w[7]) * -Fix0_720959822 + Long(w[5]) * Fix0_850430095
                          + Long(w[3]) * -Fix1_272758580 + Long(w[1]) * Fix3_624509785;
        out[row * 2] = rangeLimit[int(descale(even + odd, ConstBits + Pass1Bits + 3 + 2)) & RangeMask];
        out[row * 2 + 1] = rangeLimit[int(descale(even - odd, ConstBits + Pass1Bits + 3 + 2)) & RangeMask];
    }
}

// One row of blocks of a component.
JBLOCKROW blockRow(jpeg_decompress_struct *info, jvirt_barray_ptr array, JDIMENSION row)
{
    return (*info->mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(info), array, row, 1, FALSE)[0];
}

// The picture at 1/8 from the coefficients of a decoding that has read the
// whole file, into `eighth`, which the caller owns.
bool eighthFromCoefficients(jpeg_decompress_struct *info, jvirt_barray_ptr *coefficients, QImage *eighth)
{
    // One pixel per 8 x 8 block, with the sides rounded up: a width of 1001 gives 126.
    const int width = int((info->image_width + 7) / 8);
    const int height = int((info->image_height + 7) / 8);
    const JSAMPLE *rangeLimit = info->sample_range_limit + CENTERJSAMPLE; // the inverse transforms'
    const JSAMPLE *colourLimit = info->sample_range_limit;
    const bool grey = info->num_components == 1;
    *eighth = QImage(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (eighth->isNull())
        return false;
    const jpeg_component_info *luma = &info->comp_info[0];
    // libjpeg latches a component's quantisation table only when a scan of that component starts;
    // without one there is nothing to dequantise.
    if (!luma->quant_table)
        return false;
    if (grey) {
        for (int y = 0; y < height; ++y) {
            const JBLOCKROW blocks = blockRow(info, coefficients[0], JDIMENSION(y));
            uchar *line = eighth->scanLine(y);
            for (int x = 0; x < width; ++x)
                line[x] = idct1x1(blocks[x], luma->quant_table->quantval, rangeLimit);
        }
        return true;
    }
    const jpeg_component_info *cb = &info->comp_info[1];
    const jpeg_component_info *cr = &info->comp_info[2];
    if (!cb->quant_table || !cr->quant_table)
        return false;
    // Luma blocks per chroma block, across and down: 1 x 1 for 4:4:4, 2 x 1 for 4:2:2 and 2 x 2
    // for 4:2:0, the only layouts supported() lets through.
    const int across = luma->h_samp_factor; // luma blocks per chroma block
    const int down = luma->v_samp_factor;

    // libjpeg's YCbCr tables, indexed by Cb or Cr with x = value - 128. The green terms stay
    // scaled, so the two add before a single rounding shift.
    int crRed[MAXJSAMPLE + 1], cbBlue[MAXJSAMPLE + 1];
    Long crGreen[MAXJSAMPLE + 1], cbGreen[MAXJSAMPLE + 1];
    for (int i = 0, x = -CENTERJSAMPLE; i <= MAXJSAMPLE; ++i, ++x) {
        // Cr 228 (x = 100): (91881 × 100 + 32768) >> 16 = 140.
        crRed[i] = int((colourFix(1.40200) * x + ColourHalf) >> ColourBits);
        cbBlue[i] = int((colourFix(1.77200) * x + ColourHalf) >> ColourBits);
        crGreen[i] = -colourFix(0.71414) * x;
        cbGreen[i] = -colourFix(0.34414) * x + ColourHalf;
    }

    for (int y = 0; y < height; ++y) {
        const JBLOCKROW lumaBlocks = blockRow(info, coefficients[0], JDIMENSION(y));
        // The chroma of this row: with 4:2:0 each chroma block gives two
        // rows of two pixels, else one pixel per block, repeated across for
        // 4:2:2.
        const JBLOCKROW cbBlocks = blockRow(info, coefficients[1], JDIMENSION(y / down));
        const JBLOCKROW crBlocks = blockRow(info, coefficients[2], JDIMENSION(y / down));
        uchar *line = eighth->scanLine(y);
        QRgb *pixels = reinterpret_cast<QRgb *>(line);
        for (int x = 0; x < width; ++x) {
            int cbValue, crValue;
            // For 4:2:0, block x / 2 of chroma row y / 2 gives a 2 x 2 quarter. Pixel (5, 3) takes
            // block 2 and entry (3 % 2) × 2 + 5 % 2 = 3.
            if (down == 2) {
                JSAMPLE cbPixels[4], crPixels[4];
                idct2x2(cbBlocks[x / 2], cb->quant_table->quantval, rangeLimit, cbPixels);
                idct2x2(crBlocks[x / 2], cr->quant_table->quantval, rangeLimit, crPixels);
                cbValue = cbPixels[(y % 2) * 2 + x % 2];
                crValue = crPixels[(y % 2) * 2 + x % 2];
            } else {
                cbValue = idct1x1(cbBlocks[x / across], cb->quant_table->quantval, rangeLimit);
                crValue = idct1x1(crBlocks[x / across], cr->quant_table->quantval, rangeLimit);
            }
            const int lumaValue = idct1x1(lumaBlocks[x], luma->quant_table->quantval, rangeLimit);
            // colourLimit clamps sums past either end: luma 120 with that Cr of 228 gives 260, so
            // red is 255.
            const int red = colourLimit[lumaValue + crRed[crValue]];
            const int green = colourLimit[lumaValue + int((cbGreen[cbValue] + crGreen[crValue]) >> ColourBits)];
            const int blue = colourLimit[lumaValue + cbBlue[cbValue]];
            pixels[x] = qRgb(red, green, blue);
        }
    }
    return true;
}

// Whether the 1/8 picture can be made here: grey, or YCbCr with both chroma
// components at one sample per block and the luma at 1 x 1, 2 x 1 or 2 x 2.
bool supported(const jpeg_decompress_struct &info)
{
    if (info.jpeg_color_space == JCS_GRAYSCALE)
        return info.num_components == 1;
    if (info.jpeg_color_space != JCS_YCbCr || info.num_components != 3)
        return false;
    const jpeg_component_info *components = info.comp_info;
    const int h = components[0].h_samp_factor;
    const int v = components[0].v_samp_factor;
    for (int c = 1; c < 3; ++c) {
        if (components[c].h_samp_factor != 1 || components[c].v_samp_factor != 1)
            return false;
    }
    // Chroma must have one sample each; luma at 1 x 1, 2 x 1 or 2 x 2 are the cases
    // eighthFromCoefficients maps.
    return (h == 1 && v == 1) || (h == 2 && v == 1) || (h == 2 && v == 2);
}

// Decodes into `picture` and `eighth`, which the caller owns, so that
// nothing with a destructor lives in this frame across the long jump.
bool decodeInto(QImage *picture, QImage *eighth, const uchar *data, unsigned long size, int denominator)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = exitOnError;
    errors.manager.emit_message = countWarning;
    jpeg_create_decompress(&info);
    // Any later libjpeg error lands here, so the decompressor is destroyed on every failing path.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (!supported(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // As JpegPreviewDecoder decodes it, but keeping every coefficient.
    info.scale_num = 1;
    info.scale_denom = unsigned(denominator);
    info.do_block_smoothing = FALSE;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRA;
    // Buffered-image mode keeps every coefficient of every component in full arrays, baseline
    // files included, and jpeg_read_coefficients hands those arrays back after the output pass.
    info.buffered_image = TRUE;
    jpeg_start_decompress(&info);
    // The whole file first, then one output pass from the final coefficients.
    while (!jpeg_input_complete(&info)) {
        // A suspension stops the loop; input left incomplete is refused just below, like any
        // warning.
        if (jpeg_consume_input(&info) == JPEG_SUSPENDED)
            break;
    }
    if (!jpeg_input_complete(&info) || errors.manager.num_warnings > 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The output comes from the last scan read, so the picture uses the final coefficients.
    jpeg_start_output(&info, info.input_scan_number);
    *picture = QImage(int(info.output_width), int(info.output_height),
                      grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (picture->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_output(&info);
    jvirt_barray_ptr *coefficients = jpeg_read_coefficients(&info);
    const bool made = coefficients && errors.manager.num_warnings == 0
                      && eighthFromCoefficients(&info, coefficients, eighth);
    jpeg_destroy_decompress(&info);
    return made;
}

} // namespace

// Both outputs are reset first and filled only from locals on success, so a failure leaves them
// null.
bool JpegTwoScaleDecoder::decode(const QByteArray &data, int denominator, QImage *picture, QImage *eighth)
{
    *picture = QImage();
    *eighth = QImage();
    if (denominator != 2 && denominator != 4)
        return false;
    QImage decoded, reduced;
    if (!decodeInto(&decoded, &reduced, reinterpret_cast<const uchar *>(data.constData()),
                    static_cast<unsigned long>(data.size()), denominator))
        return false;
    *picture = decoded;
    *eighth = reduced;
    return true;
}
