// Project files: every option and the tile list come back as saved, paths
// follow the relative/absolute rule, files that are not projects change
// nothing, missing files are found, and a failed save keeps the old file.

#include "projectfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Registering the type lets ProjectFile be a data column in roundTrip_data() and be fetched with
// QFETCH in roundTrip().
Q_DECLARE_METATYPE(ProjectFile)

namespace {

// On a failed open this returns a marker rather than an empty array, so a file that cannot be read
// never matches expected contents that happen to be empty, such as the "empty" row of refused().
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Succeeds only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A record with something in every field, to tell a change from none.
ProjectFile sentinel()
{
    // Loads start from this record: a load that leaves a field untouched shows up against the
    // saved project, and a refused load must leave the record equal to a fresh sentinel().
    // tileFolders holds one empty entry, so it is a one-item list, not an empty one.
    ProjectFile project;
    project.backgroundPath = QStringLiteral("/sentinel/background.png");
    project.tilePaths = QStringList{QStringLiteral("/sentinel/tile.png")};
    project.tileFolders = QStringList{QString()};
    project.settings.columnCount = 77;
    project.frame = 4;
    project.dotsPerInch = 123;
    return project;
}

} // namespace

// QtTest runs the slots in declared order. initTestCase() fills the three fields, and the later
// tests share them; several tests overwrite the file at projectPath.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void storedPaths_data();
    void storedPaths();
    void movedFolderKeepsRelativePaths();
    void olderFileReadsDefaults();
    void refused_data();
    void refused();
    void hugeFileRefused();
    void missingFilesAreListed();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

private:
    // Holds every file the tests make; it and its contents are removed when the test object is
    // destroyed.
    QTemporaryDir dir;
    QString projectPath;
    // The paths of three 8x8 red images, in this order: photos/a.png, photos/sub/b.png,
    // single.png. Later tests pick them by index.
    QStringList tiles;
};

// Stops the run if the temporary folder or any picture cannot be made, since each later test uses
// these files.
void TestProjectFile::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("photos/sub")));
    projectPath = dir.filePath(QStringLiteral("wedding.tesselon"));
    for (const char *name : {"photos/a.png", "photos/sub/b.png", "single.png"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QLatin1String(name))));
        tiles << dir.filePath(QLatin1String(name));
    }
}

// Every row keeps tileFolders the same length as tilePaths, one entry per tile, with repeated and
// empty entries included.
void TestProjectFile::roundTrip_data()
{
    QTest::addColumn<ProjectFile>("project");

    ProjectFile base;
    base.backgroundPath = dir.filePath(QStringLiteral("single.png"));
    base.tilePaths = tiles;
    base.tileFolders = QStringList{dir.filePath(QStringLiteral("photos")), dir.filePath(QStringLiteral("photos")),
                                   QString()};
    QTest::newRow("defaults") << base;

    // Each option away from its default on its own, then all at once.
    const struct
    {
        const char *name;
        // Captureless lambdas convert to this plain function pointer, so one table drives both the
        // single-option rows and the combined row.
        void (*change)(ProjectFile &);
    } changes[] = {
        {"mode", [](ProjectFile &p) { p.settings.mode = Interlace; }},
        {"tile width", [](ProjectFile &p) { p.settings.tileWidth = 37; }},
        {"tile height", [](ProjectFile &p) { p.settings.tileHeight = 28; }},
        {"columns", [](ProjectFile &p) { p.settings.columnCount = 143; }},
        {"match colour", [](ProjectFile &p) { p.settings.matchColor = false; }},
        {"tile choice", [](ProjectFile &p) { p.settings.tileChoice = ColorChoice; }},
        {"tint strength", [](ProjectFile &p) { p.settings.tintStrength = 0; }},
        {"repeat distance", [](ProjectFile &p) { p.settings.repeatDistance = 11; }},
        {"max uses", [](ProjectFile &p) { p.settings.maxUses = 5; }},
        {"use every tile", [](ProjectFile &p) { p.settings.useEveryTile = true; }},
        {"tile shape", [](ProjectFile &p) { p.settings.tileShape = Shape9x16; }},
        {"tile shape like tiles", [](ProjectFile &p) { p.settings.tileShape = ShapeLikeTiles; }},
        {"crop", [](ProjectFile &p) { p.settings.crop = FacesCrop; }},
        {"frame", [](ProjectFile &p) { p.frame = 9; }},
        {"resolution", [](ProjectFile &p) { p.dotsPerInch = 72; }},
    };
    // "all" takes each change in turn, so later entries win. tileShape is set to Shape9x16 and
    // then to ShapeLikeTiles, so "every option" saves ShapeLikeTiles.
    ProjectFile all = base;
    for (const auto &change : changes) {
        ProjectFile one = base;
        change.change(one);
        // A field that operator!= ignored would make its row prove nothing, so the data function
        // fails first.
        QVERIFY2(one != base, change.name); // the comparison sees the field
        QTest::newRow(change.name) << one;
        change.change(all);
    }
    QTest::newRow("every option") << all;

    // Paths outside the project folder, one with a space and one with non-ASCII letters, and a
    // tile listed twice. All must come back as they were, with the duplicate kept.
    ProjectFile outside = base;
    outside.backgroundPath = QStringLiteral("/elsewhere/back ground.jpg");
    outside.tilePaths = QStringList{QStringLiteral("/elsewhere/x.png"), tiles.at(0), QStringLiteral("/elsewhere/x.png"),
                                    QStringLiteral("/Ünïcode/фото.jpg")};
    outside.tileFolders = QStringList{QStringLiteral("/elsewhere"), QString(), QString(), QStringLiteral("/Ünïcode")};
    QTest::newRow("outside paths, a repeated tile") << outside;

    ProjectFile empty;
    QTest::newRow("nothing chosen yet") << empty;
}

