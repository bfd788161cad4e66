#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalSocket>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "instanceblock.h"
#include "instancelock.h"

class QLocalServer;
class QSharedMemory;
class QTimer;
class SingleApplication;

// What the primary knows about one accepted connection.
struct ClientState
{
    qint64 bodyLength = 0;  // announced length of the init message body
    quint32 instanceId = 0; // the sender's instance number, once identified
    quint8 stage = 0;       // SingleApplicationPrivate::ConnectionStage
};

// The working half of SingleApplication: the shared block, the local server
// of the primary, the client socket of a launch that contacts the primary,
// and the state of every connection the primary accepted.
class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    enum Option {
        UserOption = 0x01,            // user name in the key, user-only server
        SecondaryNotification = 0x04, // secondaries announce themselves
        ExcludeVersion = 0x08,        // version not in the key
        ExcludeExecutablePath = 0x10, // executable path not in the key
        HandOverArgument = 0x20,      // a refused launch hands over its first
                                      // argument as a file to open
    };

    enum ConnectionType : quint8 {
        NewInstance = 1,       // a launch that was refused
        SecondaryInstance = 2, // an admitted secondary announcing itself
    };

    enum ConnectionStage : quint8 {
        AwaitingHeader = 0,
        AwaitingBody = 1,
        Established = 2,
    };

    // Limits on what a connecting client may cost the primary.
    enum Limit {
        // Longest init message body accepted; the body of this program is
        // 55 bytes, and anything announcing more than this is not a peer.
        MaxInitBodyLength = 1024,
        // Connections that have not identified themselves yet; a newer one
        // beyond this closes the oldest.
        MaxUnidentifiedConnections = 16,
        // Longest path an open request may carry.
        MaxOpenRequestPath = 4096,
        // How long a launch waits for another process's lock before giving up.
        LockWaitLimitMs = 5000,
        // How often the primary makes sure its server still listens.
        ServerCheckIntervalMs = 1000,
        // Descriptors kept open for the most recent open requests whose
        // names are descriptor aliases (see LocalFileName::openRegularFile).
        HeldDescriptorLimit = 32,
    };

    explicit SingleApplicationPrivate(SingleApplication *application);
    ~SingleApplicationPrivate() override;

    InstanceBlock *block() const;
    void deriveServerName();
    quint16 computeBlockChecksum() const;
    bool blockIsConsistent() const;
    void resetBlock();
    void becomePrimary();
    void becomeSecondary();
    bool contactPrimary(int timeout, quint8 connectionType);
    void readInitHeader(QLocalSocket *socket);
    void readInitBody(QLocalSocket *socket);

    // The block's lock, together with the lock that serialises the
    // processes of this key (see InstanceLock).
    // Both wait at most LockWaitLimitMs; after that the process gives up
    // with a message and ends with status 1.
    bool lockBlock();
    bool unlockBlock();

    // The local server's endpoint: serverName inside the user's private
    // runtime folder where there is one, else serverName itself.
    QString socketName() const;
    // Listens on socketName(), replacing a stale endpoint; true on success.
    bool startListening();
    // Starts the server again if it stopped listening (as the toolkit's
    // server does when accepting fails, for instance with every file
    // descriptor in use) or its endpoint was removed.
    void checkServer();
    // Collects an identified client's open request from `bytes`.
    void collectOpenRequest(QLocalSocket *socket, const QByteArray &bytes);
    // Keeps `descriptor` (if any) open for a while; the oldest beyond
    // HeldDescriptorLimit is closed.
    void holdDescriptor(int descriptor);
    // Emits `signal` of the application object with `arguments` once the
    // event loop is back, never from inside a socket's signal: a receiver
    // that opens a dialog runs an event loop, in which the socket may close
    // and be deleted under the code still handling it.
    template<typename Signal, typename... Arguments>
    void emitLater(Signal signal, Arguments... arguments);

    // The open request a refused launch sends after its init message.
    static QByteArray openRequestMessage(const QByteArray &path);

    SingleApplication *q;
    QSharedMemory *sharedBlock = nullptr;
    QLocalSocket *clientSocket = nullptr;
    QLocalServer *localServer = nullptr;
    quint32 instanceOrdinal = 0;
    QString serverName;
    int options = 0;
    QMap<QLocalSocket *, ClientState> connections;
    QStringList extraKeyData;
    InstanceLock instanceLock;
    // Unidentified connections, oldest first.
    QList<QLocalSocket *> unidentified;
    // Per identified connection: the open request received so far. A
    // connection whose request was complete or malformed has no entry in
    // openRequests but one in openRequestsDone.
    QMap<QLocalSocket *, QByteArray> openRequests;
    QList<QLocalSocket *> openRequestsDone;
    QTimer *serverCheck = nullptr;
    // Keep the files of the latest open requests reachable by the names
    // handed on (see LocalFileName::openRegularFile), oldest first. A
    // receiver may still be reading one of them after later requests came.
    QList<int> heldDescriptors;
    // The path a refused launch hands over; empty for none.
    static QByteArray pathToHandOver;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, quint32 instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId);
};

// While it exists, ends the process with status 1 and `message` if the wait
// it guards lasts longer than `timeoutMs`: some of the system's locks
// cannot be given a time limit themselves.
class WaitWatchdog
{
public:
    WaitWatchdog(int timeoutMs, const char *message);
    ~WaitWatchdog();
    WaitWatchdog(const WaitWatchdog &) = delete;
    WaitWatchdog &operator=(const WaitWatchdog &) = delete;

private:
    struct State;
    State *state;
};

// Sleeps 8 to 17 ms, so that launches polling the same block take turns.
void randomPause();
