#include "instancelock.h"

#include "instanceplatform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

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
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + key + QLatin1String(".lock");
}

void InstanceLock::setKey(const QString &key)
{
#if defined(Q_OS_UNIX)
    if (m_fd >= 0)
        ::close(m_fd);
    // The file stays: removing a lock file others may have open would let
    // two processes hold "the" lock on two different files.
    const QByteArray path = QFile::encodeName(lockFilePath(key));
    m_fd = -1;
    if (path.isEmpty())
        return;
    do {
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (m_fd < 0 && errno == EINTR);
    // Without the file (say, a folder we may not write to) the block's own
    // lock is all there is.
#else
    Q_UNUSED(key)
#endif
}

bool InstanceLock::acquire(int timeoutMs)
{
#if defined(Q_OS_UNIX)
    if (m_fd < 0)
        return true;
    if (timeoutMs < 0) {
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        return true;
    }
    // flock() cannot time out by itself: try, and pause between the tries.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true; // a file system without locks: nothing to wait for
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(10);
    }
#else
    Q_UNUSED(timeoutMs)
    return true;
#endif
}

void InstanceLock::release()
{
#if defined(Q_OS_UNIX)
    if (m_fd >= 0)
        ::flock(m_fd, LOCK_UN);
#endif
}
