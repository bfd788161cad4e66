/*
 * Drives the mosaic options page through its widgets, found by object name, and checks the
 * settings it builds, the mosaic Generate makes, saving, and the prompts of New Mosaic and Back.
 * initTestCase puts one background and four tiles into the shared MontageProject singleton once
 * for the whole run. init builds and shows a fresh page for each test function and cleanup
 * destroys it, so page state never carries over while project state does. Modal dialogs are
 * answered by a DialogDriver whose answers are queued and started before the click or call that
 * opens them, so they are answered while that click or call is still running. The tests that swap
 * the background or tiles set them back themselves.
 */
#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "testimages.h"
#include "tilelibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <QAccessible>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

// QTest runs each private slot as its own test function, and a slot with a _data partner runs once
// per row of that table.
class TestMontageFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheDefaults();
    void optionsChangeNothingUntilGenerate();
    void generate_data();
    void generate();
    void circleFrame();
    void aGenerationWithoutMosaicWarns();
    void saveWritesTheFile();
    void aFailedSaveStaysUnsaved();
    void cancellingTheSaveDialog();
    void newMosaicPrompt_data();
    void newMosaicPrompt();
    void newMosaicAfterSavingAsksNothing();
    void backAsksAndResets();
    void backCancelledKeepsAll();
    void backgroundThumbnail();
    void modeFollowsTheCheckedButton_data();
    void modeFollowsTheCheckedButton();
    void settingsEquality_data();
    void settingsEquality();
    void outOfDateHint_data();
    void outOfDateHint();
    void framesHaveNames();
    void colorChoiceOptions();
    void wheelScrollsThePanel_data();
    void wheelScrollsThePanel();
    void allFramesShowAtOnce();
    void shapeAndCrop_data();
    void shapeAndCrop();
    void likeTheTiles();

private:
    template<typename T>
    T *child(const char *name) const
    {
        // Looks a widget up by object name among all of the page's descendants; a name not found
        // gives a null pointer, so callers that dereference the result need the name to exist in
        // the page.
        return page->findChild<T *>(QLatin1String(name));
    }
    // Hands a ready image to the page as its mosaic, without generating; the page then counts as
    // holding an unsaved mosaic, which the save and prompt tests rely on.
    void showMosaic(const QImage &mosaic);
    // Sets both sliders; the tile size slider gives the tile width, and with the default square
    // shape the height as well.
    void setOptions(int columns, int tileSize);
    // Checks each option widget, and the settings built from them, against the page's starting
    // state; used at the start and after New Mosaic or Back has reset the page.
    void verifyDefaults();
    QImage generated();

    // The temporary folders and GUI setup the tests run in, kept for the whole run.
    std::unique_ptr<GuiTestEnvironment> environment;
    QStringList tiles;
    // The folder mosaics are saved into, apart from the tiles' own folder.
    QString folder;
    // The 400 × 300 background, kept so that tests which swap the project's background can put it
    // back.
    QImage background;
    // Made anew by init for each test function and destroyed by cleanup.
    std::unique_ptr<IQMontageFrame> page;
};

void TestMontageFrame::initTestCase()
{
    // Built once before all tests; a failing QVERIFY in initTestCase stops the whole run.
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    folder = environment->makeFolder(QStringLiteral("mosaics"));

    // A 4:3 background and a few tiles.
    background = TestImages::photo(QSize(400, 300), 21).convertToFormat(QImage::Format_ARGB32);
    MontageProject::instance()->setBackground(background);
    // The tiles have a folder of their own: the save dialog never starts
    // among the tiles.
    const QString tileFolder = environment->makeFolder(QStringLiteral("tiles"));
    // Four 80 × 60 tiles, landscape 4:3, which likeTheTiles relies on when it expects "4:3" to be
    // read from them.
    for (int i = 0; i < 4; ++i) {
        const QString path = tileFolder + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(80, 60), 30 + i), path));
        tiles.append(path);
    }
    // The project keeps these paths for every test; modeFollowsTheCheckedButton and likeTheTiles
    // swap them and put them back.
    MontageProject::instance()->setTilePaths(tiles);
}

void TestMontageFrame::init()
{
    page = std::make_unique<IQMontageFrame>();
    page->resize(1000, 700);
    page->showPage();
    // The page is resized and shown through showPage, and each test waits until its window is
    // exposed, so size and visibility checks see a laid-out page.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestMontageFrame::cleanup()
{
    // Destroying the page drops its mosaic and options; the project singleton keeps its background
    // and tiles for the next test.
    page.reset();
}

void TestMontageFrame::showMosaic(const QImage &mosaic)
{
    page->setMontageImage(mosaic);
}

void TestMontageFrame::setOptions(int columns, int tileSize)
{
    // Column count first, then tile size; each change reaches the page's settings at once, as the
    // comparisons made right after setOptions show.
    child<QSlider>("columnCountSlider")->setValue(columns);
    child<QSlider>("tileSizeSlider")->setValue(tileSize);
}

void TestMontageFrame::verifyDefaults()
{
    // The value labels mirror the sliders as plain numbers; for a shape that is not square the
    // size label reads "width x height" instead, as shapeAndCrop checks.
    QCOMPARE(child<QSlider>("columnCountSlider")->value(), 100);
    QCOMPARE(child<QLabel>("columnCountValueLabel")->text(), QStringLiteral("100"));
    QCOMPARE(child<QSlider>("tileSizeSlider")->value(), 20);
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), QStringLiteral("20"));
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QVERIFY(!child<QRadioButton>("InterlaceRadioButn")->isChecked());
    QVERIFY(child<QCheckBox>("matchColorCheckBox")->isChecked());
    QCOMPARE(child<QListWidget>("frameListWidget")->currentRow(), 0);
    // The shape and crop boxes hold their enum values as item data, so the check reads currentData
    // rather than the index.
    QCOMPARE(child<QComboBox>("tileShapeComboBox")->currentData().toInt(), int(SquareShape));
    QCOMPARE(child<QComboBox>("cropComboBox")->currentData().toInt(), int(CentreCrop));
    // isVisibleTo the page tests the label's own hidden state, without depending on whether the
    // page window itself is shown.
    QVERIFY(!child<QLabel>("tileShapeValueLabel")->isVisibleTo(page.get()));

    // montageSettings returns a reference, so later reads of it see later changes;
    // colorChoiceOptions copies it where it needs the values of one moment.
    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.tileShape, int(SquareShape));
    QCOMPARE(settings.crop, int(CentreCrop));
    QCOMPARE(settings.mode, int(Tile));
    QCOMPARE(settings.useFrame, 0);
    QCOMPARE(settings.columnCount, 100);
    // With the square shape the height follows the width: 20 wide gives 20 high.
    QCOMPARE(settings.tileWidth, 20);
    QCOMPARE(settings.tileHeight, 20);
    QVERIFY(settings.matchColor);
}

