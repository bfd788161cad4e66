#pragma once

#include <QByteArray>
#include <QString>

class TileEntry;

// One cached tile cell on disk. The file holds, in this order:
//   magic "TSLNCELL" (8 bytes), format version (32-bit, big-endian),
//   key length and key bytes (TileCacheKey::bytes),
//   payload length and the CRC-32 of key and payload (32-bit each),
//   payload: readable flag (1 byte), average colour (3 bytes), width and
//   height (32-bit each), then the cell's red, green, blue bytes row by row.
// A file whose magic, version, key, lengths or checksum do not agree is
// not read (the caller decodes the tile again and writes a fresh file).
class TileCacheFile
{
public:
    // Raise when the cell pixels TileEntry::load makes or this layout change:
    // every older file is then ignored and rewritten.
    static constexpr quint32 Version = 1;

    // The bytes of a file for `entry` under `key`.
    static QByteArray encode(const QByteArray &key, const TileEntry &entry);
    // Fills the image, average and readable flag of `entry` from `data`;
    // false, leaving `entry` as it was, when `data` is not a sound file for
    // `key`.
    static bool decode(const QByteArray &data, const QByteArray &key, TileEntry &entry);

    // The bytes of a file holding a tile's analysis (TileAnalysis::toBytes)
    // under `key`: the same layout with the magic "TSLNANLY" and the
    // analysis bytes as the payload.
    static QByteArray encodeAnalysis(const QByteArray &key, const QByteArray &analysis);
    // Reads the file `fileName` written by encodeAnalysis() for `key` into
    // `analysis`; false, as read() is, for anything else.
    static bool readAnalysis(const QString &fileName, const QByteArray &key, QByteArray &analysis);

    // Reads and decodes the file `fileName`; false when it is missing,
    // unreadable or unsound, and for anything but a regular file (a FIFO,
    // a device, a folder, a link to one of them), which is never waited on.
    static bool read(const QString &fileName, const QByteArray &key, TileEntry &entry);
    // Writes `data` to `fileName` through a temporary file in the same
    // folder renamed over it, so that readers see the old file, the new one
    // or none, never a part; whatever was under that name (a link, a FIFO)
    // is replaced, never written through. False when anything fails
    // (nothing is left). `occupied`, when given, receives the disk space the
    // new file takes (DiskOccupancy).
    static bool write(const QString &fileName, const QByteArray &data, qint64 *occupied = nullptr);
    // Sets the modification time of the file `fileName` to now, without
    // opening it or following a link.
    static void markUsed(const QString &fileName);
};
