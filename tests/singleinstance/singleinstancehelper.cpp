// Test helper: constructs the single-instance guard as the program does and
// reports what it became on stdout, one line per event:
//   "PRIMARY <pid>"            the guard let this process run
//   "STARTED"                  instanceStarted() was emitted
//   "MESSAGE <id> <hex bytes>" receivedMessage() was emitted
//   "OPEN <hex bytes>"         openRequested() was emitted; the bytes are the
//                              contents of the file, read by the name given
// A refused launch ends inside the guard's constructor and prints nothing.
// The primary runs until stdin reads "quit" or reaches its end.
//
// Options: --key <extra key text>, --app-version <version>,
//          --options <the guard's option bits> (default 0x01, as the program),
//          --start-at <ms since the epoch> (wait until then, so that several
//          helpers start at the same moment),
//          --hand-over-hex <path as hex bytes> (the path a refused launch hands
//          over), --open-file-limit <n> (once running, allow only n more open
//          file descriptors than are open).

#include "singleapplication.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

static void report(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    QString extraKey;
    int options = 0x01;
    qint64 startAt = 0;
    int openFileLimit = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QByteArray option(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (option == "--key")
            extraKey = value;
        else if (option == "--app-version")
            QCoreApplication::setApplicationVersion(value);
        else if (option == "--options")
            options = value.toInt(nullptr, 0);
        else if (option == "--start-at")
            startAt = value.toLongLong();
        else if (option == "--hand-over-hex")
            SingleApplication::setPathToHandOver(QByteArray::fromHex(argv[i + 1]));
        else if (option == "--open-file-limit")
            openFileLimit = value.toInt();
    }
    const qint64 delay = startAt - QDateTime::currentMSecsSinceEpoch();
    if (delay > 0)
        QThread::msleep(static_cast<unsigned long>(delay));

    SingleApplication app(argc, argv, false, options, 1000, extraKey);

    QObject::connect(&app, &SingleApplication::instanceStarted, [] { report("STARTED"); });
    QObject::connect(&app, &SingleApplication::receivedMessage,
                     [](quint32 instanceId, const QByteArray &message) {
                         report("MESSAGE " + QByteArray::number(instanceId) + ' ' + message.toHex());
                     });
    QObject::connect(&app, &SingleApplication::openRequested, [](const QString &path) {
        QFile file(path);
        report("OPEN " + (file.open(QIODevice::ReadOnly) ? file.read(64).toHex() : QByteArray("unreadable")));
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count > 0)
            pending.append(buffer, int(count));
        if (count <= 0 || pending.contains("quit")) {
            input.setEnabled(false);
            app.quit();
        }
    });

    if (openFileLimit >= 0) {
        const int openFiles = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
        struct rlimit limit;
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = rlim_t(openFiles + openFileLimit);
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    report("PRIMARY " + QByteArray::number(QCoreApplication::applicationPid()));
    return app.exec();
}