void TestProjectFile::roundTrip()
{
    QFETCH(ProjectFile, project);
    QString error;
    // The error text is printed only when the save fails.
    QVERIFY2(project.save(projectPath, &error), qPrintable(error));

    // Starting from sentinel() rather than a blank record catches fields that load() does not
    // overwrite.
    ProjectFile read = sentinel();
    QVERIFY2(read.load(projectPath, &error), qPrintable(error));
    QCOMPARE(read.backgroundPath, project.backgroundPath);
    QCOMPARE(read.tilePaths, project.tilePaths);
    QCOMPARE(read.tileFolders, project.tileFolders.isEmpty() ? QStringList() : project.tileFolders);
    QCOMPARE(read.frame, project.frame);
    QCOMPARE(read.dotsPerInch, project.dotsPerInch);
    // Read with its frame mask, where the masks are built in.
    QVERIFY(project.loadFrame() || project.frame > 1);
    // Settings are compared on their own first, so a failure points at them. The whole-record
    // comparison then covers anything not checked field by field.
    QVERIFY(read.settings == project.settings);
    QVERIFY(read == project);

    // Readable text: a version, and the options by name.
    const QJsonObject root = QJsonDocument::fromJson(readAll(projectPath)).object();
    // The file must be JSON whose top-level "version" equals ProjectFile::Version and whose
    // "mosaic" object names its options, tileShape among them.
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), ProjectFile::Version);
    QVERIFY(root.value(QStringLiteral("mosaic")).toObject().contains(QStringLiteral("tileShape")));
}

