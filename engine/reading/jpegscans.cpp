#include "jpegscans.h"

#include "localfilename.h"

#include <csetjmp>
#include <cstdio> // before jpeglib.h, which needs FILE
#include <cstring>

#include <jpeglib.h>

namespace {

// Marker codes (the byte after 0xff).
constexpr uchar EndOfImage = 0xd9;
constexpr uchar StartOfScan = 0xda;
constexpr uchar DefineHuffmanTable = 0xc4;
constexpr uchar DefineRestartInterval = 0xdd;
constexpr uchar FirstApplicationSegment = 0xe0; // APP0, JFIF
constexpr uchar AdobeApplicationSegment = 0xee; // APP14, colour transform
constexpr uchar Comment = 0xfe;

bool isStandaloneMarker(uchar code)
{
    return code == 0x01 || (code >= 0xd0 && code <= 0xd7); // TEM, restart markers
}

bool isFrameMarker(uchar code)
{
    // SOF0 to SOF15, but DHT (c4), JPG (c8) and DAC (cc) share the range.
    return code >= 0xc0 && code <= 0xcf && code != DefineHuffmanTable && code != 0xc8 && code != 0xcc;
}

// Segments that only describe the picture (metadata, previews, comments)
// play no part in its pixels.
bool isDescriptive(uchar code)
{
    return (code > FirstApplicationSegment && code <= 0xef && code != AdobeApplicationSegment)
           || code == Comment;
}

// The frame as libjpeg reads it from the headers up to the first scan;
// plain data, as it is filled where libjpeg may leave with a long jump.
struct Frame
{
    bool progressive;
    bool arithmetic;
    int width;
    int height;
    int componentCount;
    int maxHorizontal;
    int maxVertical;
    struct
    {
        int id;
        int horizontal;
        int vertical;
        // Enlarged at 1/8 by a transform that takes AC coefficients: sampled
        // at half the finest resolution or less in both directions.
        bool needsAc;
    } components[MAX_COMPONENTS];

    // Whether the component `id` (any one for -1) needs AC coefficients.
    bool needsAc(int id) const
    {
        for (int c = 0; c < componentCount; ++c) {
            if (components[c].needsAc && (id == -1 || components[c].id == id))
                return true;
        }
        return false;
    }
};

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

// Reads the headers of the JPEG in `data` (or in `file` when given) up to
// its first scan; false when libjpeg cannot.
bool readFrame(Frame *frame, const uchar *data, unsigned long size, std::FILE *file)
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
    if (file)
        jpeg_stdio_src(&info, file);
    else
        jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    frame->progressive = info.progressive_mode;
    frame->arithmetic = info.arith_code;
    frame->width = int(info.image_width);
    frame->height = int(info.image_height);
    frame->componentCount = info.num_components;
    frame->maxHorizontal = info.max_h_samp_factor;
    frame->maxVertical = info.max_v_samp_factor;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        frame->components[c].id = component.component_id;
        frame->components[c].horizontal = component.h_samp_factor;
        frame->components[c].vertical = component.v_samp_factor;
        frame->components[c].needsAc = frame->maxHorizontal % (2 * component.h_samp_factor) == 0
                                       && frame->maxVertical % (2 * component.v_samp_factor) == 0;
    }
    jpeg_destroy_decompress(&info);
    return true;
}

// Writes Huffman-coded bits, most significant first, with the byte
// stuffing of entropy-coded data.
class BitWriter
{
public:
    explicit BitWriter(QByteArray &out) : out(out) {}
    void write(uint bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            current = uchar(current << 1 | ((bits >> i) & 1u));
            if (++filled == 8)
                flush();
        }
    }
    void finish()
    {
        while (filled != 0)
            write(1u, 1); // pad with ones
    }

private:
    void flush()
    {
        out.append(char(current));
        if (current == 0xff)
            out.append(char(0x00));
        current = 0;
        filled = 0;
    }
    QByteArray &out;
    uchar current = 0;
    int filled = 0;
};

// An AC table whose 15 codes of four bits stand for the end-of-band runs
// 2^r (+ r extra bits), r = 0 to 14: code r is symbol r << 4.
void appendRunTable(QByteArray &out)
{
    const char header[] = {char(0xff), char(DefineHuffmanTable), 0, 2 + 1 + 16 + 15, 0x10};
    out.append(header, sizeof(header));
    for (int length = 1; length <= 16; ++length)
        out.append(char(length == 4 ? 15 : 0));
    for (int r = 0; r < 15; ++r)
        out.append(char(r << 4));
}

// A scan of coefficients 1 to 63 of one component, all zero: one band
// end run over all its blocks.
void appendZeroScan(QByteArray &out, uchar componentId, qint64 blocks)
{
    const char header[] = {char(0xff), char(StartOfScan), 0, 8, 1, char(componentId), 0x00, 1, 63, 0};
    out.append(header, sizeof(header));
    BitWriter bits(out);
    while (blocks > 0) {
        const qint64 run = qMin<qint64>(blocks, 32767);
        int r = 0;
        while (r < 14 && (qint64(1) << (r + 1)) <= run)
            ++r;
        bits.write(uint(r), 4);
        bits.write(uint(run - (qint64(1) << r)), r);
        blocks -= run;
    }
    bits.finish();
}

} // namespace

