/*
 * Tests the background page of a montage wizard by driving one shared page through QtTest. The
 * page shows a picture set directly, read from a file, picked in the file dialog or dropped onto
 * it, and the tests check the size label, the Next button, the project's stored background, the
 * remembered folder and the imageChanged signal. Modal message boxes and file dialogs are answered
 * by a DialogDriver that is started before the call that opens them. The slots run in their
 * declared order and share the page and the MontageProject singleton, so later tests depend on the
 * image that earlier ones leave behind.
 */
#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "picturebombs.h"
#include "testimages.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QSignalSpy>
#include <QBuffer>
#include <QTest>
#include <QTranslator>

#include <memory>

// Lets QSignalSpy hold the const QImage pointer that imageChanged carries; the runtime
// registration in initTestCase is needed as well.
Q_DECLARE_METATYPE(const QImage *)

class TestBackgroundFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsEmpty();
    void showsAnImage_data();
    void showsAnImage();
    void aFailedReadChangesNothing();
    void readsAFileUpright();
    void selectsThroughTheDialog();
    void aCorruptFileKeepsTheImage();
    void cancellingTheDialogChangesNothing();
    void leavingAndComingBack();
    void dropsAPicture();
    void refusesOtherDrops_data();
    void refusesOtherDrops();
    void aDroppedCorruptFileKeepsTheImage();
    void aFailedOpenNamesFileAndCause_data();
    void aFailedOpenNamesFileAndCause();
    void anIncompletePictureIsUsedWithAWarning();

private:
    // Sends a drag of `urls` over the page (the image view's container
    // hands it on to the page), then drops it when `drop`; true when the
    // page took it.
    bool dragOntoPage(const QList<QUrl> &urls, bool drop, QWidget *target = nullptr);
    // Both helpers look children up by object name each time, so the names must match the page's
    // form exactly, "nextButn" included.
    QLabel *sizeLabel() const { return page->findChild<QLabel *>(QStringLiteral("sizeLabel")); }
    QPushButton *nextButton() const { return page->findChild<QPushButton *>(QStringLiteral("nextButn")); }

    // Must stay valid for the whole run; every test folder is made through it.
    std::unique_ptr<GuiTestEnvironment> environment;
    QString folder;
    // One page for all tests, so its image, label and zoom carry over from one test to the next.
    std::unique_ptr<IQBackgroundFrame> page;
};

void TestBackgroundFrame::initTestCase()
{
    qRegisterMetaType<const QImage *>();
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    folder = environment->makeFolder(QStringLiteral("backgrounds"));
    page = std::make_unique<IQBackgroundFrame>();
    page->resize(800, 600);
    page->setPageHidden(false);
    // Waits until the window is exposed, so clicks, drags and the image view work in the tests
    // that follow.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestBackgroundFrame::cleanupTestCase()
{
    // Destroys the page at the end of the run, while the environment still exists.
    page.reset();
}

void TestBackgroundFrame::startsEmpty()
{
    // Holds only because this runs first, before any test sets a background.
    QVERIFY(MontageProject::instance()->background().isNull());
    QVERIFY(page->isVisible());
    QVERIFY(!nextButton()->isEnabled());
    QVERIFY(nextButton()->isDefault());
    QCOMPARE(nextButton()->text(), QStringLiteral("IDS_NEXT"));
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("selectBKButton"))->text(),
             QStringLiteral("IDS_SELECT_BACKGROUND"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("stepLabel"))->text(),
             QStringLiteral("IDS_1_STEP"));
    QVERIFY(sizeLabel()->text().isEmpty());
    // image() returns a pointer to a null image here, never a null pointer.
    QVERIFY(page->image() && page->image()->isNull());
}

void TestBackgroundFrame::showsAnImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    // Untranslated strings appear as their keys, so the label reads width, " x ", height and the
    // IDS_PIX key.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << "1920 x 1080 IDS_PIX";
    QTest::newRow("1x1") << QSize(1, 1) << "1 x 1 IDS_PIX";
}

void TestBackgroundFrame::showsAnImage()
{
    QFETCH(QSize, size);
    QFETCH(QString, text);

    // The page stores ARGB32 images (readsAFileUpright checks this), so the test image is made in
    // that format before it is compared with the stored one.
    const QImage image = TestImages::photo(size).convertToFormat(QImage::Format_ARGB32);
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    page->setBackgroundImage(image);
    QCOMPARE(sizeLabel()->text(), text);
    QVERIFY(nextButton()->isEnabled());
    QCOMPARE(MontageProject::instance()->background(), image);
    QCOMPARE(changed.count(), 1);
    // The signal passes a pointer to the page's own image rather than a copy, which is why it must
    // equal page->image().
    const auto *shown = changed.at(0).at(0).value<const QImage *>();
    QCOMPARE(shown, page->image());
    QCOMPARE(*shown, image);
}