// Worked cases for folder /p/proj. A path inside it becomes relative after cleaning, so
// photos/../a.jpg becomes a.jpg. /p/project/a.jpg shares the text "/p/proj" but is not inside the
// folder, so it stays absolute. A parent or sibling folder stays absolute rather than becoming
// "../". The folder itself stays absolute. With the project at "/", /photos/a.jpg is stored as
// photos/a.jpg.
void TestProjectFile::storedPaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");

    QTest::newRow("beside") << "/p/proj" << "/p/proj/a.jpg" << "a.jpg";
    QTest::newRow("below") << "/p/proj" << "/p/proj/photos/2020/a.jpg" << "photos/2020/a.jpg";
    QTest::newRow("not clean") << "/p/proj" << "/p/proj/photos/../a.jpg" << "a.jpg";
    QTest::newRow("parent folder") << "/p/proj" << "/p/a.jpg" << "/p/a.jpg";
    QTest::newRow("sibling folder") << "/p/proj" << "/p/other/a.jpg" << "/p/other/a.jpg";
    QTest::newRow("name sharing the start") << "/p/proj" << "/p/project/a.jpg" << "/p/project/a.jpg";
    QTest::newRow("elsewhere") << "/p/proj" << "/media/usb/a.jpg" << "/media/usb/a.jpg";
    QTest::newRow("the folder itself") << "/p/proj" << "/p/proj" << "/p/proj";
    QTest::newRow("project at the root") << "/" << "/photos/a.jpg" << "photos/a.jpg";
    QTest::newRow("none") << "/p/proj" << "" << "";
}

void TestProjectFile::storedPaths()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QCOMPARE(ProjectFile::storedPath(path, folder), stored);
    // No stored path may climb out of the project folder.
    QVERIFY(!ProjectFile::storedPath(path, folder).startsWith(QLatin1String("..")));
    // resolvedPath() undoes storedPath(): the result is the cleaned original, and an empty path
    // gives an empty path.
    QCOMPARE(ProjectFile::resolvedPath(stored, folder), QDir::cleanPath(path));
}

// A project kept in the folder of its photos moves with them.
void TestProjectFile::movedFolderKeepsRelativePaths()
{
    // A separate temporary folder, so renaming it does not disturb the shared files. tiles.at(1)
    // stays outside it and must be kept as an absolute path.
    QTemporaryDir root;
    const QString before = root.filePath(QStringLiteral("before"));
    const QString after = root.filePath(QStringLiteral("after"));
    QVERIFY(QDir().mkpath(before + QStringLiteral("/photos")));
    QVERIFY(QFile::copy(tiles.at(0), before + QStringLiteral("/photos/a.png")));
    QVERIFY(QFile::copy(tiles.at(2), before + QStringLiteral("/back.png")));

    ProjectFile project;
    project.backgroundPath = before + QStringLiteral("/back.png");
    project.tilePaths = QStringList{before + QStringLiteral("/photos/a.png"), tiles.at(1)};
    project.tileFolders = QStringList{before + QStringLiteral("/photos"), QString()};
    QString error;
    QVERIFY2(project.save(before + QStringLiteral("/p.tesselon"), &error), qPrintable(error));
    // The saved text must not contain the old folder's path, which shows that the paths inside it
    // were stored relative to the project file.
    QVERIFY(!readAll(before + QStringLiteral("/p.tesselon")).contains(before.toUtf8()));
    // The whole folder moves, so only relative paths can still find the background and
    // photos/a.png.
    QVERIFY(QDir().rename(before, after));

    ProjectFile read;
    QVERIFY2(read.load(after + QStringLiteral("/p.tesselon"), &error), qPrintable(error));
    QCOMPARE(read.backgroundPath, after + QStringLiteral("/back.png"));
    QCOMPARE(read.tilePaths, (QStringList{after + QStringLiteral("/photos/a.png"), tiles.at(1)}));
    QCOMPARE(read.tileFolders, (QStringList{after + QStringLiteral("/photos"), QString()}));
    // Every file resolves to an existing file after the move.
    QVERIFY(read.missingFiles().isEmpty());
}

// A file written before an option existed opens with that option at its
// default.
void TestProjectFile::olderFileReadsDefaults()
{
    // A hand-written version-1 file that sets only columnCount.
    QVERIFY(writeFile(projectPath, R"({"format": "tesselon-project", "version": 1,
        "mosaic": {"columnCount": 150}})"));
    ProjectFile read = sentinel();
    QString error;
    QVERIFY2(read.load(projectPath, &error), qPrintable(error));
    MontageSettings expected;
    expected.columnCount = 150;
    // Every other option equals a default-constructed MontageSettings, not the sentinel's values,
    // so load() resets absent options rather than keeping old ones.
    QVERIFY(read.settings == expected);
    QCOMPARE(read.frame, 1);
    QVERIFY(read.backgroundPath.isEmpty());
    QVERIFY(read.tilePaths.isEmpty());
}

