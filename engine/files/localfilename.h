#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Local file names as the file system holds them, and opening files that
// must be regular files without ever blocking on a FIFO or a device.
//
// File names from the command line as the file system holds them. A name is
// a string of bytes there; the usual decoding (QFile::decodeName) turns
// bytes that are not valid in the locale's encoding into U+FFFD and the name
// no longer leads back to the file. Such bytes are kept here as the lone
// surrogates U+DC80 to U+DCFF (one per byte), which encode() turns back into
// the very bytes, and openable() gives a path the Qt file classes can open.
// Where the system hands the program its arguments as UTF-16 (Windows), the
// names pass through unchanged.
class LocalFileName
{
public:
    // The program's arguments, decoded so that every one leads back to its bytes.
    static QStringList arguments(int argc, char **argv);

    static QString decode(const QByteArray &bytes);
    static QByteArray encode(const QString &name);

    // Whether `name` holds bytes the locale's encoding cannot express.
    static bool hasRawBytes(const QString &name);

    // A path naming the same file or folder that QFile, QDir and
    // QImageReader can open: `name` itself, or for a name with raw bytes an
    // alias of it (on Linux /proc/self/fd/N of a handle kept open until the
    // program ends). `name` itself when no alias can be made.
    static QString openable(const QString &name);

    // `name` for messages: each raw byte shown as U+FFFD.
    static QString shown(const QString &name);

    // Renames the file `from` (a path without raw bytes) to `to`, replacing
    // a file there at once. False with the system's reason in `error`.
    static bool rename(const QString &from, const QString &to, QString *error);

    // `path` (a command-line argument, in the file system's encoding) made
    // absolute against the working directory, byte for byte, so that names
    // that are not valid text survive.
    static QByteArray absolute(const QByteArray &path);

    // When `path` (absolute, in the file system's encoding) names a readable
    // regular file, a name by which the toolkit can open that file;
    // otherwise empty. Never blocks on FIFOs or devices. Where the name does
    // not survive the conversion to text, the name is that of an open
    // descriptor (/proc/self/fd/N on Linux); *descriptor then receives it for
    // the caller to close with closeDescriptor() once the file was read, and
    // is -1 otherwise.
    static QString openRegularFile(const QByteArray &path, int *descriptor);
    static void closeDescriptor(int descriptor);

    // Whether `path` names a regular file, following links: a link to a FIFO
    // or a device is no regular file.
    static bool isRegularFile(const QString &path);

    // Opens `file` (whose name is set) for reading only if it is a regular
    // file, without blocking on a FIFO, a device or a link to one. False,
    // with the file closed, for anything else.
    static bool openRegularForReading(QFile &file);
};
