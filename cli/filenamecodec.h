#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names from the command line as the file system holds them. A name is
// a string of bytes there; the usual decoding (QFile::decodeName) turns
// bytes that are not valid in the locale's encoding into U+FFFD and the name
// no longer leads back to the file. Such bytes are kept here as the lone
// surrogates U+DC80 to U+DCFF (one per byte), which encode() turns back into
// the very bytes, and openable() gives a path the Qt file classes can open.
// Where the system hands the program its arguments as UTF-16 (Windows), the
// names pass through unchanged.
class FileNameCodec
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
};
