#include "instanceplatform.h"

#include "instancelogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <limits>

#if defined(Q_OS_WIN)
#  include <qt_windows.h>
#elif defined(Q_OS_UNIX)
#  include <cerrno>
#  include <climits>
#  include <pwd.h>
#  include <fcntl.h>
#  include <signal.h>
#  include <sys/stat.h>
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

QString privateRuntimeFolder()
{
    return QString();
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

// True when `path` is a directory (not a link to one) of this user that
// group and others can neither write to nor list. A folder of ours with
// wider permissions is narrowed when `narrow` is set.
static bool isPrivateFolder(const QByteArray &path, bool narrow)
{
    // The local server's endpoint, the folder plus "/" and a 44-character
    // name, has to fit in a Unix socket address (108 bytes).
    constexpr int LongestFolder = 60;
    struct stat info;
    if (path.isEmpty() || path.at(0) != '/' || path.size() > LongestFolder
        || ::lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0077) == 0)
        return true;
    return narrow && ::chmod(path.constData(), 0700) == 0;
}

// `path` as a private folder: created with mode 0700 if missing, accepted
// only when it passes isPrivateFolder afterwards.
static bool makePrivateFolder(const QByteArray &path)
{
    if (path.isEmpty())
        return false;
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path, true);
}

QString privateRuntimeFolder()
{
    // The runtime folder of the session is the user's own by definition;
    // one that is not is left alone, not repaired.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime, false))
        return QFile::decodeName(runtime);

    const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
    QByteArray temporary = QFile::encodeName(QDir::tempPath());
    if (!temporary.endsWith('/'))
        temporary += '/';
    temporary += "tesselon-" + uid;
    if (makePrivateFolder(temporary))
        return QFile::decodeName(temporary);

    // Another account can take any name in a shared temporary folder; the
    // user's cache folder is the user's alone.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        char host[256] = {};
        ::gethostname(host, sizeof(host) - 1);
        const QByteArray folder = QFile::encodeName(cache) + "/tesselon-" + QByteArray(host) + '-' + uid;
        if (makePrivateFolder(folder))
            return QFile::decodeName(folder);
    }
    static bool warned = false;
    if (!warned) {
        warned = true;
        qCWarning(lcSingleInstance,
                  "SingleApplication: No private folder for the instance lock and the local "
                  "server; using the temporary folder.");
    }
    return QString();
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
