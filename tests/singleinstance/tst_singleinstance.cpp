// The single-instance guard with real processes: every case launches the
// helper program (which constructs the guard exactly as the program does)
// and checks what the processes became, what they printed and what the
// shared block holds. Each test function uses its own extra key text, so
// tests never meet each other or a running Tesselon.

#include "instancelock.h"
#include "instanceplatform.h"

#include "testconfig.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static const char InconsistentWarning[] =
        "SingleApplication: Shared memory block has been in an inconsistent state from more than 5s. "
        "Assuming primary instance failure.";
static const char TakeoverWarning[] = "no longer runs. Taking its place.";

// The account name, straight from the password database.
static QString accountName()
{
    const struct passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The key a helper at `program` derives with option 0x01 (and 0x10 when
// `withPath` is false): SHA-256 over the fixed prefix, the application name
// (argv[0]'s file name), the empty organisation name and domain, the extra
// key text, the version, the executable path in lower case and the user, as
// Base64 with "/" -> "_".
static QString expectedServerName(const QString &program, const QString &extraKey,
                                  const QString &version = QString(), bool withPath = true)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("SingleApplication");
    hash.addData(QFileInfo(program).fileName().toUtf8());
    hash.addData(extraKey.toUtf8());
    hash.addData(version.toUtf8());
    if (withPath)
        hash.addData(QFileInfo(program).canonicalFilePath().toLower().toUtf8());
    hash.addData(accountName().toUtf8());
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The shared block, decoded by its byte offsets.
struct BlockContent
{
    quint8 hasPrimary = 0;
    qint64 processId = 0;
    QByteArray userName;
    bool checksumValid = false;
};

static BlockContent readBlock(QSharedMemory &memory)
{
    char bytes[152];
    memory.lock();
    std::memcpy(bytes, memory.constData(), sizeof(bytes));
    memory.unlock();
    BlockContent content;
    content.hasPrimary = quint8(bytes[0]);
    std::memcpy(&content.processId, bytes + 8, 8);
    content.userName = QByteArray(bytes + 16);
    quint16 crc;
    std::memcpy(&crc, bytes + 144, 2);
    content.checksumValid = crc == qChecksum(bytes, 144);
    return content;
}

static void writeBlock(QSharedMemory &memory, quint8 hasPrimary, qint64 processId, bool validChecksum)
{
    char bytes[152] = {};
    bytes[0] = char(hasPrimary);
    std::memcpy(bytes + 8, &processId, 8);
    const QByteArray user = accountName().toUtf8();
    std::memcpy(bytes + 16, user.constData(), size_t(qMin(user.size(), 127)));
    quint16 crc = qChecksum(bytes, 144);
    if (!validChecksum)
        crc ^= 0x5a5a;
    std::memcpy(bytes + 144, &crc, 2);
    memory.lock();
    std::memcpy(memory.data(), bytes, sizeof(bytes));
    memory.unlock();
}

// The init message a launch sends: 8-byte body length, then the body
// (server name, connection type, instance number, checksum), big-endian.
static QByteArray initBody(const QString &name, quint8 type, quint32 instance, bool validChecksum = true)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << name.toLatin1() << type << instance;
    const quint16 checksum = qChecksum(body.constData(), uint(body.size()));
    stream << quint16(validChecksum ? checksum : checksum ^ 0xffff);
    return body;
}

static QByteArray initHeader(qint64 length)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << length;
    return header;
}

