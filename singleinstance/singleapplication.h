#pragma once

#include <QApplication>
#include <QByteArray>

class SingleApplicationPrivate;

// The program's application object, which also makes sure that only one
// instance runs per key (the program, its version, its executable path and,
// with option 0x01, the user). The constructor decides before any window
// exists: the first process of a key becomes the primary instance and serves
// a local socket; a later launch announces itself to the primary and ends
// the process with status 0 inside the constructor, unless secondary
// instances are accepted.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    // options: 0x01 user name in the key and a user-only local server,
    // 0x04 secondaries announce themselves, 0x08 version left out of the key,
    // 0x10 executable path left out of the key.
    SingleApplication(int &argc, char *argv[], bool acceptSecondaries, int options, int timeout,
                      const QString &extraKeyText);
    ~SingleApplication() override;

signals:
    // In the primary: another launch (or, with option 0x04, a secondary) has
    // connected and identified itself.
    void instanceStarted();
    // In the primary: bytes a connected instance sent after identifying itself.
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    friend class SingleApplicationPrivate;

    // Logs the shared block's error and ends the process with status 1.
    [[noreturn]] void fatalExit();

    SingleApplicationPrivate *d;
};
