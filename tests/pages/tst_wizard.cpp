/*
 * Runs the mosaic program end to end on a single MainWindow that lives across every test function,
 * so each slot starts from the state the previous one left: background chosen, tiles added, mosaic
 * generated, then saved or abandoned. Before any click that opens a modal file dialog or message
 * box, a DialogDriver is loaded with the answers in the order the dialogs will appear and started.
 * The click then returns only once those dialogs are closed, and the driver's isDone, failureText
 * and messageTexts report what happened. The data-driven functions repeat one leaving action with
 * each possible answer to the save prompt.
 */
#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "iqtilereadingthread.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "testimages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

// The whole program as a user walks through it: the real main window, its
// pages and menus, real files, Qt's own file dialogs and the real message
// boxes. The functions run in order and continue one walk.
class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsOnTheBackgroundPage();
    void aCorruptBackgroundIsRefused();
    void picksTheBackground();
    void goesToTheTiles();
    void addsAndRemovesTiles();
    void backAndNextKeepTheTiles();
    void nextGeneratesWithTheDefaults();
    void optionsWaitForGenerate();
    void tileSizeAndFrame();
    void closingOnStep3AsksWhileUnsaved_data();
    void closingOnStep3AsksWhileUnsaved();
    void saveAsWritesAndRemembers();
    void backResetsTheOptions();
    void backAnswers_data();
    void backAnswers();
    void newMosaicAnswers_data();
    void newMosaicAnswers();
    void closingElsewhereNeverAsks();

private:
    // Searches every QAction below the window for the first whose text equals the given string, or
    // returns nullptr. The texts the tests pass are the untranslated IDS_ keys.
    QAction *action(const QString &text) const;
    // Finds the button by object name, searching all descendants of the page. The result is null
    // when no child has that name.
    QPushButton *button(QWidget *page, const char *name) const
    {
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
    QListWidget *tileList() const
    {
        return window->tilesFrame()->findChild<QListWidget *>(QStringLiteral("tileListView"));
    }
    // Size of the image the mosaic page currently holds. It only changes when Generate runs or
    // when step 2 is entered.
    QSize mosaicSize() const { return window->montageFrame()->image()->size(); }
    // Clicks Next from whichever earlier page is showing until the window reaches step index 2.
    void reachStep3();
    void answerLeavingPrompt(const char *buttonName, const QString &answer, const QString &fileName,
                             QImage *mosaic);
    // close() only hides the window, so any test that lets it close shows it again before the walk
    // continues.
    void showWindowAgain();

    // Created first in initTestCase. The picture and save folders are made inside it.
    std::unique_ptr<GuiTestEnvironment> environment;
    QString pictures;
    QString backgroundPath;
    // Seven paths in this order: tile0.png to tile5.png at indices 0–5, then portrait.jpg at index
    // 6. Several checks compare the tile list against this exact order.
    QStringList tiles;
    QString saves;
    std::unique_ptr<MainWindow> window;
};

// Builds the files the walk picks from, then opens the one window every later function uses.
void TestWizard::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    GuiTestEnvironment::applyProgramLook();

    pictures = environment->makeFolder(QStringLiteral("Pictures/holiday"));
    saves = environment->makeFolder(QStringLiteral("mosaics"));
    backgroundPath = pictures + QStringLiteral("/beach.jpg");
    // The 800×600 background is 4:3, so each mosaic height checked later is three quarters of its
    // width.
    QVERIFY(TestImages::writeFile(backgroundPath, TestImages::jpeg(TestImages::photo(QSize(800, 600), 1))));
    for (int i = 0; i < 6; ++i) {
        const QString path = pictures + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(160, 120), 100 + i), path));
        tiles.append(path);
    }
    const QString portrait = pictures + QStringLiteral("/portrait.jpg");
    // The pixels written are 300×200, yet addsAndRemovesTiles expects this file's thumbnail to
    // come out taller than wide.
    QVERIFY(TestImages::writeFile(portrait, TestImages::jpeg(TestImages::photo(QSize(300, 200), 7), false, 6)));
    tiles.append(portrait);

    window = std::make_unique<MainWindow>();
    window->resize(1280, 860);
    window->show();
    // Clicks and dialogs are only reliable once the window is exposed on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestWizard::cleanupTestCase()
{
    // Destroys the window explicitly while the test application still runs.
    window.reset();
}