// One helper process and everything it printed.
class Helper
{
public:
    Helper(const QString &program, const QStringList &arguments,
           QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
    {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }
    ~Helper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QByteArray output()
    {
        out += process.readAllStandardOutput();
        return out;
    }
    QByteArray errors()
    {
        err += process.readAllStandardError();
        return err;
    }
    bool isPrimary() { return output().startsWith("PRIMARY "); }
    int startedCount() { return output().count("STARTED\n"); }
    bool hasFinished() const { return process.state() == QProcess::NotRunning; }
    bool endedWithStatus0() const
    {
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    void quit() { process.write("quit\n"); }

    QProcess process;

private:
    QByteArray out;
    QByteArray err;
};

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstLaunchBecomesPrimary();
    void secondLaunchIsRefused();
    void differentKeyRunsItsOwnPrimary_data();
    void differentKeyRunsItsOwnPrimary();
    void copyElsewhereIsRefusedWithoutPathInKey();
    void relaunchAfterPrimaryEnds_data();
    void relaunchAfterPrimaryEnds();
    void inconsistentBlockIsReset();
    void launchWaitsForTheLockHolder();
    void malformedClient_data();
    void malformedClient();
    void simultaneousLaunches();
    void userNameComesFromTheAccount();

    void runtimeFolder_data();
    void runtimeFolder();
    void lockHeldByAnotherProcess_data();
    void lockHeldByAnotherProcess();
    void oversizedAnnouncementClosesAtOnce_data();
    void oversizedAnnouncementClosesAtOnce();
    void floodOfUnidentifiedConnections();
    void serverListensAgain();
    void openRequest_data();
    void openRequest();
    void handOversWhileThePrimaryIsBusy();
    void messagesHaveTheirCategory_data();
    void messagesHaveTheirCategory();

private:
    Helper *launch(const QStringList &extraArguments = QStringList(),
                   const QString &program = QStringLiteral(SINGLEINSTANCE_HELPER),
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    Helper *launchPrimary();
    void expectRefused(Helper *helper);

    QString m_extraKey;
    QString m_serverName;
    QStringList m_usedKeys;
    std::vector<std::unique_ptr<Helper>> m_helpers;
    // The test's own view of the block, released after the helpers ended.
    std::unique_ptr<QSharedMemory> m_watch;
    // The user's runtime folder during these tests, which is also the
    // temporary folder, so that the server's endpoint lies where a local
    // server of that name is looked for.
    QTemporaryDir m_runtime;
};

Helper *TestSingleInstance::launch(const QStringList &extraArguments, const QString &program,
                                   const QProcessEnvironment &environment)
{
    m_helpers.push_back(std::make_unique<Helper>(
            program, QStringList{QStringLiteral("--key"), m_extraKey} + extraArguments, environment));
    return m_helpers.back().get();
}

// Launches a helper and waits until it runs as the primary; null if it
// does not.
Helper *TestSingleInstance::launchPrimary()
{
    Helper *helper = launch();
    return QTest::qWaitFor([helper] { return helper->isPrimary(); }, 10000) ? helper : nullptr;
}

void TestSingleInstance::expectRefused(Helper *helper)
{
    QTRY_VERIFY_WITH_TIMEOUT(helper->hasFinished(), 10000);
    QVERIFY2(helper->endedWithStatus0(), helper->errors().constData());
    QVERIFY(!helper->isPrimary());
    QVERIFY(helper->output().isEmpty());
}

void TestSingleInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TMPDIR", QFile::encodeName(m_runtime.path()));
    QCOMPARE(QDir::tempPath(), m_runtime.path());
}

void TestSingleInstance::init()
{
    m_extraKey = QStringLiteral("tst-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_serverName = expectedServerName(QStringLiteral(SINGLEINSTANCE_HELPER), m_extraKey);
    m_usedKeys = QStringList{m_serverName};
    m_watch = std::make_unique<QSharedMemory>(m_serverName);
}

void TestSingleInstance::cleanup()
{
    m_helpers.clear();
    m_watch.reset();
    // Whatever a killed helper left behind: the block, its lock and the
    // server's endpoint.
    for (const QString &key : qAsConst(m_usedKeys)) {
        QSharedMemory memory(key);
        if (memory.attach())
            memory.detach();
        QSystemSemaphore lock(key, 1, QSystemSemaphore::Create);
        QLocalServer::removeServer(key);
        QFile::remove(InstanceLock::lockFilePath(key));
    }
}

void TestSingleInstance::firstLaunchBecomesPrimary()
{
    Helper *primary = launchPrimary();
    QVERIFY(primary);

    {
        QSharedMemory memory(m_serverName);
        QVERIFY2(memory.attach(QSharedMemory::ReadOnly), qPrintable(memory.errorString()));
        QCOMPARE(memory.size(), 152);
        const BlockContent block = readBlock(memory);
        QCOMPARE(block.hasPrimary, quint8(1));
        QCOMPARE(block.processId, primary->process.processId());
        QCOMPARE(block.userName, accountName().toUtf8());
        QVERIFY(block.checksumValid);
    }

    // The server answers only its own user.
    const QString endpoint = QDir::tempPath() + QLatin1Char('/') + m_serverName;
    QVERIFY(QFileInfo::exists(endpoint));
    QCOMPARE(QFileInfo(endpoint).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // The block's checksum is CRC-16/X-25 (check value of "123456789").
    QCOMPARE(qChecksum("123456789", 9), quint16(0x906E));

    // A normal exit leaves neither the block nor the endpoint behind.
    primary->quit();
    QTRY_VERIFY_WITH_TIMEOUT(primary->hasFinished(), 10000);
    QVERIFY(primary->endedWithStatus0());
    QSharedMemory memory(m_serverName);
    QVERIFY(!memory.attach());
    QCOMPARE(memory.error(), QSharedMemory::NotFound);
    QVERIFY(!QFileInfo::exists(endpoint));
    QVERIFY2(!primary->errors().contains("SingleApplication"), primary->errors().constData());
}

void TestSingleInstance::secondLaunchIsRefused()
{
    Helper *primary = launchPrimary();
    QVERIFY(primary);

    expectRefused(launch());
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);

    // What exactly travels: take over the primary's endpoint and receive the
    // next refused launch's init message ourselves.
    QLocalServer::removeServer(m_serverName);
    QLocalServer server;
    QVERIFY(server.listen(m_serverName));
    Helper *third = launch();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
    QLocalSocket *socket = server.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(socket->bytesAvailable() >= 63, 10000);
    expectRefused(third);
    QVERIFY(!QTest::currentTestFailed());

    const QByteArray message = socket->readAll();
    QCOMPARE(message.size(), 63);
    QCOMPARE(message.left(8), initHeader(55));
    QCOMPARE(message.mid(8), initBody(m_serverName, 1, 0));
    QCOMPARE(m_serverName.size(), 44);

    QCOMPARE(primary->startedCount(), 1);
    QVERIFY(primary->isPrimary());
}

void TestSingleInstance::differentKeyRunsItsOwnPrimary_data()
{
    // Empty texts: as the first launch.
    QTest::addColumn<QString>("extraKey");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("copyExecutable");

    QTest::newRow("extra key text") << QStringLiteral("another") << QString() << false;
    QTest::newRow("version") << QString() << QStringLiteral("2.0") << false;
    QTest::newRow("executable path") << QString() << QString() << true;
}

void TestSingleInstance::differentKeyRunsItsOwnPrimary()
{
    QFETCH(QString, extraKey);
    QFETCH(QString, version);
    QFETCH(bool, copyExecutable);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString program = QStringLiteral(SINGLEINSTANCE_HELPER);
    if (copyExecutable) {
        const QString copy = folder.filePath(QFileInfo(program).fileName());
        QVERIFY(QFile::copy(program, copy));
        program = copy;
    }
    QStringList arguments;
    if (!extraKey.isEmpty())
        arguments << QStringLiteral("--key") << extraKey; // the later "--key" counts
    if (!version.isEmpty())
        arguments << QStringLiteral("--app-version") << version;
    const QString otherKey = expectedServerName(program, extraKey.isEmpty() ? m_extraKey : extraKey, version);
    QVERIFY(otherKey != m_serverName);
    m_usedKeys << otherKey;

    Helper *first = launchPrimary();
    QVERIFY(first);
    Helper *other = launch(arguments, program);
    QTRY_VERIFY_WITH_TIMEOUT(other->isPrimary(), 10000);

    QSharedMemory memory(otherKey);
    QVERIFY2(memory.attach(QSharedMemory::ReadOnly), qPrintable(memory.errorString()));
    QCOMPARE(readBlock(memory).processId, other->process.processId());

    other->quit();
    first->quit();
    QTRY_VERIFY_WITH_TIMEOUT(other->hasFinished() && first->hasFinished(), 10000);
    QCOMPARE(first->startedCount(), 0);
    QCOMPARE(other->startedCount(), 0);
}

void TestSingleInstance::copyElsewhereIsRefusedWithoutPathInKey()
{
    // With option 0x10 a copy of the program in another folder has the same
    // key, so it is the same program: refused while the first one runs.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = QStringLiteral(SINGLEINSTANCE_HELPER);
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    QVERIFY(QFile::copy(program, copy));
    m_usedKeys << expectedServerName(program, m_extraKey, QString(), false);

    const QStringList withoutPath{QStringLiteral("--options"), QStringLiteral("0x11")};
    Helper *first = launch(withoutPath);
    QTRY_VERIFY_WITH_TIMEOUT(first->isPrimary(), 10000);

    expectRefused(launch(withoutPath, copy));
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(first->startedCount(), 1, 10000);
    QVERIFY(!first->hasFinished());
}

// How the previous primary went away.
enum class Ending { NormalExit, Killed, IdOfAnotherProgram, Zombie };
Q_DECLARE_METATYPE(Ending)

void TestSingleInstance::relaunchAfterPrimaryEnds_data()
{
    QTest::addColumn<Ending>("ending");

    QTest::newRow("normal exit") << Ending::NormalExit;
    QTest::newRow("SIGKILL") << Ending::Killed;
    QTest::newRow("process id reused by another program") << Ending::IdOfAnotherProgram;
    QTest::newRow("killed but not reaped (zombie)") << Ending::Zombie;
}

void TestSingleInstance::relaunchAfterPrimaryEnds()
{
    QFETCH(Ending, ending);

    // Holds the block open across the relaunch where the record is stale,
    // as the block of a killed primary stays.
    QSharedMemory &watch = *m_watch;
    pid_t zombie = 0;

    switch (ending) {
    case Ending::NormalExit:
    case Ending::Killed: {
        Helper *old = launchPrimary();
        QVERIFY(old);
        // A refused launch in between must not keep the primary from
        // releasing the block at its exit.
        expectRefused(launch());
        QVERIFY(!QTest::currentTestFailed());
        const qint64 oldPid = old->process.processId();
        if (ending == Ending::NormalExit) {
            old->quit();
        } else {
            old->process.kill();
        }
        QTRY_VERIFY_WITH_TIMEOUT(old->hasFinished(), 10000);
        if (ending == Ending::NormalExit) {
            QVERIFY(!watch.attach());
            break;
        }
        // The killed primary's record stays behind.
        QVERIFY2(watch.attach(), qPrintable(watch.errorString()));
        const BlockContent block = readBlock(watch);
        QCOMPARE(block.hasPrimary, quint8(1));
        QCOMPARE(block.processId, oldPid);
        QVERIFY(block.checksumValid);
        break;
    }
    case Ending::IdOfAnotherProgram:
        QVERIFY(watch.create(152));
        writeBlock(watch, 1, QCoreApplication::applicationPid(), true);
        break;
    case Ending::Zombie:
        zombie = fork();
        QVERIFY(zombie >= 0);
        if (zombie == 0)
            _exit(0);
        QVERIFY(watch.create(152));
        writeBlock(watch, 1, zombie, true);
        break;
    }

    // Promptly primary: no wait for the 5-second inconsistency limit.
    Helper *primary = launch();
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 4500);
    if (zombie > 0)
        QCOMPARE(waitpid(zombie, nullptr, 0), zombie);
    QVERIFY(!primary->errors().contains(InconsistentWarning));
    QCOMPARE(primary->errors().contains(TakeoverWarning), ending != Ending::NormalExit);

    // It serves later launches: its endpoint replaced any stale one.
    expectRefused(launch());
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);

