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
    // 0x10 executable path left out of the key, 0x20 a launch turned away
    // hands over its first argument (what remains after the toolkit's own
    // options) as a file for the primary to open.
    SingleApplication(int &argc, char *argv[], bool acceptSecondaries, int options, int timeout,
                      const QString &extraKeyText);
    ~SingleApplication() override;

    // Before construction: the absolute path (in the file system's encoding)
    // that a launch turned away hands over to the primary after identifying
    // itself, for the primary to open. Empty (the default) hands over nothing.
    static void setPathToHandOver(const QByteArray &path);

signals:
    // The signals below come from the event loop, in the order the clients
    // sent, after the connection's own handling has finished: a receiver may
    // open dialogs, whose event loops see more connections come and go.

    // In the primary: another launch (or, with option 0x04, a secondary) has
    // connected and identified itself.
    void instanceStarted();
    // In the primary: bytes a connected instance sent after identifying itself.
    void receivedMessage(quint32 instanceId, QByteArray message);
    // In the primary: a launch that was turned away asks to open a file;
    // `path` names a readable regular file, as the toolkit can open it.
    void openRequested(const QString &path);

private:
    friend class SingleApplicationPrivate;

    // Logs the shared block's error and ends the process with status 1.
    [[noreturn]] void fatalExit();

    SingleApplicationPrivate *d;
};
