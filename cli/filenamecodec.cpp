/*
 * Turns the program's argument bytes into strings that lead back to the same bytes. decode keeps
 * the locale's decoding when re-encoding it gives back the input. Otherwise it decodes the valid
 * UTF-8 runs and stores each other byte as one char from U+DC80 to U+DCFF. encode reverses that
 * mapping. openable and rename take such names to the file system, and shown masks them for
 * messages.
 */
#include "filenamecodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// A byte 0x80–0xff maps to FirstRawByte + (byte & 0x7f). Bytes below 0x80 are always valid UTF-8
// and never need this range.
constexpr ushort FirstRawByte = 0xdc80;
constexpr ushort LastRawByte = 0xdcff;

bool isRawByte(QChar c)
{
    return c.unicode() >= FirstRawByte && c.unicode() <= LastRawByte;
}

// Length of the valid UTF-8 sequence at `at` in `bytes`, or 0.
int utf8SequenceLength(const QByteArray &bytes, int at)
{
    const uchar lead = uchar(bytes.at(at));
    int length = 0;
    uint value = 0;
    uint minimum = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        value = lead & 0x1f;
        minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        value = lead & 0x0f;
        minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(bytes.at(at + k));
        if ((next & 0xc0) != 0x80)
            return 0;
        value = value << 6 | (next & 0x3f);
    }
    // Overlong forms, values past U+10FFFF and encoded surrogates count as invalid. For example,
    // C0 80 decodes to 0, below minimum 0x80, and ED A0 80 decodes to U+D800. Their bytes then
    // become raw chars, so decoding one cannot yield a char in the raw range.
    if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    return length;
}

} // namespace

QStringList FileNameCodec::arguments(int argc, char **argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return QCoreApplication::arguments();
#else
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << decode(QByteArray(argv[i]));
    return list;
#endif
}

QString FileNameCodec::decode(const QByteArray &bytes)
{
    const QString plain = QFile::decodeName(bytes);
    // When the locale's decoding loses nothing, it is used as is, so ordinary names look exactly
    // as QFile would give them.
    if (QFile::encodeName(plain) == bytes)
        return plain;
    // Valid UTF-8 pieces decoded, each other byte kept as a raw byte.
    QString name;
    int at = 0;
    while (at < bytes.size()) {
        int end = at;
        while (end < bytes.size()) {
            const int length = utf8SequenceLength(bytes, end);
            if (length == 0)
                break;
            end += length;
        }
        name += QString::fromUtf8(bytes.constData() + at, end - at);
        if (end < bytes.size()) {
            // For example, the stray byte 0xE9 becomes U+DCE9. The outer loop then restarts UTF-8
            // decoding at the next byte.
            name += QChar(ushort(FirstRawByte + (uchar(bytes.at(end)) & 0x7f)));
            ++end;
        }
        at = end;
    }
    return name;
}

QByteArray FileNameCodec::encode(const QString &name)
{
    if (!hasRawBytes(name))
        return QFile::encodeName(name);
    QByteArray bytes;
    int at = 0;
    while (at < name.size()) {
        int end = at;
        while (end < name.size() && !isRawByte(name.at(end)))
            ++end;
        bytes += name.mid(at, end - at).toUtf8();
        if (end < name.size()) {
            // Reverses the decode step: U+DCE9 gives 0x80 + 0x69 = 0xE9.
            bytes += char(0x80 + (name.at(end).unicode() - FirstRawByte));
            ++end;
        }
        at = end;
    }
    return bytes;
}

bool FileNameCodec::hasRawBytes(const QString &name)
{
    return std::any_of(name.begin(), name.end(), isRawByte);
}

QString FileNameCodec::openable(const QString &name)
{
#ifdef Q_OS_LINUX
    if (!hasRawBytes(name))
        return name;
    // A handle that only names the file: opening it does not block even on
    // a FIFO, and the alias follows it to the file itself.
    const int handle = ::open(encode(name).constData(), O_PATH | O_CLOEXEC);
    // If the name cannot be opened, it is returned unchanged, and the later open reports the
    // error.
    if (handle < 0)
        return name;
    // The handle is never closed, so this alias stays valid for the rest of the program.
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
#else
    return name;
#endif
}

QString FileNameCodec::shown(const QString &name)
{
    QString text = name;
    for (QChar &c : text) {
        if (isRawByte(c))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

bool FileNameCodec::rename(const QString &from, const QString &to, QString *error)
{
    // Both names go to the system as their original bytes, raw ones included.
    if (std::rename(encode(from).constData(), encode(to).constData()) == 0)
        return true;
    *error = qt_error_string(errno);
    return false;
}
