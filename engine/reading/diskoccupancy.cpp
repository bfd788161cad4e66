#include "diskoccupancy.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr qint64 Cluster = 4096;

} // namespace

qint64 DiskOccupancy::rounded(qint64 size)
{
    if (size <= 0)
        return 0;
    return (size / Cluster + (size % Cluster != 0 ? 1 : 0)) * Cluster;
}

#ifdef Q_OS_UNIX

// st_blocks counts 512-byte units whatever the file system's block size,
// and includes blocks reserved for data not yet written out.
qint64 DiskOccupancy::of(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return qint64(status.st_blocks) * 512;
}

qint64 DiskOccupancy::ofDescriptor(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return 0;
    return qint64(status.st_blocks) * 512;
}

#else

qint64 DiskOccupancy::of(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() ? rounded(info.size()) : 0;
}

#endif
