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
// modification time is set back.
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
