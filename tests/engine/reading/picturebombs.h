#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Small picture files that claim a huge size in their header: a PNG with a
// valid header of `width` x `height` and a few bytes of pixel data, and a
// JPEG whose frame header claims `width` x `height` (its data is that of a
// 16 x 16 picture).
QByteArray pngBomb(quint32 width, quint32 height);
QByteArray jpegBomb(int width, int height);
// A file of `format` ("tga", "pcx", "hdr", "sgi", "ras", "psd", "mng" or
// "icns") of a few dozen bytes whose header claims `width` x `height` (each
// at most 65535 where the format stores 16 bits).
QByteArray headerBomb(const QByteArray &format, quint32 width, quint32 height);
// An OpenRaster file (a ZIP archive, entries stored) whose merged picture
// is the PNG file `png`.
QByteArray openRasterFile(const QByteArray &png);
// A real picture of `width` x `height` in one colour, as Radiance HDR or
// Sun raster ("hdr", "ras"), which Qt has no writers for.
QByteArray plainPicture(const QByteArray &format, int width, int height);
// A valid PNG file (as the toolkit writes `image`) damaged the way libpng's
// own test files are: a wrong checksum on the first pixel data chunk, a
// wrong Adler-32 at the end of the deflated data (its chunk's checksum
// right), the file cut in the middle of its pixel data, or the first pixel
// data chunk claiming almost 2 GiB. Empty when `png` holds no pixel data.
enum class PngDamage { ChunkChecksum, AdlerChecksum, CutShort, HugeDataChunk };
QByteArray damagedPng(const QByteArray &png, PngDamage damage);
QByteArray pngOf(const QImage &image);

// `data` written to `path`; false when that failed.
bool writeFile(const QString &path, const QByteArray &data);
// A named pipe at `path` (no writer); false where the system has none.
bool makeFifo(const QString &path);

// While it lives, file permissions bind the calling thread, and the threads
// it starts meanwhile, even when the tests run as root: the superuser's
// right to read and search any folder is set aside (Linux capabilities
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, per thread) and given back at
// the end. binds() is false where that cannot be done.
class PermissionsBind
{
public:
    PermissionsBind();
    ~PermissionsBind();
    bool binds() const { return bound; }

private:
    bool bound = false;
    bool dropped = false;
    quint32 effective[2] = {0, 0};
};