// Generate through the button, behind the waiting dialog.
QImage TestMontageFrame::generated()
{
    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    return page->image() ? *page->image() : QImage();
}

void TestMontageFrame::startsWithTheDefaults()
{
    verifyDefaults();
    // A page with no mosaic has nothing unsaved.
    QVERIFY(!page->isModified());
    QCOMPARE(child<QListWidget>("frameListWidget")->count(), 9);
    QVERIFY(child<QPushButton>("saveButton")->isDefault());
    // The texts compared are the resource keys themselves, as this environment shows them
    // untranslated, so each key must match exactly as written here.
    QCOMPARE(child<QPushButton>("saveButton")->text(), QStringLiteral("IDS_SAVEAS"));
    QCOMPARE(child<QPushButton>("generateButton")->text(), QStringLiteral("IDS_CREATE"));
    QCOMPARE(child<QPushButton>("newButn")->text(), QStringLiteral("IDS_STARTOVER"));
    QCOMPARE(child<QLabel>("stepLabel")->text(), QStringLiteral("IDS_FINAL_STEP"));
    QCOMPARE(child<QCheckBox>("matchColorCheckBox")->text(), QStringLiteral("IDS_MACTH_COLOR"));
    QCOMPARE(child<QLabel>("montageLabel")->text(), QStringLiteral("IDS_MONATGE_TIPS"));
    // The warning label starts with no text at all.
    QVERIFY(child<QLabel>("warningLabel")->text().isEmpty());
}

void TestMontageFrame::optionsChangeNothingUntilGenerate()
{
    // The mosaic is only a photo shown as if generated, so any later change to it could only come
    // from the page.
    const QImage mosaic = TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32);
    showMosaic(mosaic);

    // 25 columns and 35 pixels, then Interlace, colour matching turned off and frame row 8: every
    // one of these options moved away from its default.
    setOptions(25, 35);
    QTest::mouseClick(child<QRadioButton>("InterlaceRadioButn"), Qt::LeftButton);
    child<QCheckBox>("matchColorCheckBox")->click();
    child<QListWidget>("frameListWidget")->setCurrentRow(8);

    // The labels follow the sliders even though nothing has been generated.
    QCOMPARE(child<QLabel>("columnCountValueLabel")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), QStringLiteral("35"));
    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.columnCount, 25);
    QCOMPARE(settings.tileWidth, 35);
    QCOMPARE(settings.tileHeight, 35);
    QCOMPARE(settings.mode, int(Interlace));
    QVERIFY(!settings.matchColor);
    QCOMPARE(settings.useFrame, 1);
    // Choosing a frame row loads its mask into the settings at once.
    QVERIFY(!settings.frameImage.isNull());

    // The image shown is still exactly the one handed in: options alone never regenerate the
    // mosaic here.
    QCOMPARE(*page->image(), mosaic);
    // The read-out tells what Generate will make, marked as not made yet.
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("IDS_PLANNED_PIX"));

    // The first frame item means no frame.
    child<QListWidget>("frameListWidget")->setCurrentRow(0);
    // Row 0 clears both the frame flag and the mask.
    QCOMPARE(page->montageSettings().useFrame, 0);
    QVERIFY(page->montageSettings().frameImage.isNull());
}

void TestMontageFrame::generate_data()
{
    // Each row gives the slider values and the mosaic size Generate must make from the 400 × 300
    // background.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tileSize");
    // For 25 columns that means 60 columns of 20 pixels, 1200 wide, and 45 rows, 900 high.
    QTest::addColumn<QSize>("size");

    // Fewer than 60 columns give 60.
    QTest::newRow("25 columns") << 25 << 20 << QSize(1200, 900);
    // 150 columns of 20 pixels give 3000 wide; 2260 high is 113 rows of 20, one row more than the
    // 112 that 150 × 3 / 4 gives when rounded down.
    QTest::newRow("150 columns") << 150 << 20 << QSize(3000, 2260);
    // 100 columns of 35 give 3500 wide, and 75 rows of 35 give 2625 high.
    QTest::newRow("tile size 35") << 100 << 35 << QSize(3500, 2625);
}

void TestMontageFrame::generate()
{
    QFETCH(int, columns);
    QFETCH(int, tileSize);
    QFETCH(QSize, size);

    // Only the sliders change; mode, colour matching and frame stay at their defaults, which the
    // check on an opaque centre relies on.
    setOptions(columns, tileSize);
    const QImage mosaic = generated();
    // After Generate the size read-out shows the real pixels, in place of the planned-size text
    // shown before.
    QCOMPARE(mosaic.size(), size);
    QCOMPARE(child<QLabel>("sizeLabel")->text(),
             QStringLiteral("%1 x %2 IDS_PIX").arg(size.width()).arg(size.height()));
    // A fresh mosaic counts as unsaved, and Save is available for it.
    QVERIFY(page->isModified());
    QVERIFY(child<QPushButton>("saveButton")->isEnabled());
    // An opaque background without a frame gives an opaque mosaic.
    QCOMPARE(mosaic.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
}

// The circle mask, stretched to the mosaic: transparent in the corners,
// opaque around the centre.
void TestMontageFrame::circleFrame()
{
    // 60 columns of 10 pixels give 600 × 450 from the 4:3 background; row 8 is the circle, the
    // last of the nine frames.
    setOptions(60, 10);
    child<QListWidget>("frameListWidget")->setCurrentRow(8);
    const QImage mosaic = generated();
    QCOMPARE(mosaic.size(), QSize(600, 450));
    // Each corner point lies two pixels in from both edges, outside a circle stretched to fill the
    // image.
    for (const QPoint &corner : {QPoint(2, 2), QPoint(597, 2), QPoint(2, 447), QPoint(597, 447)})
        QCOMPARE(qAlpha(mosaic.pixel(corner)), 0);
    // The centre, and points halfway from it towards each side, lie inside the stretched circle.
    for (const QPoint &inside : {QPoint(300, 225), QPoint(150, 225), QPoint(450, 225),
                                 QPoint(300, 112), QPoint(300, 337)})
        QCOMPARE(qAlpha(mosaic.pixel(inside)), 255);
}

// A mosaic too large for an image file: the user is told and the page
// stays as it was.
void TestMontageFrame::aGenerationWithoutMosaicWarns()
{
    // The mosaic shown first must come through the failed generation unchanged.
    const QImage mosaic = TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32);
    showMosaic(mosaic);
    QSignalSpy back(page.get(), &IQMontageFrame::back);
    QSignalSpy startover(page.get(), &IQMontageFrame::startover);

    // A tall 100 × 1000 background with 200 columns of 140 pixels plans a mosaic 28000 pixels wide
    // and taller still.
    MontageProject::instance()->setBackground(TestImages::solid(QSize(100, 1000), Qt::gray));
    setOptions(200, 140);
    // The OK answer is queued before the click, because the warning box comes up while the click
    // is still being handled.
    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    // The background is put back before any check, so a failing check below still leaves the usual
    // background for later tests.
    MontageProject::instance()->setBackground(background);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_MONTAGE_FAILED")}));

    // Page image untouched, read-out still planned, mosaic still unsaved, page still visible and
    // neither back nor startover emitted: a failed generation leaves everything as it was apart
    // from the options just set.
    QCOMPARE(*page->image(), mosaic);
    // The read-out still tells what the options would make.
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("IDS_PLANNED_PIX"));
    QVERIFY(page->isModified());
    QVERIFY(page->isVisible());
    QCOMPARE(back.count() + startover.count(), 0);
    QCOMPARE(page->montageSettings().columnCount, 200);
}

