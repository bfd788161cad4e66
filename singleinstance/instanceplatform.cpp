#include "instanceplatform.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

#if defined(Q_OS_WIN)
#  include <qt_windows.h>
#elif defined(Q_OS_UNIX)
#  include <cerrno>
#  include <climits>
#  include <pwd.h>
#  include <signal.h>
#  include <sys/types.h>
#  include <unistd.h>
#endif

#if defined(Q_OS_WIN)

QString currentUserName()
{
    wchar_t buffer[257];
    DWORD size = 257;
    if (GetUserNameW(buffer, &size))
        return QString::fromWCharArray(buffer);
    return qEnvironmentVariable("USERNAME");
}

bool processHasGone(qint64 processId, bool)
{
    if (processId <= 0 || processId > qint64(std::numeric_limits<DWORD>::max()))
        return true;
    if (processId == QCoreApplication::applicationPid())
        return true;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(processId));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    DWORD exitCode = 0;
    const bool gone = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    CloseHandle(process);
    return gone;
}

#else

QString currentUserName()
{
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    QByteArray buffer(int(bufferSize), '\0');
    struct passwd entry;
    struct passwd *found = nullptr;
    int result;
    while ((result = getpwuid_r(geteuid(), &entry, buffer.data(), size_t(buffer.size()), &found)) == ERANGE
           && buffer.size() < (1 << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (result == 0 && found && found->pw_name && found->pw_name[0])
        return QString::fromLocal8Bit(found->pw_name);

    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

#  if defined(Q_OS_LINUX)
// The executable a process runs, from /proc; empty when the system does not
// tell. A running program whose file was replaced reads "<path> (deleted)";
// it still runs the program of that path.
static QByteArray executableOf(const QByteArray &procEntry)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(procEntry.constData(), target, sizeof(target));
    if (length <= 0 || size_t(length) >= sizeof(target))
        return QByteArray();
    QByteArray path(target, int(length));
    static const char deletedSuffix[] = " (deleted)";
    if (path.endsWith(deletedSuffix))
        path.chop(int(sizeof(deletedSuffix)) - 1);
    return path;
}

// True for a process that has ended but was not reaped yet.
static bool isZombie(const QByteArray &procDir)
{
    QFile stat(QFile::decodeName(procDir + "/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (command) state ...": the command may contain ')' itself.
    const QByteArray line = stat.readAll();
    const int commandEnd = line.lastIndexOf(')');
    if (commandEnd < 0 || commandEnd + 2 >= line.size())
        return false;
    const char state = line.at(commandEnd + 2);
    return state == 'Z' || state == 'X';
}
#  endif

bool processHasGone(qint64 processId, bool sameExecutable)
{
    if (processId <= 0 || processId > qint64(std::numeric_limits<pid_t>::max()))
        return true;
    if (processId == QCoreApplication::applicationPid())
        return true;
    if (::kill(pid_t(processId), 0) != 0 && errno == ESRCH)
        return true;
#  if defined(Q_OS_LINUX)
    const QByteArray procDir = "/proc/" + QByteArray::number(processId);
    if (isZombie(procDir))
        return true;
    if (!sameExecutable)
        return false;
    const QByteArray theirs = executableOf(procDir + "/exe");
    const QByteArray ours = executableOf("/proc/self/exe");
    if (!theirs.isEmpty() && !ours.isEmpty() && theirs != ours)
        return true;
#  endif
    return false;
}

#endif
