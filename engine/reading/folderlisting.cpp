/*
 * Lists the picture files under the given paths and hands them to a handler in batches, sent when
 * a batch is full or enough time has passed. Each folder is walked depth first, with its files and
 * subfolders sorted by name and hidden entries skipped. On Unix, names are read as raw bytes
 * through a replaceable encode/decode pair; elsewhere QDir lists them. A folder already read in
 * the current walk is skipped. A handler that returns false stops the whole listing.
 */
#include "folderlisting.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPair>
#include <QSet>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

const QStringList &FolderListing::readableSuffixes()
{
    // The plug-ins are found once per run, so the list is made once too.
    static const QStringList suffixes = [] {
        QStringList list;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            list << QString::fromLatin1(format).toLower();
        list.removeDuplicates();
        list.sort();
        return list;
    }();
    return suffixes;
}

// One walk over the paths of one list() call: the batch being filled and
// the folders read so far.
class FolderListing::Walk
{
public:
    Walk(const FolderListing &listing, const BatchHandler &found)
        : listing(listing)
        , found(found)
    {
        sinceFlush.start();
    }

    // Walks one folder and everything below it; false when told to stop.
    bool walkFolder(const QString &root)
    {
#ifdef Q_OS_UNIX
        // Cleared for each root, so a folder reached from two roots of one list() call is read
        // under each root. Within one root, a repeated folder or a link loop is read only once.
        visitedNodes.clear();
#else
        visited.clear();
#endif
        // A stack gives depth-first order. With subfolders a and b, b is pushed first and a is
        // popped next; a's own subfolders then land above b, so all of a is listed before b.
        QStringList stack{root};
        while (!stack.isEmpty()) {
            const QString folder = stack.takeLast();
            QStringList files;
            QStringList subfolders;
            if (!read(folder, files, subfolders))
                continue;
            for (const QString &file : qAsConst(files)) {
                if (!add(file))
                    return false;
            }
            // Pushed last to first, so the first is read next.
            for (int i = subfolders.size() - 1; i >= 0; --i)
                stack.append(subfolders.at(i));
        }
        return true;
    }

    bool add(const QString &path)
    {
        batch.append(path);
        // The timer is checked only when a path arrives, so a partial batch waits for the next add
        // or for the final flush.
        if (batch.size() >= BatchSize || sinceFlush.elapsed() >= BatchMilliseconds)
            return flush();
        return true;
    }

    bool flush()
    {
        sinceFlush.restart();
        if (batch.isEmpty())
            return true;
        QStringList paths;
        // Swapping empties the batch before the handler runs, so the next add starts a fresh
        // batch.
        paths.swap(batch);
        return found(paths);
    }

private:
    // The pictures and the subfolders of `folder`, each sorted by name, as
    // paths; false when the folder cannot be read or was read before.
    bool read(const QString &folder, QStringList &files, QStringList &subfolders);

    const FolderListing &listing;
    const BatchHandler &found;
    QStringList batch;
    QElapsedTimer sinceFlush;
    // The folders read so far in this walk.
#ifdef Q_OS_UNIX
    QSet<QPair<quint64, quint64>> visitedNodes; // device and inode
#else
    QSet<QString> visited; // canonical paths
#endif
};

