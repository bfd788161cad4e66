#include "singleapplicationprivate.h"

#include "instanceplatform.h"
#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

#include <cstring>

// Wire format of the init message, fixed so that different builds of the
// program understand each other.
static constexpr QDataStream::Version InitStreamVersion = QDataStream::Qt_5_6;

// What is left of a time budget, never negative (a negative wait would mean
// "wait forever" to some of Qt's blocking calls).
static int remainingMs(int timeout, const QElapsedTimer &timer)
{
    return int(qBound<qint64>(0, timeout - timer.elapsed(), timeout));
}

void randomPause()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10u));
}

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *application)
    : q(application)
{
}

SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (clientSocket) {
        clientSocket->close();
        delete clientSocket;
        clientSocket = nullptr;
    }

    if (!sharedBlock)
        return;

    instanceLock.acquire();
    sharedBlock->lock();
    if (localServer) {
        localServer->close();
        delete localServer;
        localServer = nullptr;
        // Clear the record only while it is still ours: if a later launch
        // took over, the block belongs to the new primary.
        InstanceBlock *record = block();
        if (record && record->primaryProcessId == QCoreApplication::applicationPid()) {
            record->hasPrimary = 0;
            record->primaryProcessId = -1;
            record->primaryUserName[0] = '\0';
            record->blockCrc = computeBlockChecksum();
        }
    }
    sharedBlock->unlock();
    // Detaching, and on some systems removing the block and its lock, is
    // serialised with the other processes too.
    delete sharedBlock;
    sharedBlock = nullptr;
    instanceLock.release();
}

bool SingleApplicationPrivate::lockBlock()
{
    instanceLock.acquire();
    if (sharedBlock->lock())
        return true;
    instanceLock.release();
    return false;
}

bool SingleApplicationPrivate::unlockBlock()
{
    const bool unlocked = sharedBlock->unlock();
    instanceLock.release();
    return unlocked;
}

InstanceBlock *SingleApplicationPrivate::block() const
{
    return static_cast<InstanceBlock *>(sharedBlock->data());
}

void SingleApplicationPrivate::deriveServerName()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("SingleApplication", 17);
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!extraKeyData.isEmpty())
        hash.addData(extraKeyData.join(QString()).toUtf8());
    if (!(options & ExcludeVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!(options & ExcludeExecutablePath))
        hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    if (options & UserOption)
        hash.addData(currentUserName().toUtf8());

    // Base64 may contain '/', which a local server name must not.
    serverName = QString::fromLatin1(hash.result().toBase64());
    serverName.replace(QLatin1Char('/'), QLatin1Char('_'));
}

quint16 SingleApplicationPrivate::computeBlockChecksum() const
{
    return qChecksum(static_cast<const char *>(sharedBlock->constData()), InstanceBlockChecksummedSize);
}

bool SingleApplicationPrivate::blockIsConsistent() const
{
    return block()->blockCrc == computeBlockChecksum();
}

void SingleApplicationPrivate::resetBlock()
{
    InstanceBlock *record = block();
    record->hasPrimary = 0;
    record->secondaryCount = 0;
    record->primaryProcessId = -1;
    record->primaryUserName[0] = '\0';
    record->blockCrc = computeBlockChecksum();
}

void SingleApplicationPrivate::becomePrimary()
{
    InstanceBlock *record = block();
    record->hasPrimary = 1;
    record->primaryProcessId = QCoreApplication::applicationPid();
    const QByteArray user = currentUserName().toUtf8();
    const int length = qMin(user.size(), int(sizeof(record->primaryUserName)) - 1);
    std::memcpy(record->primaryUserName, user.constData(), size_t(length));
    record->primaryUserName[length] = '\0';
    record->blockCrc = computeBlockChecksum();
    instanceOrdinal = 0;

    // A primary that crashed may have left its server's endpoint behind.
    QLocalServer::removeServer(serverName);
    localServer = new QLocalServer();
    localServer->setSocketOptions((options & UserOption) ? QLocalServer::UserAccessOption
                                                         : QLocalServer::WorldAccessOption);
    localServer->listen(serverName);
    connect(localServer, &QLocalServer::newConnection,
            this, &SingleApplicationPrivate::slotConnectionEstablished);
}

void SingleApplicationPrivate::becomeSecondary()
{
    InstanceBlock *record = block();
    record->secondaryCount += 1;
    record->blockCrc = computeBlockChecksum();
    instanceOrdinal = record->secondaryCount;
}

