#include "jpegscans.h"

#include <QFile>
#include <QVector>

#include <cstring>

namespace {

// Marker codes (the byte after 0xff).
constexpr uchar StartOfImage = 0xd8;
constexpr uchar EndOfImage = 0xd9;
constexpr uchar StartOfScan = 0xda;
constexpr uchar ProgressiveHuffmanFrame = 0xc2;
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

struct Component
{
    uchar id = 0;
    int horizontal = 1;
    int vertical = 1;
};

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

QByteArray progressiveDcScans(const QByteArray &jpeg)
{
    const uchar *data = reinterpret_cast<const uchar *>(jpeg.constData());
    const auto byte = [data](int at) { return data[at]; };
    const int size = jpeg.size();
    if (size < 4 || byte(0) != 0xff || byte(1) != StartOfImage)
        return QByteArray();

    QByteArray result;
    result.reserve(size / 8);
    result.append(jpeg.constData(), 2);
    int width = 0;
    int height = 0;
    QVector<Component> components;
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
        if (isFrameMarker(code)) {
            // Only Huffman-coded progressive frames are thinned out.
            if (code != ProgressiveHuffmanFrame || length < 8 || !components.isEmpty())
                return QByteArray();
            height = byte(at + 5) << 8 | byte(at + 6);
            width = byte(at + 7) << 8 | byte(at + 8);
            const int count = byte(at + 9);
            if (width == 0 || height == 0 || count == 0 || length != 8 + 3 * count)
                return QByteArray();
            for (int i = 0; i < count; ++i) {
                Component component;
                component.id = byte(at + 10 + 3 * i);
                component.horizontal = byte(at + 11 + 3 * i) >> 4;
                component.vertical = byte(at + 11 + 3 * i) & 0x0f;
                if (component.horizontal < 1 || component.vertical < 1)
                    return QByteArray();
                components.append(component);
            }
        }
        if (code != StartOfScan) {
            if (!isDescriptive(code))
                result.append(jpeg.constData() + at, segmentEnd - at);
            at = segmentEnd;
            continue;
        }
        if (components.isEmpty() || length < 6)
            return QByteArray();
        // The scan's spectral selection closes its header: Ss, Se, Ah/Al.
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
        if (spectralStart == 0 && spectralEnd == 0) {
            result.append(jpeg.constData() + at, dataEnd - at);
            ++dcScans;
        }
        at = dataEnd;
    }
    if (dcScans == 0)
        return QByteArray();
    int maxHorizontal = 1;
    int maxVertical = 1;
    for (const Component &component : qAsConst(components)) {
        maxHorizontal = qMax(maxHorizontal, component.horizontal);
        maxVertical = qMax(maxVertical, component.vertical);
    }
    // A component sampled at half the resolution or less in both directions
    // is enlarged by the decoder's transform at 1/8 (2 x 2 instead of 1 x 1),
    // which needs more than the means: such files are left whole.
    for (const Component &component : qAsConst(components)) {
        if (maxHorizontal % (2 * component.horizontal) == 0 && maxVertical % (2 * component.vertical) == 0)
            return QByteArray();
    }

    // Every other coefficient known to be zero, so that the decoder takes
    // the means as they are (it smooths blocks whose coefficients it lacks).
    const char noRestarts[] = {char(0xff), char(DefineRestartInterval), 0, 4, 0, 0};
    result.append(noRestarts, sizeof(noRestarts));
    appendRunTable(result);
    for (const Component &component : qAsConst(components)) {
        const qint64 samplesWide = (qint64(width) * component.horizontal + maxHorizontal - 1) / maxHorizontal;
        const qint64 samplesHigh = (qint64(height) * component.vertical + maxVertical - 1) / maxVertical;
        appendZeroScan(result, component.id, ((samplesWide + 7) / 8) * ((samplesHigh + 7) / 8));
    }
    result.append(char(0xff));
    result.append(char(EndOfImage));
    return result;
}

bool isProgressiveJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    uchar head[4];
    if (file.read(reinterpret_cast<char *>(head), 2) != 2 || head[0] != 0xff || head[1] != StartOfImage)
        return false;
    // Skip from segment to segment up to the frame header.
    for (;;) {
        if (file.read(reinterpret_cast<char *>(head), 2) != 2 || head[0] != 0xff)
            return false;
        while (head[1] == 0xff) {
            if (!file.getChar(reinterpret_cast<char *>(&head[1])))
                return false;
        }
        if (isFrameMarker(head[1]))
            return head[1] == ProgressiveHuffmanFrame;
        if (head[1] == StartOfScan || head[1] == EndOfImage)
            return false;
        if (isStandaloneMarker(head[1]))
            continue;
        if (file.read(reinterpret_cast<char *>(head + 2), 2) != 2)
            return false;
        const int length = head[2] << 8 | head[3];
        if (length < 2 || !file.seek(file.pos() + length - 2))
            return false;
    }
}
