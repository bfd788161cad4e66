// When no mosaic can be made, the user is told the real cause with advice
// that can be followed where they are, in every language.

#include "montagefailuremessage.h"
#include "montageproject.h"
#include "montagesettings.h"
#include "picturebombs.h"
#include "pictureproblem.h"
#include "testimages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

class TestFailureMessages : public QObject
{
    Q_OBJECT

private slots:
    void realCauseInEnglish();
    void everyLanguageHasEveryCause_data();
    void everyLanguageHasEveryCause();
    void pictureProblemsNameFileAndCause_data();
    void pictureProblemsNameFileAndCause();
    void incompleteJpegs_data();
    void incompleteJpegs();
    void everyLanguageHasEveryPictureProblem_data();
    void everyLanguageHasEveryPictureProblem();

private:
    QTemporaryDir dir;
};

// A background 100 x 60,000 pixels: the mosaic would be 1.2 million pixels
// high. The cause is the image file's limit, not the memory, and at the
// first generation the advice is about the background.
void TestFailureMessages::realCauseInEnglish()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&translator);

    MontageProject *project = MontageProject::instance();
    QImage tall(100, 60000, QImage::Format_ARGB32);
    tall.fill(Qt::darkGreen);
    project->setBackground(tall);
    project->setTilePaths({QStringLiteral("unused.png")});
    QImage mosaic;
    QVERIFY(!project->compose(MontageSettings(), mosaic));
    QCOMPARE(project->lastFailure(), MontageProject::TooLargeForImageFile);

    const QString first = montageFailureMessage(project->lastFailure(), true);
    QVERIFY2(first.contains(QLatin1String("65,535 pixels high")), qPrintable(first));
    QVERIFY(first.contains(QLatin1String("choose a background")));
    QVERIFY(!first.contains(QLatin1String("memory")));
    QVERIFY(!first.contains(QLatin1String("columns")));
    const QString later = montageFailureMessage(project->lastFailure(), false);
    QVERIFY(later.contains(QLatin1String("65,535")));
    QVERIFY(later.contains(QLatin1String("fewer columns")));

    // Memory: at the first generation the options are out of reach.
    const QString memoryFirst = montageFailureMessage(MontageProject::TooLargeForMemory, true);
    QVERIFY(memoryFirst.contains(QLatin1String("memory")));
    QVERIFY(!memoryFirst.contains(QLatin1String("columns")));
    QVERIFY(montageFailureMessage(MontageProject::TooLargeForMemory, false).contains(QLatin1String("fewer columns")));
    QVERIFY(montageFailureMessage(MontageProject::NoTile, true).contains(QLatin1String("tile pictures")));
    QVERIFY(montageFailureMessage(MontageProject::NoBackground, false).contains(QLatin1String("background picture cannot be read")));
    QCoreApplication::removeTranslator(&translator);
}

void TestFailureMessages::everyLanguageHasEveryCause_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru",
                                 "sp", "sw", "tk"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each cause and place has a text of its own in every catalogue.
void TestFailureMessages::everyLanguageHasEveryCause()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    QStringList texts;
    for (MontageProject::Failure failure : {MontageProject::TooLargeForImageFile, MontageProject::TooLargeForMemory})
        for (bool first : {true, false})
            texts << montageFailureMessage(failure, first);
    texts << montageFailureMessage(MontageProject::NoTile, true)
          << montageFailureMessage(MontageProject::NoBackground, true);
    QCoreApplication::removeTranslator(&translator);
    for (const QString &text : qAsConst(texts))
        QVERIFY2(!text.startsWith(QLatin1String("IDS_")), qPrintable(text));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

// A picture that cannot be opened is told by name and cause, from its
// header alone, in English as the program shows it.
void TestFailureMessages::pictureProblemsNameFileAndCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("text named .jpg") << QStringLiteral("notes.jpg") << QByteArray("dear diary")
                                     << int(PictureProblem::NotAPicture)
                                     << QStringLiteral("“notes.jpg” is not a picture (or not of a kind this program reads).");
    QTest::newRow("1.2 gigapixel PNG") << QStringLiteral("huge.png") << pngBomb(40000, 30000)
                                       << int(PictureProblem::TooLarge)
                                       << QStringLiteral("“huge.png” is too large: 40000 x 30000 pixels exceed what this computer can hold.");
    QTest::newRow("missing") << QStringLiteral("gone.jpg") << QByteArray() << int(PictureProblem::Missing)
                             << QStringLiteral("“gone.jpg” does not exist (any more).");
    QTest::newRow("folder") << QStringLiteral("album.png") << QByteArray("folder") << int(PictureProblem::NotAFile)
                            << QStringLiteral("“album.png” is not a file: it is a folder or a device.");
    QTest::newRow("no permission") << QStringLiteral("locked.jpg") << QByteArray("permission")
                                   << int(PictureProblem::NoPermission)
                                   << QStringLiteral("“locked.jpg” cannot be read: permission denied.");
    QTest::newRow("good picture") << QStringLiteral("fine.jpg") << TestImages::jpeg(TestImages::photo(QSize(40, 30)))
                                  << int(PictureProblem::None) << QString();
}

