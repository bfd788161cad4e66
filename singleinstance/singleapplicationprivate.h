#pragma once

#include <QLocalSocket>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "instanceblock.h"
#include "instancelock.h"

class QLocalServer;
class QSharedMemory;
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
    bool lockBlock();
    bool unlockBlock();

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

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, quint32 instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId);
};

// Sleeps 8 to 17 ms, so that launches polling the same block take turns.
void randomPause();
