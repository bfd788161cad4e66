#include "imageguard.h"

#include "availablememory.h"
#include "localfilename.h"
#include "pictureheader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

// Memory left for everything else while one picture is decoded: a quarter
// of what is free, at most this much.
constexpr qint64 WorkingReserve = 128ll * 1024 * 1024;

// Beyond this many pixels the budget is exceeded whatever the format.
constexpr qint64 CountedPixels = qint64(1) << 40;

// Whether a PNG file holds every chunk before its pixel data whole. libpng
// reports a file cut short there on the standard error stream by itself;
// such a file is told damaged without it.
bool pngHeaderComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the reader tells
    if (file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return true; // not a PNG
    const qint64 size = file.size();
    qint64 at = 8;
    for (int chunks = 0; chunks < 100000; ++chunks) {
        if (at + 8 > size || !file.seek(at))
            return false;
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return false;
        if (head.mid(4) == "IDAT")
            return true;
        at += 12 + qint64(qFromBigEndian<quint32>(head.constData()));
    }
    return true;
}

} // namespace

qint64 ImageGuard::decodeBudgetBytes()
{
    qint64 budget = MaxPixels * 8;
    const qint64 available = availableMemory();
    if (available >= 0)
        budget = qMin(budget, qMax<qint64>(available - qMin(WorkingReserve, available / 4), 0));
    return budget;
}

qint64 ImageGuard::peakBytes(const QSize &size, QImage::Format format, qint64 decoderBytes)
{
    if (size.isEmpty())
        return qMax<qint64>(decoderBytes, 0);
    const qint64 pixels = qMin(qint64(size.width()) * size.height(), CountedPixels);
    const qint64 bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 decoded = (pixels * qMax<qint64>(bits, 1) + 7) / 8;
    const bool convertedInPlace = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    const qint64 converted = convertedInPlace ? 0 : pixels * 4;
    return decoded + converted + qBound<qint64>(0, decoderBytes, CountedPixels * 8);
}

bool ImageGuard::fitsBudget(const QSize &size, QImage::Format format, qint64 decoderBytes)
{
    if (size.isEmpty())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    return pixels <= MaxPixels && peakBytes(size, format, decoderBytes) <= decodeBudgetBytes();
}

ImageGuard::Verdict ImageGuard::check(const QString &path, QSize *size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Missing;
    if (!info.isFile())
        return NotAFile;
    if (!pngHeaderComplete(path))
        return Damaged;
    QImageReader reader(path);
    QSize stored = reader.size();
    QImage::Format format = reader.imageFormat();
    qint64 decoderBytes = 0;
    qint64 fileBytes = 0;
    qint64 minimumFileBytes = 0;
    // Some decoders (of Targa, PCX, HDR, SGI and a few more) tell no size
    // before decoding, and some believe any size their header claims: those
    // headers are read here, in a few hundred bytes.
    QFile file(path);
    if (LocalFileName::openRegularForReading(file)) {
        const PictureHeader header = PictureHeader::read(&file, reader.format(), file.size());
        if (header.recognised) {
            if (header.damaged) {
                if (size)
                    *size = header.size;
                return Damaged;
            }
            fileBytes = file.size();
            minimumFileBytes = header.minimumFileBytes;
            if (stored.isEmpty())
                stored = header.size;
            if (format == QImage::Format_Invalid)
                format = header.format;
            decoderBytes = header.decoderBytes;
        }
    }
    if (size)
        *size = stored;
    if (stored.isEmpty()) {
        if (reader.error() == QImageReader::FileNotFoundError
            || reader.error() == QImageReader::DeviceError)
            return Missing;
        // A decoder that tells sizes but not this one's could not read the
        // header. A picture of a size that cannot be known before it is
        // decoded could take any memory: it is not decoded.
        if (!reader.format().isEmpty() && reader.canRead() && !reader.supportsOption(QImageIOHandler::Size))
            return SizeUnknown;
        return Damaged;
    }
    if (!fitsBudget(stored, format, decoderBytes))
        return TooLarge;
    // A header claiming more pixel data than its file can hold even at the
    // format's best compression: damaged or made to exhaust the decoder.
    return fileBytes < minimumFileBytes ? Damaged : Decodable;
}

QImage ImageGuard::read(const QString &path, Verdict *verdict)
{
    Verdict found = check(path);
    QImage image;
    if (found == Decodable) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        image = reader.read();
        if (image.isNull())
            found = Damaged;
    }
    if (verdict)
        *verdict = found;
    return image;
}

QString ImageGuard::reason(Verdict verdict, const QSize &size)
{
    switch (verdict) {
    case Decodable:
        break;
    case Missing:
        return QStringLiteral("the file does not exist or cannot be opened");
    case NotAFile:
        return QStringLiteral("it is not a regular file (a folder, a FIFO or a device)");
    case Damaged:
        return QStringLiteral("the file is damaged or not a picture");
    case TooLarge:
        if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
            return QStringLiteral("the picture is too large to decode (%1 x %2 pixels; at most %3 "
                                  "megapixels are decoded)")
                .arg(size.width()).arg(size.height()).arg(MaxPixels / 1000000);
        if (size.isValid())
            return QStringLiteral("the picture is too large to decode (%1 x %2 pixels) in the "
                                  "memory this computer has free")
                .arg(size.width()).arg(size.height());
        return QStringLiteral("the picture is too large to decode");
    case SizeUnknown:
        return QStringLiteral("the size of the picture cannot be known before decoding it, so it "
                              "is not decoded");
    }
    return QString();
}