QAction *TestWizard::action(const QString &text) const
{
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *candidate : actions) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestWizard::showWindowAgain()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestWizard::startsOnTheBackgroundPage()
{
    // Step index 0 is the background page. Next stays disabled until a background loads, and Save
    // As stays disabled while there is no mosaic.
    QCOMPARE(window->currentStep(), 0);
    QVERIFY(window->backgroundFrame()->isVisible());
    QVERIFY(!button(window->backgroundFrame(), "nextButn")->isEnabled());
    QVERIFY(action(QStringLiteral("IDS_SELECT_BACKGROUND"))->isEnabled());
    QVERIFY(!action(QStringLiteral("IDS_SAVEAS"))->isEnabled());
}

void TestWizard::aCorruptBackgroundIsRefused()
{
    const QString corrupt = pictures + QStringLiteral("/corrupt.png");
    // The file opens with PNG signature bytes followed by text that is not image data. The
    // explicit length of 15 writes exactly those bytes.
    QVERIFY(TestImages::writeFile(corrupt, QByteArray("\x89PNG\r\n\x1a\n broken", 15)));
    // The file dialog is answered with the corrupt file, and the error box that follows gets OK.
    // start() must come before the click, because the click blocks inside the modal dialogs.
    DialogDriver driver;
    driver.acceptFileDialog(corrupt);
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QTest::mouseClick(button(window->backgroundFrame(), "selectBKButton"), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_OPEN_FAILED")}));
    QVERIFY(!button(window->backgroundFrame(), "nextButn")->isEnabled());
    // A failed load leaves both the Next button and the project's background untouched.
    QVERIFY(MontageProject::instance()->background().isNull());
}

void TestWizard::picksTheBackground()
{
    DialogDriver driver;
    driver.acceptFileDialog(backgroundPath);
    driver.start();
    // The menu action opens the same file dialog as selectBKButton.
    action(QStringLiteral("IDS_SELECT_BACKGROUND"))->trigger();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(window->backgroundFrame()->findChild<QLabel *>(QStringLiteral("sizeLabel"))->text(),
             QStringLiteral("800 x 600 IDS_PIX"));
    QVERIFY(button(window->backgroundFrame(), "nextButn")->isEnabled());
    // Choosing a file records its folder as the directory for the next open.
    QCOMPARE(IQSettings::instance()->lastOpenDir(), pictures);
    QCOMPARE(MontageProject::instance()->background().size(), QSize(800, 600));
}

void TestWizard::goesToTheTiles()
{
    QTest::mouseClick(button(window->backgroundFrame(), "nextButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 1);
    QVERIFY(!window->backgroundFrame()->isVisible());
    QVERIFY(window->tilesFrame()->isVisible());
    QVERIFY(!button(window->tilesFrame(), "nextButn")->isEnabled());
    QVERIFY(action(QStringLiteral("IDS_OPEN_TILE"))->isEnabled());
}

void TestWizard::addsAndRemovesTiles()
{
    // The menu entry and the button open the same dialog.
    DialogDriver driver;
    // The file name field of Qt's dialog takes several quoted names at once. The second argument
    // is the folder the dialog is pointed at.
    driver.acceptFileDialog(QStringLiteral("\"tile0.png\" \"tile1.png\" \"tile2.png\" \"tile3.png\""),
                            pictures);
    driver.start();
    action(QStringLiteral("IDS_OPEN_TILE"))->trigger();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(tileList()->count(), 4);
    // Rows follow the order of the names and show only the file name, not the full path.
    QCOMPARE(tileList()->item(0)->text(), QStringLiteral("tile0.png"));
    QVERIFY(button(window->tilesFrame(), "nextButn")->isEnabled());
    QCOMPARE(IQSettings::instance()->lastOpenTileDir(), pictures);

    // The same file again is a second row.
    DialogDriver again;
    // Duplicates are not merged: tile0.png becomes a fifth row, so the count goes from 4 to 6.
    again.acceptFileDialog(QStringLiteral("\"tile0.png\" \"portrait.jpg\""), pictures);
    again.start();
    QTest::mouseClick(button(window->tilesFrame(), "selectTileButn"), Qt::LeftButton);
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    QCOMPARE(tileList()->count(), 6);
    QCOMPARE(window->tilesFrame()->chosenPaths().count(tiles.at(0)), 2);

    // Removing rows while thumbnails are still on their way: every row that
    // stays gets its own file's thumbnail.
    tileList()->item(1)->setSelected(true);
    tileList()->item(2)->setSelected(true);
    QTest::mouseClick(button(window->tilesFrame(), "removeTileButn"), Qt::LeftButton);
    QCOMPARE(window->tilesFrame()->chosenPaths(),
             QStringList({tiles.at(0), tiles.at(3), tiles.at(0), tiles.at(6)}));
    // Thumbnails are filled in later as each row's DecorationRole. The check polls for up to 20
    // seconds until every remaining row has one.
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            for (int i = 0; i < tileList()->count(); ++i) {
                if (!tileList()->item(i)->data(Qt::DecorationRole).isValid())
                    return false;
            }
            return true;
        }(),
        20000);
    // Each row's icon must match the thumbnail built from the path stored in that same row. This
    // catches a thumbnail landing on a row that moved up after removal.
    for (int i = 0; i < tileList()->count(); ++i) {
        const QString path = tileList()->item(i)->data(IQTilesFrame::TilePathRole).toString();
        const QImage shown =
            qvariant_cast<QIcon>(tileList()->item(i)->data(Qt::DecorationRole)).pixmap(120, 120).toImage();
        QVERIFY(TestImages::meanColourDifference(shown, IQTileReadingThread::thumbnail(path)) < 0.5);
    }
    // The portrait photograph stands upright, centred at the top.
    const QImage portrait =
        qvariant_cast<QIcon>(tileList()->item(3)->data(Qt::DecorationRole)).pixmap(120, 120).toImage();
    // Row 3 is the portrait after removal. In the 120×120 pixmap its opaque area starts at x 24
    // and is 73 wide, leaving 24 and 23 pixels at the sides. It is 110 tall from the top edge.
    QCOMPARE(TestImages::opaqueBounds(portrait), QRect(24, 0, 73, 110));

    // Removing every row disables Next and Remove.
    tileList()->selectAll();
    QTest::mouseClick(button(window->tilesFrame(), "removeTileButn"), Qt::LeftButton);
    QCOMPARE(tileList()->count(), 0);
    QVERIFY(!button(window->tilesFrame(), "nextButn")->isEnabled());
    QVERIFY(!button(window->tilesFrame(), "removeTileButn")->isEnabled());

    DialogDriver last;
    // Quotes all seven file names in the order of tiles, so the list refills in exactly that
    // order.
    QString names;
    for (const QString &tile : qAsConst(tiles))
        names += QLatin1Char('"') + QFileInfo(tile).fileName() + QStringLiteral("\" ");
    last.acceptFileDialog(names, pictures);
    last.start();
    QTest::mouseClick(button(window->tilesFrame(), "selectTileButn"), Qt::LeftButton);
    QVERIFY2(last.isDone(), qPrintable(last.failureText()));
    QCOMPARE(window->tilesFrame()->chosenPaths(), tiles);
}

void TestWizard::backAndNextKeepTheTiles()
{
    // Back to the background page keeps the loaded 800×600 image, and returning keeps all seven
    // tiles.
    QTest::mouseClick(button(window->tilesFrame(), "backButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 0);
    QVERIFY(window->backgroundFrame()->isVisible());
    QVERIFY(!window->tilesFrame()->isVisible());
    QCOMPARE(window->backgroundFrame()->image()->size(), QSize(800, 600));

    QTest::mouseClick(button(window->backgroundFrame(), "nextButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 1);
    QCOMPARE(window->tilesFrame()->chosenPaths(), tiles);
}

void TestWizard::nextGeneratesWithTheDefaults()
{
    // Leaving the tiles page generates a mosaic at once, copying the chosen paths into the
    // project.
    QTest::mouseClick(button(window->tilesFrame(), "nextButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 2);
    QVERIFY(window->montageFrame()->isVisible());
    QVERIFY(!window->tilesFrame()->isVisible());
    QCOMPARE(MontageProject::instance()->tilePaths(), tiles);
    // 100 columns of 20 pixels over a 4:3 background.
    QCOMPARE(mosaicSize(), QSize(2000, 1500));
    // A freshly generated mosaic counts as unsaved, which is what enables Save As.
    QVERIFY(window->montageFrame()->isModified());
    QVERIFY(action(QStringLiteral("IDS_SAVEAS"))->isEnabled());
    // The preview label is polled because its pixmap may be set after generation returns.
    QTRY_VERIFY(!window->montageFrame()->findChild<QLabel *>(QStringLiteral("imageThumbLabel"))
                     ->pixmap(Qt::ReturnByValue).isNull());
}

void TestWizard::optionsWaitForGenerate()
{
    IQMontageFrame *page = window->montageFrame();
    const QImage before = *page->image();
    // Moving the slider updates its value label immediately but leaves the mosaic image unchanged.
    page->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(25);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("columnCountValueLabel"))->text(),
             QStringLiteral("25"));
    QCOMPARE(*page->image(), before);

    // Generate applies the slider: 25 is raised to 60 columns, and 60 × 20 px gives 1200 wide,
    // with 1200 × 3/4 = 900 high.
    QTest::mouseClick(button(page, "generateButton"), Qt::LeftButton);
    // Fewer than 60 columns make 60.
    QCOMPARE(mosaicSize(), QSize(1200, 900));
}

void TestWizard::tileSizeAndFrame()
{
    IQMontageFrame *page = window->montageFrame();
    // 100 columns of 35 px give 3500 wide, and 3500 × 3/4 = 2625.
    page->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(100);
    page->findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(35);
    QTest::mouseClick(button(page, "generateButton"), Qt::LeftButton);
    QCOMPARE(mosaicSize(), QSize(3500, 2625));

    // 100 columns of 10 px give 1000×750. With frame row 8, the pixels 3 px in from two corners
    // are expected fully transparent, while points inside stay opaque.
    page->findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(10);
    page->findChild<QListWidget *>(QStringLiteral("frameListWidget"))->setCurrentRow(8);
    QTest::mouseClick(button(page, "generateButton"), Qt::LeftButton);
    const QImage mosaic = *page->image();
    QCOMPARE(mosaic.size(), QSize(1000, 750));
    QCOMPARE(qAlpha(mosaic.pixel(3, 3)), 0);
    QCOMPARE(qAlpha(mosaic.pixel(996, 746)), 0);
    QCOMPARE(qAlpha(mosaic.pixel(500, 375)), 255);
    QCOMPARE(qAlpha(mosaic.pixel(250, 375)), 255);
}

// Closing with an unsaved mosaic asks; only Don't Save, or a Save that
// wrote the file, lets the window close.
void TestWizard::closingOnStep3AsksWhileUnsaved_data()
{
    // Each row gives the message box answer, the file name typed into the save dialog (empty means
    // that dialog is cancelled or never shown), and whether the window ends up hidden.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("closes");

    QTest::newRow("cancel") << "IDS_CANCEL" << QString() << false;
    QTest::newRow("save, dialog cancelled") << "IDS_SAVE" << QString() << false;
    QTest::newRow("save, written") << "IDS_SAVE" << "closing.png" << true;
    QTest::newRow("don't save") << "IDS_DONT_SAVE" << QString() << true;
}

void TestWizard::closingOnStep3AsksWhileUnsaved()
{
    QFETCH(QString, answer);
    QFETCH(QString, fileName);
    QFETCH(bool, closes);

    // A row that saved leaves the mosaic unmodified, so the next row regenerates to get the prompt
    // back.
    if (!window->montageFrame()->isModified())
        QTest::mouseClick(button(window->montageFrame(), "generateButton"), Qt::LeftButton);
    QVERIFY(window->montageFrame()->isModified());

    DialogDriver driver;
    // The prompt is answered first. Only a Save answer leads to a file dialog, which is then
    // cancelled or accepted inside the saves folder.
    driver.clickMessageBox(answer);
    if (answer == QLatin1String("IDS_SAVE")) {
        if (fileName.isEmpty())
            driver.cancelFileDialog();
        else
            driver.acceptFileDialog(fileName, saves);
    }
    driver.start();
    // close() raises the save prompt while the mosaic is unsaved. The driver's answers decide
    // whether the close goes through.
    window->close();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts().first(), QStringLiteral("IDS_SAVE_PROMPT"));
    QCOMPARE(window->isVisible(), !closes);
    // Hiding does not reset the wizard, so the step stays at 2 whether or not the window closed.
    QCOMPARE(window->currentStep(), 2);
    if (!fileName.isEmpty())
        QVERIFY(QFile::exists(saves + QLatin1Char('/') + fileName));
    if (closes)
        showWindowAgain();
}

void TestWizard::saveAsWritesAndRemembers()
{
    // Generates anew so the image compared below is the one Save As writes.
    QTest::mouseClick(button(window->montageFrame(), "generateButton"), Qt::LeftButton);
    const QImage mosaic = *window->montageFrame()->image();

    DialogDriver driver;
    driver.acceptFileDialog(QStringLiteral("framed.png"), saves);
    driver.start();
    action(QStringLiteral("IDS_SAVEAS"))->trigger();
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    // PNG keeps every pixel, so once converted to ARGB32 the written file must equal the shown
    // mosaic exactly.
    QCOMPARE(QImage(saves + QStringLiteral("/framed.png")).convertToFormat(QImage::Format_ARGB32), mosaic);
    QCOMPARE(IQSettings::instance()->lastSaveDir(), saves);
    QVERIFY(!window->montageFrame()->isModified());

    // Saved: closing asks nothing.
    DialogDriver watch;
    // Armed to cancel any message box, so an unexpected prompt would leave the window visible and
    // appear in messageTexts. Here none may appear.
    watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
    watch.start(1500);
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(watch.messageTexts().isEmpty());
    showWindowAgain();
}

void TestWizard::backResetsTheOptions()
{
    IQMontageFrame *page = window->montageFrame();
    // The mosaic was just saved, so Back leaves step 3 without a prompt even though the slider was
    // moved to 150.
    page->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(150);
    QTest::mouseClick(button(page, "backButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 1);
    QVERIFY(window->tilesFrame()->isVisible());
    QVERIFY(!page->isVisible());
    QCOMPARE(tileList()->count(), tiles.size());

    // Next generates anew with the defaults, whatever the page showed.
    QTest::mouseClick(button(window->tilesFrame(), "nextButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 2);
    // Back to the defaults: 100 columns × 20 px gives 2000×1500, frame row 0, with useFrame at 0.
    QCOMPARE(mosaicSize(), QSize(2000, 1500));
    QCOMPARE(page->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->value(), 100);
    QCOMPARE(page->findChild<QListWidget *>(QStringLiteral("frameListWidget"))->currentRow(), 0);
    QCOMPARE(page->montageSettings().useFrame, 0);
}

void TestWizard::reachStep3()
{
    // Each check reads the step the previous click produced. From step 0 this takes two Next
    // clicks, and the second one generates with the defaults.
    if (window->currentStep() == 0)
        QTest::mouseClick(button(window->backgroundFrame(), "nextButn"), Qt::LeftButton);
    if (window->currentStep() == 1)
        QTest::mouseClick(button(window->tilesFrame(), "nextButn"), Qt::LeftButton);
    QCOMPARE(window->currentStep(), 2);
}

// On step 3 with an unsaved mosaic (tile size changed to 12), presses
// `buttonName` and answers the save prompt with `answer`; a Save answer then
// cancels the file dialog or saves as `fileName`. `mosaic` receives the
// mosaic shown before.
void TestWizard::answerLeavingPrompt(const char *buttonName, const QString &answer,
                                     const QString &fileName, QImage *mosaic)
{
    reachStep3();
    IQMontageFrame *page = window->montageFrame();
    // The captured image is the one generated earlier, since the slider does not regenerate. The
    // slider value still reaches the settings, which is why tileWidth reads 12 while the page
    // stays.
    page->findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(12);
    *mosaic = *page->image();
    QVERIFY(page->isModified());

    DialogDriver driver;
    driver.clickMessageBox(answer);
    if (answer == QLatin1String("IDS_SAVE")) {
        if (fileName.isEmpty())
            driver.cancelFileDialog();
        else
            driver.acceptFileDialog(fileName, saves);
    }
    driver.start();
    QTest::mouseClick(button(page, buttonName), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    // Exactly one message box may appear: the save prompt. Any error box after a save would add a
    // second text.
    QCOMPARE(driver.messageTexts(), QStringList{QStringLiteral("IDS_SAVE_PROMPT")});
}

// Runs after backAnswers, because the slots run in declaration order. The "save, written" and
// "don't save" rows end on step 0, which closingElsewhereNeverAsks relies on.
void TestWizard::newMosaicAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("step");

    QTest::newRow("cancel") << "IDS_CANCEL" << QString() << 2;
    QTest::newRow("save, dialog cancelled") << "IDS_SAVE" << QString() << 2;
    QTest::newRow("save, written") << "IDS_SAVE" << "startover.jpg" << 0;
    QTest::newRow("don't save") << "IDS_DONT_SAVE" << QString() << 0;
}

void TestWizard::newMosaicAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, fileName);
    QFETCH(int, step);

    IQMontageFrame *page = window->montageFrame();
    QImage mosaic;
    answerLeavingPrompt("newButn", answer, fileName, &mosaic);
    // A failed QVERIFY inside the helper only returns from the helper, so this check stops the row
    // there.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->currentStep(), step);

    if (step == 2) {
        // The page and its mosaic stay as they were.
        QVERIFY(page->isVisible());
        QCOMPARE(*page->image(), mosaic);
        QVERIFY(page->isModified());
        QCOMPARE(page->montageSettings().tileWidth, 12);
    } else {
        // Back at step 1 with the same background; the options are reset.
        QVERIFY(!page->isVisible());
        QVERIFY(window->backgroundFrame()->isVisible());
        // The background page still shows the project's background, so New Mosaic drops only the
        // mosaic and its options.
        QCOMPARE(*window->backgroundFrame()->image(), MontageProject::instance()->background());
        QCOMPARE(window->backgroundFrame()->image()->size(), QSize(800, 600));
        QCOMPARE(page->montageSettings().tileWidth, 20);
        // The tile list also survives, and reachStep3 in the next row regenerates from it.
        QCOMPARE(tileList()->count(), tiles.size());
    }
    if (!fileName.isEmpty())
        QVERIFY(QFile::exists(saves + QLatin1Char('/') + fileName));
}

// Back from step 3 drops the mosaic too, so it asks as New Mosaic does.
void TestWizard::backAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("step");

    QTest::newRow("cancel") << "IDS_CANCEL" << QString() << 2;
    QTest::newRow("save, dialog cancelled") << "IDS_SAVE" << QString() << 2;
    // Accepting or not saving returns to the tiles page at step index 1. Cancelling in either
    // dialog stays on step 2.
    QTest::newRow("save, written") << "IDS_SAVE" << "back.png" << 1;
    QTest::newRow("don't save") << "IDS_DONT_SAVE" << QString() << 1;
}

void TestWizard::backAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, fileName);
    QFETCH(int, step);

    IQMontageFrame *page = window->montageFrame();
    QImage mosaic;
    answerLeavingPrompt("backButn", answer, fileName, &mosaic);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->currentStep(), step);

    if (step == 2) {
        // Still on the mosaic page with the unsaved mosaic and its options.
        QVERIFY(page->isVisible());
        QCOMPARE(*page->image(), mosaic);
        QVERIFY(page->isModified());
        QCOMPARE(page->montageSettings().tileWidth, 12);
    } else {
        // On the tiles page with the same tiles; the options are reset.
        QVERIFY(!page->isVisible());
        QVERIFY(window->tilesFrame()->isVisible());
        QCOMPARE(tileList()->count(), tiles.size());
        QCOMPARE(page->montageSettings().tileWidth, 20);
    }
    if (!fileName.isEmpty())
        QCOMPARE(QImage(saves + QLatin1Char('/') + fileName).convertToFormat(QImage::Format_ARGB32), mosaic);
}

void TestWizard::closingElsewhereNeverAsks()
{
    // Expects to start at step 0, as the last newMosaicAnswers row leaves it. The first pass
    // closes there, and the second clicks the background page's Next to reach step 1. Neither page
    // has an unsaved mosaic, so no prompt may appear.
    for (int step : {0, 1}) {
        if (window->currentStep() != step)
            QTest::mouseClick(button(window->backgroundFrame(), "nextButn"), Qt::LeftButton);
        QCOMPARE(window->currentStep(), step);
        DialogDriver watch;
        watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
        watch.start(1500);
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(watch.messageTexts().isEmpty());
        showWindowAgain();
    }
}

// Supplies main() with a QApplication for these widget tests. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
