#include "singleapplicationprivate.h"

#include "instancelogging.h"
#include "instanceplatform.h"
#include "localfilename.h"
#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

// Wire format of the init message, fixed so that different builds of the
// program understand each other.
static constexpr QDataStream::Version InitStreamVersion = QDataStream::Qt_5_6;

// What is left of a time budget, never negative (a negative wait would mean
// "wait forever" to some of Qt's blocking calls).
static int remainingMs(int timeout, const QElapsedTimer &timer)
{
    return int(qBound<qint64>(0, timeout - timer.elapsed(), timeout));
}

QByteArray SingleApplicationPrivate::pathToHandOver;

static const char LockGiveUpMessage[] =
        "SingleApplication: Another process has held this program's start-up lock for more than "
        "5 s. Giving up.";

// The open request: "OPEN", the path's length as a 4-byte big-endian
// number, then the path's bytes.
static const char OpenRequestTag[] = "OPEN";
static constexpr int OpenRequestHeaderSize = 8;

[[noreturn]] static void giveUpWaiting()
{
    qCCritical(lcSingleInstance, "%s", LockGiveUpMessage);
    std::_Exit(EXIT_FAILURE);
}

struct WaitWatchdog::State
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread thread;
};

WaitWatchdog::WaitWatchdog(int timeoutMs, const char *message)
    : state(new State)
{
    State *s = state;
    s->thread = std::thread([s, timeoutMs, message]() {
        std::unique_lock<std::mutex> guard(s->mutex);
        if (s->finished.wait_for(guard, std::chrono::milliseconds(timeoutMs), [s] { return s->done; }))
            return;
        qCCritical(lcSingleInstance, "%s", message);
        std::_Exit(EXIT_FAILURE);
    });
}

