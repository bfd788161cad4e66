#include "pngrows.h"

#include "decodebuffer.h"
#include "localfilename.h"

#include <spng.h>

#include <cstring>

namespace {

// The limits the toolkit's PNG library enforces by default: a larger side
// or a larger chunk (other than pixel data) makes it fail.
constexpr quint32 MaxSide = 1000000;
constexpr size_t MaxChunk = 8000000;
// All the chunks besides the pixel data that one file may hold in memory.
constexpr size_t MaxChunkMemory = 64000000;

// The orientation an EXIF block records (1 to 8, 1 upright), 0 for none or
// one that cannot be read.
int exifOrientation(const uchar *data, size_t size)
{
    if (size < 8)
        return 0;
    const bool little = data[0] == 'I' && data[1] == 'I';
    if (!little && !(data[0] == 'M' && data[1] == 'M'))
        return 0;
    const auto number = [&](size_t at, int bytes) -> quint32 {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= quint32(data[at + size_t(i)]) << (8 * (little ? i : bytes - 1 - i));
        return value;
    };
    const size_t directory = number(4, 4);
    if (directory > size - 2)
        return 0;
    const size_t entries = number(directory, 2);
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (entry + 12 > size)
            return 0;
        if (number(entry, 2) == 0x0112)
            return number(entry + 2, 2) == 3 && number(entry + 4, 4) == 1 ? int(number(entry + 8, 2)) : 0;
    }
    return 1;
}

// Whether a libspng error means a damaged file, rather than one beyond the
// memory it lets metadata take (compressed text of many megabytes, which
// the toolkit's reader skips): such a file is left to the toolkit.
bool isDamage(int error)
{
    return error != 0 && error != SPNG_ECHUNK_LIMITS && error != SPNG_EMEM;
}

} // namespace

PngRows::~PngRows()
{
    close();
}

void PngRows::close()
{
    if (ctx)
        spng_ctx_free(ctx);
    ctx = nullptr;
    file.close();
    contents.clear();
}

