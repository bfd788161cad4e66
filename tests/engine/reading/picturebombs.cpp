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
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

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

QByteArray pngBomb(int width, int height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 2; // RGB
    // A few lines of zero bytes, compressed: far less than the header claims.
    // (qCompress puts the length before a zlib stream.)
    const QByteArray packed = qCompress(QByteArray(64 * 1024, '\0')).mid(4);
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
        const int crcAt = first + 8 + firstLength;
        out[crcAt] = char(out[crcAt] ^ 0x5a);
        break;
    }
    case PngDamage::AdlerChecksum: {
        const int last = dataChunks.last();
        const int length = int(qFromBigEndian<quint32>(png.constData() + last));
        QByteArray data = png.mid(last + 8, length);
        data[data.size() - 1] = char(data[data.size() - 1] ^ 0x5a);
        out = png.left(last) + chunk("IDAT", data) + png.mid(last + 12 + length);
        break;
    }
    case PngDamage::CutShort:
        out = png.left(first + 8 + firstLength / 2);
        break;
    case PngDamage::HugeDataChunk:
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
    while (at + 9 < bytes.size()) {
        const uchar marker = uchar(bytes[at + 1]);
        const int length = uchar(bytes[at + 2]) << 8 | uchar(bytes[at + 3]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            qToBigEndian<quint16>(quint16(height), bytes.data() + at + 5);
            qToBigEndian<quint16>(quint16(width), bytes.data() + at + 7);
            break;
        }
        at += 2 + length;
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool makeFifo(const QString &path)
{
#ifdef Q_OS_UNIX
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
    if (::geteuid() != 0) {
        bound = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    effective[0] = data[0].effective;
    effective[1] = data[1].effective;
    const quint32 mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~mask;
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
    data[0].effective = effective[0];
    data[1].effective = effective[1];
    ::syscall(SYS_capset, &header, data);
#endif
}
