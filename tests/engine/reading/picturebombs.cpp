/*
 * Builds small files in memory for picture-reader tests: PNG, JPEG and other headers that claim
 * sizes far beyond their data, PNGs damaged in chosen ways, a ZIP holding an OpenRaster picture,
 * and plain one-colour Radiance and Sun raster pictures. The chunk builder and its CRC-32 are
 * shared by the PNG, MNG and icns builders, and the CRC also fills the ZIP headers. File helpers
 * write bytes and make named pipes. On Linux, a scoped object clears two file-access capabilities
 * from the effective set in its constructor and restores the saved set in its destructor.
 */
#include "picturebombs.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The CRC-32 that PNG chunks carry.
quint32 crc32Of(const QByteArray &data)
{
    // Reflected CRC-32 with polynomial 0xedb88320, computed one bit at a time without a table,
    // starting from all ones and inverted at the end; empty data gives 0.
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

// Layout is a 4-byte big-endian length of the data alone, then the type, the data, and a CRC over
// type and data but not the length; IEND with no data is 12 bytes.
QByteArray chunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), bytes.data());
    bytes += type + data;
    QByteArray crcBytes(4, '\0');
    qToBigEndian<quint32>(crc32Of(type + data), crcBytes.data());
    return bytes + crcBytes;
}

} // namespace

QByteArray pngBomb(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    // Bytes 10 to 12 stay zero: deflate compression, filter method 0, no interlacing.
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    // A few lines of zero bytes, compressed: far less than the header claims.
    // (qCompress puts the length before a zlib stream.)
    const QByteArray packed = qCompress(QByteArray(64 * 1024, '\0')).mid(4);
    // At width 65535 each RGB row needs 1 + 3 × 65535 = 196606 bytes, so the 65536 zero bytes end
    // inside the first row.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed)
        + chunk("IEND", QByteArray());
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QByteArray damagedPng(const QByteArray &png, PngDamage damage)
{
    // The pixel data chunks: where each starts (its length field).
    QList<int> dataChunks;
    // Chunks start after the 8-byte signature and each takes 12 + length bytes; the bound stops
    // before a chunk whose fixed 12 bytes no longer fit.
    for (int at = 8; at + 12 <= png.size();) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == "IDAT")
            dataChunks << at;
        at += 12 + length;
    }
    if (dataChunks.isEmpty())
        return QByteArray();
    QByteArray out = png;
    const int first = dataChunks.first();
    const int firstLength = int(qFromBigEndian<quint32>(png.constData() + first));
    switch (damage) {
    case PngDamage::ChunkChecksum: {
        // The CRC follows the 4-byte length, the 4-byte type and the data; XOR with 0x5a changes
        // its first byte.
        const int crcAt = first + 8 + firstLength;
        out[crcAt] = char(out[crcAt] ^ 0x5a);
        break;
    }
    case PngDamage::AdlerChecksum: {
        // The zlib stream's Adler-32 is its last 4 bytes, so it ends in the last IDAT; rebuilding
        // that chunk with chunk() gives it a CRC matching the altered data.
        const int last = dataChunks.last();
        const int length = int(qFromBigEndian<quint32>(png.constData() + last));
        QByteArray data = png.mid(last + 8, length);
        data[data.size() - 1] = char(data[data.size() - 1] ^ 0x5a);
        out = png.left(last) + chunk("IDAT", data) + png.mid(last + 12 + length);
        break;
    }
    case PngDamage::CutShort:
        // Keeps the first IDAT's length and type and half its data; with length 100 the file ends
        // at first + 58.
        out = png.left(first + 8 + firstLength / 2);
        break;
    case PngDamage::HugeDataChunk:
        // Only the length field changes, to just under 2^31; the data and CRC stay as they were.
        qToBigEndian<quint32>(0x7ffffff0u, out.data() + first);
        break;
    }
    return out;
}

QByteArray jpegBomb(int width, int height)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "jpeg");
    // Find the frame header (SOF0 to SOF2) and put the claimed size in it.
    int at = 2;
    // Start at 2 skips the SOI marker; the bound keeps the width bytes at at + 7 and at + 8 inside
    // the array.
    while (at + 9 < bytes.size()) {
        const uchar marker = uchar(bytes[at + 1]);
        // The big-endian segment length excludes the 2 marker bytes, hence the step of 2 + length.
        const int length = uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            // SOF layout is marker (2), length (2), precision (1), height, width; the quint16
            // casts keep the low 16 bits, so 60000 is stored as is. When no SOF0 to SOF2 is found,
            // the JPEG is returned unchanged.
            qToBigEndian<quint16>(quint16(height), bytes.data() + at + 5);
            qToBigEndian<quint16>(quint16(width), bytes.data() + at + 7);
            break;
        }
        at += 2 + length;
    }
    return bytes;
}

