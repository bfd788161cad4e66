/*
 * Qt Test cases for IQSettings, which keeps the last folders used by three file dialogs, the last
 * save type, a recent-projects list and a live-mosaic flag in an INI file. Each case points an
 * IQSettings at its own file in a temporary directory and writes through setters. It then checks
 * the result through the getters, through a second IQSettings on the same file standing in for the
 * next run, through the raw file bytes, or through a separate QSettings. The helpers read, write
 * and keyOf map a Folder value to the matching accessor or INI key, so data rows can cover all
 * three folders. initTestCase must run first: it redirects the application-data location into the
 * temporary directory, which the singleton case depends on.
 */
#include "iqsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The values 0 to 2 index the name array in unusableValueAnswersPictures_data and the keptFolders
// lists, so this order must match both; SaveDir also serves as the last loop bound.
enum Folder { OpenDir, OpenTileDir, SaveDir };

// Any value other than OpenDir or OpenTileDir reaches the save folder, so an out-of-range int
// reads lastSaveDir instead of failing.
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

// The keys carry the "app/" group, which matches the "[app]" section the cases look for in raw
// file bytes.
QString keyOf(int folder)
{
    switch (folder) {
    case OpenDir: return QStringLiteral("app/lastOpenDir");
    case OpenTileDir: return QStringLiteral("app/lastOpenTileDir");
    default: return QStringLiteral("app/lastSaveDir");
    }
}

// The expected fallback is the last of the platform's picture locations, or the current working
// directory when Qt reports none. Every fallback answer in these cases is compared with this.
QString picturesFolder()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

// A file that cannot be opened yields an empty array, so a missing file and an empty file compare
// equal.
QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Returns true only when the open succeeds and every byte was written; a short write counts as a
// failure.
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
    void lastSaveTypeIsRemembered_data();
    void lastSaveTypeIsRemembered();
    void unusableValueAnswersPictures_data();
    void unusableValueAnswersPictures();
    void unparsableFileCountsAsEmpty_data();
    void unparsableFileCountsAsEmpty();
    void damagedFileKeepsReadableKeys_data();
    void damagedFileKeepsReadableKeys();
    void damagedFileStaysWhenItCannotBeMovedAside();
    void recentProjectsAreTheLastTen();
    void liveMosaicIsOffUnlessStoredOn_data();
    void liveMosaicIsOffUnlessStoredOn();

private:
    void addFolderRows();
    // Each case, and usually each data row, gets its own file name, so no row sees state left by
    // another.
    QString iniPath(const QString &name) const { return dir.filePath(name + QLatin1String(".ini")); }
    // The folder is created so that a stored value names a real directory; mkpath also creates
    // parents and does not fail when the folder already exists.
    QString makeFolder(const QString &name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Every file and folder of every case lies under this directory, which lives as long as the
    // test object.
    QTemporaryDir dir;
    QString dataHome;
};

void TestIQSettings::initTestCase()
{
    QVERIFY(dir.isValid());
    // The application-data folder of a fresh account: not even its parent
    // exists yet.
    dataHome = dir.filePath(QStringLiteral("home/.local/share"));
    // With XDG_DATA_HOME redirected, AppDataLocation resolves under the temporary directory. The
    // singleton case compares against that path.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    // An empty organization name keeps that level out of the data path, so AppDataLocation is
    // dataHome followed by the application name alone.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Tesselon"));
    // Nothing exists yet, so the later isDir check shows that instance() created the whole chain
    // of folders.
    QVERIFY(!QFileInfo::exists(dataHome));
}

void TestIQSettings::instanceCreatesTheWholeDataPath()
{
    const QString appData = dataHome + QLatin1String("/Tesselon");
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), appData);

    IQSettings *store = IQSettings::instance();
    QVERIFY(store);
    // A second call must return the same object.
    QCOMPARE(IQSettings::instance(), store);
    QVERIFY(QFileInfo(appData).isDir());
    // Nothing has been stored, so the save folder falls back to Pictures.
    QCOMPARE(store->lastSaveDir(), picturesFolder());

    const QString saved = makeFolder(QStringLiteral("instance-saved"));
    store->setLastSaveDir(saved);
    const QString fileName = appData + QLatin1String("/IQSettings.ini");
    QVERIFY(QFileInfo::exists(fileName));
    const QByteArray contents = fileContents(fileName);
    // Right after the setter the file already holds the section and the path, written as the bytes
    // QFile::encodeName gives.
    QVERIFY2(contents.contains("[app]"), contents.constData());
    QVERIFY2(contents.contains("lastSaveDir=" + QFile::encodeName(saved)), contents.constData());
    QCOMPARE(store->lastSaveDir(), saved);
}