bool SingleApplicationPrivate::contactPrimary(int timeout, quint8 connectionType)
{
    QElapsedTimer timer;
    timer.start();

    if (!clientSocket)
        clientSocket = new QLocalSocket();
    if (clientSocket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomPause();
        if (clientSocket->state() != QLocalSocket::ConnectingState)
            clientSocket->connectToServer(serverName, QIODevice::ReadWrite);
        if (clientSocket->state() == QLocalSocket::ConnectingState)
            clientSocket->waitForConnected(remainingMs(timeout, timer));
        if (clientSocket->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeout)
            return false;
    }

    QByteArray body;
    {
        QDataStream stream(&body, QIODevice::WriteOnly);
        stream.setVersion(InitStreamVersion);
        stream << serverName.toLatin1();
        stream << connectionType;
        stream << instanceOrdinal;
        stream << qChecksum(body.constData(), uint(body.size()));
    }
    QByteArray header;
    {
        QDataStream stream(&header, QIODevice::WriteOnly);
        stream.setVersion(InitStreamVersion);
        stream << qint64(body.size());
    }

    clientSocket->write(header);
    clientSocket->write(body);
    const bool written = clientSocket->waitForBytesWritten(remainingMs(timeout, timer));
    clientSocket->flush();
    return written;
}

void SingleApplicationPrivate::slotConnectionEstablished()
{
    QLocalSocket *socket = localServer->nextPendingConnection();
    if (!socket)
        return;

    connections.insert(socket, ClientState());

    connect(socket, &QLocalSocket::aboutToClose, socket, [this, socket]() {
        slotClientConnectionClosed(socket, connections.value(socket).instanceId);
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket]() {
        connections.remove(socket);
    });
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket]() {
        const auto it = connections.constFind(socket);
        if (it == connections.constEnd())
            return;
        switch (it->stage) {
        case AwaitingHeader:
            readInitHeader(socket);
            break;
        case AwaitingBody:
            readInitBody(socket);
            break;
        case Established:
            slotDataAvailable(socket, it->instanceId);
            break;
        }
    });
}

void SingleApplicationPrivate::readInitHeader(QLocalSocket *socket)
{
    const auto it = connections.find(socket);
    if (it == connections.end())
        return;
    if (socket->bytesAvailable() < qint64(sizeof(qint64)))
        return;

    QDataStream stream(socket);
    stream.setVersion(InitStreamVersion);
    qint64 bodyLength = 0;
    stream >> bodyLength;
    it->bodyLength = bodyLength;
    it->stage = AwaitingBody;

    if (socket->bytesAvailable() >= bodyLength)
        readInitBody(socket);
}

void SingleApplicationPrivate::readInitBody(QLocalSocket *socket)
{
    auto it = connections.find(socket);
    if (it == connections.end())
        return;

    const qint64 bodyLength = it->bodyLength;
    if (bodyLength < 0) {
        socket->close();
        return;
    }
    if (socket->bytesAvailable() < bodyLength)
        return;

    const QByteArray body = socket->read(bodyLength);
    QDataStream stream(body);
    stream.setVersion(InitStreamVersion);
    QByteArray name;
    quint8 connectionType = 0;
    quint32 instanceId = 0;
    quint16 checksum = 0;
    stream >> name >> connectionType >> instanceId >> checksum;

    const QString sentName = QString::fromLatin1(name.constData(),
                                                 int(qstrnlen(name.constData(), uint(name.size()))));
    const bool valid = stream.status() == QDataStream::Ok
            && sentName == serverName
            && checksum == qChecksum(body.constData(), uint(body.size() - 2));
    if (!valid) {
        socket->close();
        return;
    }

    it->instanceId = instanceId;
    it->stage = Established;

    if (connectionType == NewInstance
        || (connectionType == SecondaryInstance && (options & SecondaryNotification))) {
        emit q->instanceStarted();
    }

    // A receiver of instanceStarted may have closed the connection.
    if (connections.contains(socket) && socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceId);
}

void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *socket, quint32 instanceId)
{
    emit q->receivedMessage(instanceId, socket->readAll());
}

void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId)
{
    // Only an identified instance's bytes are its messages; what an
    // unidentified or rejected client leaves behind is dropped.
    if (connections.value(socket).stage != Established)
        return;
    if (socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceId);
}
