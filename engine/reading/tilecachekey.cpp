/*
 * Builds a tile cell's cache key by writing into one byte array: the cell format version, Qt's
 * version, the file's absolute path, its size, times, device and inode as the system reports them,
 * the cell size and the decode size. identify() gathers the file details first. of() leaves the
 * key empty, and so invalid, when the path is empty or names no regular file. digest() hashes the
 * finished bytes.
 */
#include "tilecachekey.h"

#include "tilecachefile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The identity of a regular file as the system records it.
struct FileIdentity
{
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch where known
    qint64 changed = 0;  // status change (Unix) or creation time
    quint64 device = 0;
    quint64 inode = 0;
};

// False when the file cannot be examined or is not a regular file; `identity` is filled only on
// success.
bool identify(const QString &path, FileIdentity &identity)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    identity.size = qint64(status.st_size);
#if defined(Q_OS_MACOS) || defined(Q_OS_IOS)
    identity.modified = qint64(status.st_mtimespec.tv_sec) * 1000000000 + status.st_mtimespec.tv_nsec;
    identity.changed = qint64(status.st_ctimespec.tv_sec) * 1000000000 + status.st_ctimespec.tv_nsec;
#else
    // Seconds times 1e9 plus nanoseconds: 2 s and 5 ns give 2000000005.
    identity.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.changed = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
#endif
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    return true;
#else
    // Elsewhere the toolkit's view, to the millisecond; the creation time
    // stands in for the status change.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    identity.size = info.size();
    // Milliseconds times 1000000 give the Unix branch's units: 1500 ms becomes 1500000000. Device
    // and inode stay 0 here.
    identity.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    identity.changed = info.birthTime().isValid() ? info.birthTime().toMSecsSinceEpoch() * 1000000 : 0;
    return true;
#endif
}

} // namespace

TileCacheKey TileCacheKey::of(const QString &path, const QSize &cellSize, int decodeSize)
{
    TileCacheKey key;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    FileIdentity identity;
    if (path.isEmpty() || !identify(absolute, identity))
        return key;
    QDataStream stream(&key.m_bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the byte layout the same under any Qt, since keys are compared
    // byte for byte.
    stream.setVersion(QDataStream::Qt_5_12);
    stream << quint32(TileCacheFile::Version) << QByteArray(qVersion()) << absolute.toUtf8()
           << identity.size << identity.modified << identity.changed << identity.device
           << identity.inode << qint32(cellSize.width()) << qint32(cellSize.height())
           << qint32(decodeSize);
    return key;
}

QByteArray TileCacheKey::digest() const
{
    // Hex of the 20-byte SHA-1: 40 characters.
    return QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha1).toHex();
}