void TestIQSettings::addFolderRows()
{
    QTest::addColumn<int>("folder");
    // Row tags equal the accessor names, which reads better in failure output.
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
    // The folder number is part of the name, e.g. "first-run-2.ini" for the save folder, so each
    // row starts from a missing file.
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
        // The scope ends this store before the next one opens the file, which simulates a restart.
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

// The type the last mosaic was saved as comes back in the next run; a
// value that names no type the save dialog offers counts as none.
void TestIQSettings::lastSaveTypeIsRemembered_data()
{
    // "stored" is what the first run writes and "read" is what the next run returns. The "PNG" row
    // expects nothing back, so matching is case-sensitive.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("nothing stored") << QString() << QString();
    QTest::newRow("png") << QStringLiteral("png") << QStringLiteral("png");
    QTest::newRow("bmp") << QStringLiteral("bmp") << QStringLiteral("bmp");
    QTest::newRow("jpg") << QStringLiteral("jpg") << QStringLiteral("jpg");
    QTest::newRow("unknown tif") << QStringLiteral("tif") << QString();
    QTest::newRow("upper case") << QStringLiteral("PNG") << QString();
}

void TestIQSettings::lastSaveTypeIsRemembered()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    // Spaces in the tag become hyphens, e.g. "save-type-nothing-stored.ini".
    const QString fileName = iniPath(QStringLiteral("save-type-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    {
        IQSettings store(fileName);
        // The "nothing stored" row writes nothing, so the next run reads from a missing file.
        if (!stored.isEmpty())
            store.setLastSaveType(stored);
    }
    IQSettings nextRun(fileName);
    QCOMPARE(nextRun.lastSaveType(), read);
    // Even when the next run answers empty, the raw value stays in the file, e.g.
    // "lastSaveType=tif".
    if (!stored.isEmpty())
        QVERIFY(fileContents(fileName).contains("lastSaveType=" + stored.toLatin1()));
}

void TestIQSettings::writeReachesTheFileAtOnce()
{
    const QString fileName = iniPath(QStringLiteral("at-once"));
    const QString background = makeFolder(QStringLiteral("at-once-background"));
    IQSettings store(fileName);
    // Only one key is written and the store stays alive, so anything found in the file came from
    // the setter itself.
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
    // Three problems times three folders give nine rows, tagged like "lastSaveDir vanished".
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

    // "empty" leaves the value as an empty string; "vanished" names a real folder that is removed
    // after it is stored; "file" names a regular file.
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
            // The folder is answered while it exists, so the fallback that follows is caused by
            // its removal alone.
            QCOMPARE(read(store, folder), value);
            QVERIFY(QDir(value).removeRecursively());
        }
        QCOMPARE(read(store, folder), picturesFolder());
    }
    // The fallback is not written back: the file keeps what was stored.
    QCOMPARE(storedValue(fileName, folder).toString(), value);

    IQSettings next(fileName);
    // A fresh store on the same file falls back too, so the check happens on every read and not
    // only after a write.
    QCOMPARE(read(next, folder), picturesFolder());
}

void TestIQSettings::unparsableFileCountsAsEmpty_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The temporary path exists, so the fallback below comes from the unreadable file and not from
    // a missing folder.
    const QByteArray existing = QFile::encodeName(QDir::tempPath());
    QTest::newRow("unterminated section")
            << QByteArray("[app\nlastOpenDir=" + existing + "\nlastOpenTileDir=" + existing
                          + "\nlastSaveDir=" + existing + "\n");
    static const char binary[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe\x00[";
    // Subtracting one drops the terminating NUL, while the length form keeps the embedded zero
    // bytes that a plain char pointer would cut off.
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
        // Storing one folder leaves the others at the fallback, because nothing was read from the
        // old file.
        QCOMPARE(store.lastOpenDir(), picturesFolder());
    }
    // The write left a clean file holding only what was written since.
    const QByteArray written = fileContents(fileName);
    QVERIFY2(!written.contains("lastOpenDir"), written.constData());
    QSettings check(fileName, QSettings::IniFormat);
    QCOMPARE(check.status(), QSettings::NoError);
    // The rewritten file parses without error and holds exactly one key.
    QCOMPARE(check.allKeys(), QStringList{QStringLiteral("app/lastSaveDir")});
}

