/*
 * Tests a threaded image saver by running IQImageSaveThread in its own thread on generated
 * pictures and checking what it leaves in a fresh temporary folder. saveWithTask runs the task the
 * way the program does and checks that saveFinished arrives once, in the test thread. The cases
 * expect the format to follow the file suffix, an existing file to be replaced, a trailing slash
 * to produce a web-page folder, failures to leave no new file and no changed old one while naming
 * the path and cause, transparency to be flattened onto white where the format has no alpha, and
 * progress to rise to 100 before the result. init and cleanup give each test its own folder and
 * restore write permission on read-only folders before that folder is deleted.
 */
#include "iqimagesavethread.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray fileContents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList entries(const QString &folder)
{
    // Hidden and system entries are included so that a leftover temporary file of any kind shows
    // up; sorting by name makes the lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool near(QRgb actual, QRgb expected, int tolerance)
{
    // Unlike the read test's version, alpha may also differ by the tolerance.
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance
            && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
            && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance
            && qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

QByteArray describe(QRgb pixel)
{
    return QByteArray::number(pixel, 16);
}

QImage smallPicture()
{
    // A 6 x 4 opaque picture whose bottom-right pixel differs from the fill.
    QImage image(6, 4, QImage::Format_ARGB32);
    image.fill(qRgb(30, 60, 90));
    image.setPixel(5, 3, qRgb(250, 200, 10));
    return image;
}

// A 48 x 48 mosaic cut by a frame, in 16-pixel cells: the centre cell is
// opaque red, the top-right cell half-transparent blue, every other cell
// fully transparent with green hidden beneath (what a frame mask leaves of
// the tiles).
QImage framedMosaic()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    // Fully transparent but green in its colour channels, so a save that simply dropped alpha
    // would show green where white is expected.
    image.fill(qRgba(0, 255, 0, 0));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Cell (1, 1) is opaque red; cell (2, 0) is blue at alpha 128.
            image.setPixel(16 + x, 16 + y, qRgba(255, 0, 0, 255));
            image.setPixel(32 + x, y, qRgba(0, 0, 255, 128));
        }
    }
    return image;
}

// Whether the current user can write into a folder whose permission bits
// forbid it (root can).
bool permissionsBindUs(const QString &readOnlyFolder)
{
    // If the probe opens, the permission bits don't bind this user; the probe is removed so the
    // folder stays empty for the listing checks.
    QFile probe(readOnlyFolder + QLatin1String("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

// Runs a save task the way the program does (own thread, deleted when its
// thread has finished) and hands back what it reported.
void saveWithTask(const QImage &image, const QString &fileName, bool *saved, QString *error,
                  const MontagePlacement &placement = MontagePlacement())
{
    auto *task = new IQImageSaveThread(image, fileName);
    // Rows without a placement pass a default-constructed one.
    task->setPlacement(placement);
    QPointer<IQImageSaveThread> alive(task);
    int deliveries = 0;
    QThread *deliveredIn = nullptr;
    QObject receiver;
    QObject::connect(task, &IQImageSaveThread::saveFinished, &receiver,
                     [&](bool ok, const QString &message) {
                         *saved = ok;
                         *error = message;
                         ++deliveries;
                         deliveredIn = QThread::currentThread();
                     });
    QObject::connect(task, &QThread::finished, task, &QObject::deleteLater);
    task->start(QThread::InheritPriority);
    // The wait spins the event loop, which delivers the queued result and the deleteLater queued
    // on finished.
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
    QCOMPARE(deliveries, 1);
    // The result must reach the thread that started the task, not the task's own thread.
    QCOMPARE(deliveredIn, QThread::currentThread());
}

} // namespace

class TestIQImageSaveThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savesInTheSuffixFormat_data();
    void savesInTheSuffixFormat();
    void replacesAnExistingFile();
    void writesAWebPageIntoAFolder();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void failureKeepsTheOldFile_data();
    void failureKeepsTheOldFile();
    void transparencyIsFlattenedOntoWhite_data();
    void transparencyIsFlattenedOntoWhite();
    void reportsProgressAndResolution_data();
    void reportsProgressAndResolution();

private:
    QString makeReadOnlyFolder(const QString &name);

    // Held on the heap so that cleanup can restore permissions before deleting it; removing the
    // tree needs write permission on every subfolder.
    QTemporaryDir *dir = nullptr;
    // Folders made read-only during the current test, which cleanup makes writable again.
    QStringList readOnlyFolders;
};

void TestIQImageSaveThread::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

void TestIQImageSaveThread::cleanup()
{
    // Owner write comes back before the temporary tree is deleted below.
    for (const QString &folder : qAsConst(readOnlyFolders))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    readOnlyFolders.clear();
    delete dir;
    dir = nullptr;
}

QString TestIQImageSaveThread::makeReadOnlyFolder(const QString &name)
{
    const QString folder = dir->filePath(name);
    // mkpath succeeds on an existing folder too, so a folder already holding a file can be made
    // read-only.
    QDir().mkpath(folder);
    readOnlyFolders << folder;
    // Owner read and execute only: the folder can be listed and entered but not written to.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return folder;
}

void TestIQImageSaveThread::savesInTheSuffixFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QStringLiteral("mosaic.png") << QByteArray("png");
    QTest::newRow("jpg") << QStringLiteral("mosaic.jpg") << QByteArray("jpeg");
    QTest::newRow("jpeg") << QStringLiteral("mosaic.jpeg") << QByteArray("jpeg");
    QTest::newRow("bmp") << QStringLiteral("mosaic.bmp") << QByteArray("bmp");
    QTest::newRow("upper-case suffix") << QStringLiteral("MOSAIC.PNG") << QByteArray("png");
}