void TestBackgroundFrame::aFailedReadChangesNothing()
{
    const QImage before = MontageProject::instance()->background();
    const QString text = sizeLabel()->text();
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);

    // The driver is armed and started before the call because the failure box comes up and must be
    // answered while setBackgroundImage is still running.
    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    // A null image counts as a failed read: a message, and the label, button, project and signal
    // are all left alone.
    page->setBackgroundImage(QImage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_OPEN_FAILED")}));

    QCOMPARE(sizeLabel()->text(), text);
    QVERIFY(nextButton()->isEnabled());
    QCOMPARE(MontageProject::instance()->background(), before);
    QCOMPARE(*page->image(), before);
    QCOMPARE(changed.count(), 0);
}

// Read on a worker thread behind the waiting dialog, turned upright as the
// file records.
void TestBackgroundFrame::readsAFileUpright()
{
    const QString path = folder + QStringLiteral("/turned.jpg");
    QVERIFY(TestImages::writeFile(path, TestImages::jpeg(TestImages::photo(QSize(640, 480)), false, 6)));
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    // readBackground returns only after the worker thread has finished, so the signal count can be
    // checked at once.
    page->readBackground(path);
    QCOMPARE(changed.count(), 1);
    // The 640 x 480 picture comes back as 480 x 640, so the orientation recorded in the file was
    // applied.
    QCOMPARE(sizeLabel()->text(), QStringLiteral("480 x 640 IDS_PIX"));
    QCOMPARE(MontageProject::instance()->background().size(), QSize(480, 640));
    QCOMPARE(MontageProject::instance()->background().format(), QImage::Format_ARGB32);
}

void TestBackgroundFrame::selectsThroughTheDialog()
{
    const QString path = folder + QStringLiteral("/chosen.png");
    QVERIFY(TestImages::save(TestImages::photo(QSize(300, 200)), path));

    DialogDriver driver;
    driver.acceptFileDialog(path);
    driver.start();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("selectBKButton")), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(sizeLabel()->text(), QStringLiteral("300 x 200 IDS_PIX"));
    // The folder of the chosen file becomes the remembered open folder.
    QCOMPARE(IQSettings::instance()->lastOpenDir(), folder);

    // Choosing the same file again reads it again.
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    DialogDriver again;
    again.acceptFileDialog(path);
    again.start();
    page->selectBackground();
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    // The second dialog opens in the remembered folder.
    QCOMPARE(again.fileDialogDirectories(), QStringList({folder}));
    // Picking the same path again is not skipped; it is read and signalled once more.
    QCOMPARE(changed.count(), 1);
}

void TestBackgroundFrame::aCorruptFileKeepsTheImage()
{
    const QString other = environment->makeFolder(QStringLiteral("corrupt"));
    const QString path = other + QStringLiteral("/corrupt.jpg");
    QVERIFY(TestImages::writeFile(path, QByteArray("\xff\xd8\xff\xe0 no picture", 16)));
    const QImage before = MontageProject::instance()->background();
    const QString text = sizeLabel()->text();

    DialogDriver driver;
    driver.acceptFileDialog(path);
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    page->selectBackground();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_OPEN_FAILED")}));
    QCOMPARE(sizeLabel()->text(), text);
    QVERIFY(nextButton()->isEnabled());
    QCOMPARE(MontageProject::instance()->background(), before);
}

void TestBackgroundFrame::cancellingTheDialogChangesNothing()
{
    IQSettings::instance()->setLastOpenDir(folder);
    const QString text = sizeLabel()->text();
    DialogDriver driver;
    driver.cancelFileDialog();
    driver.start();
    page->selectBackground();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(sizeLabel()->text(), text);
    // Cancelling leaves the remembered folder as it was.
    QCOMPARE(IQSettings::instance()->lastOpenDir(), folder);
}

void TestBackgroundFrame::leavingAndComingBack()
{
    const QImage image = TestImages::photo(QSize(400, 300), 5).convertToFormat(QImage::Format_ARGB32);
    page->setBackgroundImage(image);
    page->zoomIn();
    // Zooming in first shows that coming back resets the zoom to fit.
    QVERIFY(page->currentZoom() > 1.0);

    page->hidePage();
    QVERIFY(!page->isVisible());
    // Hiding the page empties its view, while the project keeps the picture.
    QVERIFY(page->image()->isNull());

    // Cleared so that the check after showPage proves the label is written again.
    sizeLabel()->clear();
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    page->showPage();
    QVERIFY(page->isVisible());
    QCOMPARE(*page->image(), image);
    QCOMPARE(sizeLabel()->text(), QStringLiteral("400 x 300 IDS_PIX"));
    QCOMPARE(page->zoomState(), IQOpenGLImageFrame::ZoomFit);
    // Coming back emits imageChanged once, as it reloads the picture from the project.
    QCOMPARE(changed.count(), 1);
}

