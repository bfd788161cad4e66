// Test helper: constructs the single-instance guard as the program does and
// reports what it became on stdout, one line per event:
//   "PRIMARY <pid>"            the guard let this process run
//   "STARTED"                  instanceStarted() was emitted
//   "MESSAGE <id> <hex bytes>" receivedMessage() was emitted
// A refused launch ends inside the guard's constructor and prints nothing.
// The primary runs until stdin reads "quit" or reaches its end.
//
// Options: --key <extra key text>, --app-version <version>,
//          --options <the guard's option bits> (default 0x01, as the program),
//          --start-at <ms since the epoch> (wait until then, so that several
//          helpers start at the same moment).

#include "singleapplication.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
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

    report("PRIMARY " + QByteArray::number(QCoreApplication::applicationPid()));
    return app.exec();
}
