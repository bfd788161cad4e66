#include "pictureproblem.h"

#include "imageguard.h"
#include "localfilename.h"

#include <QFile>
#include <QFileInfo>

PictureProblem::Kind PictureProblem::check(const QString &path, QSize *size)
{
    QSize stored;
    const ImageGuard::Verdict verdict = ImageGuard::check(path, &stored);
    if (size)
        *size = stored;
    switch (verdict) {
    case ImageGuard::Decodable:
        return None;
    case ImageGuard::NotAFile:
        return NotAFile;
    case ImageGuard::TooLarge:
        return TooLarge;
    case ImageGuard::Damaged:
    // A picture whose size nothing tells before decoding is not opened:
    // to the user it is one this program cannot read.
    case ImageGuard::SizeUnknown:
        return NotAPicture;
    case ImageGuard::Missing:
        break;
    }
    // The guard takes a file it cannot open for a missing one; one that is
    // there was refused by its permissions. (A regular file: opening it
    // cannot block.)
    const QFileInfo info(path);
    if (!info.exists())
        return Missing;
    return info.isReadable() ? Missing : NoPermission;
}

bool PictureProblem::isIncompleteJpeg(const QString &path)
{
    // Only a regular file, opened without blocking on a FIFO or a device.
    QFile file(path);
    if (!LocalFileName::openRegularForReading(file))
        return false;
    // Most files end with the end-of-picture marker: then only their first
    // and last bytes are read. (Inside compressed data 0xFF is always
    // followed by 0 or a restart marker, so the end cannot be mistaken.)
    const QByteArray head = file.read(2);
    if (head.size() < 2 || uchar(head[0]) != 0xFF || uchar(head[1]) != 0xD8)
        return false; // not a JPEG file
    if (file.size() >= 4 && file.seek(file.size() - 2) && file.read(2) == QByteArray("\xff\xd9", 2))
        return false;
    // Otherwise the markers are followed: data may come after the end.
    if (!file.seek(0))
        return false;
    const QByteArray bytes = file.readAll();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false; // not a JPEG file
    qint64 at = 2;
    for (;;) {
        // The next marker: 0xFF (any number of them) and its code.
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return true;
        const uchar code = data[at++];
        if (code == 0xD9)
            return false; // the end of the picture
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7) || code == 0x00)
            continue; // markers without a segment
        if (at + 2 > size)
            return true;
        const qint64 length = (qint64(data[at]) << 8) | data[at + 1];
        if (length < 2)
            return false; // not a layout worth judging: the reader decides
        at += length;
        if (at > size)
            return true;
        if (code != 0xDA)
            continue;
        // Compressed data follows a scan's header, up to the next marker
        // other than a restart marker (a 0xFF in the data is followed by 0).
        while (at + 1 < size) {
            if (data[at] == 0xFF && data[at + 1] != 0x00 && !(data[at + 1] >= 0xD0 && data[at + 1] <= 0xD7))
                break;
            ++at;
        }
        if (at + 1 >= size)
            return true;
    }
}

QString PictureProblem::describe(Kind kind, const QString &path, const QSize &size)
{
    const QString name = QFileInfo(path).fileName();
    switch (kind) {
    case None:
        break;
    case Missing:
        return tr("IDS_PICTURE_MISSING").arg(name);
    case NotAFile:
        return tr("IDS_PICTURE_NOT_A_FILE").arg(name);
    case NoPermission:
        return tr("IDS_PICTURE_NO_PERMISSION").arg(name);
    case NotAPicture:
        return tr("IDS_PICTURE_NOT_A_PICTURE").arg(name);
    case Damaged:
        return tr("IDS_PICTURE_DAMAGED").arg(name);
    case TooLarge:
        if (size.isValid())
            return tr("IDS_PICTURE_TOO_LARGE").arg(name).arg(size.width()).arg(size.height());
        return tr("IDS_PICTURE_TOO_LARGE_NO_SIZE").arg(name);
    case Incomplete:
        return tr("IDS_PICTURE_INCOMPLETE").arg(name);
    }
    return QString();
}
