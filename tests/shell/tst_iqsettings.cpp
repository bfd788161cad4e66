#include "iqsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum Folder { OpenDir, OpenTileDir, SaveDir };

QString read(IQSettings &store, int folder)
{
    switch (folder) {
    case OpenDir: return store.lastOpenDir();
    case OpenTileDir: return store.lastOpenTileDir();
    default: return store.lastSaveDir();
    }
}

void write(IQSettings &store, int folder, const QString &dir)
{
    switch (folder) {
    case OpenDir: store.setLastOpenDir(dir); break;
    case OpenTileDir: store.setLastOpenTileDir(dir); break;
    default: store.setLastSaveDir(dir); break;
    }
}

QString keyOf(int folder)
{
    switch (folder) {
    case OpenDir: return QStringLiteral("app/lastOpenDir");
    case OpenTileDir: return QStringLiteral("app/lastOpenTileDir");
    default: return QStringLiteral("app/lastSaveDir");
    }
}

QString picturesFolder()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The value stored in the file, read by a separate settings object after
// every store on the file is gone.
QVariant storedValue(const QString &fileName, int folder)
{
    return QSettings(fileName, QSettings::IniFormat).value(keyOf(folder));
}

} // namespace

class TestIQSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void instanceCreatesTheWholeDataPath();
    void firstRunAnswersPictures_data();
    void firstRunAnswersPictures();
    void foldersAreRememberedApart();
    void writeReachesTheFileAtOnce();
    void unusableValueAnswersPictures_data();
    void unusableValueAnswersPictures();
    void unparsableFileCountsAsEmpty_data();
    void unparsableFileCountsAsEmpty();

private:
    void addFolderRows();
    QString iniPath(const QString &name) const { return dir.filePath(name + QLatin1String(".ini")); }
    QString makeFolder(const QString &name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir dir;
    QString dataHome;
};

void TestIQSettings::initTestCase()
{
    QVERIFY(dir.isValid());
    // The application-data folder of a fresh account: not even its parent
    // exists yet.
    dataHome = dir.filePath(QStringLiteral("home/.local/share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Tesselon"));
    QVERIFY(!QFileInfo::exists(dataHome));
}

void TestIQSettings::instanceCreatesTheWholeDataPath()
{
    const QString appData = dataHome + QLatin1String("/Tesselon");
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), appData);

    IQSettings *store = IQSettings::instance();
    QVERIFY(store);
    QCOMPARE(IQSettings::instance(), store);
    QVERIFY(QFileInfo(appData).isDir());
    QCOMPARE(store->lastSaveDir(), picturesFolder());

    const QString saved = makeFolder(QStringLiteral("instance-saved"));
    store->setLastSaveDir(saved);
    const QString fileName = appData + QLatin1String("/IQSettings.ini");
    QVERIFY(QFileInfo::exists(fileName));
    const QByteArray contents = fileContents(fileName);
    QVERIFY2(contents.contains("[app]"), contents.constData());
    QVERIFY2(contents.contains("lastSaveDir=" + QFile::encodeName(saved)), contents.constData());
    QCOMPARE(store->lastSaveDir(), saved);
}

void TestIQSettings::addFolderRows()
{
    QTest::addColumn<int>("folder");
    QTest::newRow("lastOpenDir") << int(OpenDir);
    QTest::newRow("lastOpenTileDir") << int(OpenTileDir);
    QTest::newRow("lastSaveDir") << int(SaveDir);
}

void TestIQSettings::firstRunAnswersPictures_data()
{
    addFolderRows();
}

void TestIQSettings::firstRunAnswersPictures()
{
    QFETCH(int, folder);
    const QString fileName = iniPath(QStringLiteral("first-run-") + QString::number(folder));
    IQSettings store(fileName);
    QCOMPARE(read(store, folder), picturesFolder());
    QCOMPARE(read(store, folder), IQSettings::fallbackDir());
    // Reading writes nothing.
    QVERIFY(!QFileInfo::exists(fileName));
}