void TestIQImageSaveThread::savesInTheSuffixFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    const QString path = dir->filePath(fileName);
    const QImage image = smallPicture();

    bool saved = false;
    // Preset to a non-empty value, so the empty check proves that the task cleared it on success.
    QString error = QStringLiteral("unset");
    saveWithTask(image, path, &saved, &error);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(saved, qPrintable(error));
    QVERIFY(error.isEmpty());
    // Only the target exists, so no temporary file was left beside it.
    QCOMPARE(entries(dir->path()), QStringList{fileName});

    QImageReader reader(path);
    // The format is read from the bytes, not the suffix, so the check proves which encoder ran.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage back = reader.read();
    QCOMPARE(back.size(), image.size());
    // JPEG is lossy; PNG and BMP must round-trip exactly.
    const int tolerance = format == "jpeg" ? 24 : 0;
    QVERIFY2(near(back.pixel(0, 0), image.pixel(0, 0), tolerance), describe(back.pixel(0, 0)).constData());
}

void TestIQImageSaveThread::replacesAnExistingFile()
{
    const QString path = dir->filePath(QStringLiteral("mosaic.png"));
    // The old content is not an image, so reading back the new picture's size proves that it was
    // overwritten.
    QVERIFY(writeFile(path, "an older file"));
    bool saved = false;
    QString error;
    saveWithTask(smallPicture(), path, &saved, &error);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(QImage(path).size(), smallPicture().size());
    QCOMPARE(entries(dir->path()), QStringList{QStringLiteral("mosaic.png")});
}

// A name ending in a slash is a folder: the mosaic goes there as a
// zoomable web page, naming the photos the placement gives.
void TestIQImageSaveThread::writesAWebPageIntoAFolder()
{
    const QString path = dir->filePath(QStringLiteral("beach mosaic")) + QLatin1Char('/');
    // The placement's single photo path lies in another folder; the script must name only its file
    // name, with no folder part.
    const MontagePlacement placement(3, 3, QSize(16, 16), false, std::vector<int>(12, 0),
                                     {QStringLiteral("/somewhere/else/shell.jpg")});
    bool saved = false;
    QString error;
    saveWithTask(framedMosaic(), path, &saved, &error, placement);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(entries(dir->path()), QStringList{QStringLiteral("beach mosaic")});
    QCOMPARE(entries(path), (QStringList{QStringLiteral("index.html"), QStringLiteral("mosaic.dzi"),
                                         QStringLiteral("mosaic.js"), QStringLiteral("mosaic_files"),
                                         QStringLiteral("viewer")}));
    // Transparent parts are shown over white, as in a JPEG file.
    const QImage full(path + QStringLiteral("mosaic_files/6/0_0.jpg"));
    QCOMPARE(full.size(), QSize(48, 48));
    // (2, 2) lies in a fully transparent cell and must come out white; (24, 24) is the opaque red
    // centre, with a wider tolerance for JPEG loss.
    QVERIFY(near(full.pixel(2, 2), qRgb(255, 255, 255), 12));
    QVERIFY(near(full.pixel(24, 24), qRgb(255, 0, 0), 40));
    const QByteArray script = fileContents(path + QStringLiteral("mosaic.js"));
    QVERIFY(script.contains("\"shell.jpg\""));
    QVERIFY(!script.contains("somewhere"));
}