void TestMontageFrame::saveWritesTheFile()
{
    const QImage mosaic = generated();
    QVERIFY(page->isModified());

    DialogDriver driver;
    // The file name and folder are entered in the save dialog; the page must write the file there
    // and remember the folder.
    driver.acceptFileDialog(QStringLiteral("saved.png"), folder);
    driver.start();
    QVERIFY(page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    // A written file clears the unsaved state.
    QVERIFY(!page->isModified());
    const QImage written(folder + QStringLiteral("/saved.png"));
    // The file read back matches the mosaic pixel for pixel, PNG being lossless.
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), mosaic);
    // The folder is kept in IQSettings, which outlives the page.
    QCOMPARE(IQSettings::instance()->lastSaveDir(), folder);

    // The next save dialog opens in that folder, on the type used last;
    // the button saves as well.
    DialogDriver again;
    // No folder and no suffix this time: the dialog must open in the remembered folder, and the
    // file comes out as again.png, the type used last.
    again.acceptFileDialog(QStringLiteral("again"));
    again.start();
    QTest::mouseClick(child<QPushButton>("saveButton"), Qt::LeftButton);
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    // The driver records the folder each file dialog opened in: exactly one dialog opened, in the
    // saved folder.
    QCOMPARE(again.fileDialogDirectories(), QStringList({folder}));
    QVERIFY(QFile::exists(folder + QStringLiteral("/again.png")));
}

void TestMontageFrame::aFailedSaveStaysUnsaved()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    // A suffix no image writer knows makes the write fail after the dialog has been accepted.
    const QString path = folder + QStringLiteral("/mosaic.unknownformat");
    DialogDriver driver;
    driver.acceptFileDialog(path);
    // The OK is queued for the error box that follows the failed write; its text is only checked
    // to be non-empty.
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QVERIFY(!page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts().size(), 1);
    QVERIFY(!driver.messageTexts().first().isEmpty());
    QVERIFY(page->isModified());
    // Nothing is written under that name, and the mosaic stays unsaved.
    QVERIFY(!QFile::exists(path));
}

void TestMontageFrame::cancellingTheSaveDialog()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    DialogDriver driver;
    // saveMontage returns false for a cancelled dialog as for a failed write, and the mosaic stays
    // unsaved.
    driver.cancelFileDialog();
    driver.start();
    QVERIFY(!page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QVERIFY(page->isModified());
}

// New Mosaic with an unsaved mosaic asks first. Only Don't Save and a Save
// that wrote the file start over; Cancel, a cancelled file dialog and a
// failed write keep the page and its mosaic.
void TestMontageFrame::newMosaicPrompt_data()
{
    // answer is the button pressed in the save prompt; a non-empty fileName is accepted in the
    // file dialog while an empty one cancels it; failWrite adds an OK for the error box;
    // startsOver is whether startover must be emitted.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("startsOver");

    QTest::newRow("save, file written") << "IDS_SAVE" << "new.png" << false << true;
    QTest::newRow("save, dialog cancelled") << "IDS_SAVE" << QString() << false << false;
    QTest::newRow("save, writing failed") << "IDS_SAVE" << "new.unknownformat" << true << false;
    QTest::newRow("cancel") << "IDS_CANCEL" << QString() << false << false;
    QTest::newRow("don't save") << "IDS_DONT_SAVE" << QString() << false << true;
}

void TestMontageFrame::newMosaicPrompt()
{
    QFETCH(QString, answer);
    QFETCH(QString, fileName);
    QFETCH(bool, failWrite);
    QFETCH(bool, startsOver);

    const QImage mosaic = TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32);
    showMosaic(mosaic);
    // Options away from the defaults, so a reset shows in verifyDefaults and a kept page in the
    // column count.
    setOptions(150, 30);
    QSignalSpy startover(page.get(), &IQMontageFrame::startover);

    // Answers are queued in the order the dialogs come: the prompt, then the file dialog, then the
    // error box of a failed write.
    DialogDriver driver;
    driver.clickMessageBox(answer);
    if (answer == QLatin1String("IDS_SAVE")) {
        if (fileName.isEmpty())
            driver.cancelFileDialog();
        else
            driver.acceptFileDialog(fileName, folder);
        if (failWrite)
            driver.clickMessageBox(QStringLiteral("IDS_OK"));
    }
    driver.start();
    QTest::mouseClick(child<QPushButton>("newButn"), Qt::LeftButton);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    // Whatever the answer, the first box shown is the save prompt.
    QCOMPARE(driver.messageTexts().first(), QStringLiteral("IDS_SAVE_PROMPT"));

    QCOMPARE(startover.count(), startsOver ? 1 : 0);
    if (startsOver) {
        // startover carries the page itself, as a QFrame pointer.
        QCOMPARE(startover.at(0).at(0).value<QFrame *>(), page.get());
        // Starting over drops the mosaic, leaving a null image, and puts every option back to its
        // default.
        QVERIFY(page->image()->isNull());
        verifyDefaults();
    } else {
        QCOMPARE(*page->image(), mosaic);
        QVERIFY(page->isModified());
        QCOMPARE(page->montageSettings().columnCount, 150);
    }
    // Only a row that wrote the file leaves one in the save folder.
    if (!fileName.isEmpty() && !failWrite)
        QVERIFY(QFile::exists(folder + QLatin1Char('/') + fileName));
}

