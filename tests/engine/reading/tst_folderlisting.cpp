// The pictures of a folder and its subfolders: which files count, in which
// order, and the folders that cannot or must not be read.

#include "folderlisting.h"
#include "picturebombs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFolderListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lists_data();
    void lists();
    void batchesAddUpToTheList();
    void stopsWhenAsked();

private:
    QString path(const QString &relative) const { return root.filePath(relative); }
    bool makeFile(const QString &relative);
    bool makeLink(const QString &target, const QString &relative);

    QTemporaryDir root;
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp")};
};

bool TestFolderListing::makeFile(const QString &relative)
{
    QFile file(path(relative));
    return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

bool TestFolderListing::makeLink(const QString &target, const QString &relative)
{
    return QFile::link(target, path(relative));
}

// root: C.PNG a.jpg b.png link.png (-> a.jpg) notes.txt .hidden.png
//       pipe.png (a FIFO) .thumbs/t.png alias/ (-> sub2) empty/
//       locked/w.png (no permissions) sub/x.png sub/deeper/y.png
//       sub/loop (-> root) sub2/z.bmp
void TestFolderListing::initTestCase()
{
    QVERIFY(root.isValid());
    for (const char *name : {"b.png", "a.jpg", "C.PNG", "notes.txt", ".hidden.png", ".thumbs/t.png",
                             "locked/w.png", "sub/x.png", "sub/deeper/y.png", "sub2/z.bmp"})
        QVERIFY(makeFile(QLatin1String(name)));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("empty")));
    QVERIFY(makeLink(path(QStringLiteral("a.jpg")), QStringLiteral("link.png")));
    QVERIFY(makeLink(path(QStringLiteral("sub2")), QStringLiteral("alias")));
    QVERIFY(makeLink(root.path(), QStringLiteral("sub/loop")));
    QVERIFY(makeFifo(path(QStringLiteral("pipe.png"))));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("locked")), QFileDevice::Permissions()));
}

void TestFolderListing::lists_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QStringList>("expected");

    // A folder's own pictures first, by UTF-16 code units (upper case before
    // lower), then its subfolders in the same order. The link to a picture
    // counts as a file of its own; the folder behind "alias" is read once,
    // under the name it is first reached by; the loop back to the top and
    // the locked folder give nothing.
    QTest::newRow("folder and subfolders")
        << QStringList{QStringLiteral(".")} << true
        << QStringList{QStringLiteral("C.PNG"), QStringLiteral("a.jpg"), QStringLiteral("b.png"),
                       QStringLiteral("link.png"), QStringLiteral("alias/z.bmp"), QStringLiteral("sub/x.png"),
                       QStringLiteral("sub/deeper/y.png")};
    QTest::newRow("folder alone")
        << QStringList{QStringLiteral(".")} << false
        << QStringList{QStringLiteral("C.PNG"), QStringLiteral("a.jpg"), QStringLiteral("b.png"),
                       QStringLiteral("link.png")};
    // Files and folders named one by one keep their order; a file that is no
    // picture, or no regular file, gives nothing; so does a missing path.
    QTest::newRow("files and folders")
        << QStringList{QStringLiteral("sub2/z.bmp"), QStringLiteral("notes.txt"), QStringLiteral("pipe.png"),
                       QStringLiteral("sub/deeper"), QStringLiteral("missing"), QStringLiteral("b.png")}
        << true << QStringList{QStringLiteral("sub2/z.bmp"), QStringLiteral("sub/deeper/y.png"), QStringLiteral("b.png")};
    QTest::newRow("locked folder") << QStringList{QStringLiteral("locked")} << true << QStringList();
}

void TestFolderListing::lists()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, recursive);
    QFETCH(QStringList, expected);

    const PermissionsBind permissions;
    if (!permissions.binds())
        QSKIP("file permissions cannot be made to bind here");
    FolderListing listing(suffixes);
    listing.setRecursive(recursive);
    QStringList absolute;
    for (const QString &relative : qAsConst(paths))
        absolute << QDir::cleanPath(path(relative));
    QStringList found;
    QVERIFY(listing.list(absolute, [&found](const QStringList &batch) {
        found << batch;
        return true;
    }));
    QStringList expectedPaths;
    for (const QString &relative : qAsConst(expected))
        expectedPaths << path(relative);
    QCOMPARE(found, expectedPaths);
    if (absolute.size() == 1)
        QCOMPARE(listing.list(absolute.first()), expectedPaths);
}

void TestFolderListing::batchesAddUpToTheList()
{
    QTemporaryDir many;
    QVERIFY(many.isValid());
    QStringList expected;
    for (int i = 0; i < 2 * FolderListing::BatchSize + 50; ++i) {
        const QString name = many.filePath(QStringLiteral("%1.png").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        expected << name;
    }
    const FolderListing listing(suffixes);
    QStringList found;
    int batches = 0;
    QVERIFY(listing.list(QStringList{many.path()}, [&](const QStringList &batch) {
        [&] { QVERIFY(!batch.isEmpty() && batch.size() <= FolderListing::BatchSize); }();
        found << batch;
        ++batches;
        return true;
    }));
    QCOMPARE(found, expected);
    QVERIFY(batches >= 3);
}

void TestFolderListing::stopsWhenAsked()
{
    QTemporaryDir many;
    QVERIFY(many.isValid());
    for (int i = 0; i < FolderListing::BatchSize + 1; ++i) {
        QFile file(many.filePath(QStringLiteral("%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const FolderListing listing(suffixes);
    int batches = 0;
    QVERIFY(!listing.list(QStringList{many.path()}, [&batches](const QStringList &) {
        ++batches;
        return false;
    }));
    QCOMPARE(batches, 1);
}

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