void TestFailureMessages::pictureProblemsNameFileAndCause()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (bytes == "folder") {
        QVERIFY(QDir(dir.path()).mkpath(name));
    } else if (bytes == "permission") {
        QVERIFY(TestImages::writeFile(path, TestImages::jpeg(TestImages::photo(QSize(40, 30)))));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
#ifdef Q_OS_UNIX
        if (geteuid() == 0) {
            // Root reads whatever the permissions say: the file is looked
            // at by a child process that has become an ordinary user.
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::ExeOther));
            const pid_t child = fork();
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(100);
                _exit(int(PictureProblem::check(path)));
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), kind);
            return;
        }
#endif
        if (QFileInfo(path).isReadable())
            QSKIP("this account reads files whatever their permissions");
    } else if (!bytes.isEmpty()) {
        QVERIFY(TestImages::writeFile(path, bytes));
    }
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&translator);
    QSize size;
    const PictureProblem::Kind found = PictureProblem::check(path, &size);
    const QString text = PictureProblem::describe(found, path, size);
    QCoreApplication::removeTranslator(&translator);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(int(found), kind);
    QCOMPARE(text, message);
    QCOMPARE(PictureProblem::isUsable(found), kind == PictureProblem::None);
}

// A JPEG file cut short is told apart from a whole one by following its
// markers, whatever its layout; other files never count as incomplete.
void TestFailureMessages::incompleteJpegs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("incomplete");
    const QByteArray baseline = TestImages::jpeg(TestImages::photo(QSize(160, 120)));
    const QByteArray progressive = TestImages::jpeg(TestImages::photo(QSize(160, 120)), true);
    const QByteArray turned = TestImages::jpeg(TestImages::photo(QSize(160, 120)), false, 6);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        TestImages::photo(QSize(16, 16)).save(&buffer, "PNG");
    }
    QTest::newRow("whole") << baseline << false;
    QTest::newRow("whole, progressive") << progressive << false;
    QTest::newRow("whole, with orientation") << turned << false;
    QTest::newRow("whole, bytes after the end") << baseline + QByteArray(300, '\0') << false;
    QTest::newRow("cut at two thirds") << baseline.left(baseline.size() * 2 / 3) << true;
    QTest::newRow("cut in a later scan") << progressive.left(progressive.size() * 3 / 4) << true;
    QTest::newRow("end marker missing") << baseline.left(baseline.size() - 2) << true;
    QTest::newRow("cut in the header") << baseline.left(40) << true;
    QTest::newRow("PNG") << png << false;
    QTest::newRow("text") << QByteArray("hello") << false;
}

void TestFailureMessages::incompleteJpegs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, incomplete);
    const QString path = dir.filePath(QStringLiteral("cut.jpg"));
    QVERIFY(TestImages::writeFile(path, bytes));
    QCOMPARE(PictureProblem::isIncompleteJpeg(path), incomplete);
}

void TestFailureMessages::everyLanguageHasEveryPictureProblem_data()
{
    everyLanguageHasEveryCause_data();
}

// Each problem has a sentence of its own in every catalogue, naming the
// file (and the size, where it is too large).
void TestFailureMessages::everyLanguageHasEveryPictureProblem()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    QStringList texts;
    for (PictureProblem::Kind kind : {PictureProblem::Missing, PictureProblem::NotAFile, PictureProblem::NoPermission,
                                      PictureProblem::NotAPicture, PictureProblem::Damaged, PictureProblem::TooLarge,
                                      PictureProblem::Incomplete})
        texts << PictureProblem::describe(kind, QStringLiteral("/photos/beach.jpg"), QSize(40000, 30000));
    texts << PictureProblem::describe(PictureProblem::TooLarge, QStringLiteral("/photos/beach.jpg"));
    QCoreApplication::removeTranslator(&translator);
    for (const QString &text : qAsConst(texts)) {
        QVERIFY2(!text.startsWith(QLatin1String("IDS_")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("beach.jpg")) && !text.contains(QLatin1String("photos")), qPrintable(text));
    }
    QVERIFY2(texts.at(5).contains(QLatin1String("40000")) && texts.at(5).contains(QLatin1String("30000")),
             qPrintable(texts.at(5)));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
}

QTEST_GUILESS_MAIN(TestFailureMessages)
#include "tst_failuremessages.moc"