    if (watch.isAttached()) {
        const BlockContent block = readBlock(watch);
        QCOMPARE(block.processId, primary->process.processId());
        QVERIFY(block.checksumValid);
    }
    primary->quit();
    QTRY_VERIFY_WITH_TIMEOUT(primary->hasFinished(), 10000);
    QVERIFY(primary->endedWithStatus0());
    if (watch.isAttached()) {
        const BlockContent block = readBlock(watch);
        QCOMPARE(block.hasPrimary, quint8(0));
        QCOMPARE(block.processId, qint64(-1));
        QVERIFY(block.checksumValid);
    }
}

void TestSingleInstance::inconsistentBlockIsReset()
{
    QSharedMemory &watch = *m_watch;
    QVERIFY(watch.create(152));
    writeBlock(watch, 1, QCoreApplication::applicationPid(), false);

    QElapsedTimer timer;
    timer.start();
    Helper *primary = launch();
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 20000);
    QVERIFY(timer.elapsed() > 5000);
    QVERIFY(primary->errors().contains(InconsistentWarning));

    const BlockContent block = readBlock(watch);
    QCOMPARE(block.hasPrimary, quint8(1));
    QCOMPARE(block.processId, primary->process.processId());
    QVERIFY(block.checksumValid);
}

// Clients that connect to the primary by hand.
enum class Client {
    WrongName,
    WrongChecksum,
    BodyShorterThanItsName,
    NegativeLength,
    HeaderInTwoPiecesNoBody,
    MoreBytesAnnouncedThanSent,
    TypeAnnouncingNothing,
    SecondaryWithoutNotification,
    HeaderInTwoPiecesThenBody,
    MessageAfterInit,
};
Q_DECLARE_METATYPE(Client)

