#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// What identifies one cached tile cell: the tile file as it is now on disk
// (absolute path, size, modification and status-change times to the
// nanosecond where the system keeps them, device and inode), the cell size,
// how much of the picture is decoded, and the version of the cell format and
// of Qt (whose decoders and scaler make the pixels). A file rewritten in
// place, replaced by another or moved gets a new key, even when its
// modification time is set back (that changes the status-change time).
//
// Beyond its reach: a same-sized rewrite within one tick of the file
// system's clock whose modification time is then set back; file systems that
// keep no status-change time or stable inode (FAT, some network shares; on
// Windows the key holds the modification and creation times to the
// millisecond); changes made below the file system or with the clock set
// back.
class TileCacheKey
{
public:
    TileCacheKey() = default;

    // The key of the file at `path` now; invalid when the file cannot be
    // looked at or is no regular file.
    static TileCacheKey of(const QString &path, const QSize &cellSize, int decodeSize);

    bool isValid() const { return !m_bytes.isEmpty(); }

    // The whole key as bytes, stored in a cache file's header and compared
    // in full on reading.
    const QByteArray &bytes() const { return m_bytes; }

    // A short digest of the key: the cache's index and the file's name.
    QByteArray digest() const;

    bool operator==(const TileCacheKey &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const TileCacheKey &other) const { return m_bytes != other.m_bytes; }

private:
    QByteArray m_bytes;
};