// A file that the INI reader reports as damaged, or that holds nothing it can
// read, is never rewritten unless a folder is stored; then the original goes
// to "<name>.bad" unchanged and the new file keeps every entry of the
// well-formed sections.
void TestIQSettings::damagedFileKeepsReadableKeys_data()
{
    QTest::addColumn<QByteArray>("contents");
    // keptFolders follows the Folder order. An empty entry means that the folder falls back to
    // Pictures and is missing from the rewritten file.
    QTest::addColumn<QStringList>("keptFolders");

    const QString background = makeFolder(QStringLiteral("damaged-background"));
    const QString tiles = makeFolder(QStringLiteral("damaged-tiles"));
    const QString saved = makeFolder(QStringLiteral("damaged-saved"));
    const QByteArray app = "[app]\nlastOpenDir=" + QFile::encodeName(background) + "\nlastOpenTileDir="
            + QFile::encodeName(tiles) + "\nlastSaveDir=" + QFile::encodeName(saved) + "\n";

    QTest::newRow("stray header after the section")
            << QByteArray(app + "[broken\n") << QStringList{background, tiles, saved};
    QTest::newRow("stray header before the section")
            << QByteArray("note=1\n[broken\n" + app) << QStringList{background, tiles, saved};
    // Only keys before the stray header count as readable: lastSaveDir comes after it and is
    // expected to be lost.
    QTest::newRow("stray header inside the section")
            << QByteArray("[app]\nlastOpenDir=" + QFile::encodeName(background) + "\n[broken\nlastSaveDir="
                          + QFile::encodeName(saved) + "\n")
            << QStringList{background, QString(), QString()};
    // Turning "[app]" into "[app" leaves the header unterminated, so nothing is kept.
    QTest::newRow("unterminated section") << QByteArray(app).replace("[app]", "[app")
                                          << QStringList{QString(), QString(), QString()};
    static const char binary[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe\x00[";
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1)
                            << QStringList{QString(), QString(), QString()};
}

void TestIQSettings::damagedFileKeepsReadableKeys()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, keptFolders);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString fileName = iniPath(QStringLiteral("damaged-") + tag);
    const QString aside = fileName + QLatin1String(".bad");
    QVERIFY(writeFile(fileName, contents));

    auto expected = [&](int folder) {
        return keptFolders.at(folder).isEmpty() ? picturesFolder() : keptFolders.at(folder);
    };

    // Only reading, as when a file dialog is opened and cancelled: the file
    // stays byte for byte, also once pending events ran and the store is gone.
    {
        IQSettings store(fileName);
        for (int folder = OpenDir; folder <= SaveDir; ++folder)
            QCOMPARE(read(store, folder), expected(folder));
        // Posted and pending events are run so that any deferred sync would show up here; the file
        // must still match byte for byte.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(fileContents(fileName), contents);
    }
    QCoreApplication::processEvents();
    QCOMPARE(fileContents(fileName), contents);
    // Reading alone never creates the ".bad" copy.
    QVERIFY(!QFileInfo::exists(aside));

    // Storing a folder moves the original aside unchanged and writes a clean
    // file with what could be read and the new folder.
    const QString picked = makeFolder(QStringLiteral("damaged-picked-") + tag);
    {
        IQSettings store(fileName);
        store.setLastOpenTileDir(picked);
        // The ".bad" copy already holds the original bytes while the store is still alive.
        QCOMPARE(fileContents(aside), contents);
        QCOMPARE(store.lastOpenTileDir(), picked);
        QCOMPARE(store.lastOpenDir(), expected(OpenDir));
        QCOMPARE(store.lastSaveDir(), expected(SaveDir));
    }
    QSettings check(fileName, QSettings::IniFormat);
    QCOMPARE(check.status(), QSettings::NoError);
    QCOMPARE(check.value(keyOf(OpenTileDir)).toString(), picked);
    for (int folder : {int(OpenDir), int(SaveDir)})
        QCOMPARE(check.value(keyOf(folder)).toString(), keptFolders.at(folder));
    // Only the "before the section" row has this key; an entry outside any section is expected to
    // survive the rewrite.
    if (contents.contains("note=1"))
        QCOMPARE(check.value(QStringLiteral("note")).toString(), QStringLiteral("1"));

    IQSettings next(fileName);
    QCOMPARE(next.lastOpenTileDir(), picked);
    QCOMPARE(next.lastOpenDir(), expected(OpenDir));
    QCOMPARE(next.lastSaveDir(), expected(SaveDir));
}