void TestMontageFrame::newMosaicAfterSavingAsksNothing()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    DialogDriver save;
    save.acceptFileDialog(QStringLiteral("kept.png"), folder);
    save.start();
    // Saving clears the unsaved state, so New Mosaic below has nothing to ask about.
    QVERIFY(page->saveMontage());
    QVERIFY2(save.isDone(), qPrintable(save.failureText()));

    QSignalSpy startover(page.get(), &IQMontageFrame::startover);
    {
        // Should a prompt come up, it would be cancelled and nothing would
        // start over.
        DialogDriver watch;
        // Cancel is queued only as a guard: had a prompt shown, Cancel would keep the page and the
        // count would stay at 0.
        watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
        watch.start(2000);
        QTest::mouseClick(child<QPushButton>("newButn"), Qt::LeftButton);
        // Emitted once with no message box recorded, so New Mosaic started over without asking.
        QCOMPARE(startover.count(), 1);
        QVERIFY(watch.messageTexts().isEmpty());
    }

    // After a new mosaic is shown it asks again.
    showMosaic(TestImages::photo(QSize(100, 75)).convertToFormat(QImage::Format_ARGB32));
    // Showing another mosaic makes the page unsaved again, so the prompt comes back; Cancel leaves
    // startover at the one emission from before.
    DialogDriver ask;
    ask.clickMessageBox(QStringLiteral("IDS_CANCEL"));
    ask.start();
    QTest::mouseClick(child<QPushButton>("newButn"), Qt::LeftButton);
    QVERIFY2(ask.isDone(), qPrintable(ask.failureText()));
    QCOMPARE(startover.count(), 1);
}

// Back drops the mosaic: like New Mosaic, it asks first while the mosaic is
// unsaved; Don't Save then leaves the page with its options reset.
void TestMontageFrame::backAsksAndResets()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    // Columns, tile size, frame row 3 and Interlace all moved, so verifyDefaults proves the reset
    // of each.
    setOptions(70, 50);
    child<QListWidget>("frameListWidget")->setCurrentRow(3);
    QTest::mouseClick(child<QRadioButton>("InterlaceRadioButn"), Qt::LeftButton);
    QVERIFY(page->isModified());

    DialogDriver watch;
    watch.clickMessageBox(QStringLiteral("IDS_DONT_SAVE"));
    watch.start(2000);
    QSignalSpy back(page.get(), &IQMontageFrame::back);
    // Back shows the same save prompt as New Mosaic; Don't Save lets it emit back, carrying the
    // page.
    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    QCOMPARE(watch.messageTexts(), QStringList{QStringLiteral("IDS_SAVE_PROMPT")});
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.at(0).at(0).value<QFrame *>(), page.get());
    QVERIFY(page->image()->isNull());
    // With no mosaic left the read-out shows a size of 0 x 0 rather than the planned text.
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("0 x 0 IDS_PIX"));
    verifyDefaults();
}

// Cancel keeps the page, the mosaic and its options.
void TestMontageFrame::backCancelledKeepsAll()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    setOptions(70, 50);
    QVERIFY(page->isModified());

    DialogDriver watch;
    watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
    watch.start(2000);
    QSignalSpy back(page.get(), &IQMontageFrame::back);
    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    QCOMPARE(watch.messageTexts(), QStringList{QStringLiteral("IDS_SAVE_PROMPT")});
    // Cancel emits nothing and leaves the image, the unsaved state and the 70 columns in place.
    QCOMPARE(back.count(), 0);
    QVERIFY(!page->image()->isNull());
    QVERIFY(page->isModified());
    QCOMPARE(page->montageSettings().columnCount, 70);
}

void TestMontageFrame::backgroundThumbnail()
{
    page->setBackgroundThumbnail(background);
    auto *label = child<QLabel>("imageThumbLabel");
    // QTRY_COMPARE retries for a while, so a thumbnail that appears only after events are
    // processed still passes.
    QTRY_COMPARE(label->pixmap(Qt::ReturnByValue).height(), 120);
    // 4:3 in the 120 pixels high label, whatever its width.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).width(), 160);
    // The label itself is 120 pixels high, the height the pixmap was fitted to.
    QCOMPARE(label->height(), 120);
}

void TestMontageFrame::modeFollowsTheCheckedButton_data()
{
    // clicked is the button clicked first; thenChecked is checked next, by an accessibility toggle
    // or by setChecked as throughAccessibility says; mode is what the settings must then hold,
    // that of the second button.
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("thenChecked");
    QTest::addColumn<bool>("throughAccessibility");
    QTest::addColumn<int>("mode");

    // A screen reader or keyboard tool toggles the button; it is never
    // clicked.
    QTest::newRow("Interlace clicked, Tile toggled by a screen reader")
        << "InterlaceRadioButn" << "tileRadioButton" << true << int(Tile);
    QTest::newRow("Tile clicked, Interlace toggled by a screen reader")
        << "tileRadioButton" << "InterlaceRadioButn" << true << int(Interlace);
    QTest::newRow("Interlace clicked, Tile checked by the program")
        << "InterlaceRadioButn" << "tileRadioButton" << false << int(Tile);
    QTest::newRow("Tile clicked, Interlace checked by the program")
        << "tileRadioButton" << "InterlaceRadioButn" << false << int(Interlace);
}

// The mode generated is the mode checked, however the button got checked.
void TestMontageFrame::modeFollowsTheCheckedButton()
{
    QFETCH(QString, clicked);
    QFETCH(QString, thenChecked);
    QFETCH(bool, throughAccessibility);
    QFETCH(int, mode);

    // Every tile red on the left and blue on the right: a straight grid has
    // blue 7 pixels into each 10-pixel row of cells, a row shifted by half a
    // cell red there.
    const QString split = folder + QStringLiteral("/split.png");
    // Tiles are scaled to 10-pixel cells below, so the red half covers x 0 to 4 of each cell and
    // blue 5 to 9: x = 7 is blue in a straight row, and in a row shifted by 5 it falls 2 pixels
    // into a cell's red half.
    QImage tile(40, 40, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    QPainter(&tile).fillRect(0, 0, 20, 40, Qt::red);
    QVERIFY(TestImages::save(tile, split));
    // Only this one tile is used, so every cell shows the same split.
    MontageProject::instance()->setTilePaths({split});
    // The destructor puts the four tiles back when the function ends, also when a failing check
    // returns early.
    struct RestoreTiles
    {
        QStringList paths;
        ~RestoreTiles() { MontageProject::instance()->setTilePaths(paths); }
    } restore{tiles};

    // 60 columns of 10 give 600 × 450 and cells 10 pixels wide; colour matching off keeps the
    // tile's red and blue untinted.
    setOptions(60, 10);
    child<QCheckBox>("matchColorCheckBox")->setChecked(false);
    auto *first = page->findChild<QRadioButton *>(clicked);
    auto *second = page->findChild<QRadioButton *>(thenChecked);
    QVERIFY(first && second);
    // A real click on the first button, so the second one then changes a state the user chose.
    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->isChecked());

    if (throughAccessibility) {
        // The toggle action is what a screen reader triggers; it checks the button without any
        // click.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(second);
        QVERIFY(button);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        second->setChecked(true);
    }
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    // The settings follow the checked button at once, whichever way it got checked.
    QCOMPARE(page->montageSettings().mode, mode);

    const QImage mosaic = generated();
    QCOMPARE(mosaic.size(), QSize(600, 450));
    // Rows are sampled in their middle, y = row × 10 + 5; in Interlace the odd rows 1, 3 and 17
    // are the shifted ones, while rows 0 and 2 are straight in both modes.
    for (const int row : {0, 1, 2, 3, 17}) {
        const bool shifted = mode == Interlace && row % 2 == 1;
        const QColor seen = mosaic.pixelColor(7, row * 10 + 5);
        // The thresholds leave room for smoothing from scaling while still telling red from blue.
        const bool red = seen.red() > 200 && seen.blue() < 60;
        const bool blue = seen.blue() > 200 && seen.red() < 60;
        QVERIFY2(shifted ? red : blue,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(seen.name())));
    }
}

