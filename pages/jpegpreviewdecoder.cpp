#include "jpegpreviewdecoder.h"

#include <QVarLengthArray>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

struct ErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void exitOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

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
    if (!grey && info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.scale_num = 1;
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
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

int segmentLength(const uchar *p)
{
    return (p[2] << 8) | p[3];
}

// The end of the entropy-coded data that starts at `from`: the first marker
// that is neither a stuffed 0xFF nor a restart marker.
int entropyDataEnd(const uchar *p, int from, int size)
{
    int i = from;
    while (i < size) {
        const auto *ff = static_cast<const uchar *>(std::memchr(p + i, 0xff, size_t(size - i)));
        if (!ff || ff + 1 >= p + size)
            return size;
        i = int(ff - p);
        const uchar next = p[i + 1];
        if (next == 0x00 || (next >= 0xd0 && next <= 0xd7))
            i += 2;
        else if (next == 0xff)
            i += 1;
        else
            return i;
    }
    return size;
}

} // namespace

QByteArray JpegPreviewDecoder::scansForEighth(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const int size = data.size();
    if (size < 4 || p[0] != 0xff || p[1] != 0xd8)
        return QByteArray();

    QByteArray out;
    out.reserve(size / 4);
    out.append(data.constData(), 2);
    bool progressive = false;
    // The components whose AC coefficients a decoding at 1/8 uses.
    QVarLengthArray<int, 4> needAc;
    int i = 2;
    while (i + 4 <= size) {
        if (p[i] != 0xff)
            return QByteArray();
        const uchar marker = p[i + 1];
        if (marker == 0xff) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xd9) // end of image
            break;
        const int length = segmentLength(p + i);
        if (length < 2 || i + 2 + length > size)
            return QByteArray();

        if (marker == 0xc2 || marker == 0xca) { // progressive frame, Huffman or arithmetic
            progressive = true;
            // A component sampled at a fraction of the finest one is
            // enlarged by a larger inverse transform, which takes AC
            // coefficients: when both its factors divide the largest ones
            // an even number of times.
            const int components = length >= 8 ? p[i + 9] : 0;
            if (length < 8 + 3 * components)
                return QByteArray();
            int maxH = 1;
            int maxV = 1;
            for (int c = 0; c < components; ++c) {
                const uchar factors = p[i + 11 + 3 * c];
                maxH = qMax(maxH, factors >> 4);
                maxV = qMax(maxV, factors & 0x0f);
            }
            for (int c = 0; c < components; ++c) {
                const uchar factors = p[i + 11 + 3 * c];
                const int h = factors >> 4;
                const int v = factors & 0x0f;
                if (h == 0 || v == 0)
                    return QByteArray();
                if (maxH % (2 * h) == 0 && maxV % (2 * v) == 0)
                    needAc.append(p[i + 10 + 3 * c]);
            }
        }

        if (marker == 0xda) { // start of scan: header, then entropy-coded data
            const int components = p[i + 4];
            const int spectralStartAt = i + 5 + 2 * components;
            if (spectralStartAt >= size)
                return QByteArray();
            const int end = entropyDataEnd(p, i + 2 + length, size);
            // A scan whose spectral selection starts at 0 carries DC
            // coefficients (first pass or refinement); the others carry AC
            // coefficients of a single component.
            const bool dc = p[spectralStartAt] == 0;
            if (dc || (components == 1 && needAc.contains(p[i + 5])))
                out.append(data.constData() + i, end - i);
            i = end;
            continue;
        }

        // Application data and comments mean nothing to the pixels but for
        // JFIF (APP0) and Adobe (APP14), which tell the colour space.
        const bool keep = !((marker >= 0xe1 && marker <= 0xed) || marker == 0xef || marker == 0xfe);
        if (keep)
            out.append(data.constData() + i, 2 + length);
        i += 2 + length;
    }
    if (!progressive)
        return QByteArray();
    out.append("\xff\xd9", 2);
    return out;
}

QImage JpegPreviewDecoder::decode(const QByteArray &data, int denominator)
{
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