bool TestBackgroundFrame::dragOntoPage(const QList<QUrl> &urls, bool drop, QWidget *target)
{
    QMimeData mime;
    mime.setUrls(urls);
    if (!target)
        target = page.get();
    // The drag and the drop both use the centre of the target.
    const QPoint where = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(where, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A refused enter ends the drag with no drop, and with drop false only the enter answer is
    // returned.
    if (!enter.isAccepted() || !drop)
        return enter.isAccepted();
    QDropEvent dropEvent(where, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropEvent);
    // A drop counts only if it is accepted as a copy; an accepted move or link returns false.
    return dropEvent.isAccepted() && dropEvent.dropAction() == Qt::CopyAction;
}

// A picture dropped onto the page is read as one chosen in the open dialog:
// shown, stored, and its folder remembered.
void TestBackgroundFrame::dropsAPicture()
{
    const QString other = environment->makeFolder(QStringLiteral("dropped"));
    const QString path = other + QStringLiteral("/dropped.png");
    const QImage image = TestImages::solid(QSize(123, 45), Qt::darkMagenta);
    QVERIFY(TestImages::save(image, path));
    IQSettings::instance()->setLastOpenDir(folder);
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);

    // Dropped onto the image view, where the window system hands it to the
    // view's container.
    QWidget *container = nullptr;
    // The container is found by class name, and the last one found is used.
    for (QWidget *child : page->findChildren<QWidget *>()) {
        if (qstrcmp(child->metaObject()->className(), "QWindowContainer") == 0)
            container = child;
    }
    QVERIFY(container);
    QVERIFY(dragOntoPage({QUrl::fromLocalFile(path)}, true, container));
    // The dropped file is read after the drop returns, so the test waits up to 20 seconds for the
    // signal.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 20000);
    QCOMPARE(sizeLabel()->text(), QStringLiteral("123 x 45 IDS_PIX"));
    QCOMPARE(MontageProject::instance()->background().pixel(60, 20), image.pixel(60, 20));
    // A drop remembers its folder just as the open dialog does.
    QCOMPARE(IQSettings::instance()->lastOpenDir(), other);
}

void TestBackgroundFrame::refusesOtherDrops_data()
{
    // A name that contains ':' is used as a URL, any other as a file in the test folder;
    // "missing.png" is never created.
    QTest::addColumn<QStringList>("names"); // in the test folder, or URLs
    QTest::newRow("not a picture") << QStringList{QStringLiteral("notes.txt")};
    QTest::newRow("two pictures") << QStringList{QStringLiteral("one.png"), QStringLiteral("two.png")};
    QTest::newRow("a folder") << QStringList{QStringLiteral("sub")};
    QTest::newRow("missing") << QStringList{QStringLiteral("missing.png")};
    QTest::newRow("not local") << QStringList{QStringLiteral("https://example.com/one.png")};
    QTest::newRow("nothing") << QStringList();
}

void TestBackgroundFrame::refusesOtherDrops()
{
    QFETCH(QStringList, names);
    // The files are written again for each row, which does no harm because the contents stay the
    // same.
    QVERIFY(TestImages::writeFile(folder + QStringLiteral("/notes.txt"), "no picture"));
    QVERIFY(TestImages::save(TestImages::solid(QSize(10, 10), Qt::red), folder + QStringLiteral("/one.png")));
    QVERIFY(TestImages::save(TestImages::solid(QSize(10, 10), Qt::red), folder + QStringLiteral("/two.png")));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("sub")));
    QList<QUrl> urls;
    for (const QString &name : qAsConst(names))
        urls << (name.contains(QLatin1Char(':')) ? QUrl(name) : QUrl::fromLocalFile(folder + QLatin1Char('/') + name));
    const QString text = sizeLabel()->text();
    // Only the drag-enter is sent: each of these drops must be refused at enter.
    QVERIFY(!dragOntoPage(urls, false));
    // A short pause, so that a read wrongly started by the drag would have time to change the
    // label.
    QTest::qWait(20);
    QCOMPARE(sizeLabel()->text(), text);
}

// A dropped file that only looks like a picture gets the open dialog's
// message, and the page keeps its picture.
void TestBackgroundFrame::aDroppedCorruptFileKeepsTheImage()
{
    const QString path = folder + QStringLiteral("/corrupt.png");
    QVERIFY(TestImages::writeFile(path, QByteArray("\x89PNG no picture")));
    const QImage before = MontageProject::instance()->background();
    const QString text = sizeLabel()->text();
    // Relies on the earlier tests having left a picture behind.
    QVERIFY(!before.isNull());

    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QVERIFY(dragOntoPage({QUrl::fromLocalFile(path)}, true));
    // The failure message comes from the read that follows the drop, so the test waits for the
    // driver.
    QTRY_VERIFY2_WITH_TIMEOUT(driver.isDone(), qPrintable(driver.failureText()), 20000);
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_OPEN_FAILED")}));
    QCOMPARE(sizeLabel()->text(), text);
    QCOMPARE(MontageProject::instance()->background(), before);
}

