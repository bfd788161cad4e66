// Show in Folder on a private session bus of its own: the request reaches a
// stand-in file manager that owns the freedesktop FileManager1 name, with
// the file's URI; without one the folder goes to the desktop's URL handler
// (caught here, so no file manager is ever started).

#include "folderreveal.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Stands in for the file manager: records what it is asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;
    QString startupId;

public slots:
    void ShowItems(const QStringList &uris, const QString &startup)
    {
        shown += uris;
        startupId = startup;
    }
};

// Catches what would go to the desktop's URL handler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestFolderReveal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void asksTheFileManager_data();
    void asksTheFileManager();
    void opensTheFolderWithoutAFileManager();
    void aMissingFileIsNotShown();

private:
    QProcess bus;
    QTemporaryDir dir;
    UrlCatcher catcher;
};

void TestFolderReveal::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("The FileManager1 call is made on Linux");
#endif
    QVERIFY(dir.isValid());
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed (scripts/install-deps.sh --tests)");
    // A bus that can start no service of its own: no file manager of this
    // machine can be started by a test.
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    QFile configFile(config);
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:tmpdir=/tmp</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n");
    configFile.close();
    bus.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
    QVERIFY(bus.waitForStarted());
    QVERIFY(bus.waitForReadyRead(10000));
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Before anything in this process opens the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
}

void TestFolderReveal::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (bus.state() != QProcess::NotRunning) {
        bus.terminate();
        bus.waitForFinished(5000);
    }
}

void TestFolderReveal::asksTheFileManager_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("photo.jpg");
    QTest::newRow("spaces, comma, hash, quote") << QStringLiteral("a b, #1 \"x\".jpg");
    QTest::newRow("not ASCII") << QStringLiteral("\u00e5r \u5199\u771f.png");
    QTest::newRow("like an option") << QStringLiteral("--help.png");
}

void TestFolderReveal::asksTheFileManager()
{
    QFETCH(QString, name);
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The file manager runs on its own connection, as another process would.
    QDBusConnection manager = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-file-manager"));
    QVERIFY(manager.isConnected());
    FakeFileManager fake;
    QVERIFY(manager.registerObject(QLatin1String(FolderReveal::ObjectPath), &fake, QDBusConnection::ExportAllSlots));
    QVERIFY(manager.registerService(QLatin1String(FolderReveal::Service)));
    catcher.opened.clear();

    QVERIFY(FolderReveal::reveal(path));
    QTRY_COMPARE(fake.shown, QStringList(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)));
    QCOMPARE(QUrl(fake.shown.first()).toLocalFile(), path);
    QVERIFY(catcher.opened.isEmpty());

    manager.unregisterService(QLatin1String(FolderReveal::Service));
    manager.unregisterObject(QLatin1String(FolderReveal::ObjectPath));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
}

void TestFolderReveal::opensTheFolderWithoutAFileManager()
{
    const QString path = dir.filePath(QStringLiteral("alone.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     QLatin1String(FolderReveal::Service)).value());
    catcher.opened.clear();
    QVERIFY(FolderReveal::reveal(path));
    QCOMPARE(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(dir.path())}));
}

void TestFolderReveal::aMissingFileIsNotShown()
{
    catcher.opened.clear();
    QVERIFY(!FolderReveal::reveal(dir.filePath(QStringLiteral("gone.jpg"))));
    QVERIFY(!FolderReveal::reveal(QString()));
    QVERIFY(catcher.opened.isEmpty());
}

QTEST_GUILESS_MAIN(TestFolderReveal)
#include "tst_folderreveal.moc"
