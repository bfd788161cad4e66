/*
 * Decodes an in-memory JPEG with libjpeg at 1/1, 1/2, 1/4 or 1/8 scale into a grey or 32-bit RGB
 * QImage. For an eighth, it first asks progressiveScansForEighth for a reduced stream with missing
 * coefficients zeroed, and uses the whole data when that comes back empty. A libjpeg error
 * long-jumps back into decodeInto, which frees the decompressor and reports failure, so decode
 * returns a null image.
 */
#include "jpegpreviewdecoder.h"

#include "jpegscans.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The libjpeg manager comes first, so the err pointer libjpeg passes back can be cast to this
// struct to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void exitOnError(j_common_ptr info)
{
    // Never returns to libjpeg: control resumes at the setjmp in decodeInto.
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings are dropped; only fatal errors end a decode.
void ignoreMessage(j_common_ptr, int)
{
}

// Decodes into `image`, which the caller owns, so that nothing with a
// destructor lives in this frame across the long jump.
bool decodeInto(QImage *image, const uchar *data, unsigned long size, int denominator)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = exitOnError;
    errors.manager.emit_message = ignoreMessage;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // Other colour spaces, such as CMYK, are refused before decoding.
    if (!grey && info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.scale_num = 1;
    // libjpeg rounds up: a 1000 x 600 picture at denominator 4 gives 250 x 150.
    info.scale_denom = unsigned(denominator);
    // Coefficients that are absent on purpose are not to be guessed from the
    // neighbouring blocks.
    info.do_block_smoothing = FALSE;
    // Blue, green, red and an opaque alpha byte: QImage::Format_RGB32.
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);

    *image = QImage(int(info.output_width), int(info.output_height),
                    grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        // Each scanline is written straight into the image's own row.
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QByteArray JpegPreviewDecoder::scansForEighth(const QByteArray &data)
{
    return progressiveScansForEighth(data, MissingCoefficients::Zero);
}

QImage JpegPreviewDecoder::decode(const QByteArray &data, int denominator)
{
    // Any other denominator yields a null image without reading the data.
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8)
        return QImage();

    const QByteArray reduced = denominator == 8 ? scansForEighth(data) : QByteArray();
    const QByteArray &source = reduced.isEmpty() ? data : reduced;

    QImage image;
    if (!decodeInto(&image, reinterpret_cast<const uchar *>(source.constData()),
                    static_cast<unsigned long>(source.size()), denominator))
        return QImage();
    return image;
}