void TestMontageFrame::settingsEquality_data()
{
    // change names the one field b gets different from a; equal is the expected result of ==.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("mode") << "mode" << false;
    QTest::newRow("frame") << "frame" << false;
    QTest::newRow("tile width") << "tileWidth" << false;
    QTest::newRow("tile height") << "tileHeight" << false;
    QTest::newRow("columns") << "columnCount" << false;
    QTest::newRow("match colour") << "matchColor" << false;
    QTest::newRow("every tile") << "useEveryTile" << false;
    QTest::newRow("other frame") << "otherFrame" << false;
    // The same mask read twice is the same frame.
    QTest::newRow("same frame read again") << "sameFrameAgain" << true;
    // Without a frame a mask left behind by reset makes no difference.
    QTest::newRow("unused mask") << "unusedMask" << true;
}

void TestMontageFrame::settingsEquality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    // Loads a frame mask from the resources in ARGB32; each call reads the file anew, so two calls
    // give separate images with equal pixels.
    const auto mask = [](int number) {
        return QImage(QStringLiteral(":/Frame/res/frame_%1.png").arg(number))
            .convertToFormat(QImage::Format_ARGB32);
    };
    MontageSettings a;
    MontageSettings b;
    if (change.contains(QLatin1String("Frame"))) {
        // Only the rows whose names contain "Frame" with a capital, otherFrame and sameFrameAgain,
        // start both a and b with mask 2 in use; contains is case-sensitive, so the "frame" row
        // does not.
        a.useFrame = b.useFrame = 1;
        a.frameImage = mask(2);
        // otherFrame gives b mask 3; sameFrameAgain gives b its own read of mask 2.
        b.frameImage = change == QLatin1String("otherFrame") ? mask(3) : mask(2);
    }
    // In the "frame" row b turns a frame on with mask 9 while a has none; the "unusedMask" row
    // gives b a mask but leaves useFrame at 0.
    if (change == QLatin1String("mode"))
        b.mode = Interlace;
    else if (change == QLatin1String("frame"))
        b.useFrame = 1, b.frameImage = mask(9);
    else if (change == QLatin1String("tileWidth"))
        b.tileWidth = 21;
    else if (change == QLatin1String("tileHeight"))
        b.tileHeight = 21;
    else if (change == QLatin1String("columnCount"))
        b.columnCount = 99;
    else if (change == QLatin1String("matchColor"))
        b.matchColor = false;
    else if (change == QLatin1String("useEveryTile"))
        b.useEveryTile = true;
    else if (change == QLatin1String("unusedMask"))
        b.frameImage = mask(5);
    // Both orders of == and the result of != are checked, so the comparison must be symmetric and
    // != its negation.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestMontageFrame::outOfDateHint_data()
{
    // Each row names one option that apply below moves away from, and back to, its value at
    // generation.
    QTest::addColumn<QString>("option");

    QTest::newRow("column count") << "columns";
    QTest::newRow("tile size") << "tileSize";
    QTest::newRow("mode") << "mode";
    QTest::newRow("match colour") << "matchColor";
    QTest::newRow("frame") << "frame";
    QTest::newRow("every photo") << "useEveryTile";
    QTest::newRow("tile shape") << "shape";
    QTest::newRow("crop") << "crop";
}

// While the options differ from those of the mosaic shown, the hint above
// Generate says so and stands out; Generate or undoing the change ends it.
void TestMontageFrame::outOfDateHint()
{
    QFETCH(QString, option);

    auto *hint = child<QLabel>("montageLabel");
    // Standing out needs all four at once: the outOfDate property, the outdated text, a bold font,
    // and a colour other than the plain hint's.
    const auto standsOut = [hint] {
        return hint->property("outOfDate").toBool()
            && hint->text() == QLatin1String("IDS_MONTAGE_OUTDATED") && hint->font().bold()
            && hint->palette().color(QPalette::WindowText) != QColor(0x00, 0xA7, 0xEF);
    };
    // The plain hint is the tips text, not bold, in the colour QColor(0x00, 0xA7, 0xEF).
    const auto plain = [hint] {
        return !hint->property("outOfDate").toBool()
            && hint->text() == QLatin1String("IDS_MONATGE_TIPS") && !hint->font().bold()
            && hint->palette().color(QPalette::WindowText) == QColor(0x00, 0xA7, 0xEF);
    };
    // No mosaic yet: nothing is out of date.
    QVERIFY(plain());
    // 60 columns of 10 keep the generations below at 600 × 450.
    setOptions(60, 10);
    // Option changes with no mosaic shown still leave the hint plain.
    QVERIFY(plain());
    QVERIFY(!page->isOutOfDate());

    // generated must give a real mosaic, whose options then become the ones compared against.
    QVERIFY(!generated().isNull());
    QVERIFY(plain());

    // change true moves the option away from its value at generation and false moves it back:
    // columns 80 against 60, tile size 12 against 10, frame row 6 against 0, shape and crop index
    // 2 against 0.
    const auto apply = [&](bool change) {
        if (option == QLatin1String("columns"))
            child<QSlider>("columnCountSlider")->setValue(change ? 80 : 60);
        else if (option == QLatin1String("tileSize"))
            child<QSlider>("tileSizeSlider")->setValue(change ? 12 : 10);
        else if (option == QLatin1String("mode"))
            QTest::mouseClick(child<QRadioButton>(change ? "InterlaceRadioButn" : "tileRadioButton"),
                              Qt::LeftButton);
        else if (option == QLatin1String("matchColor"))
            child<QCheckBox>("matchColorCheckBox")->setChecked(!change);
        else if (option == QLatin1String("frame"))
            child<QListWidget>("frameListWidget")->setCurrentRow(change ? 6 : 0);
        else if (option == QLatin1String("useEveryTile"))
            child<QCheckBox>("useEveryTileCheckBox")->setChecked(change);
        else if (option == QLatin1String("shape"))
            child<QComboBox>("tileShapeComboBox")->setCurrentIndex(change ? 2 : 0);
        else if (option == QLatin1String("crop"))
            child<QComboBox>("cropComboBox")->setCurrentIndex(change ? 2 : 0);
    };
    apply(true);
    QVERIFY(page->isOutOfDate());
    QVERIFY(standsOut());
    // Undoing the change ends the hint without Generate, so out of date is judged by comparing the
    // options with those of the mosaic shown.
    apply(false);
    QVERIFY(!page->isOutOfDate());
    QVERIFY(plain());

    apply(true);
    QVERIFY(standsOut());
    // Generating with the changed options makes them the mosaic's own, which ends the hint.
    QVERIFY(!generated().isNull());
    QVERIFY(!page->isOutOfDate());
    QVERIFY(plain());

    // Leaving the page: no mosaic, nothing out of date.
    apply(false);
    // Moving the option back now differs from the newest mosaic, so the hint stands out again.
    QVERIFY(standsOut());
    DialogDriver dropMosaic;
    dropMosaic.clickMessageBox(QStringLiteral("IDS_DONT_SAVE"));
    dropMosaic.start(2000);
    // Don't Save lets Back drop the mosaic; with none left, the hint turns plain.
    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    QVERIFY(plain());
}

