#include "availablememory.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// The number after `key` on its line of a file of /proc or /sys, times
// `unit`; -1 when missing. Files of /proc announce a size of 0, so the file
// is read to its end rather than up to its size.
qint64 entryValue(const QString &fileName, const QByteArray &key, qint64 unit)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key)) {
            bool ok = false;
            const qint64 value = line.mid(key.size()).simplified().split(' ').value(0).toLongLong(&ok);
            return ok ? value * unit : -1;
        }
    }
    return -1;
}

// A single number held in a file such as a control group's memory.max.
qint64 numberInFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    bool ok = false;
    const qint64 value = file.readAll().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

// Room left under the memory limit of this process's control group, if any.
qint64 controlGroupRoom()
{
    QFile cgroup(QStringLiteral("/proc/self/cgroup"));
    if (!cgroup.open(QIODevice::ReadOnly))
        return -1;
    qint64 room = -1;
    const QList<QByteArray> lines = cgroup.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // Unified hierarchy: "0::/path".
        if (!line.startsWith("0::"))
            continue;
        QString dir = QStringLiteral("/sys/fs/cgroup") + QString::fromLocal8Bit(line.mid(3).trimmed());
        // Every level up to the root may carry a limit.
        while (dir.startsWith(QLatin1String("/sys/fs/cgroup"))) {
            const qint64 limit = numberInFile(dir + QStringLiteral("/memory.max"));
            const qint64 used = numberInFile(dir + QStringLiteral("/memory.current"));
            if (limit > 0 && used >= 0) {
                // The group's use counts the file cache; the part of it not
                // used lately is given back on demand.
                const qint64 reclaimable = entryValue(dir + QStringLiteral("/memory.stat"),
                                                      QByteArrayLiteral("inactive_file "), 1);
                const qint64 left = qMax<qint64>(limit - used + qMax<qint64>(reclaimable, 0), 0);
                room = room < 0 ? left : qMin(room, left);
            }
            const int slash = dir.lastIndexOf(QLatin1Char('/'));
            if (slash <= 0)
                break;
            dir.truncate(slash);
        }
    }
    return room;
}
#endif

qint64 narrowed(qint64 current, qint64 limit)
{
    if (limit < 0)
        return current;
    return current < 0 ? limit : qMin(current, limit);
}

} // namespace

qint64 availableMemory()
{
    qint64 available = -1;
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status)) {
        available = qint64(status.ullAvailPhys);
        // A 32-bit process cannot address more than its virtual space.
        available = narrowed(available, qint64(status.ullAvailVirtual));
    }
#elif defined(Q_OS_LINUX)
    available = entryValue(QStringLiteral("/proc/meminfo"), QByteArrayLiteral("MemAvailable:"), 1024);
    available = narrowed(available, controlGroupRoom());
#endif
#ifdef Q_OS_UNIX
    // An address-space limit set on the process (ulimit -v).
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        qint64 used = 0;
#ifdef Q_OS_LINUX
        used = qMax<qint64>(entryValue(QStringLiteral("/proc/self/status"), QByteArrayLiteral("VmSize:"), 1024), 0);
#endif
        available = narrowed(available, qMax<qint64>(qint64(limit.rlim_cur) - used, 0));
    }
#endif
    return available;
}
