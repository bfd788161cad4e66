#include "instancelock.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_UNIX)
#  include <cerrno>
#  include <fcntl.h>
#  include <sys/file.h>
#  include <unistd.h>
#endif

InstanceLock::~InstanceLock()
{
#if defined(Q_OS_UNIX)
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

QString InstanceLock::lockFilePath(const QString &key)
{
    return QDir::tempPath() + QLatin1Char('/') + key + QLatin1String(".lock");
}

void InstanceLock::setKey(const QString &key)
{
#if defined(Q_OS_UNIX)
    if (m_fd >= 0)
        ::close(m_fd);
    // The file stays: removing a lock file others may have open would let
    // two processes hold "the" lock on two different files.
    const QByteArray path = QFile::encodeName(lockFilePath(key));
    do {
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (m_fd < 0 && errno == EINTR);
    // Without the file (say, a folder we may not write to) the block's own
    // lock is all there is.
#else
    Q_UNUSED(key)
#endif
}

void InstanceLock::acquire()
{
#if defined(Q_OS_UNIX)
    if (m_fd < 0)
        return;
    while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
    }
#endif
}

void InstanceLock::release()
{
#if defined(Q_OS_UNIX)
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_UN);
#endif
}