// Each frame has a name of its own, as tooltip and for screen readers.
void TestMontageFrame::framesHaveNames()
{
    auto *frames = child<QListWidget>("frameListWidget");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(frames);
    QVERIFY(list);
    QSet<QString> names;
    // The nine tooltips in list order, from no frame at row 0 to the circle at row 8.
    const QStringList expected = {
        QStringLiteral("IDS_FRAME_NONE"),      QStringLiteral("IDS_FRAME_STAMP"),
        QStringLiteral("IDS_FRAME_TORN"),      QStringLiteral("IDS_FRAME_BRUSHED"),
        QStringLiteral("IDS_FRAME_SOFT"),      QStringLiteral("IDS_FRAME_SCALLOPED"),
        QStringLiteral("IDS_FRAME_SQUARES"),   QStringLiteral("IDS_FRAME_CLOUD"),
        QStringLiteral("IDS_FRAME_CIRCLE")};
    QCOMPARE(frames->count(), expected.size());
    for (int i = 0; i < frames->count(); ++i) {
        QCOMPARE(frames->item(i)->toolTip(), expected.at(i));
        // Collected in a set to prove that no two frames share a name.
        names.insert(frames->item(i)->toolTip());
    }
    QCOMPARE(names.size(), expected.size());

    // What a screen reader reads for each item of the list.
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        // Only list items count; any other accessible children of the list are skipped.
        if (item && item->role() == QAccessible::ListItem)
            read << item->text(QAccessible::Name);
    }
    QCOMPARE(read, expected);
    // The list itself is named by its label.
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("IDS_FRAME"));
}

// The tile choice, tint strength and repeat controls edit the settings, are
// enabled only where they matter, generate what the engine makes with the
// same settings, and go back to their defaults when the page is left.
void TestMontageFrame::colorChoiceOptions()
{
    auto *random = child<QRadioButton>("randomRadioButton");
    auto *byColor = child<QRadioButton>("colorRadioButton");
    auto *strength = child<QSlider>("tintStrengthSlider");
    auto *distance = child<QSlider>("repeatDistanceSlider");
    auto *maxUses = child<QSpinBox>("maxUsesSpinBox");
    auto *everyTile = child<QCheckBox>("useEveryTileCheckBox");
    // Starting state: random choice, full tint strength, repeat controls and the every-tile box
    // disabled, repeat distance 4.
    QVERIFY(random->isChecked());
    QVERIFY(!byColor->isChecked());
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QCOMPARE(strength->value(), 100);
    QVERIFY(strength->isEnabled());
    QVERIFY(!distance->isEnabled());
    QVERIFY(!maxUses->isEnabled());
    QVERIFY(!everyTile->isEnabled());
    QVERIFY(!everyTile->isChecked());
    QVERIFY(!everyTile->toolTip().isEmpty());
    QCOMPARE(distance->value(), 4);

    // Choosing by colour enables the repeat distance, maximum uses and every-tile controls.
    QTest::mouseClick(byColor, Qt::LeftButton);
    QVERIFY(byColor->isChecked());
    // The mode buttons are a group of their own.
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QVERIFY(distance->isEnabled());
    QVERIFY(maxUses->isEnabled());
    QVERIFY(everyTile->isEnabled());
    // The click checks the every-tile box, now enabled.
    QTest::mouseClick(everyTile, Qt::LeftButton);
    strength->setValue(30);
    // Tint strength reads as a percentage, repeat distance as a bare number.
    QCOMPARE(child<QLabel>("tintStrengthValueLabel")->text(), QStringLiteral("30%"));
    distance->setValue(2);
    QCOMPARE(child<QLabel>("repeatDistanceValueLabel")->text(), QStringLiteral("2"));
    maxUses->setValue(500);
    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.tileChoice, int(ColorChoice));
    QCOMPARE(settings.tintStrength, 30);
    QCOMPARE(settings.repeatDistance, 2);
    QCOMPARE(settings.maxUses, 500);
    QVERIFY(settings.useEveryTile);

    // Tint strength matters only while colour matching is on: unchecking the box disables the
    // slider, checking it again enables it.
    QTest::mouseClick(child<QCheckBox>("matchColorCheckBox"), Qt::LeftButton);
    QVERIFY(!strength->isEnabled());
    QTest::mouseClick(child<QCheckBox>("matchColorCheckBox"), Qt::LeftButton);
    QVERIFY(strength->isEnabled());

    // Choosing by colour draws no random number: the page's mosaic equals
    // the engine's for the same settings.
    const MontageSettings used = settings;
    // used was copied before Generate, since settings is a reference to the page's live settings.
    const QImage shown = generated();
    QImage expected;
    // The engine, given the same settings outside the page, must produce the very same pixels.
    QVERIFY(MontageProject::instance()->compose(used, expected));
    QCOMPARE(shown, expected);

    // Back to random, the colour-only controls are disabled again; by colour is chosen once more
    // so Back has a choice other than the default to reset.
    QTest::mouseClick(random, Qt::LeftButton);
    QCOMPARE(page->montageSettings().tileChoice, int(RandomChoice));
    QVERIFY(!distance->isEnabled());
    QVERIFY(!everyTile->isEnabled());
    QTest::mouseClick(byColor, Qt::LeftButton);

    DialogDriver dropMosaic;
    dropMosaic.clickMessageBox(QStringLiteral("IDS_DONT_SAVE"));
    dropMosaic.start(2000);
    // With Don't Save, Back resets every tile choice option as well, maximum uses to 0.
    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    verifyDefaults();
    QVERIFY(random->isChecked());
    QCOMPARE(strength->value(), 100);
    QCOMPARE(distance->value(), 4);
    QCOMPARE(maxUses->value(), 0);
    QVERIFY(!everyTile->isChecked());
    QVERIFY(!page->montageSettings().useEveryTile);
    QCOMPARE(page->montageSettings().tileChoice, int(RandomChoice));
    QCOMPARE(page->montageSettings().tintStrength, 100);
}