QByteArray progressiveScansForEighth(const QByteArray &jpeg, MissingCoefficients missing)
{
    const uchar *data = reinterpret_cast<const uchar *>(jpeg.constData());
    const auto byte = [data](int at) { return data[at]; };
    const int size = jpeg.size();
    Frame frame;
    if (size < 4 || !readFrame(&frame, data, static_cast<unsigned long>(size), nullptr) || !frame.progressive)
        return QByteArray();
    // The zero scans are Huffman-coded, and declare all AC coefficients.
    const bool declareZeros = missing == MissingCoefficients::Smoothed;
    if (declareZeros && (frame.arithmetic || frame.needsAc(-1)))
        return QByteArray();

    QByteArray result;
    result.reserve(size / 4);
    result.append(jpeg.constData(), 2);
    int frames = 0;
    int dcScans = 0;
    int at = 2;
    for (;;) {
        if (at + 1 >= size || byte(at) != 0xff)
            return QByteArray();
        // Fill bytes may pad a marker.
        while (at + 1 < size && byte(at + 1) == 0xff)
            ++at;
        if (at + 1 >= size)
            return QByteArray();
        const uchar code = byte(at + 1);
        if (code == EndOfImage)
            break;
        if (isStandaloneMarker(code)) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return QByteArray();
        const int length = byte(at + 2) << 8 | byte(at + 3);
        const int segmentEnd = at + 2 + length;
        if (length < 2 || segmentEnd > size)
            return QByteArray();
        if (isFrameMarker(code) && ++frames > 1)
            return QByteArray();
        if (code != StartOfScan) {
            if (!isDescriptive(code))
                result.append(jpeg.constData() + at, segmentEnd - at);
            at = segmentEnd;
            continue;
        }
        // The scan's header: its components, then its spectral selection
        // Ss, Se and Ah/Al.
        const int count = length >= 6 ? byte(at + 4) : 0;
        if (frames == 0 || count == 0 || length != 6 + 2 * count)
            return QByteArray();
        const int spectralStart = byte(segmentEnd - 3);
        const int spectralEnd = byte(segmentEnd - 2);
        // Its entropy-coded data runs to the next marker that is neither a
        // stuffed zero nor a restart marker.
        int dataEnd = segmentEnd;
        for (;;) {
            const void *mark = std::memchr(data + dataEnd, 0xff, size_t(size - dataEnd));
            if (!mark)
                return QByteArray();
            dataEnd = int(static_cast<const uchar *>(mark) - data);
            if (dataEnd + 1 >= size)
                return QByteArray();
            const uchar next = byte(dataEnd + 1);
            if (next != 0x00 && !(next >= 0xd0 && next <= 0xd7))
                break;
            dataEnd += 2;
        }
        const bool dc = spectralStart == 0 && spectralEnd == 0;
        if (dc || (count == 1 && frame.needsAc(byte(at + 5))))
            result.append(jpeg.constData() + at, dataEnd - at);
        if (dc)
            ++dcScans;
        at = dataEnd;
    }
    if (dcScans == 0)
        return QByteArray();

    if (declareZeros) {
        // Every other coefficient known to be zero, so that the decoder takes
        // the means as they are (it smooths blocks whose coefficients it
        // lacks).
        const char noRestarts[] = {char(0xff), char(DefineRestartInterval), 0, 4, 0, 0};
        result.append(noRestarts, sizeof(noRestarts));
        appendRunTable(result);
        for (int c = 0; c < frame.componentCount; ++c) {
            const auto &component = frame.components[c];
            const qint64 samplesWide
                = (qint64(frame.width) * component.horizontal + frame.maxHorizontal - 1) / frame.maxHorizontal;
            const qint64 samplesHigh
                = (qint64(frame.height) * component.vertical + frame.maxVertical - 1) / frame.maxVertical;
            appendZeroScan(result, uchar(component.id), ((samplesWide + 7) / 8) * ((samplesHigh + 7) / 8));
        }
    }
    result.append(char(0xff));
    result.append(char(EndOfImage));
    return result;
}

QByteArray progressiveDcScans(const QByteArray &jpeg)
{
    return progressiveScansForEighth(jpeg, MissingCoefficients::Smoothed);
}

bool isProgressiveJpeg(const QString &path)
{
    // A FIFO or a device is no picture, and would block the open.
    if (!LocalFileName::isRegularFile(path))
        return false;
    std::FILE *file = std::fopen(LocalFileName::encode(path).constData(), "rb");
    if (!file)
        return false;
    Frame frame;
    const bool read = readFrame(&frame, nullptr, 0, file);
    std::fclose(file);
    return read && frame.progressive && !frame.arithmetic;
}