void TestIQImageSaveThread::failureLeavesNoFile_data()
{
    QTest::addColumn<QString>("target");  // relative to the test folder
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("cause");   // a word the message gives as the cause

    const QImage picture = smallPicture();
    QTest::newRow("unknown suffix") << QStringLiteral("mosaic.xyz") << picture << QStringLiteral("xyz");
    QTest::newRow("no suffix") << QStringLiteral("mosaic") << picture << QStringLiteral("extension");
    QTest::newRow("parent is a file") << QStringLiteral("plain-file/mosaic.png") << picture
                                      << QStringLiteral("directory");
    QTest::newRow("missing folder") << QStringLiteral("gone/mosaic.png") << picture
                                    << QStringLiteral("directory");
    QTest::newRow("read-only folder") << QStringLiteral("read-only/mosaic.png") << picture
                                      << QStringLiteral("ermission");
    QTest::newRow("target is a folder") << QStringLiteral("folder.png") << picture
                                        << QStringLiteral("directory");
    // The width of 70000 exceeds 65500, the number the message is expected to quote.
    QTest::newRow("null image") << QStringLiteral("mosaic.png") << QImage() << QStringLiteral("no image");
    QTest::newRow("too large for JPEG") << QStringLiteral("mosaic.jpg")
                                        << QImage(70000, 1, QImage::Format_ARGB32)
                                        << QStringLiteral("65500");
}

void TestIQImageSaveThread::failureLeavesNoFile()
{
    QFETCH(QString, target);
    QFETCH(QImage, image);
    QFETCH(QString, cause);
    // Each row sees the same surroundings: a plain file, a folder named like an image and an empty
    // read-only folder, so the listing taken before the save can be compared afterwards.
    QVERIFY(writeFile(dir->filePath(QStringLiteral("plain-file")), "a file, not a folder"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder.png")));
    const QString readOnly = makeReadOnlyFolder(QStringLiteral("read-only"));
    // Only the read-only row depends on permissions; the other rows still run when the user is
    // root.
    if (target.startsWith(QLatin1String("read-only/")) && !permissionsBindUs(readOnly))
        QSKIP("This user may write into read-only folders (root); the parent-is-a-file row covers the failing folder.");
    const QStringList before = entries(dir->path());

    const QString path = dir->filePath(target);
    // Preset to true, so the later check proves that the task reported failure.
    bool saved = true;
    QString error;
    saveWithTask(image, path, &saved, &error);
    if (QTest::currentTestFailed())
        return;
    // Nothing appears at the target, nothing new appears in the test folder, and the read-only
    // folder stays empty.
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(entries(dir->path()), before);
    QCOMPARE(entries(readOnly), QStringList());
    QVERIFY(!saved);
    // The message names the path in native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(cause, Qt::CaseInsensitive), qPrintable(error));
}

void TestIQImageSaveThread::failureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("readOnlyFolder");

    // libpng refuses lines wider than a million pixels: the encoder fails
    // after the file was opened.
    QImage tooWideForPng(1000001, 1, QImage::Format_ARGB32);
    tooWideForPng.fill(Qt::red);
    QTest::newRow("encoder error") << QStringLiteral("old.png") << tooWideForPng << false;
    QTest::newRow("too large for JPEG") << QStringLiteral("old.jpg")
                                        << QImage(1, 70000, QImage::Format_ARGB32) << false;
    QTest::newRow("unknown suffix") << QStringLiteral("old.xyz") << smallPicture() << false;
    // The folder is made read-only after the old file is written, so only the save itself is
    // refused.
    QTest::newRow("read-only folder") << QStringLiteral("old.png") << smallPicture() << true;
}

void TestIQImageSaveThread::failureKeepsTheOldFile()
{
    QFETCH(QString, fileName);
    QFETCH(QImage, image);
    QFETCH(bool, readOnlyFolder);

    const QString folder = dir->filePath(QStringLiteral("saved"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + fileName;
    const QByteArray old = "the mosaic saved last week";
    QVERIFY(writeFile(path, old));
    if (readOnlyFolder) {
        // Registering the folder here lets cleanup make it writable again so that it can be
        // removed.
        makeReadOnlyFolder(QStringLiteral("saved"));
        if (!permissionsBindUs(folder))
            QSKIP("This user may write into read-only folders (root); the encoder-error rows cover the failing write.");
    }

    bool saved = true;
    QString error;
    saveWithTask(image, path, &saved, &error);
    if (QTest::currentTestFailed())
        return;
    // The old bytes survive unchanged, whichever step failed.
    QCOMPARE(fileContents(path), old);
    // No temporary file is left beside it.
    QCOMPARE(entries(folder), QStringList{fileName});
    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
}

void TestIQImageSaveThread::transparencyIsFlattenedOntoWhite_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QRgb>("outside");
    QTest::addColumn<QRgb>("halfBlue");

    const QRgb white = qRgb(255, 255, 255);
    // Blue at alpha 128 over white gives red and green of 255 * (1 - 128/255) = 127, with blue
    // staying at 255.
    const QRgb blueOnWhite = qRgb(127, 127, 255);
    QTest::newRow("JPEG") << QStringLiteral("framed.jpg") << 24 << white << blueOnWhite;
    // BMP is lossless; a tolerance of 1 allows for rounding in the blend.
    QTest::newRow("BMP") << QStringLiteral("framed.bmp") << 1 << white << blueOnWhite;
    // PNG keeps the transparency itself.
    QTest::newRow("PNG") << QStringLiteral("framed.png") << 0 << qRgba(0, 255, 0, 0)
                         << qRgba(0, 0, 255, 128);
}

void TestIQImageSaveThread::transparencyIsFlattenedOntoWhite()
{
    QFETCH(QString, fileName);
    QFETCH(int, tolerance);
    QFETCH(QRgb, outside);
    QFETCH(QRgb, halfBlue);

    const QImage mosaic = framedMosaic();
    // A deep copy, so the comparison after the save detects any change made to the caller's image
    // in place.
    const QImage untouched = mosaic.copy();
    const QString path = dir->filePath(fileName);
    bool saved = false;
    QString error;
    saveWithTask(mosaic, path, &saved, &error);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(saved, qPrintable(error));
    // The caller's image is left as it was.
    QCOMPARE(mosaic, untouched);

    // Converting the image makes pixel() return ARGB values whatever format the file decodes to.
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back.size(), mosaic.size());
    // The centres of three fully transparent cells; (40, 8) below is the centre of the half-blue
    // cell.
    const QPoint corners[] = {{8, 8}, {40, 40}, {8, 40}};
    for (const QPoint &p : corners)
        QVERIFY2(near(back.pixel(p), outside, tolerance), describe(back.pixel(p)).constData());
    QVERIFY2(near(back.pixel(24, 24), qRgb(255, 0, 0), tolerance), describe(back.pixel(24, 24)).constData());
    QVERIFY2(near(back.pixel(40, 8), halfBlue, tolerance), describe(back.pixel(40, 8)).constData());
}

void TestIQImageSaveThread::reportsProgressAndResolution_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("png") << QStringLiteral("big.png");
    QTest::newRow("jpg") << QStringLiteral("big.jpg");
    QTest::newRow("bmp") << QStringLiteral("big.bmp");
}