// An earlier damaged file already lies aside: neither file is touched, and
// the stored folder still answers for the rest of the run.
void TestIQSettings::damagedFileStaysWhenItCannotBeMovedAside()
{
    const QString fileName = iniPath(QStringLiteral("damaged-twice"));
    const QString aside = fileName + QLatin1String(".bad");
    const QString background = makeFolder(QStringLiteral("damaged-twice-background"));
    const QByteArray contents = "[app]\nlastOpenDir=" + QFile::encodeName(background) + "\n[broken\n";
    QVERIFY(writeFile(fileName, contents));
    // An existing ".bad" file blocks the move aside, so the damaged file must stay as it is.
    QVERIFY(writeFile(aside, "older damage"));

    const QString saved = makeFolder(QStringLiteral("damaged-twice-saved"));
    {
        IQSettings store(fileName);
        store.setLastSaveDir(saved);
        QCOMPARE(store.lastSaveDir(), saved);
        // The new folder is answered from memory, and the readable background still comes from the
        // damaged file.
        QCOMPARE(store.lastOpenDir(), background);
    }
    QCoreApplication::processEvents();
    QCOMPARE(fileContents(fileName), contents);
    QCOMPARE(fileContents(aside), QByteArray("older damage"));
}

// Open Recent: the newest first, each once, ten at most, kept across runs
// whatever characters the paths hold; a damaged file still answers.
void TestIQSettings::recentProjectsAreTheLastTen()
{
    const QString fileName = iniPath(QStringLiteral("recent"));
    QStringList added;
    // Twelve paths hold commas, quotes, equals signs, brackets, a semicolon and a hash to test
    // quoting. Prepending puts p11 first.
    for (int i = 0; i < 12; ++i)
        added.prepend(QStringLiteral("/projects/p%1, \"odd\" = [name];#%1.tesselon").arg(i));
    {
        IQSettings store(fileName);
        QVERIFY(store.recentProjects().isEmpty());
        // Adding in reverse makes added.at(0), p11, the last one added, so the list should equal
        // the start of added.
        for (int i = added.size() - 1; i >= 0; --i)
            store.addRecentProject(added.at(i));
        QCOMPARE(store.recentProjects(), added.mid(0, IQSettings::MaxRecentProjects));
        // Opened again: first once more, not twice.
        store.addRecentProject(added.at(4));
        QCOMPARE(store.recentProjects().first(), added.at(4));
        QCOMPARE(store.recentProjects().count(added.at(4)), 1);
        QCOMPARE(store.recentProjects().size(), IQSettings::MaxRecentProjects);
        store.removeRecentProject(added.at(0));
        QVERIFY(!store.recentProjects().contains(added.at(0)));
    }
    IQSettings nextRun(fileName);
    // If the maximum is ten, this gives p7, p10, p9, p8, p6, p5, p4, p3, p2: p11 was removed and
    // p7 was moved to the front.
    QStringList expected = added.mid(0, IQSettings::MaxRecentProjects);
    expected.removeAll(added.at(0));
    expected.removeAll(added.at(4));
    expected.prepend(added.at(4));
    QCOMPARE(nextRun.recentProjects(), expected);

    // A damaged file: the list read from its well-formed section stays.
    const QString damaged = iniPath(QStringLiteral("recent-damaged"));
    QVERIFY(writeFile(damaged, "[app]\nrecentProjects=/a/one.tesselon\n[broken\n"));
    IQSettings store(damaged);
    store.addRecentProject(QStringLiteral("/a/two.tesselon"));
    // The entry read from the damaged file's well-formed section stays behind the new one.
    QCOMPARE(store.recentProjects(), (QStringList{QStringLiteral("/a/two.tesselon"), QStringLiteral("/a/one.tesselon")}));
}

void TestIQSettings::liveMosaicIsOffUnlessStoredOn_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("live");
    QTest::newRow("nothing stored") << QByteArray() << false;
    QTest::newRow("on") << QByteArray("[app]\nliveMosaic=true\n") << true;
    QTest::newRow("off") << QByteArray("[app]\nliveMosaic=false\n") << false;
    // "1" is expected to read as off, so only the text "true" turns the mode on.
    QTest::newRow("anything else") << QByteArray("[app]\nliveMosaic=1\n") << false;
    QTest::newRow("damaged file, on") << QByteArray("[app]\nliveMosaic=true\n[broken\n") << true;
}

// The live mode is off by default and kept across runs.
void TestIQSettings::liveMosaicIsOffUnlessStoredOn()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, live);
    // The tag goes into the name unchanged, e.g. "live-damaged file, on.ini".
    const QString fileName = iniPath(QStringLiteral("live-%1").arg(QLatin1String(QTest::currentDataTag())));
    if (!contents.isEmpty())
        QVERIFY(writeFile(fileName, contents));
    {
        IQSettings store(fileName);
        QCOMPARE(store.liveMosaic(), live);
        // Flipping the value whichever way it started shows that the write persists in both
        // directions.
        store.setLiveMosaic(!live);
        QCOMPARE(store.liveMosaic(), !live);
    }
    // A temporary store on the same file stands in for the next run.
    QCOMPARE(IQSettings(fileName).liveMosaic(), !live);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which the processEvents calls need. The moc
// include is required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestIQSettings)
#include "tst_iqsettings.moc"