void TestMontageFrame::wheelScrollsThePanel_data()
{
    QTest::addColumn<QString>("name");
    // One row per control that takes the wheel; the repeat controls need choosing by colour, which
    // the test does first.
    for (const char *name : {"columnCountSlider", "tileSizeSlider", "tintStrengthSlider",
                             "repeatDistanceSlider", "maxUsesSpinBox"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The wheel over the options panel scrolls it, also where the pointer
// passes over a control; a control takes the wheel only once it has the
// focus. The wheel notches reach the widget under the pointer as a mouse's
// do: marked as coming from the window system, so that the application
// gives focus and passes them on to parents as it does for real ones.
void TestMontageFrame::wheelScrollsThePanel()
{
    QFETCH(QString, name);
    // A 450-pixel-high page leaves the options panel too short for its content, so its scroll bar
    // has room to move, as the QTRY_VERIFY on its maximum waits for.
    page->resize(1000, 450);
    // The window is made active so that focus changes and wheel events take effect as they would
    // for the user.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    // The repeat controls are enabled only when choosing by colour.
    QTest::mouseClick(child<QRadioButton>("colorRadioButton"), Qt::LeftButton);
    auto *panel = child<QScrollArea>("scrollArea");
    QScrollBar *bar = panel->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);

    auto *control = page->findChild<QWidget *>(name);
    QVERIFY(control && control->isEnabled());
    auto *slider = qobject_cast<QAbstractSlider *>(control);
    auto *spinBox = qobject_cast<QSpinBox *>(control);
    // A value in the middle, so that a notch either way would change it.
    if (slider)
        slider->setValue((slider->minimum() + slider->maximum()) / 2);
    else
        spinBox->setValue(50);
    const auto value = [slider, spinBox] { return slider ? slider->value() : spinBox->value(); };
    const int before = value();
    // The panel can scroll further in the direction the notches go.
    panel->ensureWidgetVisible(control);
    // Scroll down, a negative delta, while the bar can still go down, otherwise up, so the first
    // notch must move the bar.
    const int delta = bar->value() < bar->maximum() ? -120 : 120;
    const auto notch = [control, delta] {
        const QPoint center = control->rect().center();
        // The event goes to the deepest child under the control's centre, such as a spin box's
        // line edit, as the window system would deliver it, and reaches the control only by being
        // passed up.
        QWidget *under = control->childAt(center);
        QWidget *target = under ? under : control;
        const QPoint at = target->mapFrom(control, center);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Marked spontaneous, the event gets the application's handling of real input, focus and
        // passing to parents included; notify delivers it at once and processEvents runs what it
        // sets off.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(target, &event);
        QCoreApplication::processEvents();
    };

    const int scrolledFrom = bar->value();
    notch();
    // The first notch scrolls the panel rather than the control, and gives the control no focus.
    QCOMPARE(value(), before);
    QVERIFY(bar->value() != scrolledFrom);
    QVERIFY(!control->hasFocus());
    // Nine more notches still leave the value alone, also once the panel has scrolled as far as it
    // can.
    for (int i = 0; i < 9; ++i)
        notch();
    QCOMPARE(value(), before);

    // Clicked or tabbed into, the control takes the wheel.
    panel->ensureWidgetVisible(control);
    // Tab focus stands for clicking or tabbing in; with focus the notch changes the value and the
    // panel stays where it was.
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    const int scrolledTo = bar->value();
    notch();
    QVERIFY(value() != before);
    QCOMPARE(bar->value(), scrolledTo);
}

// The nine frames show at once, without scrolling, at the window's first
// size (1171 x 644, the page below the menu bar).
void TestMontageFrame::allFramesShowAtOnce()
{
    // processEvents lets the layout settle at this size before the item rectangles are read.
    page->resize(1171, 620);
    QCoreApplication::processEvents();
    auto *frames = child<QListWidget>("frameListWidget");
    QCOMPARE(frames->count(), 9);
    const QRect viewport = frames->viewport()->rect();
    for (int i = 0; i < frames->count(); ++i) {
        // Every item lies whole inside the viewport and is at least 48 pixels each way.
        const QRect item = frames->visualItemRect(frames->item(i));
        QVERIFY2(viewport.contains(item), qPrintable(QStringLiteral("frame %1").arg(i)));
        // Large enough to make out the shape.
        QVERIFY(item.width() >= 48 && item.height() >= 48);
    }
    // Neither scroll bar has any range, so no frame is hidden behind scrolling.
    QCOMPARE(frames->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(frames->verticalScrollBar()->maximum(), 0);
    // Whole inside the panel's width.
    auto *panel = child<QScrollArea>("scrollArea");
    const QRect inPanel(frames->mapTo(panel->viewport(), QPoint(0, 0)), frames->size());
    // The list fits the panel: either wholly inside its viewport or at least no wider than it.
    QVERIFY(panel->viewport()->rect().contains(inPanel) || inPanel.width() <= panel->viewport()->width());
}

void TestMontageFrame::shapeAndCrop_data()
{
    // shape and crop are enum values, found in the boxes by item data; tileSize is the slider
    // value, tileHeight the height the shape must give, readOut the size label's text.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("crop");
    QTest::addColumn<int>("tileSize");
    QTest::addColumn<int>("tileHeight");
    QTest::addColumn<QString>("readOut");

    // Heights follow width and ratio: 40 at 4:3 gives 30, 32 at 16:9 gives 18, 30 at 3:4 gives 40,
    // and 25 at 9:16 gives 44 from 44.4.
    QTest::newRow("square, centre") << int(SquareShape) << int(CentreCrop) << 30 << 30 << "30";
    QTest::newRow("4:3, detail") << int(Shape4x3) << int(DetailCrop) << 40 << 30 << "40 x 30";
    QTest::newRow("3:2, faces") << int(Shape3x2) << int(FacesCrop) << 30 << 20 << "30 x 20";
    QTest::newRow("16:9, centre") << int(Shape16x9) << int(CentreCrop) << 32 << 18 << "32 x 18";
    QTest::newRow("3:4, faces") << int(Shape3x4) << int(FacesCrop) << 30 << 40 << "30 x 40";
    QTest::newRow("2:3, detail") << int(Shape2x3) << int(DetailCrop) << 20 << 30 << "20 x 30";
    QTest::newRow("9:16, rounded") << int(Shape9x16) << int(CentreCrop) << 25 << 44 << "25 x 44";
}

// The shape sets the tiles' height from their width, the crop is taken as
// chosen; the tile size read-out, the cache's cells made ahead and the
// tiles page (through tileCutChanged) follow at once; the size Generate
// will make is read out before it is made; Generate makes it.
void TestMontageFrame::shapeAndCrop()
{
    QFETCH(int, shape);
    QFETCH(int, crop);
    QFETCH(int, tileSize);
    QFETCH(int, tileHeight);
    QFETCH(QString, readOut);

    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    // tileCutChanged carries the tile size as a QSize and the crop as an int; the spy keeps every
    // emission from the steps below.
    QSignalSpy cut(page.get(), &IQMontageFrame::tileCutChanged);
    auto *shapes = child<QComboBox>("tileShapeComboBox");
    auto *crops = child<QComboBox>("cropComboBox");
    // Eight shapes and three crops.
    QCOMPARE(shapes->count(), 8);
    QCOMPARE(crops->count(), 3);
    child<QSlider>("columnCountSlider")->setValue(60);
    child<QSlider>("tileSizeSlider")->setValue(tileSize);
    // Indexes are found by item data, so the order of the boxes' items does not matter to the
    // test.
    shapes->setCurrentIndex(shapes->findData(shape));
    crops->setCurrentIndex(crops->findData(crop));

    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.tileShape, shape);
    QCOMPARE(settings.crop, crop);
    QCOMPARE(settings.tileWidth, tileSize);
    QCOMPARE(settings.tileHeight, tileHeight);
    QCOMPARE(settings.tileHeight, TileShapes::heightFor(tileSize, shape));
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), readOut);
    QVERIFY(!cut.isEmpty());
    // The last emission holds the final cut, after shape and crop were both set.
    QCOMPARE(cut.last().at(0).toSize(), QSize(tileSize, tileHeight));
    QCOMPARE(cut.last().at(1).toInt(), crop);
    // The cache check runs only when the project has a tile library; this test class never sets
    // one itself.
    if (TileLibrary *library = MontageProject::instance()->tileLibrary())
        QCOMPARE(library->preferredCellSize(), QSize(tileSize, tileHeight));
    // A fixed shape needs no reading of the tiles.
    QVERIFY(!child<QLabel>("tileShapeValueLabel")->isVisibleTo(page.get()));
    // A mosaic was shown first, so these option changes leave it out of date.
    QVERIFY(page->isOutOfDate());

    // The wheel passes over a box the user has not clicked into.
    QCOMPARE(shapes->focusPolicy(), Qt::StrongFocus);

    // Generate must make exactly the size the engine's geometry plans for these settings, which
    // ends the out-of-date state.
    const QImage made = generated();
    QVERIFY(!made.isNull());
    const MontageGeometry planned = MontageProject::instance()->geometry(settings);
    QCOMPARE(made.size(), QSize(int(planned.width), int(planned.height)));
    QVERIFY(!page->isOutOfDate());
}