// Rows other than "newer version" expect the word "damaged". The edited rows start from the text
// toJson() writes, so each replace() needs that exact text. If the text is not found, the file
// stays valid, load() succeeds and the row fails.
void TestProjectFile::refused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("expected");

    ProjectFile full;
    full.backgroundPath = tiles.at(2);
    full.tilePaths = tiles;
    full.tileFolders = QStringList{QString(), QString(), QString()};
    const QByteArray good = full.toJson(projectPath);
    const QString damaged = QStringLiteral("damaged");

    QTest::newRow("truncated") << good.left(good.size() / 2) << damaged;
    QTest::newRow("empty") << QByteArray() << damaged;
    // The explicit length keeps the embedded zero bytes, which a plain C-string constructor would
    // stop at.
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << damaged;
    QTest::newRow("a JSON list") << QByteArray("[1, 2, 3]") << damaged;
    QTest::newRow("another program's JSON") << QByteArray(R"({"version": 1, "name": "x"})") << damaged;
    QTest::newRow("no version") << QByteArray(R"({"format": "tesselon-project"})") << damaged;
    QTest::newRow("version as text") << QByteArray(R"({"format": "tesselon-project", "version": "1"})") << damaged;
    // The only row with its own message: a well-formed file whose version number is higher than
    // the one given here.
    QTest::newRow("newer version") << QByteArray(R"({"format": "tesselon-project", "version": 2})")
                                   << QStringLiteral("newer version");
    QByteArray wrong = good;
    wrong.replace("\"tileWidth\": 20", "\"tileWidth\": \"20\"");
    QTest::newRow("option of the wrong type") << wrong << damaged;
    wrong = good;
    wrong.replace("\"tintStrength\": 100", "\"tintStrength\": 101");
    QTest::newRow("option out of range") << wrong << damaged;
    wrong = good;
    wrong.replace("\"tileChoice\": \"random\"", "\"tileChoice\": \"best\"");
    QTest::newRow("unknown option name") << wrong << damaged;
    wrong = good;
    wrong.replace("\"frame\": 1", "\"frame\": 10");
    QTest::newRow("unknown frame") << wrong << damaged;
    wrong = good;
    // A number is placed before the first entry of the "files" list.
    wrong.replace("\"files\": [", "\"files\": [3, ");
    QTest::newRow("a tile that is no path") << wrong << damaged;
}

void TestProjectFile::refused()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, expected);
    QVERIFY(writeFile(projectPath, contents));

    ProjectFile read = sentinel();
    QString error;
    // Each failure must leave the record unchanged and name both the file and the reason.
    QVERIFY(!read.load(projectPath, &error));
    QVERIFY(read == sentinel());
    QVERIFY2(error.contains(projectPath) && error.contains(expected), qPrintable(error));
    // The file itself is left alone.
    QCOMPARE(readAll(projectPath), contents);
}

// A file past the limit is not read at all (a sparse file, so the test
// writes nothing).
void TestProjectFile::hugeFileRefused()
{
    // Only the first bytes are valid project text. Resizing to one byte past
    // ProjectFile::MaxFileBytes makes size the only cause of refusal.
    QFile file(projectPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("{\"format\": \"tesselon-project\", \"version\": 1}") > 0);
    QVERIFY(file.resize(ProjectFile::MaxFileBytes + 1));
    file.close();

    ProjectFile read = sentinel();
    QString error;
    QVERIFY(!read.load(projectPath, &error));
    QVERIFY(read == sentinel());
    QVERIFY2(error.contains(projectPath) && error.contains(QStringLiteral("larger")), qPrintable(error));
    // Removes the oversized file so it does not stay at projectPath.
    QVERIFY(QFile::remove(projectPath));
}

