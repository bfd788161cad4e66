#include "tilecachefile.h"

#include "diskoccupancy.h"
#include "localfilename.h"
#include "tileentry.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <zlib.h>

namespace {

constexpr char Magic[] = "TSLNCELL";
constexpr char AnalysisMagic[] = "TSLNANLY";
// An analysis is a few hundred bytes; nothing larger is read.
constexpr int MaxAnalysisBytes = 4096;
constexpr int MagicSize = 8;
// Payload bytes before the pixels: flag, average, width, height.
constexpr int PayloadHead = 1 + 3 + 4 + 4;
// A cell is at most 140 x 140 in the program; a little room beyond that.
constexpr quint32 MaxSide = 4096;

void append32(QByteArray &data, quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    data.append(reinterpret_cast<const char *>(bytes), 4);
}

quint32 read32(const char *at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(at));
}

quint32 checksum(const char *key, int keySize, const char *payload, int payloadSize)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(key), uInt(keySize));
    crc = crc32(crc, reinterpret_cast<const Bytef *>(payload), uInt(payloadSize));
    return quint32(crc);
}

} // namespace

namespace {

// A record as stored: its kind's magic, the format version, the whole key,
// the payload's size and a checksum over key and payload, then the payload.
QByteArray frame(const char *magic, const QByteArray &key, const QByteArray &payload)
{
    QByteArray data;
    data.reserve(MagicSize + 16 + key.size() + payload.size());
    data.append(magic, MagicSize);
    append32(data, TileCacheFile::Version);
    append32(data, quint32(key.size()));
    data.append(key);
    append32(data, quint32(payload.size()));
    append32(data, checksum(key.constData(), key.size(), payload.constData(), payload.size()));
    data.append(payload);
    return data;
}

// The payload of a record framed with `magic` for exactly `key`; false for
// anything else, cut short, grown or with a wrong checksum.
bool unframe(const QByteArray &data, const char *magic, const QByteArray &key, const char *&payload,
             qint64 &payloadSize)
{
    const int magicSize = MagicSize;
    const char *at = data.constData();
    const qint64 size = data.size();
    const qint64 keyAt = magicSize + 8;
    if (size < keyAt || std::memcmp(at, magic, size_t(magicSize)) != 0
        || read32(at + magicSize) != TileCacheFile::Version || read32(at + magicSize + 4) != quint32(key.size()))
        return false;
    const qint64 payloadAt = keyAt + key.size() + 8;
    if (size < payloadAt || std::memcmp(at + keyAt, key.constData(), size_t(key.size())) != 0)
        return false;
    const quint32 claimed = read32(at + keyAt + key.size());
    const quint32 sum = read32(at + keyAt + key.size() + 4);
    if (size - payloadAt != qint64(claimed)
        || checksum(key.constData(), key.size(), at + payloadAt, int(claimed)) != sum)
        return false;
    payload = at + payloadAt;
    payloadSize = claimed;
    return true;
}

} // namespace

QByteArray TileCacheFile::encode(const QByteArray &key, const TileEntry &entry)
{
    const QImage &image = entry.image;
    const int width = image.width();
    const int height = image.height();
    QByteArray payload;
    payload.reserve(PayloadHead + width * height * 3);
    payload.append(char(entry.readable ? 1 : 0));
    payload.append(reinterpret_cast<const char *>(entry.averageColor), 3);
    append32(payload, quint32(width));
    append32(payload, quint32(height));
    for (int y = 0; y < height; ++y)
        payload.append(reinterpret_cast<const char *>(image.constScanLine(y)), width * 3);

    return frame(Magic, key, payload);
}

bool TileCacheFile::decode(const QByteArray &data, const QByteArray &key, TileEntry &entry)
{
    const char *payload = nullptr;
    qint64 payloadSize = 0;
    if (!unframe(data, Magic, key, payload, payloadSize) || payloadSize < PayloadHead)
        return false;
    const quint32 width = read32(payload + 4);
    const quint32 height = read32(payload + 8);
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide
        || payloadSize != PayloadHead + qint64(width) * height * 3)
        return false;
    QImage image(int(width), int(height), QImage::Format_RGB888);
    if (image.isNull())
        return false;
    const char *pixels = payload + PayloadHead;
    for (int y = 0; y < int(height); ++y)
        std::memcpy(image.scanLine(y), pixels + qint64(y) * width * 3, size_t(width) * 3);
    entry.image = image;
    entry.readable = payload[0] != 0;
    std::memcpy(entry.averageColor, payload + 1, 3);
    return true;
}