// What the client sends, piece by piece, to a primary named `name`.
static QByteArrayList clientPieces(Client client, const QString &name)
{
    const QByteArray body = initBody(name, 1, 0);
    const QByteArray valid = initHeader(body.size()) + body;
    QString wrongName = name;
    wrongName[0] = wrongName.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    switch (client) {
    case Client::WrongName:
        return {initHeader(body.size()) + initBody(wrongName, 1, 0)};
    case Client::WrongChecksum:
        return {initHeader(body.size()) + initBody(name, 1, 0, false)};
    case Client::BodyShorterThanItsName:
        return {initHeader(20) + body.left(20)};
    case Client::NegativeLength:
        return {initHeader(-1)};
    case Client::HeaderInTwoPiecesNoBody:
        return {valid.left(3), valid.mid(3, 5)};
    case Client::MoreBytesAnnouncedThanSent:
        return {initHeader(1000) + body};
    case Client::TypeAnnouncingNothing:
        return {initHeader(body.size()) + initBody(name, 3, 0)};
    case Client::SecondaryWithoutNotification:
        return {initHeader(body.size()) + initBody(name, 2, 1)};
    case Client::HeaderInTwoPiecesThenBody:
        return {valid.left(5), valid.mid(5)};
    case Client::MessageAfterInit:
        return {valid + "hello"};
    }
    return {};
}

void TestSingleInstance::launchWaitsForTheLockHolder()
{
    // Another process of this key is in the middle of an update: it holds
    // the key's lock and the block's lock.
    InstanceLock keyLock;
    keyLock.setKey(m_serverName);
    keyLock.acquire();
    QSharedMemory &block = *m_watch;
    QVERIFY(block.create(152));
    writeBlock(block, 0, -1, true);
    QVERIFY(block.lock());

    Helper *helper = launch();
    QTest::qWait(1000);
    QVERIFY(!helper->isPrimary());
    QVERIFY(!helper->hasFinished());

    block.unlock();
    keyLock.release();
    QTRY_VERIFY_WITH_TIMEOUT(helper->isPrimary(), 10000);
    QCOMPARE(readBlock(block).processId, helper->process.processId());
}