namespace {

// These helpers take a quint32 but store only its low 16 bits; putBe32 writes the high half first.
void putLe16(QByteArray &bytes, int at, quint32 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char((value >> 8) & 0xff);
}
void putBe16(QByteArray &bytes, int at, quint32 value)
{
    bytes[at] = char((value >> 8) & 0xff);
    bytes[at + 1] = char(value & 0xff);
}
void putBe32(QByteArray &bytes, int at, quint32 value)
{
    putBe16(bytes, at, value >> 16);
    putBe16(bytes, at + 2, value & 0xffff);
}

// Eight big-endian words of which six are set: magic, width, height, depth 24, data length and
// type; the colour map type and length stay zero. Only type 1 gets a length, width × height × 3.
QByteArray sunRasterHeader(quint32 width, quint32 height, quint32 type)
{
    QByteArray bytes(32, '\0');
    putBe32(bytes, 0, 0x59a66a95u);
    putBe32(bytes, 4, width);
    putBe32(bytes, 8, height);
    putBe32(bytes, 12, 24);
    putBe32(bytes, 16, type == 1 ? width * height * 3 : 0);
    putBe32(bytes, 20, type);
    return bytes;
}

} // namespace

// Each branch writes a header and a few bytes of data; any other format gives an empty array.
QByteArray headerBomb(const QByteArray &format, quint32 width, quint32 height)
{
    QByteArray bytes;
    if (format == "tga") {
        // Image type 10, little-endian size at 12 and 14, 24 bits per pixel, and descriptor bit
        // 0x20 for rows stored top first.
        bytes = QByteArray(18, '\0');
        bytes[2] = 10; // run-length true colour
        putLe16(bytes, 12, width);
        putLe16(bytes, 14, height);
        bytes[16] = 24;
        bytes[17] = 0x20; // top to bottom
        bytes += QByteArray("\xff\x80\x80\x80", 4); // one packet of 128 grey pixels
    } else if (format == "pcx") {
        bytes = QByteArray(128, '\0');
        bytes[0] = 10;
        bytes[1] = 5;
        bytes[2] = 1; // run-length
        bytes[3] = 8;
        // Both maximum coordinates are inclusive, hence width - 1 and height - 1.
        putLe16(bytes, 8, width - 1);
        putLe16(bytes, 10, height - 1);
        bytes[65] = 3;
        // Bytes per line is rounded up to even and capped at 0xfffe; width 65535 gives 65536,
        // capped to 65534.
        putLe16(bytes, 66, qMin<quint32>((width + 1) / 2 * 2, 0xfffe));
        // 0xff has both top bits set, marking a run, with a count of 63 of the byte 0x80.
        bytes += QByteArray("\xff\x80", 2);
    } else if (format == "hdr") {
        bytes = QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y ") + QByteArray::number(height) + " +X "
            + QByteArray::number(width) + "\n" + QByteArray(16, '\x80');
    } else if (format == "sgi") {
        // Magic 474, run-length storage, 1 byte per channel, 3 dimensions, then x, y and 3
        // channels; the header fills 512 bytes.
        bytes = QByteArray(512, '\0');
        putBe16(bytes, 0, 474);
        bytes[2] = 1; // run-length
        bytes[3] = 1;
        putBe16(bytes, 4, 3);
        putBe16(bytes, 6, width);
        putBe16(bytes, 8, height);
        putBe16(bytes, 10, 3);
        bytes += QByteArray(16, '\0');
    } else if (format == "ras") {
        bytes = sunRasterHeader(width, height, 2) + QByteArray("\x80\xff\x40", 3);
    } else if (format == "psd") {
        // Header, three empty sections, raw pixel data: 40 bytes.
        bytes = QByteArray(26, '\0');
        bytes.replace(0, 4, "8BPS");
        putBe16(bytes, 4, 1);
        putBe16(bytes, 12, 3);
        putBe32(bytes, 14, height);
        putBe32(bytes, 18, width);
        putBe16(bytes, 22, 8);
        putBe16(bytes, 24, 3); // RGB
        // Three zero 4-byte section lengths, then compression 0 for raw data.
        bytes += QByteArray(14, '\0');
    } else if (format == "mng") {
        QByteArray header(28, '\0');
        putBe32(header, 0, width);
        putBe32(header, 4, height);
        // MHDR holds frame width, height and a tick rate of 1000; the other fields stay zero.
        putBe32(header, 8, 1000);
        bytes = QByteArray("\x8aMNG\r\n\x1a\n", 8) + chunk("MHDR", header) + chunk("MEND", QByteArray());
    } else if (format == "icns") {
        const QByteArray png = pngBomb(width, height);
        QByteArray element(8, '\0');
        element.replace(0, 4, "ic10");
        // The element length counts its own 8-byte header; with an N-byte PNG it is N + 8 and the
        // file length patched below is N + 16.
        putBe32(element, 4, quint32(8 + png.size()));
        bytes = QByteArray("icns\0\0\0\0", 8) + element + png;
        putBe32(bytes, 4, quint32(bytes.size()));
    }
    return bytes;
}