WaitWatchdog::~WaitWatchdog()
{
    {
        std::lock_guard<std::mutex> guard(state->mutex);
        state->done = true;
    }
    state->finished.notify_all();
    state->thread.join();
    delete state;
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

    delete serverCheck;
    serverCheck = nullptr;
    for (const int descriptor : qAsConst(heldDescriptors))
        LocalFileName::closeDescriptor(descriptor);
    heldDescriptors.clear();
    // A process that keeps the lock must not keep this one from ending: the
    // record then stays, and the next launch sees that its process is gone.
    const bool ownsLock = instanceLock.acquire(LockWaitLimitMs);
    WaitWatchdog watchdog(LockWaitLimitMs, LockGiveUpMessage);
    if (!ownsLock)
        qCWarning(lcSingleInstance, "%s", LockGiveUpMessage);
    if (ownsLock)
        sharedBlock->lock();
    const bool isPrimary = localServer != nullptr;
    if (localServer) {
        localServer->close();
        delete localServer;
        localServer = nullptr;
    }
    if (ownsLock && isPrimary) {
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
    if (ownsLock)
        sharedBlock->unlock();
    // Detaching, and on some systems removing the block and its lock, is
    // serialised with the other processes too.
    delete sharedBlock;
    sharedBlock = nullptr;
    instanceLock.release();
}

bool SingleApplicationPrivate::lockBlock()
{
    if (!instanceLock.acquire(LockWaitLimitMs))
        giveUpWaiting();
    bool locked;
    {
        WaitWatchdog watchdog(LockWaitLimitMs, LockGiveUpMessage);
        locked = sharedBlock->lock();
    }
    if (locked)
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

    localServer = new QLocalServer();
    localServer->setSocketOptions((options & UserOption) ? QLocalServer::UserAccessOption
                                                         : QLocalServer::WorldAccessOption);
    startListening();
    connect(localServer, &QLocalServer::newConnection,
            this, &SingleApplicationPrivate::slotConnectionEstablished);

    // The toolkit closes a server for good when accepting a connection fails
    // (say, with every file descriptor in use); later launches would then
    // wait in vain. A cheap look now and then starts it again.
    serverCheck = new QTimer();
    serverCheck->setInterval(ServerCheckIntervalMs);
    connect(serverCheck, &QTimer::timeout, this, &SingleApplicationPrivate::checkServer);
    serverCheck->start();
}

QString SingleApplicationPrivate::socketName() const
{
    const QString folder = privateRuntimeFolder();
    return folder.isEmpty() ? serverName : folder + QLatin1Char('/') + serverName;
}

bool SingleApplicationPrivate::startListening()
{
    // A primary that crashed may have left its server's endpoint behind.
    const QString name = socketName();
    QLocalServer::removeServer(name);
    return localServer->listen(name);
}

void SingleApplicationPrivate::checkServer()
{
    if (!localServer)
        return;
    bool listening = localServer->isListening();
#if defined(Q_OS_UNIX)
    // After a failed accept the toolkit closes the socket and removes its
    // endpoint, but still reports the server as listening. An endpoint
    // removed by anyone else leaves the server as unreachable.
    if (listening && !QFileInfo::exists(localServer->fullServerName()))
        listening = false;
#endif
    if (listening)
        return;
    localServer->close();
    if (startListening())
        qCWarning(lcSingleInstance,
                  "SingleApplication: The local server had stopped listening and listens again.");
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
            clientSocket->connectToServer(socketName(), QIODevice::ReadWrite);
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
    if (!pathToHandOver.isEmpty() && connectionType == NewInstance)
        clientSocket->write(openRequestMessage(pathToHandOver));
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
    unidentified.append(socket);
    // A flood of connections that never identify themselves would use up
    // the file descriptors; the oldest of them make way.
    while (unidentified.size() > MaxUnidentifiedConnections) {
        QLocalSocket *oldest = unidentified.takeFirst();
        oldest->abort();
        oldest->deleteLater();
    }

    connect(socket, &QLocalSocket::aboutToClose, socket, [this, socket]() {
        slotClientConnectionClosed(socket, connections.value(socket).instanceId);
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket]() {
        connections.remove(socket);
        unidentified.removeOne(socket);
        openRequests.remove(socket);
        openRequestsDone.removeOne(socket);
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
    // Waiting for an announced body larger than any init message would
    // buffer whatever the client streams, without limit.
    if (bodyLength > MaxInitBodyLength) {
        socket->abort();
        socket->deleteLater();
        return;
    }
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
    unidentified.removeOne(socket);
    // Only a launch that was turned away hands over a file to open.
    if (connectionType == NewInstance)
        openRequests.insert(socket, QByteArray());

    if (connectionType == NewInstance
        || (connectionType == SecondaryInstance && (options & SecondaryNotification))) {
        emitLater(&SingleApplication::instanceStarted);
    }

    if (socket->bytesAvailable() > 0)
        slotDataAvailable(socket, instanceId);
}

void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *socket, quint32 instanceId)
{
    const QByteArray bytes = socket->readAll();
    collectOpenRequest(socket, bytes);
    emitLater(&SingleApplication::receivedMessage, instanceId, bytes);
}

template<typename Signal, typename... Arguments>
void SingleApplicationPrivate::emitLater(Signal signal, Arguments... arguments)
{
    // Queued calls to one object arrive in the order they were made, so the
    // signals keep the order of what the clients sent.
    QMetaObject::invokeMethod(this, [this, signal, arguments...]() {
        emit (q->*signal)(arguments...);
    }, Qt::QueuedConnection);
}

void SingleApplicationPrivate::holdDescriptor(int descriptor)
{
    if (descriptor < 0)
        return;
    heldDescriptors.append(descriptor);
    while (heldDescriptors.size() > HeldDescriptorLimit)
        LocalFileName::closeDescriptor(heldDescriptors.takeFirst());
}

QByteArray SingleApplicationPrivate::openRequestMessage(const QByteArray &path)
{
    QByteArray message(OpenRequestTag, 4);
    QDataStream stream(&message, QIODevice::WriteOnly | QIODevice::Append);
    stream.setVersion(InitStreamVersion);
    stream << quint32(path.size());
    message.append(path);
    return message;
}

void SingleApplicationPrivate::collectOpenRequest(QLocalSocket *socket, const QByteArray &bytes)
{
    const auto it = openRequests.find(socket);
    if (it == openRequests.end())
        return;
    QByteArray &request = it.value();
    request.append(bytes.left(OpenRequestHeaderSize + MaxOpenRequestPath + 1 - request.size()));

    const auto finish = [&]() {
        openRequests.erase(it);
        openRequestsDone.append(socket);
    };
    const auto refuse = [&](const char *why) {
        qCWarning(lcSingleInstance, "SingleApplication: Refused an open request: %s.", why);
        finish();
    };

    if (!QByteArray(OpenRequestTag).startsWith(request.left(4)))
        return refuse("not an open request");
    if (request.size() < OpenRequestHeaderSize)
        return;
    const quint32 length = (quint32(quint8(request[4])) << 24) | (quint32(quint8(request[5])) << 16)
            | (quint32(quint8(request[6])) << 8) | quint32(quint8(request[7]));
    if (length == 0 || length > quint32(MaxOpenRequestPath))
        return refuse("bad length");
    if (request.size() < OpenRequestHeaderSize + int(length))
        return;
    if (request.size() > OpenRequestHeaderSize + int(length))
        return refuse("trailing bytes");
    const QByteArray path = request.mid(OpenRequestHeaderSize);
    int descriptor = -1;
    const QString name = LocalFileName::openRegularFile(path, &descriptor);
    if (name.isEmpty())
        return refuse("not a readable regular file");
    finish();
    // The descriptor behind a name that is not valid text stays open while
    // the receiver may still read the file: until many later requests came,
    // or the end.
    holdDescriptor(descriptor);
    emitLater(&SingleApplication::openRequested, name);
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