void TestSingleInstance::malformedClient_data()
{
    QTest::addColumn<Client>("client");
    QTest::addColumn<bool>("closedByPrimary");
    QTest::addColumn<int>("started");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("wrong name") << Client::WrongName << true << 0 << QByteArray();
    QTest::newRow("wrong checksum") << Client::WrongChecksum << true << 0 << QByteArray();
    QTest::newRow("body shorter than its name") << Client::BodyShorterThanItsName << true << 0 << QByteArray();
    QTest::newRow("negative length") << Client::NegativeLength << true << 0 << QByteArray();
    QTest::newRow("header in two pieces, no body") << Client::HeaderInTwoPiecesNoBody << false << 0 << QByteArray();
    QTest::newRow("more bytes announced than sent") << Client::MoreBytesAnnouncedThanSent << false << 0 << QByteArray();
    QTest::newRow("type announcing nothing") << Client::TypeAnnouncingNothing << false << 0 << QByteArray();
    QTest::newRow("secondary without notification") << Client::SecondaryWithoutNotification << false << 0 << QByteArray();
    // Proper clients, for contrast.
    QTest::newRow("header in two pieces, then body") << Client::HeaderInTwoPiecesThenBody << false << 1 << QByteArray();
    QTest::newRow("message after the init message") << Client::MessageAfterInit << false << 1 << QByteArray("hello");
}

void TestSingleInstance::malformedClient()
{
    QFETCH(Client, client);
    QFETCH(bool, closedByPrimary);
    QFETCH(int, started);
    QFETCH(QByteArray, message);

    Helper *primary = launchPrimary();
    QVERIFY(primary);

    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    QVERIFY(socket.waitForConnected(5000));
    for (const QByteArray &piece : clientPieces(client, m_serverName)) {
        socket.write(piece);
        QVERIFY(socket.waitForBytesWritten(5000));
        QTest::qWait(100); // let each piece arrive on its own
    }

    if (closedByPrimary)
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), started, 10000);

    // The primary goes on serving a proper launch.
    expectRefused(launch());
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), started + 1, 10000);
    QCOMPARE(socket.state(), closedByPrimary ? QLocalSocket::UnconnectedState : QLocalSocket::ConnectedState);
    if (message.isEmpty())
        QVERIFY(!primary->output().contains("MESSAGE"));
    else
        QVERIFY(primary->output().contains("MESSAGE 0 " + message.toHex() + '\n'));
}

void TestSingleInstance::simultaneousLaunches()
{
    const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 1500;
    std::vector<Helper *> helpers;
    for (int i = 0; i < 10; ++i)
        helpers.push_back(launch({QStringLiteral("--start-at"), QString::number(startAt)}));

    const auto finishedCount = [&] {
        return int(std::count_if(helpers.begin(), helpers.end(), [](Helper *h) { return h->hasFinished(); }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(finishedCount(), 9, 30000);

    Helper *primary = nullptr;
    for (Helper *helper : helpers) {
        if (helper->hasFinished()) {
            QVERIFY2(helper->endedWithStatus0(), helper->errors().constData());
            QVERIFY(!helper->isPrimary());
        } else {
            primary = helper;
        }
    }
    QVERIFY(primary);
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 9, 10000);
}

void TestSingleInstance::userNameComesFromTheAccount()
{
    const QByteArray savedUser = qgetenv("USER");
    qputenv("USER", "somebody-else");
    const QString name = currentUserName();
    qputenv("USER", savedUser);
    QCOMPARE(name, accountName());
    QVERIFY(!name.isEmpty());

    // Ids that name no single process (0 and -1 mean process groups to
    // kill()) never count as a running primary.
    QVERIFY(processHasGone(0, true));
    QVERIFY(processHasGone(-1, true));
}

// The mode bits of `path` itself (not of what a link points to).
static mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

static QString hostName()
{
    char host[256] = {};
    ::gethostname(host, sizeof(host) - 1);
    return QString::fromLocal8Bit(host);
}

// Where the runtime folder is, or is not, for a launch.
enum class Runtime { Private, Unset, OpenToOthers, TemporaryNameTaken };
Q_DECLARE_METATYPE(Runtime)

void TestSingleInstance::runtimeFolder_data()
{
    QTest::addColumn<Runtime>("runtime");

    QTest::newRow("the user's runtime folder") << Runtime::Private;
    QTest::newRow("no runtime folder") << Runtime::Unset;
    QTest::newRow("runtime folder open to others") << Runtime::OpenToOthers;
    QTest::newRow("own folder's name taken in the temporary folder") << Runtime::TemporaryNameTaken;
}

void TestSingleInstance::runtimeFolder()
{
    QFETCH(Runtime, runtime);

    // A world-writable temporary folder, like /tmp, and a home of its own.
    // Short names: a local server's endpoint must fit in a socket address.
    QTemporaryDir temporary(QStringLiteral("/tmp/si-XXXXXX"));
    QTemporaryDir runtimeDir(QStringLiteral("/tmp/si-XXXXXX"));
    QTemporaryDir cache(QStringLiteral("/tmp/si-XXXXXX"));
    QVERIFY(temporary.isValid() && runtimeDir.isValid() && cache.isValid());
    QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    const QString ownTemporary = temporary.path() + QStringLiteral("/tesselon-") + QString::number(::geteuid());
    QString expected;
    switch (runtime) {
    case Runtime::Private:
        QCOMPARE(::chmod(QFile::encodeName(runtimeDir.path()).constData(), 0700), 0);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        expected = runtimeDir.path();
        break;
    case Runtime::Unset:
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        expected = ownTemporary;
        break;
    case Runtime::OpenToOthers:
        QCOMPARE(::chmod(QFile::encodeName(runtimeDir.path()).constData(), 0777), 0);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        expected = ownTemporary;
        break;
    case Runtime::TemporaryNameTaken:
        // As another account could: the name is a link to a folder elsewhere.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QVERIFY(QFile::link(runtimeDir.path(), ownTemporary));
        expected = cache.path() + QStringLiteral("/tesselon-") + hostName() + QLatin1Char('-')
                + QString::number(::geteuid());
        break;
    }

    Helper *primary = launch(QStringList(), QStringLiteral(SINGLEINSTANCE_HELPER), environment);
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 10000);

    const QString endpoint = expected + QLatin1Char('/') + m_serverName;
    QVERIFY2(S_ISSOCK(modeOf(endpoint)), qPrintable(endpoint));
    QVERIFY(QFileInfo::exists(endpoint + QStringLiteral(".lock")));
    QVERIFY(S_ISDIR(modeOf(expected)));
    QCOMPARE(modeOf(expected) & 0077, mode_t(0));
    // Nothing is left in the shared temporary folder itself.
    QVERIFY(!QFileInfo::exists(temporary.path() + QLatin1Char('/') + m_serverName));
    QVERIFY(!QFileInfo::exists(temporary.path() + QLatin1Char('/') + m_serverName + QStringLiteral(".lock")));

    // A second launch in the same setting finds the primary there.
    Helper *second = launch(QStringList(), QStringLiteral(SINGLEINSTANCE_HELPER), environment);
    expectRefused(second);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);

    primary->quit();
    QTRY_VERIFY_WITH_TIMEOUT(primary->hasFinished(), 10000);
    QVERIFY(primary->endedWithStatus0());
    QVERIFY(!QFileInfo::exists(endpoint));
}

