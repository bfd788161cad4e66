/*
 * Walks the given folders and files on its own thread, emitting each batch of pictures
 * FolderListing finds as picturesFound until abort() is called; the picture test uses the same
 * suffixes the open dialogs show.
 */
#include "iqfolderlistingthread.h"

#include "folderlisting.h"

namespace {

// The suffixes the open dialogs show: the same list.
const QStringList &pictureSuffixes()
{
    return FolderListing::readableSuffixes();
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
        // Checked before each batch, so once abort() has run no further batch is announced and the
        // listing is told to stop.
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