bool FolderListing::Walk::read(const QString &folder, QStringList &files, QStringList &subfolders)
{
    QStringList fileNames;
    QStringList folderNames;
    const auto hidden = [](const QString &name) { return name.startsWith(QLatin1Char('.')); };
#ifdef Q_OS_UNIX
    // Read as bytes, so that the caller's codec sees every name as stored.
    const QByteArray folderBytes = listing.encode(folder);
    // stat follows links, so the node recorded is the target's; a loop of links comes back to a
    // recorded node and stops there.
    struct stat status;
    if (::stat(folderBytes.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    const QPair<quint64, quint64> node(quint64(status.st_dev), quint64(status.st_ino));
    if (visitedNodes.contains(node))
        return false;
    visitedNodes.insert(node);
    DIR *stream = ::opendir(folderBytes.constData());
    if (!stream)
        return false;
    const QByteArray prefix = folderBytes.endsWith('/') ? folderBytes : folderBytes + '/';
    while (const dirent *entry = ::readdir(stream)) {
        const QByteArray bytes(entry->d_name);
        const QString name = listing.decode(bytes);
        // The leading-dot test also drops "." and "..". A name whose decoded form does not encode
        // back to the same bytes is skipped, since its path could not be reopened through the
        // codec.
        if (hidden(name) || listing.encode(name) != bytes)
            continue;
        // Links are followed: a link to a picture or a folder counts as one.
        if (::stat(QByteArray(prefix + bytes).constData(), &status) != 0)
            continue;
        // Entries that stat cannot follow, such as broken links, were skipped above. Subfolders
        // are kept only when readsSubfolders is set.
        if (S_ISREG(status.st_mode) && listing.hasPictureSuffix(name))
            fileNames.append(name);
        else if (S_ISDIR(status.st_mode) && listing.readsSubfolders)
            folderNames.append(name);
    }
    ::closedir(stream);
#else
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    // An empty canonical path means the folder does not resolve. Comparing canonical paths makes a
    // folder reached through a link count as already read.
    if (!info.isDir() || canonical.isEmpty() || visited.contains(canonical))
        return false;
    visited.insert(canonical);
    const QDir entryDir(folder);
    if (!entryDir.isReadable())
        return false;
    const QFileInfoList entries = entryDir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (hidden(name))
            continue;
        if (entry.isFile() && listing.hasPictureSuffix(name))
            fileNames.append(name);
        else if (entry.isDir() && listing.readsSubfolders)
            folderNames.append(name);
    }
#endif
    // std::sort on QString compares UTF-16 code units, so the order is case-sensitive: "B.jpg"
    // comes before "a.jpg".
    std::sort(fileNames.begin(), fileNames.end());
    std::sort(folderNames.begin(), folderNames.end());
    const QDir dir(folder);
    for (const QString &name : qAsConst(fileNames))
        files.append(dir.filePath(name));
    for (const QString &name : qAsConst(folderNames))
        subfolders.append(dir.filePath(name));
    return true;
}

FolderListing::FolderListing(const QStringList &suffixes)
    : suffixes(suffixes)
    , encode([](const QString &name) { return QFile::encodeName(name); })
    , decode([](const QByteArray &bytes) { return QFile::decodeName(bytes); })
{
}

void FolderListing::setNameCodec(const Encoder &encoder, const Decoder &decoder)
{
    encode = encoder;
    decode = decoder;
}

bool FolderListing::hasPictureSuffix(const QString &fileName) const
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot > 0 rejects names with no base, such as ".png", and names with no dot. "Photo.JPG" looks
    // up "jpg", so the stored suffixes must be lowercase.
    return dot > 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

QStringList FolderListing::list(const QString &folder) const
{
    QStringList paths;
    list(QStringList{folder}, [&paths](const QStringList &batch) {
        paths.append(batch);
        return true;
    });
    return paths;
}

bool FolderListing::list(const QStringList &paths, const BatchHandler &found) const
{
    Walk walk(*this, found);
    for (const QString &path : paths) {
        bool isFolder = false;
        bool isFile = false;
#ifdef Q_OS_UNIX
        struct stat status;
        // Top-level paths are passed through the codec too; a path that does not exist is neither
        // file nor folder and is ignored.
        if (::stat(encode(path).constData(), &status) == 0) {
            isFolder = S_ISDIR(status.st_mode);
            isFile = S_ISREG(status.st_mode);
        }
#else
        const QFileInfo info(path);
        isFolder = info.isDir();
        isFile = info.isFile();
#endif
        if (isFolder) {
            if (!walk.walkFolder(path))
                return false;
        } else if (isFile && hasPictureSuffix(QFileInfo(path).fileName())) {
            // A file named directly is added without the hidden-name and visited checks that
            // folder entries get.
            if (!walk.add(path))
                return false;
        }
    }
    // Delivers whatever the last batch holds; the handler's answer becomes the result.
    return walk.flush();
}