void TestSingleInstance::lockHeldByAnotherProcess_data()
{
    QTest::addColumn<bool>("blockLock");

    QTest::newRow("start-up lock file") << false;
    QTest::newRow("shared block's own lock") << true;
}

void TestSingleInstance::lockHeldByAnotherProcess()
{
    QFETCH(bool, blockLock);

    // This test process keeps the lock and never lets go.
    InstanceLock keyLock;
    QSharedMemory &block = *m_watch;
    if (blockLock) {
        QVERIFY(block.create(152));
        writeBlock(block, 0, -1, true);
        QVERIFY(block.lock());
    } else {
        keyLock.setKey(m_serverName);
        QVERIFY(keyLock.acquire());
    }

    Helper *helper = launch();
    QTRY_VERIFY_WITH_TIMEOUT(helper->hasFinished(), 60000);
    QCOMPARE(helper->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper->process.exitCode(), 1);
    QVERIFY(!helper->isPrimary());
    QVERIFY2(helper->errors().contains("start-up lock for more than 5 s. Giving up."), helper->errors().constData());

    if (blockLock)
        block.unlock();
    keyLock.release();
    // Once the lock is free, a launch runs.
    QVERIFY(launchPrimary());
}

// The resident memory of a process, in kB.
static qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void TestSingleInstance::oversizedAnnouncementClosesAtOnce_data()
{
    QTest::addColumn<qint64>("announced");

    QTest::newRow("2^62 bytes") << (qint64(1) << 62);
    QTest::newRow("just over the limit") << qint64(1025);
}

void TestSingleInstance::oversizedAnnouncementClosesAtOnce()
{
    QFETCH(qint64, announced);

    Helper *primary = launchPrimary();
    QVERIFY(primary);
    const qint64 pid = primary->process.processId();
    const qint64 before = residentKb(pid);
    QVERIFY(before > 0);

    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(initHeader(announced));
    QVERIFY(socket.waitForBytesWritten(5000));

    // Go on streaming as a hostile client would: 256 MB, or until the
    // primary has hung up.
    const QByteArray chunk(1 << 20, 'x');
    for (int i = 0; i < 256 && socket.state() == QLocalSocket::ConnectedState; ++i) {
        socket.write(chunk);
        socket.waitForBytesWritten(1000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 10000);
    QVERIFY(socket.bytesToWrite() > 0 || socket.error() != QLocalSocket::UnknownSocketError);
    QVERIFY2(residentKb(pid) - before < 32 * 1024,
             qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(before).arg(residentKb(pid))));

    // The primary goes on serving.
    expectRefused(launch());
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);
}