QByteArray TileCacheFile::encodeAnalysis(const QByteArray &key, const QByteArray &analysis)
{
    return frame(AnalysisMagic, key, analysis);
}

bool TileCacheFile::readAnalysis(const QString &fileName, const QByteArray &key, QByteArray &analysis)
{
    QFile file(fileName);
    if (!LocalFileName::openRegularForReading(file))
        return false;
    const qint64 largest = qint64(MagicSize) + 16 + key.size() + MaxAnalysisBytes;
    if (file.size() > largest)
        return false;
    const QByteArray data = file.read(largest + 1);
    const char *payload = nullptr;
    qint64 payloadSize = 0;
    if (!unframe(data, AnalysisMagic, key, payload, payloadSize))
        return false;
    analysis = QByteArray(payload, int(payloadSize));
    return true;
}

bool TileCacheFile::read(const QString &fileName, const QByteArray &key, TileEntry &entry)
{
    // Anything but a regular file is taken for a missing one: a FIFO put
    // in place of a cell would otherwise stall the open, or the read, for
    // ever.
    QFile file(fileName);
    if (!LocalFileName::openRegularForReading(file))
        return false;
    // Nothing larger than the largest cell is read at all, also when the
    // file grows meanwhile.
    const qint64 largest = qint64(MagicSize) + 16 + key.size() + PayloadHead + qint64(MaxSide) * MaxSide * 3;
    if (file.size() > largest)
        return false;
    return decode(file.read(largest + 1), key, entry);
}

void TileCacheFile::markUsed(const QString &fileName)
{
#ifdef Q_OS_UNIX
    const struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, AT_SYMLINK_NOFOLLOW);
#else
    QFile file(fileName);
    if (LocalFileName::isRegularFile(fileName) && file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
#endif
}

bool TileCacheFile::write(const QString &fileName, const QByteArray &data, qint64 *occupied)
{
#ifdef Q_OS_UNIX
    // One open, write and rename, under a name no other writer uses (this
    // process and this call), beside the file so that the rename replaces
    // it in one step. Cells are written by the thousand, so each system
    // call counts.
    static std::atomic<quint64> serial{0};
    const QByteArray target = QFile::encodeName(fileName);
    const QByteArray temporary = target + '.' + QByteArray::number(qint64(::getpid())) + '.'
                                 + QByteArray::number(serial++);
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char *bytes = data.constData();
    qint64 left = data.size();
    bool written = true;
    while (left > 0) {
        const ssize_t count = ::write(fd, bytes, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            written = false;
            break;
        }
        bytes += count;
        left -= count;
    }
    // The blocks the file takes are known once its bytes are given to the
    // system (those still to be written out included).
    const qint64 blocks = written ? DiskOccupancy::ofDescriptor(fd) : 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    if (occupied)
        *occupied = blocks;
    return true;
#else
    QString temporaryName;
    {
        QTemporaryFile temporary(fileName + QLatin1String(".XXXXXX"));
        if (!temporary.open())
            return false;
        if (temporary.write(data) != data.size() || !temporary.flush())
            return false; // removed with the temporary file
        temporaryName = temporary.fileName();
        temporary.setAutoRemove(false);
    }
    // Renaming over an existing file is refused here: an older file of the
    // same name (written by another process meanwhile) goes first.
    bool renamed = QFile::rename(temporaryName, fileName);
    if (!renamed) {
        QFile::remove(fileName);
        renamed = QFile::rename(temporaryName, fileName);
    }
    if (!renamed)
        QFile::remove(temporaryName);
    else if (occupied)
        *occupied = DiskOccupancy::rounded(data.size());
    return renamed;
#endif
}
