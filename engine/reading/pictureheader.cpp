#include "pictureheader.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace {

constexpr qint64 Saturated = std::numeric_limits<qint64>::max() / 4;

// a * b, at most Saturated (both at least 0).
qint64 times(qint64 a, qint64 b)
{
    if (a <= 0 || b <= 0)
        return 0;
    return a > Saturated / b ? Saturated : a * b;
}

qint64 plus(qint64 a, qint64 b)
{
    return qMin(Saturated, a + b);
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint16 be16(const QByteArray &b, int at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 be32(const QByteArray &b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The device's bytes from `at`, `count` of them or fewer at its end.
QByteArray bytesAt(QIODevice *device, qint64 at, qint64 count)
{
    if (!device->seek(at))
        return QByteArray();
    return device->read(count);
}

// Sizes a picture may have: at most 2^31 - 1 a side, as QImage takes.
QSize sizeOf(qint64 width, qint64 height)
{
    constexpr qint64 Side = std::numeric_limits<int>::max();
    return QSize(int(qMin(width, Side)), int(qMin(height, Side)));
}

qint64 pixelsOf(const QSize &size)
{
    return times(size.width(), size.height());
}

// Targa: an 18-byte header, no signature (the reader takes it by its name).
void readTga(QIODevice *device, PictureHeader &header)
{
    const QByteArray head = bytesAt(device, 0, 18);
    if (head.size() < 18)
        return;
    const int type = uchar(head[2]);
    const bool packed = type == 9 || type == 10 || type == 11;
    if (!packed && type != 1 && type != 2 && type != 3)
        return;
    header.recognised = true;
    header.size = sizeOf(le16(head, 12), le16(head, 14));
    const qint64 pixelBytes = (uchar(head[16]) + 7) / 8;
    if (header.size.isEmpty() || pixelBytes == 0) {
        header.damaged = true;
        return;
    }
    const qint64 mapBytes = uchar(head[1]) != 0 ? qint64(le16(head, 5)) * ((uchar(head[7]) + 7) / 8) : 0;
    const qint64 dataStart = 18 + uchar(head[0]) + mapBytes;
    const qint64 pixels = pixelsOf(header.size);
    // A run-length packet holds at most 128 pixels: one byte and one pixel.
    header.minimumFileBytes = plus(dataStart, packed ? times(ceilDiv(pixels, 128), 1 + pixelBytes)
                                                     : times(pixels, pixelBytes));
    // The decoder unpacks the whole pixel data before making the picture.
    header.decoderBytes = times(pixels, pixelBytes);
    // Pictures with alpha bits come as ARGB32, others as RGB32.
    header.format = pixelBytes == 4 || (uchar(head[17]) & 0x0f) != 0 ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32;
}

// PCX: a 128-byte header starting with 10.
void readPcx(QIODevice *device, PictureHeader &header)
{
    const QByteArray head = bytesAt(device, 0, 128);
    if (head.size() < 128 || uchar(head[0]) != 10)
        return;
    header.recognised = true;
    const qint64 width = qint64(le16(head, 8)) - le16(head, 4) + 1;
    const qint64 height = qint64(le16(head, 10)) - le16(head, 6) + 1;
    const qint64 planes = uchar(head[65]);
    const qint64 lineBytes = le16(head, 66);
    if (width <= 0 || height <= 0 || planes == 0 || lineBytes == 0) {
        header.damaged = true;
        return;
    }
    header.size = sizeOf(width, height);
    // Run-length coded: two bytes make at most 63.
    header.minimumFileBytes = plus(128, 2 * ceilDiv(times(times(height, planes), lineBytes), 63));
    header.format = planes >= 3 ? QImage::Format_RGB32 : QImage::Format_Indexed8;
}

// Radiance HDR: text lines, an empty one, then the resolution.
void readHdr(QIODevice *device, PictureHeader &header)
{
    if (!device->seek(0))
        return;
    const QByteArray first = device->readLine(256);
    if (!first.startsWith("#?"))
        return;
    header.recognised = true;
    header.damaged = true; // until the resolution line is found
    for (int lines = 0; lines < 1000 && !device->atEnd(); ++lines) {
        const QByteArray line = device->readLine(4096).trimmed();
        if (!line.isEmpty())
            continue;
        // "-Y height +X width" (the axes may differ in sign and order).
        const QList<QByteArray> parts = device->readLine(256).simplified().split(' ');
        if (parts.size() != 4)
            return;
        bool heightOk = false, widthOk = false;
        const qint64 major = parts[1].toLongLong(&heightOk);
        const qint64 minor = parts[3].toLongLong(&widthOk);
        if (!heightOk || !widthOk || major <= 0 || minor <= 0)
            return;
        header.size = sizeOf(minor, major);
        header.damaged = false;
        // Scan lines may repeat the previous pixel any number of times:
        // no least size.
        header.format = QImage::Format_RGB32;
        return;
    }
}

// SGI: a 512-byte header starting with 474.
void readSgi(QIODevice *device, PictureHeader &header, qint64 fileBytes)
{
    const QByteArray head = bytesAt(device, 0, 512);
    if (head.size() < 512 || be16(head, 0) != 474)
        return;
    header.recognised = true;
    const int storage = uchar(head[2]);
    const qint64 channelBytes = uchar(head[3]);
    const int dimension = be16(head, 4);
    const qint64 width = be16(head, 6);
    const qint64 height = dimension == 1 ? 1 : be16(head, 8);
    const qint64 channels = dimension < 3 ? 1 : be16(head, 10);
    if (width == 0 || height == 0 || channels == 0 || channelBytes == 0 || storage > 1) {
        header.damaged = true;
        return;
    }
    header.size = sizeOf(width, height);
    const qint64 lines = times(height, channels);
    // Run-length coded: a table of two 32-bit numbers per line (lines may
    // share their data); otherwise every byte of every channel.
    header.minimumFileBytes = plus(512, storage == 1 ? times(lines, 8)
                                                     : times(times(lines, width), channelBytes));
    // The decoder holds the whole file and its tables.
    header.decoderBytes = plus(fileBytes, times(lines, 8));
    header.format = channels == 2 || channels >= 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Sun raster: a 32-byte header starting with 0x59a66a95.
void readRas(QIODevice *device, PictureHeader &header)
{
    const QByteArray head = bytesAt(device, 0, 32);
    if (head.size() < 32 || be32(head, 0) != 0x59a66a95u)
        return;
    header.recognised = true;
    const qint64 width = be32(head, 4);
    const qint64 height = be32(head, 8);
    const qint64 depth = be32(head, 12);
    const qint64 length = be32(head, 16);
    const quint32 type = be32(head, 20);
    const qint64 mapBytes = be32(head, 28);
    if (width == 0 || height == 0 || depth == 0 || depth > 32) {
        header.damaged = true;
        return;
    }
    header.size = sizeOf(width, height);
    const qint64 dataBytes = times(ceilDiv(times(width, depth), 16) * 2, height);
    // Byte-encoded: three bytes make at most 256.
    header.minimumFileBytes = plus(32 + mapBytes, type == 2 ? ceilDiv(dataBytes, 85) : dataBytes);
    // The decoder reads the pixel data whole first.
    header.decoderBytes = qMax(length, dataBytes);
    header.format = QImage::Format_ARGB32;
}

// The width and height in a PNG IHDR (or MNG MHDR, JNG JHDR) chunk's data.
QSize chunkSize(const QByteArray &data)
{
    if (data.size() < 8)
        return QSize();
    return sizeOf(be32(data, 0), be32(data, 4));
}

QSize larger(const QSize &a, const QSize &b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return a.expandedTo(b);
}

// MNG: a frame size, and the pictures it is made of, each with its own.
void readMng(QIODevice *device, PictureHeader &header, qint64 fileBytes)
{
    if (bytesAt(device, 0, 8) != QByteArray("\x8aMNG\r\n\x1a\n", 8))
        return;
    header.recognised = true;
    QSize largest;
    qint64 at = 8;
    for (int chunks = 0; chunks < 100000; ++chunks) {
        const QByteArray head = bytesAt(device, at, 16);
        if (head.size() < 8)
            break;
        const QByteArray type = head.mid(4, 4);
        if (type == "MHDR" || type == "IHDR" || type == "JHDR" || type == "BASI")
            largest = larger(largest, chunkSize(head.mid(8)));
        if (type == "MEND") {
            at = fileBytes;
            break;
        }
        at = plus(at, 12 + qint64(be32(head, 0)));
    }
    if (at < fileBytes)
        return; // not all of it seen: its size is not known
    if (!largest.isValid()) {
        header.damaged = true;
        return;
    }
    header.size = largest;
    // The decoder keeps each picture in its own buffer besides the frame.
    header.decoderBytes = times(pixelsOf(largest), 8);
    header.format = QImage::Format_ARGB32;
}

// Apple icons: elements of a known size, or holding a PNG picture.
void readIcns(QIODevice *device, PictureHeader &header, qint64 fileBytes)
{
    if (bytesAt(device, 0, 4) != "icns")
        return;
    header.recognised = true;
    QSize largest;
    qint64 at = 8;
    for (int elements = 0; elements < 1000 && at + 8 <= fileBytes; ++elements) {
        const QByteArray head = bytesAt(device, at, 32);
        if (head.size() < 8)
            break;
        const qint64 length = be32(head, 4);
        if (length < 8) {
            header.damaged = true;
            return;
        }
        const QByteArray data = head.mid(8);
        if (data.startsWith("\x89PNG\r\n\x1a\n") && data.size() >= 24 && data.mid(12, 4) == "IHDR")
            largest = larger(largest, chunkSize(data.mid(16)));
        else if (data.startsWith(QByteArray("\0\0\0\x0cjP", 6)) || data.startsWith("\xff\x4f\xff\x51"))
            return; // JPEG 2000: its size is not read here
        else
            largest = larger(largest, QSize(1024, 1024)); // the largest icon of a fixed size
        at += length;
    }
    if (at < fileBytes) {
        header.damaged = true;
        return;
    }
    header.size = largest;
    header.format = QImage::Format_ARGB32;
}

// The first `count` bytes of raw deflated `data`, or fewer.
QByteArray inflateStart(const QByteArray &data, int count)
{
    QByteArray out(count, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(count);
    inflate(&stream, Z_SYNC_FLUSH);
    out.truncate(count - int(stream.avail_out));
    inflateEnd(&stream);
    return out;
}

// OpenRaster and Krita: ZIP archives whose decoders show the PNG picture
// "mergedimage.png" they hold; the largest such entry counts.
void readLayeredArchive(QIODevice *device, PictureHeader &header, qint64 fileBytes)
{
    header.recognised = true;
    QSize largest;
    qint64 entryBytes = 0;
    qint64 at = 0;
    for (int entries = 0; entries < 10000; ++entries) {
        const QByteArray head = bytesAt(device, at, 30);
        if (head.size() < 30 || !head.startsWith("PK\x03\x04")) {
            at = fileBytes; // the central directory: every entry seen
            break;
        }
        const int flags = qFromLittleEndian<quint16>(head.constData() + 6);
        const int method = qFromLittleEndian<quint16>(head.constData() + 8);
        const qint64 packed = le32(head, 18);
        const qint64 unpacked = le32(head, 22);
        const int nameBytes = qFromLittleEndian<quint16>(head.constData() + 26);
        const int extraBytes = qFromLittleEndian<quint16>(head.constData() + 28);
        if (flags & 8)
            break; // sizes follow the data: the entries cannot be walked
        const QByteArray name = bytesAt(device, at + 30, nameBytes);
        const qint64 dataAt = at + 30 + nameBytes + extraBytes;
        if (name == "mergedimage.png") {
            QByteArray start = bytesAt(device, dataAt, qMin<qint64>(packed, 4096));
            if (method == 8)
                start = inflateStart(start, 33);
            else if (method != 0)
                break;
            if (start.size() < 24 || !start.startsWith("\x89PNG\r\n\x1a\n") || start.mid(12, 4) != "IHDR")
                break;
            largest = larger(largest, chunkSize(start.mid(16)));
            entryBytes = qMax(entryBytes, unpacked);
        }
        at = dataAt + packed;
    }
    if (at < fileBytes || !largest.isValid())
        return; // its size is not known
    header.size = largest;
    // The decoder holds the entry unpacked before decoding it.
    header.decoderBytes = entryBytes;
    header.format = QImage::Format_ARGB32;
}

// Photoshop: a 26-byte header, three sections of stated lengths, then the
// merged picture's compression and data.
void readPsd(QIODevice *device, PictureHeader &header, qint64 fileBytes)
{
    const QByteArray head = bytesAt(device, 0, 26);
    if (head.size() < 26 || !head.startsWith("8BPS"))
        return;
    header.recognised = true;
    const int version = be16(head, 4);
    const qint64 channels = be16(head, 12);
    const qint64 height = be32(head, 14);
    const qint64 width = be32(head, 18);
    const qint64 depth = be16(head, 22);
    if ((version != 1 && version != 2) || channels == 0 || width == 0 || height == 0 || depth == 0) {
        header.damaged = true;
        return;
    }
    header.size = sizeOf(width, height);
    qint64 at = 26;
    for (int section = 0; section < 3; ++section) {
        // The layers' section has an 8-byte length in the large format.
        const int lengthBytes = section == 2 && version == 2 ? 8 : 4;
        const QByteArray length = bytesAt(device, at, lengthBytes);
        if (length.size() < lengthBytes) {
            header.damaged = true;
            return;
        }
        const qint64 value = lengthBytes == 8 ? qint64(qMin<quint64>(qFromBigEndian<quint64>(length.constData()),
                                                                       quint64(Saturated)))
                                              : qint64(be32(length, 0));
        at = plus(at, plus(lengthBytes, value));
    }
    const QByteArray compression = bytesAt(device, at, 2);
    if (compression.size() < 2) {
        header.damaged = true;
        return;
    }
    const qint64 lines = times(height, channels);
    const qint64 lineBytes = ceilDiv(times(width, depth), 8);
    qint64 data = 0;
    switch (be16(compression, 0)) {
    case 0: // raw
        data = times(lines, lineBytes);
        break;
    case 1: // PackBits: a byte count per line, two bytes make at most 128
        data = plus(times(lines, version == 2 ? 4 : 2), times(lines, 2 * ceilDiv(lineBytes, 128)));
        break;
    default: // deflated: at most about 1032 to 1
        data = ceilDiv(times(lines, lineBytes), 1032);
        break;
    }
    header.minimumFileBytes = plus(at + 2, data);
}

} // namespace

PictureHeader PictureHeader::read(QIODevice *device, const QByteArray &format, qint64 fileBytes)
{
    PictureHeader header;
    if (!device || !device->isReadable())
        return header;
    const QByteArray start = bytesAt(device, 0, 8);
    if (start.startsWith("8BPS"))
        readPsd(device, header, fileBytes);
    else if (start.startsWith("#?"))
        readHdr(device, header);
    else if (start.size() >= 4 && be32(start, 0) == 0x59a66a95u)
        readRas(device, header);
    else if (start.startsWith("\x8aMNG"))
        readMng(device, header, fileBytes);
    else if (start.startsWith("icns"))
        readIcns(device, header, fileBytes);
    else if (start.size() >= 2 && be16(start, 0) == 474)
        readSgi(device, header, fileBytes);
    else if (start.startsWith("PK\x03\x04") && (format == "ora" || format == "kra"))
        readLayeredArchive(device, header, fileBytes);
    else if (format == "pcx")
        readPcx(device, header);
    else if (format == "tga")
        readTga(device, header);
    return header;
}