void TestSingleInstance::floodOfUnidentifiedConnections()
{
    Helper *primary = launchPrimary();
    QVERIFY(primary);

    // Three times as many silent connections as the primary keeps.
    constexpr int Cap = 16;
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    for (int i = 0; i < 3 * Cap; ++i) {
        flood.push_back(std::make_unique<QLocalSocket>());
        flood.back()->connectToServer(m_serverName);
        QVERIFY(flood.back()->waitForConnected(5000));
    }
    const auto closedCount = [&] {
        return int(std::count_if(flood.begin(), flood.end(), [](const std::unique_ptr<QLocalSocket> &s) {
            return s->state() == QLocalSocket::UnconnectedState;
        }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(closedCount(), 2 * Cap, 10000);
    // The oldest made way; the newest are still there.
    for (int i = 0; i < 3 * Cap; ++i)
        QCOMPARE(flood[size_t(i)]->state(), i < 2 * Cap ? QLocalSocket::UnconnectedState : QLocalSocket::ConnectedState);

    // A launch still gets through within its own time-out, not turned away
    // by a full server.
    Helper *later = launch();
    expectRefused(later);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);
}

void TestSingleInstance::serverListensAgain()
{
    // A primary with only a few file descriptors to spare: a handful of
    // connections uses them up, accepting fails and the toolkit closes the
    // server, removing its endpoint.
    Helper *primary = launch({QStringLiteral("--open-file-limit"), QStringLiteral("4")});
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 10000);
    const QString endpoint = QDir::tempPath() + QLatin1Char('/') + m_serverName;
    QVERIFY(QFileInfo::exists(endpoint));

    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < 12 && QFileInfo::exists(endpoint); ++i) {
        sockets.push_back(std::make_unique<QLocalSocket>());
        sockets.back()->connectToServer(m_serverName);
        sockets.back()->waitForConnected(1000);
        QTest::qWait(100);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(endpoint), 10000);

    // The descriptors come free again; the primary listens again by itself.
    sockets.clear();
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(endpoint), primary->errors().constData(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(primary->errors().contains("listens again"), 10000);

    expectRefused(launch());
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), 1, 10000);
}

// What hands over a file to the primary.
enum class Request {
    RealLaunch,          // a refused launch with the path
    RealLaunchNotText,   // the same, with a file name that is not valid UTF-8
    BeforeInitMessage,   // the open request instead of the init message
    TooLong,             // a path longer than the limit
    Garbage,             // bytes that are no open request
    RelativePath,
    Folder,
    Fifo,
    MissingFile,
    UnreadableFile,
    NotARefusedLaunch,   // after an init message of a type that announces nothing
};
Q_DECLARE_METATYPE(Request)

static QByteArray requestToOpen(const QByteArray &path)
{
    QByteArray request("OPEN");
    QDataStream stream(&request, QIODevice::WriteOnly | QIODevice::Append);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << quint32(path.size());
    return request + path;
}

void TestSingleInstance::openRequest_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<bool>("opened");

    QTest::newRow("a launch hands over a file") << Request::RealLaunch << true;
    QTest::newRow("file name not valid as text") << Request::RealLaunchNotText << true;
    QTest::newRow("before the init message") << Request::BeforeInitMessage << false;
    QTest::newRow("too long") << Request::TooLong << false;
    QTest::newRow("garbage bytes") << Request::Garbage << false;
    QTest::newRow("relative path") << Request::RelativePath << false;
    QTest::newRow("a folder") << Request::Folder << false;
    QTest::newRow("a FIFO") << Request::Fifo << false;
    QTest::newRow("missing file") << Request::MissingFile << false;
    QTest::newRow("unreadable file") << Request::UnreadableFile << false;
    QTest::newRow("from a client that announced nothing") << Request::NotARefusedLaunch << false;
}

