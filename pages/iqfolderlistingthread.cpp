#include "iqfolderlistingthread.h"

#include "folderlisting.h"

#include <QImageReader>

namespace {

// The suffixes of the formats Qt's image readers know, lower case. The
// plugins are found once per run, so the list is made once too.
const QStringList &pictureSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList list;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            list << QString::fromLatin1(format).toLower();
        return list;
    }();
    return suffixes;
}

} // namespace

IQFolderListingThread::IQFolderListingThread(const QStringList &paths, QObject *parent)
    : QThread(parent)
    , paths(paths)
{
    setAutoDelete(false);
}

void IQFolderListingThread::run()
{
    const FolderListing listing(pictureSuffixes());
    listing.list(paths, [this](const QStringList &batch) {
        if (aborted)
            return false;
        emit picturesFound(batch);
        return true;
    });
}

bool IQFolderListingThread::isPictureName(const QString &fileName)
{
    return FolderListing(pictureSuffixes()).hasPictureSuffix(fileName);
}

void IQFolderListingThread::abort()
{
    aborted = true;
}