void TestIQSettings::foldersAreRememberedApart()
{
    const QString fileName = iniPath(QStringLiteral("apart"));
    const QString background = makeFolder(QStringLiteral("apart-background"));
    const QString tiles = makeFolder(QStringLiteral("apart-tiles"));
    const QString saved = makeFolder(QStringLiteral("apart-saved"));
    {
        IQSettings store(fileName);
        store.setLastOpenDir(background);
        store.setLastOpenTileDir(tiles);
        // Nothing saved yet: the save dialog still opens in Pictures.
        QCOMPARE(store.lastSaveDir(), picturesFolder());
        store.setLastSaveDir(saved);
        QCOMPARE(store.lastOpenDir(), background);
        QCOMPARE(store.lastOpenTileDir(), tiles);
        QCOMPARE(store.lastSaveDir(), saved);
    }
    // The next run finds them again.
    IQSettings next(fileName);
    QCOMPARE(next.lastOpenDir(), background);
    QCOMPARE(next.lastOpenTileDir(), tiles);
    QCOMPARE(next.lastSaveDir(), saved);
}

void TestIQSettings::writeReachesTheFileAtOnce()
{
    const QString fileName = iniPath(QStringLiteral("at-once"));
    const QString background = makeFolder(QStringLiteral("at-once-background"));
    IQSettings store(fileName);
    store.setLastOpenDir(background);
    // Still open, not synced by anything but the write itself.
    const QByteArray contents = fileContents(fileName);
    QVERIFY2(contents.contains("[app]"), contents.constData());
    QVERIFY2(contents.contains("lastOpenDir=" + QFile::encodeName(background)), contents.constData());
    QVERIFY(!contents.contains("lastSaveDir"));
    // Atomic syncing leaves no temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("at-once*")}, QDir::Files),
             QStringList{QStringLiteral("at-once.ini")});
}

void TestIQSettings::unusableValueAnswersPictures_data()
{
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("problem");
    const char *problems[] = {"vanished", "empty", "file"};
    const char *folders[] = {"lastOpenDir", "lastOpenTileDir", "lastSaveDir"};
    for (const char *problem : problems) {
        for (int folder = OpenDir; folder <= SaveDir; ++folder) {
            QTest::addRow("%s %s", folders[folder], problem)
                    << folder << QString::fromLatin1(problem);
        }
    }
}

void TestIQSettings::unusableValueAnswersPictures()
{
    QFETCH(int, folder);
    QFETCH(QString, problem);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString fileName = iniPath(tag);

    QString value;
    if (problem == QLatin1String("vanished")) {
        value = makeFolder(tag);
    } else if (problem == QLatin1String("file")) {
        value = dir.filePath(tag + QLatin1String(".txt"));
        QVERIFY(writeFile(value, "not a folder"));
    }
    {
        IQSettings store(fileName);
        write(store, folder, value);
        if (problem == QLatin1String("vanished")) {
            QCOMPARE(read(store, folder), value);
            QVERIFY(QDir(value).removeRecursively());
        }
        QCOMPARE(read(store, folder), picturesFolder());
    }
    // The fallback is not written back: the file keeps what was stored.
    QCOMPARE(storedValue(fileName, folder).toString(), value);

    IQSettings next(fileName);
    QCOMPARE(read(next, folder), picturesFolder());
}

void TestIQSettings::unparsableFileCountsAsEmpty_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QByteArray existing = QFile::encodeName(QDir::tempPath());
    QTest::newRow("unterminated section")
            << QByteArray("[app\nlastOpenDir=" + existing + "\nlastOpenTileDir=" + existing
                          + "\nlastSaveDir=" + existing + "\n");
    static const char binary[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe\x00[";
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1);
}

void TestIQSettings::unparsableFileCountsAsEmpty()
{
    QFETCH(QByteArray, contents);
    const QString fileName = iniPath(QStringLiteral("unparsable-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(writeFile(fileName, contents));

    const QString saved = makeFolder(QStringLiteral("unparsable-saved"));
    {
        IQSettings store(fileName);
        QCOMPARE(store.lastOpenDir(), picturesFolder());
        QCOMPARE(store.lastOpenTileDir(), picturesFolder());
        QCOMPARE(store.lastSaveDir(), picturesFolder());

        store.setLastSaveDir(saved);
        QCOMPARE(store.lastSaveDir(), saved);
        QCOMPARE(store.lastOpenDir(), picturesFolder());
    }
    // The write left a clean file holding only what was written since.
    const QByteArray written = fileContents(fileName);
    QVERIFY2(!written.contains("lastOpenDir"), written.constData());
    QSettings check(fileName, QSettings::IniFormat);
    QCOMPARE(check.status(), QSettings::NoError);
    QCOMPARE(check.allKeys(), QStringList{QStringLiteral("app/lastSaveDir")});
}

QTEST_GUILESS_MAIN(TestIQSettings)
#include "tst_iqsettings.moc"