QByteArray openRasterFile(const QByteArray &png)
{
    const QList<QPair<QByteArray, QByteArray>> entries{
        {"mimetype", "image/openraster"},
        {"stack.xml", "<?xml version='1.0'?><image><stack></stack></image>"},
        {"mergedimage.png", png}};
    QByteArray archive;
    QByteArray directory;
    for (const auto &entry : entries) {
        QByteArray local(30, '\0');
        // Writing 0x504b0304 big-endian gives the bytes "PK\3\4" in file order; method bytes 8 and
        // 9 stay zero, so entries are stored uncompressed.
        putBe32(local, 0, 0x504b0304u);
        local[4] = 20;
        const quint32 crc = crc32Of(entry.second);
        const quint32 size = quint32(entry.second.size());
        for (int k = 0; k < 4; ++k) {
            local[14 + k] = char((crc >> (8 * k)) & 0xff);
            local[18 + k] = char((size >> (8 * k)) & 0xff);
            local[22 + k] = char((size >> (8 * k)) & 0xff);
        }
        putLe16(local, 26, quint32(entry.first.size()));
        QByteArray central(46, '\0');
        putBe32(central, 0, 0x504b0102u);
        central[4] = 20;
        central[6] = 20;
        // Copies CRC, compressed size and uncompressed size (12 bytes) from local offset 14 to
        // central offset 16.
        central.replace(16, 12, local.mid(14, 12));
        putLe16(central, 28, quint32(entry.first.size()));
        // Taken before the entry is appended, so it is the offset of this entry's local header.
        const quint32 offset = quint32(archive.size());
        for (int k = 0; k < 4; ++k)
            central[42 + k] = char((offset >> (8 * k)) & 0xff);
        archive += local + entry.first + entry.second;
        directory += central + entry.first;
    }
    QByteArray end(22, '\0');
    putBe32(end, 0, 0x504b0506u);
    putLe16(end, 8, quint32(entries.size()));
    putLe16(end, 10, quint32(entries.size()));
    // The directory follows the entries directly, so its offset equals the size of the entries.
    for (int k = 0; k < 4; ++k) {
        end[12 + k] = char((quint32(directory.size()) >> (8 * k)) & 0xff);
        end[16 + k] = char((quint32(archive.size()) >> (8 * k)) & 0xff);
    }
    return archive + directory + end;
}

QByteArray plainPicture(const QByteArray &format, int width, int height)
{
    QByteArray bytes;
    if (format == "hdr") {
        // Flat RGBE pixels (no run-length coding): a dull red.
        bytes = QByteArray("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y ") + QByteArray::number(height) + " +X "
            + QByteArray::number(width) + "\n";
        // Each pixel is 4 RGBE bytes with exponent byte 0x80, written flat for every pixel.
        for (int i = 0; i < width * height; ++i)
            bytes += QByteArray("\xc0\x20\x20\x80", 4);
    } else if (format == "ras") {
        bytes = sunRasterHeader(quint32(width), quint32(height), 1);
        // Rows are padded to an even length: width 300 gives 900 bytes, width 5 gives 16.
        const int line = (width * 3 + 1) / 2 * 2;
        for (int y = 0; y < height; ++y) {
            QByteArray row(line, '\0');
            for (int x = 0; x < width; ++x)
                row.replace(3 * x, 3, "\x28\x28\xc8"); // blue, green, red
            bytes += row;
        }
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
    // Mode 0644 is further reduced by the process umask; the call fails if the path exists.
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#else
    Q_UNUSED(path)
    return false;
#endif
}

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

PermissionsBind::PermissionsBind()
{
#ifdef Q_OS_LINUX
    // For a process that is not root, file permissions already apply, so binds() is true and
    // nothing is changed.
    if (::geteuid() != 0) {
        bound = true;
        return;
    }
    // Pid 0 in the header addresses the calling thread; two data words cover capabilities 0 to 63.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    effective[0] = data[0].effective;
    effective[1] = data[1].effective;
    // Both capabilities are below 32, so they live in the first data word.
    const quint32 mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~mask;
    // Only a successful capset sets dropped, and the destructor restores the sets only then; a
    // failed capget leaves binds() false.
    dropped = ::syscall(SYS_capset, &header, data) == 0;
    bound = dropped;
#endif
}

PermissionsBind::~PermissionsBind()
{
#ifdef Q_OS_LINUX
    if (!dropped)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    // Current sets are read first so that only the effective words are put back, and the permitted
    // and inheritable sets pass through as read.
    data[0].effective = effective[0];
    data[1].effective = effective[1];
    ::syscall(SYS_capset, &header, data);
#endif
}