bool PngRows::open(const QString &path)
{
    close();
    m_damaged = false;
    m_readsRows = false;
    ended = false;
    nextRow = 0;
    file.setFileName(path);
    if (!LocalFileName::openRegularForReading(file))
        return false;
    uchar signature[8];
    if (file.read(reinterpret_cast<char *>(signature), 8) != 8
        || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0 || !file.seek(0)) {
        close();
        return false;
    }
    // Adler-32 is checked unless SPNG_CTX_IGNORE_ADLER32 is given; a wrong
    // checksum, in a critical chunk or an ancillary one, is an error.
    ctx = spng_ctx_new(0);
    if (!ctx) {
        close();
        return false;
    }
    spng_set_crc_action(ctx, SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_image_limits(ctx, MaxSide, MaxSide);
    spng_set_chunk_limits(ctx, MaxChunk, MaxChunkMemory);
    // The whole file in memory: libspng then reads the pixel data where it
    // lies, without a copy per portion (a file is a fraction of its picture).
    contents = file.readAll();
    file.close();
    spng_set_png_buffer(ctx, contents.constData(), size_t(contents.size()));

    spng_ihdr header{};
    size_t imageBytes = 0;
    // Reads the chunks before the pixel data and readies the decoder for
    // the rows in the file's own layout.
    int result = spng_get_ihdr(ctx, &header);
    if (result == 0)
        result = spng_decode_image(ctx, nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE);
    if (result == 0)
        result = spng_decoded_image_size(ctx, SPNG_FMT_PNG, &imageBytes);
    if (result != 0 || header.height == 0) {
        m_damaged = isDamage(result);
        close();
        return false;
    }
    width = header.width;
    height = header.height;
    bitDepth = header.bit_depth;
    colorType = header.color_type;
    rowBytes = imageBytes / height;
    row.assign(rowBytes, 0);

    spng_trns transparency{};
    const bool hasTransparency = spng_get_trns(ctx, &transparency) == 0;
    // An EXIF block that turns the picture is the toolkit's to apply.
    spng_exif exif{};
    const bool turned = spng_get_exif(ctx, &exif) == 0
                        && exifOrientation(reinterpret_cast<const uchar *>(exif.data), exif.length) != 1;
    paletteSize = 0;
    if (colorType == SPNG_COLOR_TYPE_INDEXED) {
        spng_plte plte{};
        if (spng_get_plte(ctx, &plte) == 0) {
            paletteSize = int(qMin<quint32>(plte.n_entries, 256));
            for (int i = 0; i < paletteSize; ++i) {
                const int alpha = hasTransparency && quint32(i) < transparency.n_type3_entries
                    ? transparency.type3_alpha[i] : 255;
                palette[i] = qRgba(plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue, alpha);
            }
        }
    }
    // 16 bits a sample are converted by the toolkit with its own rounding;
    // a transparency key on grey or RGB, interlacing and an orientation
    // that turns the picture are left to it too.
    m_readsRows = bitDepth <= 8 && header.interlace_method == 0 && !turned
                  && (!hasTransparency || colorType == SPNG_COLOR_TYPE_INDEXED);
    return true;
}

bool PngRows::decodeNext(uchar *out)
{
    if (!ctx || m_damaged || ended)
        return false;
    const int result = spng_decode_scanline(ctx, out, rowBytes);
    if (result == SPNG_EOI) {
        ended = true;
    } else if (result != 0) {
        m_damaged = isDamage(result);
        close();
        return false;
    }
    ++nextRow;
    return true;
}

bool PngRows::skipRow()
{
    return decodeNext(row.data());
}

bool PngRows::readRow(QRgb *out, int first, int end)
{
    if (!m_readsRows || !decodeNext(row.data()))
        return false;
    const uchar *line = row.data();
    switch (colorType) {
    case SPNG_COLOR_TYPE_GRAYSCALE:
        if (bitDepth == 8) {
            for (int x = first; x < end; ++x)
                out[x] = qRgb(line[x], line[x], line[x]);
        } else {
            // The toolkit spreads the levels evenly over 0 to 255.
            const int levels = (1 << bitDepth) - 1;
            const int perByte = 8 / bitDepth;
            for (int x = first; x < end; ++x) {
                const int shift = 8 - bitDepth * (x % perByte + 1);
                const int level = (line[x / perByte] >> shift) & levels;
                const int grey = level * 255 / levels;
                out[x] = qRgb(grey, grey, grey);
            }
        }
        break;
    case SPNG_COLOR_TYPE_TRUECOLOR:
        for (int x = first; x < end; ++x)
            out[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
        break;
    case SPNG_COLOR_TYPE_INDEXED: {
        const int perByte = 8 / bitDepth;
        const int mask = (1 << bitDepth) - 1;
        for (int x = first; x < end; ++x) {
            const int shift = 8 - bitDepth * (x % perByte + 1);
            const int index = (line[x / perByte] >> shift) & mask;
            // An index beyond the palette is read differently by different
            // decoders; such a file is left to the toolkit.
            if (index >= paletteSize)
                return false;
            out[x] = palette[index];
        }
        break;
    }
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
        for (int x = first; x < end; ++x)
            out[x] = qRgba(line[2 * x], line[2 * x], line[2 * x], line[2 * x + 1]);
        break;
    default:
        for (int x = first; x < end; ++x)
            out[x] = qRgba(line[4 * x], line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]);
        break;
    }
    return true;
}

bool PngRows::finish()
{
    if (!ctx || m_damaged)
        return false;
    while (!ended) {
        if (!decodeNext(row.data()))
            return false;
    }
    // The chunks after the pixel data, up to the end chunk: the last pixel
    // data chunk's checksum is checked here too.
    const int result = spng_decode_chunks(ctx);
    if (result != 0) {
        m_damaged = isDamage(result);
        close();
        return false;
    }
    return true;
}

QImage PngRows::wholeImage(DecodeBuffer *buffer)
{
    if (!hasWholeImage() || nextRow != 0 || !ctx || m_damaged)
        return QImage();
    const size_t lineBytes = size_t(width) * 4; // equal to rowBytes for this kind
    const size_t bytes = lineBytes * size_t(height);
    uchar *memory = nullptr;
    if (buffer) {
        memory = buffer->bytes(bytes);
    } else {
        ownImage.resize(bytes);
        memory = ownImage.data();
    }
    if (!memory)
        return QImage();
    for (quint32 y = 0; y < height; ++y) {
        uchar *line = memory + size_t(y) * lineBytes;
        if (!decodeNext(line))
            return QImage();
        // Red, green, blue and alpha bytes to ARGB words, in place.
        for (quint32 x = 0; x < width; ++x) {
            uchar *p = line + 4 * size_t(x);
            const QRgb pixel = qRgba(p[0], p[1], p[2], p[3]);
            std::memcpy(p, &pixel, 4);
        }
    }
    if (!finish())
        return QImage();
    return QImage(memory, int(width), int(height), int(lineBytes), QImage::Format_ARGB32);
}

bool PngRows::isDamaged(const QString &path)
{
    PngRows png;
    if (png.open(path))
        png.finish();
    return png.damaged();
}
