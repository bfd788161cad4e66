#include "imageguard.h"

#include "availablememory.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

// Memory left for everything else while one picture is decoded: a quarter
// of what is free, at most this much.
constexpr qint64 WorkingReserve = 128ll * 1024 * 1024;

qint64 bytesPerPixel(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 4;
    return qMax<qint64>(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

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
    qint64 budget = MaxPixels * 4;
    const qint64 available = availableMemory();
    if (available >= 0)
        budget = qMin(budget, qMax<qint64>(available - qMin(WorkingReserve, available / 4), 0));
    return budget;
}

bool ImageGuard::fitsBudget(const QSize &size, QImage::Format format)
{
    if (size.isEmpty())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    return pixels <= MaxPixels && pixels * bytesPerPixel(format) <= decodeBudgetBytes();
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
    const QSize stored = reader.size();
    if (size)
        *size = stored;
    if (stored.isEmpty()) {
        if (reader.error() == QImageReader::FileNotFoundError
            || reader.error() == QImageReader::DeviceError)
            return Missing;
        // Some decoders (of camera raw files, HEIF and the like) cannot
        // always tell the size before decoding. A file such a decoder takes
        // as its own is decoded all the same: only a size the header states
        // is refused as too large, and those decoders keep their own limits.
        if (!reader.format().isEmpty() && reader.canRead())
            return Decodable;
        return Damaged;
    }
    return fitsBudget(stored, reader.imageFormat()) ? Decodable : TooLarge;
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
    }
    return QString();
}
