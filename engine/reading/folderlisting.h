#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Finds the picture files of folders, in an order that depends neither on
// the file system nor on the locale: a folder's own pictures first, sorted
// by name (compared by UTF-16 code units), then each of its subfolders in
// the same order, depth-first.
//
// Only regular files count (links followed; a FIFO or a device would block
// when read), and only those whose suffix names a picture format (any case
// matches). Names beginning with a dot (hidden files and folders) are left
// out. A folder that cannot be opened is skipped. Every folder is read at
// most once per walk, however many links lead to it, so a link back to a
// folder above it cannot make the walk endless.
//
// The walk uses QtCore only: the caller names the picture suffixes, as a
// rule readableSuffixes(). Safe to use on any thread.
class FolderListing
{
public:
    // Receives the paths found, a batch at a time; returns false to stop.
    using BatchHandler = std::function<bool(const QStringList &paths)>;
    using Encoder = std::function<QByteArray(const QString &name)>;
    using Decoder = std::function<QString(const QByteArray &bytes)>;

    // At most this many paths, or the paths found in this many
    // milliseconds, go into one batch.
    static constexpr int BatchSize = 200;
    static constexpr int BatchMilliseconds = 100;

    // The suffixes of the picture formats Qt's readers know on this machine
    // (QImageReader::supportedImageFormats(), plug-ins included: HEIF, AVIF,
    // WebP, TIFF, camera raw...), lower case, sorted, without the dot. Found
    // once per process.
    static const QStringList &readableSuffixes();

    // `suffixes`: the picture suffixes, lower case, without the dot.
    explicit FolderListing(const QStringList &suffixes);

    // Whether subfolders are read too (the default) or the folder alone.
    void setRecursive(bool recursive) { readsSubfolders = recursive; }
    bool isRecursive() const { return readsSubfolders; }

    // How names are turned into the bytes the file system holds and back.
    // By default QFile::encodeName and QFile::decodeName; a name whose bytes
    // do not survive the way there and back cannot be opened and is left
    // out. tesselon-cli passes a codec that keeps every byte.
    void setNameCodec(const Encoder &encode, const Decoder &decode);

    // Whether `fileName` ends in one of the picture suffixes.
    bool hasPictureSuffix(const QString &fileName) const;

    // The pictures of `folder`, in the order above; empty when it cannot
    // be read.
    QStringList list(const QString &folder) const;

    // Walks `paths` in their order: a folder gives its pictures as list()
    // does, a regular file with a picture suffix gives itself, anything else
    // nothing. `found` receives the pictures in batches, in order, as they
    // are found. Returns false when `found` asked to stop.
    bool list(const QStringList &paths, const BatchHandler &found) const;

private:
    class Walk;

    QStringList suffixes;
    bool readsSubfolders = true;
    Encoder encode;
    Decoder decode;
};