// Fourteen tiles t0 to t13 plus a background. Tile folders alternate: even indexes get an empty
// entry, odd ones the work folder.
void TestProjectFile::missingFilesAreListed()
{
    QTemporaryDir work;
    QStringList paths;
    for (int i = 0; i < 14; ++i) {
        paths << work.filePath(QStringLiteral("t%1.png").arg(i));
        QVERIFY(QFile::copy(tiles.at(0), paths.last()));
    }
    const QString background = work.filePath(QStringLiteral("back.png"));
    QVERIFY(QFile::copy(tiles.at(2), background));
    ProjectFile project;
    project.backgroundPath = background;
    project.tilePaths = paths;
    for (int i = 0; i < paths.size(); ++i)
        project.tileFolders << (i % 2 ? work.path() : QString());
    const QString path = work.filePath(QStringLiteral("p.tesselon"));
    QString error;
    QVERIFY2(project.save(path, &error), qPrintable(error));

    // The background and twelve of the tiles vanish.
    QStringList gone{background};
    QVERIFY(QFile::remove(background));
    // Removes t1 to t12, twelve tiles, so thirteen files in all are missing. missingFiles() must
    // list the background first, then tiles in list order.
    for (int i = 1; i < 13; ++i) {
        QVERIFY(QFile::remove(paths.at(i)));
        gone << paths.at(i);
    }
    ProjectFile read;
    QVERIFY2(read.load(path, &error), qPrintable(error));
    QCOMPARE(read.missingFiles(), gone);
    const QString message = ProjectFile::missingFilesMessage(path, read.missingFiles());
    QVERIFY(message.contains(path));
    QVERIFY(message.contains(background));
    // Thirteen missing: ten named and 13 - 10 = 3 counted.
    QVERIFY(message.contains(QStringLiteral("3 more"))); // ten named, three counted
    read.dropMissingFiles();
    QVERIFY(read.backgroundPath.isEmpty());
    // Only t0 and t13 remain. Their folder entries, empty for index 0 and the work folder for odd
    // index 13, are removed in step with their tiles.
    QCOMPARE(read.tilePaths, (QStringList{paths.at(0), paths.at(13)}));
    QCOMPARE(read.tileFolders, (QStringList{QString(), work.path()}));
}

void TestProjectFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full") << "full";
    QTest::newRow("name taken by a folder") << "folder";
    QTest::newRow("folder missing") << "missing";
}

// "folder" puts a directory where the file would go. "missing" points into a folder that does not
// exist. The other cases first write old contents for the save to keep.
void TestProjectFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir work;
    QString target = work.filePath(QStringLiteral("p.tesselon"));
    const QByteArray old("the project saved before");
    if (how == QLatin1String("folder"))
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("p.tesselon")));
    else if (how == QLatin1String("missing"))
        target = work.filePath(QStringLiteral("gone/p.tesselon"));
    else
        QVERIFY(writeFile(target, old));

    ProjectFile project;
    project.tilePaths = tiles;
    project.tileFolders = QStringList{QString(), QString(), QString()};
    QString error;
    bool saved = true;
    if (how == QLatin1String("read-only")) {
        // The super-user ignores folder permissions, so this failure cannot be produced.
        if (::geteuid() == 0)
            QSKIP("the super-user writes into read-only folders");
        // Write permission is removed only around the save. It is restored before any check can
        // return early, so the folder can still be deleted.
        QVERIFY(QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::ExeOwner));
        saved = project.save(target, &error);
        QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (how == QLatin1String("full")) {
        // The system refuses to let a file grow past a few bytes, as a full
        // disk does.
        struct rlimit before;
        // With RLIMIT_FSIZE at 16 bytes, a larger write raises SIGXFSZ, which by default ends the
        // process. Ignoring the signal makes the write fail with an error instead. Both the limit
        // and the handler are restored before any check.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        small.rlim_cur = 16;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = project.save(target, &error);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    } else {
        saved = project.save(target, &error);
    }
    QVERIFY(!saved);
    // The message must name the target path.
    QVERIFY2(error.contains(target), qPrintable(error));

    // What was there stays, and no temporary file is left behind.
    if (how == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else if (how != QLatin1String("missing")) {
        QCOMPARE(readAll(target), old);
        // The old file keeps its bytes and is the only file in the folder.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.tesselon")});
    }
}

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
