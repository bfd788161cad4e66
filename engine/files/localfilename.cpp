#include "localfilename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#if defined(Q_OS_UNIX)
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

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
    if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    return length;
}

} // namespace

QStringList LocalFileName::arguments(int argc, char **argv)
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

QString LocalFileName::decode(const QByteArray &bytes)
{
    const QString plain = QFile::decodeName(bytes);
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
            name += QChar(ushort(FirstRawByte + (uchar(bytes.at(end)) & 0x7f)));
            ++end;
        }
        at = end;
    }
    return name;
}

QByteArray LocalFileName::encode(const QString &name)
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
            bytes += char(0x80 + (name.at(end).unicode() - FirstRawByte));
            ++end;
        }
        at = end;
    }
    return bytes;
}

bool LocalFileName::hasRawBytes(const QString &name)
{
    return std::any_of(name.begin(), name.end(), isRawByte);
}

QString LocalFileName::openable(const QString &name)
{
#ifdef Q_OS_LINUX
    if (!hasRawBytes(name))
        return name;
    // A handle that only names the file: opening it does not block even on
    // a FIFO, and the alias follows it to the file itself.
    const int handle = ::open(encode(name).constData(), O_PATH | O_CLOEXEC);
    if (handle < 0)
        return name;
    return QStringLiteral("/proc/self/fd/%1").arg(handle);
#else
    return name;
#endif
}

QString LocalFileName::shown(const QString &name)
{
    QString text = name;
    for (QChar &c : text) {
        if (isRawByte(c))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

bool LocalFileName::rename(const QString &from, const QString &to, QString *error)
{
    if (std::rename(encode(from).constData(), encode(to).constData()) == 0)
        return true;
    *error = qt_error_string(errno);
    return false;
}

#if defined(Q_OS_WIN)

QByteArray LocalFileName::absolute(const QByteArray &path)
{
    return QFile::encodeName(QDir::current().absoluteFilePath(QFile::decodeName(path)));
}

QString LocalFileName::openRegularFile(const QByteArray &path, int *descriptor)
{
    *descriptor = -1;
    const QString name = QFile::decodeName(path);
    const QFileInfo info(name);
    if (!info.isAbsolute() || !info.isFile() || !info.isReadable())
        return QString();
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? info.absoluteFilePath() : QString();
}

void LocalFileName::closeDescriptor(int)
{
}

bool LocalFileName::openRegularForReading(QFile &file)
{
    if (!isRegularFile(file.fileName()))
        return false;
    return file.open(QIODevice::ReadOnly);
}

#else

QByteArray LocalFileName::absolute(const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    QByteArray folder(PATH_MAX + 1, '\0');
    if (!::getcwd(folder.data(), size_t(folder.size())))
        return QByteArray();
    folder.truncate(int(qstrlen(folder.constData())));
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + path;
}

namespace {

// Opens `path` for reading without blocking (a FIFO without writer or a
// device cannot stall the open) and keeps the descriptor only for a regular
// file; -1 otherwise. Anything that is no regular file is not even opened
// (opening some devices has effects of its own); the check is made again
// on the open descriptor, for a file replaced in between.
int openRegularDescriptor(const QByteArray &path)
{
    if (path.isEmpty() || path.contains('\0'))
        return -1;
    struct stat before;
    if (::stat(path.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return -1;
    int fd;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block; clear the flag all the same so
    // the descriptor behaves as an ordinary one.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

QString LocalFileName::openRegularFile(const QByteArray &path, int *descriptor)
{
    *descriptor = -1;
    if (!path.startsWith('/'))
        return QString();
    const int fd = openRegularDescriptor(path);
    if (fd < 0)
        return QString();
    const QString name = QFile::decodeName(path);
    if (QFile::encodeName(name) == path) {
        ::close(fd);
        return name;
    }
#  if defined(Q_OS_LINUX)
    *descriptor = fd;
    return QStringLiteral("/proc/self/fd/") + QString::number(fd);
#  else
    ::close(fd);
    return QString();
#  endif
}

void LocalFileName::closeDescriptor(int descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool LocalFileName::openRegularForReading(QFile &file)
{
    const int fd = openRegularDescriptor(encode(file.fileName()));
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

#endif

bool LocalFileName::isRegularFile(const QString &path)
{
    // QFileInfo follows links: a link to a FIFO is no regular file either.
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}