// A picture that cannot be opened: the message names the file and what is
// wrong with it, under the heading all such messages share; the page keeps
// its picture.
void TestBackgroundFrame::aFailedOpenNamesFileAndCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("details");
    QTest::newRow("text file") << QStringLiteral("letter.jpg") << QByteArray("Dear Sir,\n")
                               << QStringLiteral("IDS_PICTURE_NOT_A_PICTURE");
    // The picture that pngBomb makes at 40000 x 30000 is expected to be refused as too large.
    QTest::newRow("too large") << QStringLiteral("giant.png") << pngBomb(40000, 30000)
                               << QStringLiteral("IDS_PICTURE_TOO_LARGE");
    QByteArray damaged;
    {
        QBuffer buffer(&damaged);
        buffer.open(QIODevice::WriteOnly);
        TestImages::photo(QSize(64, 64)).save(&buffer, "PNG");
    }
    // Overwrites the 16 bytes that follow the first "IDAT" tag, so the file keeps its opening but
    // its pixel data is spoiled.
    damaged.replace(damaged.indexOf("IDAT") + 4, 16, QByteArray(16, 'x'));
    QTest::newRow("damaged pixels") << QStringLiteral("bad.png") << damaged << QStringLiteral("IDS_PICTURE_DAMAGED");
    // The empty bytes mean the file is never written (see the check below), so the read finds
    // nothing there.
    QTest::newRow("missing") << QStringLiteral("nowhere.png") << QByteArray() << QStringLiteral("IDS_PICTURE_MISSING");
}

void TestBackgroundFrame::aFailedOpenNamesFileAndCause()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, details);
    const QString path = folder + QLatin1Char('/') + name;
    if (!bytes.isEmpty())
        QVERIFY(TestImages::writeFile(path, bytes));
    const QImage before = MontageProject::instance()->background();

    QTranslator english;
    // The English catalogue is installed only around the read, which is why the button is "OK"
    // here rather than the IDS_OK key.
    QVERIFY(english.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&english);
    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("OK"));
    driver.start();
    page->readBackground(path);
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("Couldn't open the picture.")}));
    const QString said = driver.messageDetails().value(0);
    // The details must begin with the file name in curly quotes, followed by a space.
    QVERIFY2(said.startsWith(QStringLiteral("“") + name + QStringLiteral("” ")), qPrintable(said));
    // The cause in the catalogue's words, the file's name in place of %1.
    QTranslator again;
    QVERIFY(again.load(QStringLiteral(":/qm/montage_en")));
    // A second translator, never installed, is used only to look up the catalogue's text for the
    // expected cause in the "PictureProblem" context.
    const QString expected = again.translate("PictureProblem", details.toLatin1().constData());
    QVERIFY(!expected.isEmpty());
    // Only the text before %2 is compared, with the name put in for %1; when there is no %2,
    // left(-1) keeps the whole text.
    QVERIFY2(said.startsWith(expected.left(expected.indexOf(QLatin1String("%2"))).arg(name)), qPrintable(said));
    QCOMPARE(MontageProject::instance()->background(), before);
}

// A JPEG file cut short is shown, its lower part grey, and the user is
// told that it is incomplete.
void TestBackgroundFrame::anIncompletePictureIsUsedWithAWarning()
{
    const QString path = folder + QStringLiteral("/halfway.jpg");
    const QByteArray whole = TestImages::jpeg(TestImages::photo(QSize(200, 160)));
    // Keeps the first two thirds of the file: a 9000-byte JPEG, for example, is cut to 6000 bytes.
    QVERIFY(TestImages::writeFile(path, whole.left(whole.size() * 2 / 3)));
    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    page->readBackground(path);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts().size(), 1);
    QVERIFY2(driver.messageTexts().first().startsWith(QStringLiteral("IDS_PICTURE_INCOMPLETE")),
             qPrintable(driver.messageTexts().first()));
    // The full 200 x 160 size is kept even though the file was cut short.
    QCOMPARE(MontageProject::instance()->background().size(), QSize(200, 160));
    // The stored name is the path of the incomplete file.
    QCOMPARE(MontageProject::instance()->backgroundName(), path);
    QCOMPARE(sizeLabel()->text(), QStringLiteral("200 x 160 IDS_PIX"));
}

// Builds the application and runs the slots in declared order.
QTEST_MAIN(TestBackgroundFrame)
#include "tst_backgroundframe.moc"