// "Like the tiles" takes the shape most tiles have (4:3 landscape, then
// 3:4 portrait), read on a thread of its own, says which it is, and
// Generate uses it.
void TestMontageFrame::likeTheTiles()
{
    auto *shapes = child<QComboBox>("tileShapeComboBox");
    auto *resolved = child<QLabel>("tileShapeValueLabel");
    // Tile width 40, so 4:3 gives 30 high and 3:4 gives 53.
    child<QSlider>("tileSizeSlider")->setValue(40);
    shapes->setCurrentIndex(shapes->findData(int(ShapeLikeTiles)));
    QCOMPARE(page->montageSettings().tileShape, int(ShapeLikeTiles));
    QVERIFY(resolved->isVisibleTo(page.get()));
    // The shape is read on its own thread, so the label is polled for up to 10 seconds; the four
    // 80 × 60 tiles make it 4:3.
    QTRY_COMPARE_WITH_TIMEOUT(resolved->text(), QStringLiteral("4:3"), 10000);
    QCOMPARE(page->montageSettings().tileHeight, 30);
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), QStringLiteral("40 x 30"));
    QVERIFY(!resolved->toolTip().isEmpty());

    // Other tiles, mostly portrait 3:4, chosen right before Generate:
    // Generate waits for their shape.
    shapes->setCurrentIndex(0);
    // Index 0, the square, sets the height back to the width.
    QCOMPARE(page->montageSettings().tileHeight, 40);
    QStringList portrait;
    for (int i = 0; i < 3; ++i) {
        portrait.append(folder + QStringLiteral("/portrait%1.png").arg(i));
        QVERIFY(TestImages::save(TestImages::photo(QSize(60, 80), 50 + i), portrait.last()));
    }
    // Three 60 × 80 portrait tiles and one landscape tile: most are 3:4.
    MontageProject::instance()->setTilePaths(portrait + tiles.mid(0, 1));
    // Choosing Like the tiles right before Generate leaves the new tiles' shape unread, so
    // Generate must wait for it rather than use the old 4:3.
    shapes->setCurrentIndex(shapes->findData(int(ShapeLikeTiles)));
    const QImage made = generated();
    // The original tiles go back before any check can return early.
    MontageProject::instance()->setTilePaths(tiles);
    QVERIFY(!made.isNull());
    QCOMPARE(resolved->text(), QStringLiteral("3:4"));
    // 40 × 4 / 3 is 53.3, so the height is 53.
    QCOMPARE(page->montageSettings().tileHeight, 53);
    const MontageGeometry planned = MontageProject::instance()->geometry(page->montageSettings());
    QCOMPARE(made.size(), QSize(int(planned.width), int(planned.height)));

    // Other shapes hide the read-out again.
    shapes->setCurrentIndex(shapes->findData(int(Shape2x3)));
    QVERIFY(!resolved->isVisibleTo(page.get()));
    // The fixed 2:3 shape at 40 wide gives 60 high.
    QCOMPARE(page->montageSettings().tileHeight, 60);
}

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(TestMontageFrame)
#include "tst_montageframe.moc"