// The task tells how far it has come, in the GUI thread, growing to 100
// before its result; the file records the resolution it was given.
void TestIQImageSaveThread::reportsProgressAndResolution()
{
    QFETCH(QString, fileName);
    // Large enough that at least two progress reports are expected; every pixel differs from its
    // neighbours, so the data doesn't compress to nothing.
    QImage image(1500, 1500, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x & 255, y & 255, (x * y) & 255, 255));
    const QString path = dir->filePath(fileName);
    // The third argument is the resolution the final check reads back as 600 dots per inch.
    auto *task = new IQImageSaveThread(image, path, 600);
    QPointer<IQImageSaveThread> alive(task);
    QList<int> percents;
    bool saved = false;
    int percentsAtResult = -1;
    QObject receiver;
    QObject::connect(task, &IQImageSaveThread::saveProgress, &receiver, [&](int percent) {
        // A failing QCOMPARE here returns only from the lambda, but it still marks the test as
        // failed.
        QCOMPARE(QThread::currentThread(), qApp->thread());
        percents << percent;
    });
    QObject::connect(task, &IQImageSaveThread::saveFinished, &receiver, [&](bool ok, const QString &) {
        saved = ok;
        // The count of progress reports when the result arrived; equality with the final count
        // means no report came after the result.
        percentsAtResult = percents.size();
    });
    QObject::connect(task, &QThread::finished, task, &QObject::deleteLater);
    task->start(QThread::InheritPriority);
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
    QVERIFY(saved);
    QVERIFY(percents.size() >= 2);
    QCOMPARE(percentsAtResult, percents.size());
    QCOMPARE(percents.last(), 100);
    // Each report must be strictly higher than the one before it.
    for (int i = 1; i < percents.size(); ++i)
        QVERIFY(percents[i] > percents[i - 1]);
    const QImage back(path);
    // Dots per metre times 0.0254 gives dots per inch: 600 dpi is about 23622 dots per metre.
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 600);
}

QTEST_MAIN(TestIQImageSaveThread)
#include "tst_iqimagesavethread.moc"
