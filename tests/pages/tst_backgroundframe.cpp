#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "testimages.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

private:
    QLabel *sizeLabel() const { return page->findChild<QLabel *>(QStringLiteral("sizeLabel")); }
    QPushButton *nextButton() const { return page->findChild<QPushButton *>(QStringLiteral("nextButn")); }

    std::unique_ptr<GuiTestEnvironment> environment;
    QString folder;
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
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestBackgroundFrame::cleanupTestCase()
{
    page.reset();
}

void TestBackgroundFrame::startsEmpty()
{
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
    QVERIFY(page->image() && page->image()->isNull());
}

void TestBackgroundFrame::showsAnImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << "1920 x 1080 IDS_PIX";
    QTest::newRow("1x1") << QSize(1, 1) << "1 x 1 IDS_PIX";
}

void TestBackgroundFrame::showsAnImage()
{
    QFETCH(QSize, size);
    QFETCH(QString, text);

    const QImage image = TestImages::photo(size).convertToFormat(QImage::Format_ARGB32);
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    page->setBackgroundImage(image);
    QCOMPARE(sizeLabel()->text(), text);
    QVERIFY(nextButton()->isEnabled());
    QCOMPARE(MontageProject::instance()->background(), image);
    QCOMPARE(changed.count(), 1);
    const auto *shown = changed.at(0).at(0).value<const QImage *>();
    QCOMPARE(shown, page->image());
    QCOMPARE(*shown, image);
}

void TestBackgroundFrame::aFailedReadChangesNothing()
{
    const QImage before = MontageProject::instance()->background();
    const QString text = sizeLabel()->text();
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);

    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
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
    page->readBackground(path);
    QCOMPARE(changed.count(), 1);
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
    QCOMPARE(IQSettings::instance()->lastOpenDir(), folder);

    // Choosing the same file again reads it again.
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    DialogDriver again;
    again.acceptFileDialog(path);
    again.start();
    page->selectBackground();
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    QCOMPARE(again.fileDialogDirectories(), QStringList({folder}));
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
    QCOMPARE(IQSettings::instance()->lastOpenDir(), folder);
}

void TestBackgroundFrame::leavingAndComingBack()
{
    const QImage image = TestImages::photo(QSize(400, 300), 5).convertToFormat(QImage::Format_ARGB32);
    page->setBackgroundImage(image);
    page->zoomIn();
    QVERIFY(page->currentZoom() > 1.0);

    page->hidePage();
    QVERIFY(!page->isVisible());
    QVERIFY(page->image()->isNull());

    sizeLabel()->clear();
    QSignalSpy changed(page.get(), &IQBackgroundFrame::imageChanged);
    page->showPage();
    QVERIFY(page->isVisible());
    QCOMPARE(*page->image(), image);
    QCOMPARE(sizeLabel()->text(), QStringLiteral("400 x 300 IDS_PIX"));
    QCOMPARE(page->zoomState(), IQOpenGLImageFrame::ZoomFit);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestBackgroundFrame)
#include "tst_backgroundframe.moc"