void TestSingleInstance::openRequest()
{
    QFETCH(Request, request);
    QFETCH(bool, opened);

    if (request == Request::UnreadableFile && ::geteuid() == 0)
        QSKIP("every file is readable to the superuser");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray base = QFile::encodeName(folder.path()) + '/';
    const auto makeFile = [](const QByteArray &path, const QByteArray &content) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written = fd >= 0 && ::write(fd, content.constData(), size_t(content.size())) == content.size();
        if (fd >= 0)
            ::close(fd);
        return written;
    };
    QByteArray removeLater;
    const auto removeFile = qScopeGuard([&removeLater] {
        if (!removeLater.isEmpty())
            ::unlink(removeLater.constData());
    });
    const QByteArray goodPath = base + "good picture.jpg";
    QVERIFY(makeFile(goodPath, "good content"));

    Helper *primary = launchPrimary();
    QVERIFY(primary);

    const QByteArray body = initBody(m_serverName, 1, 0);
    const QByteArray init = initHeader(body.size()) + body;
    QByteArray sent;
    QByteArray content = "content " + QByteArray(QTest::currentDataTag());
    switch (request) {
    case Request::RealLaunch:
    case Request::RealLaunchNotText: {
        const QByteArray path = base + (request == Request::RealLaunch ? QByteArray("picture.jpg")
                                                                      : QByteArray("bild-\xe4\xff.jpg"));
        QVERIFY(makeFile(path, content));
        // The toolkit cannot name such a file to remove it with its folder.
        removeLater = path;
        expectRefused(launch({QStringLiteral("--hand-over-hex"), QString::fromLatin1(path.toHex())}));
        QVERIFY(!QTest::currentTestFailed());
        break;
    }
    case Request::BeforeInitMessage:
        QVERIFY(makeFile(base + "a.jpg", content));
        sent = requestToOpen(base + "a.jpg") + init;
        break;
    case Request::TooLong:
        sent = init + requestToOpen("/" + QByteArray(4096, 'a'));
        break;
    case Request::Garbage:
        sent = init + QByteArray::fromHex("00ff13370000000bdeadbeef0102030405060708090a");
        break;
    case Request::RelativePath:
        QVERIFY(makeFile(base + "a.jpg", content));
        sent = init + requestToOpen("a.jpg");
        break;
    case Request::Folder:
        sent = init + requestToOpen(base.chopped(1));
        break;
    case Request::Fifo:
        QCOMPARE(::mkfifo(QByteArray(base + "fifo").constData(), 0600), 0);
        sent = init + requestToOpen(base + "fifo");
        break;
    case Request::MissingFile:
        sent = init + requestToOpen(base + "missing.jpg");
        break;
    case Request::UnreadableFile:
        QVERIFY(makeFile(base + "a.jpg", content));
        QCOMPARE(::chmod(QByteArray(base + "a.jpg").constData(), 0), 0);
        sent = init + requestToOpen(base + "a.jpg");
        break;
    case Request::NotARefusedLaunch: {
        QVERIFY(makeFile(base + "a.jpg", content));
        const QByteArray other = initBody(m_serverName, 3, 0);
        sent = initHeader(other.size()) + other + requestToOpen(base + "a.jpg");
        break;
    }
    }

    QLocalSocket socket;
    if (!sent.isEmpty()) {
        socket.connectToServer(m_serverName);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(sent);
        QVERIFY(socket.waitForBytesWritten(5000));
    }

    if (opened) {
        QTRY_VERIFY_WITH_TIMEOUT(primary->output().contains("OPEN " + content.toHex() + '\n'), 10000);
    } else {
        QTest::qWait(300);
        QVERIFY2(!primary->output().contains("OPEN"), primary->output().constData());
    }

    // The primary goes on serving, and takes the next proper request.
    const int startedBefore = primary->startedCount();
    expectRefused(launch({QStringLiteral("--hand-over-hex"), QString::fromLatin1(goodPath.toHex())}));
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE_WITH_TIMEOUT(primary->startedCount(), startedBefore + 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(primary->output().contains("OPEN " + QByteArray("good content").toHex() + '\n'), 10000);
    QCOMPARE(primary->output().count("OPEN "), opened ? 2 : 1);
}

// Many launches hand over their pictures while the primary is too busy to
// read any of them (here: stopped): each one's connection, message and
// request wait for it. Once it goes on, every request arrives, in spite of
// the limit on connections that have not identified themselves yet.
void TestSingleInstance::handOversWhileThePrimaryIsBusy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Helper *primary = launchPrimary();
    QVERIFY(primary);
    const qint64 pid = primary->process.processId();

    const QByteArray body = initBody(m_serverName, 1, 0);
    constexpr int Count = 30;
    QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
    const auto resume = qScopeGuard([pid] { ::kill(pid_t(pid), SIGCONT); });
    for (int i = 0; i < Count; ++i) {
        const QString path = folder.filePath(QStringLiteral("picture %1.jpg").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("picture " + QByteArray::number(i));
        file.close();
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));
        socket.write(initHeader(body.size()) + body + requestToOpen(QFile::encodeName(path)));
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.disconnectFromServer();
    }
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);

    QTRY_COMPARE_WITH_TIMEOUT(primary->output().count("OPEN "), Count, 10000);
    for (int i = 0; i < Count; ++i)
        QVERIFY(primary->output().contains("OPEN " + QByteArray("picture " + QByteArray::number(i)).toHex() + '\n'));
    QCOMPARE(primary->startedCount(), Count);
}

void TestSingleInstance::messagesHaveTheirCategory_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("shown");

    QTest::newRow("by default") << QString() << true;
    QTest::newRow("category turned off") << QStringLiteral("tesselon.singleinstance.warning=false") << false;
}

// The guard's messages belong to the category tesselon.singleinstance,
// which a user can turn off like any of the toolkit's.
void TestSingleInstance::messagesHaveTheirCategory()
{
    QFETCH(QString, rules);
    QFETCH(bool, shown);

    // A record naming a primary that is not this program: the launch takes
    // its place and says so.
    QSharedMemory &watch = *m_watch;
    QVERIFY(watch.create(152));
    writeBlock(watch, 1, QCoreApplication::applicationPid(), true);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("[%{category} %{type}] %{message}"));
    if (!rules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
    Helper *primary = launch(QStringList(), QStringLiteral(SINGLEINSTANCE_HELPER), environment);
    QTRY_VERIFY_WITH_TIMEOUT(primary->isPrimary(), 10000);
    primary->quit();
    QTRY_VERIFY_WITH_TIMEOUT(primary->hasFinished(), 10000);

    const QByteArray errors = primary->errors();
    QCOMPARE(errors.contains("[tesselon.singleinstance warning] SingleApplication: The primary instance"), shown);
    QVERIFY2(!errors.contains(TakeoverWarning) || shown, errors.constData());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
