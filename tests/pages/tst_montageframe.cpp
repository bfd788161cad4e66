#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "testimages.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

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
    void backNeverAsksAndResets();
    void backgroundThumbnail();
    void colorChoiceOptions();

private:
    template<typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    void showMosaic(const QImage &mosaic);
    void setOptions(int columns, int tileSize);
    void verifyDefaults();
    QImage generated();

    std::unique_ptr<GuiTestEnvironment> environment;
    QString folder;
    QImage background;
    std::unique_ptr<IQMontageFrame> page;
};

void TestMontageFrame::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    folder = environment->makeFolder(QStringLiteral("mosaics"));

    // A 4:3 background and a few tiles.
    background = TestImages::photo(QSize(400, 300), 21).convertToFormat(QImage::Format_ARGB32);
    MontageProject::instance()->setBackground(background);
    QStringList tiles;
    for (int i = 0; i < 4; ++i) {
        const QString path = folder + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(80, 60), 30 + i), path));
        tiles.append(path);
    }
    MontageProject::instance()->setTilePaths(tiles);
}

void TestMontageFrame::init()
{
    page = std::make_unique<IQMontageFrame>();
    page->resize(1000, 700);
    page->showPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestMontageFrame::cleanup()
{
    page.reset();
}

void TestMontageFrame::showMosaic(const QImage &mosaic)
{
    page->setMontageImage(mosaic);
}

void TestMontageFrame::setOptions(int columns, int tileSize)
{
    child<QSlider>("columnCountSlider")->setValue(columns);
    child<QSlider>("tileSizeSlider")->setValue(tileSize);
}

void TestMontageFrame::verifyDefaults()
{
    QCOMPARE(child<QSlider>("columnCountSlider")->value(), 100);
    QCOMPARE(child<QLabel>("columnCountValueLabel")->text(), QStringLiteral("100"));
    QCOMPARE(child<QSlider>("tileSizeSlider")->value(), 20);
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), QStringLiteral("20"));
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QVERIFY(!child<QRadioButton>("InterlaceRadioButn")->isChecked());
    QVERIFY(child<QCheckBox>("matchColorCheckBox")->isChecked());
    QCOMPARE(child<QListWidget>("frameListWidget")->currentRow(), 0);

    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.mode, int(Tile));
    QCOMPARE(settings.useFrame, 0);
    QCOMPARE(settings.columnCount, 100);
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
    QVERIFY(!page->isModified());
    QCOMPARE(child<QListWidget>("frameListWidget")->count(), 9);
    QVERIFY(child<QPushButton>("saveButton")->isDefault());
    QCOMPARE(child<QPushButton>("saveButton")->text(), QStringLiteral("IDS_SAVEAS"));
    QCOMPARE(child<QPushButton>("generateButton")->text(), QStringLiteral("IDS_CREATE"));
    QCOMPARE(child<QPushButton>("newButn")->text(), QStringLiteral("IDS_STARTOVER"));
    QCOMPARE(child<QLabel>("stepLabel")->text(), QStringLiteral("IDS_FINAL_STEP"));
    QCOMPARE(child<QCheckBox>("matchColorCheckBox")->text(), QStringLiteral("IDS_MACTH_COLOR"));
    QCOMPARE(child<QLabel>("montageLabel")->text(), QStringLiteral("IDS_MONATGE_TIPS"));
    QVERIFY(child<QLabel>("warningLabel")->text().isEmpty());
}

void TestMontageFrame::optionsChangeNothingUntilGenerate()
{
    const QImage mosaic = TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32);
    showMosaic(mosaic);

    setOptions(25, 35);
    QTest::mouseClick(child<QRadioButton>("InterlaceRadioButn"), Qt::LeftButton);
    child<QCheckBox>("matchColorCheckBox")->click();
    child<QListWidget>("frameListWidget")->setCurrentRow(8);

    QCOMPARE(child<QLabel>("columnCountValueLabel")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLabel>("tileSizeValueLabel")->text(), QStringLiteral("35"));
    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.columnCount, 25);
    QCOMPARE(settings.tileWidth, 35);
    QCOMPARE(settings.tileHeight, 35);
    QCOMPARE(settings.mode, int(Interlace));
    QVERIFY(!settings.matchColor);
    QCOMPARE(settings.useFrame, 1);
    QVERIFY(!settings.frameImage.isNull());

    QCOMPARE(*page->image(), mosaic);
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("200 x 150 IDS_PIX"));

    // The first frame item means no frame.
    child<QListWidget>("frameListWidget")->setCurrentRow(0);
    QCOMPARE(page->montageSettings().useFrame, 0);
    QVERIFY(page->montageSettings().frameImage.isNull());
}

void TestMontageFrame::generate_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tileSize");
    QTest::addColumn<QSize>("size");

    // Fewer than 60 columns give 60.
    QTest::newRow("25 columns") << 25 << 20 << QSize(1200, 900);
    QTest::newRow("150 columns") << 150 << 20 << QSize(3000, 2260);
    QTest::newRow("tile size 35") << 100 << 35 << QSize(3500, 2625);
}

void TestMontageFrame::generate()
{
    QFETCH(int, columns);
    QFETCH(int, tileSize);
    QFETCH(QSize, size);

    setOptions(columns, tileSize);
    const QImage mosaic = generated();
    QCOMPARE(mosaic.size(), size);
    QCOMPARE(child<QLabel>("sizeLabel")->text(),
             QStringLiteral("%1 x %2 IDS_PIX").arg(size.width()).arg(size.height()));
    QVERIFY(page->isModified());
    QVERIFY(child<QPushButton>("saveButton")->isEnabled());
    // An opaque background without a frame gives an opaque mosaic.
    QCOMPARE(mosaic.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
}

// The circle mask, stretched to the mosaic: transparent in the corners,
// opaque around the centre.
void TestMontageFrame::circleFrame()
{
    setOptions(60, 10);
    child<QListWidget>("frameListWidget")->setCurrentRow(8);
    const QImage mosaic = generated();
    QCOMPARE(mosaic.size(), QSize(600, 450));
    for (const QPoint &corner : {QPoint(2, 2), QPoint(597, 2), QPoint(2, 447), QPoint(597, 447)})
        QCOMPARE(qAlpha(mosaic.pixel(corner)), 0);
    for (const QPoint &inside : {QPoint(300, 225), QPoint(150, 225), QPoint(450, 225),
                                 QPoint(300, 112), QPoint(300, 337)})
        QCOMPARE(qAlpha(mosaic.pixel(inside)), 255);
}

// A mosaic too large for an image file: the user is told and the page
// stays as it was.
void TestMontageFrame::aGenerationWithoutMosaicWarns()
{
    const QImage mosaic = TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32);
    showMosaic(mosaic);
    QSignalSpy back(page.get(), &IQMontageFrame::back);
    QSignalSpy startover(page.get(), &IQMontageFrame::startover);

    MontageProject::instance()->setBackground(TestImages::solid(QSize(100, 1000), Qt::gray));
    setOptions(200, 140);
    DialogDriver driver;
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    MontageProject::instance()->setBackground(background);
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts(), QStringList({QStringLiteral("IDS_MONTAGE_FAILED")}));

    QCOMPARE(*page->image(), mosaic);
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("200 x 150 IDS_PIX"));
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
    driver.acceptFileDialog(QStringLiteral("saved.png"), folder);
    driver.start();
    QVERIFY(page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QVERIFY(!page->isModified());
    const QImage written(folder + QStringLiteral("/saved.png"));
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), mosaic);
    QCOMPARE(IQSettings::instance()->lastSaveDir(), folder);

    // The next save dialog opens in that folder; the button saves as well.
    DialogDriver again;
    again.acceptFileDialog(QStringLiteral("again"));
    again.start();
    QTest::mouseClick(child<QPushButton>("saveButton"), Qt::LeftButton);
    QVERIFY2(again.isDone(), qPrintable(again.failureText()));
    QCOMPARE(again.fileDialogDirectories(), QStringList({folder}));
    QVERIFY(QFile::exists(folder + QStringLiteral("/again.jpg")));
}

void TestMontageFrame::aFailedSaveStaysUnsaved()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    const QString path = folder + QStringLiteral("/mosaic.unknownformat");
    DialogDriver driver;
    driver.acceptFileDialog(path);
    driver.clickMessageBox(QStringLiteral("IDS_OK"));
    driver.start();
    QVERIFY(!page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    QCOMPARE(driver.messageTexts().size(), 1);
    QVERIFY(!driver.messageTexts().first().isEmpty());
    QVERIFY(page->isModified());
    QVERIFY(!QFile::exists(path));
}

void TestMontageFrame::cancellingTheSaveDialog()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    DialogDriver driver;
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
    setOptions(150, 30);
    QSignalSpy startover(page.get(), &IQMontageFrame::startover);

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
    QCOMPARE(driver.messageTexts().first(), QStringLiteral("IDS_SAVE_PROMPT"));

    QCOMPARE(startover.count(), startsOver ? 1 : 0);
    if (startsOver) {
        QCOMPARE(startover.at(0).at(0).value<QFrame *>(), page.get());
        QVERIFY(page->image()->isNull());
        verifyDefaults();
    } else {
        QCOMPARE(*page->image(), mosaic);
        QVERIFY(page->isModified());
        QCOMPARE(page->montageSettings().columnCount, 150);
    }
    if (!fileName.isEmpty() && !failWrite)
        QVERIFY(QFile::exists(folder + QLatin1Char('/') + fileName));
}

void TestMontageFrame::newMosaicAfterSavingAsksNothing()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    DialogDriver save;
    save.acceptFileDialog(QStringLiteral("kept.png"), folder);
    save.start();
    QVERIFY(page->saveMontage());
    QVERIFY2(save.isDone(), qPrintable(save.failureText()));

    QSignalSpy startover(page.get(), &IQMontageFrame::startover);
    {
        // Should a prompt come up, it would be cancelled and nothing would
        // start over.
        DialogDriver watch;
        watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
        watch.start(2000);
        QTest::mouseClick(child<QPushButton>("newButn"), Qt::LeftButton);
        QCOMPARE(startover.count(), 1);
        QVERIFY(watch.messageTexts().isEmpty());
    }

    // After a new mosaic is shown it asks again.
    showMosaic(TestImages::photo(QSize(100, 75)).convertToFormat(QImage::Format_ARGB32));
    DialogDriver ask;
    ask.clickMessageBox(QStringLiteral("IDS_CANCEL"));
    ask.start();
    QTest::mouseClick(child<QPushButton>("newButn"), Qt::LeftButton);
    QVERIFY2(ask.isDone(), qPrintable(ask.failureText()));
    QCOMPARE(startover.count(), 1);
}

void TestMontageFrame::backNeverAsksAndResets()
{
    showMosaic(TestImages::photo(QSize(200, 150)).convertToFormat(QImage::Format_ARGB32));
    setOptions(70, 50);
    child<QListWidget>("frameListWidget")->setCurrentRow(3);
    QTest::mouseClick(child<QRadioButton>("InterlaceRadioButn"), Qt::LeftButton);
    QVERIFY(page->isModified());

    DialogDriver watch;
    watch.clickMessageBox(QStringLiteral("IDS_CANCEL"));
    watch.start(2000);
    QSignalSpy back(page.get(), &IQMontageFrame::back);
    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.at(0).at(0).value<QFrame *>(), page.get());
    QVERIFY(watch.messageTexts().isEmpty());
    QVERIFY(page->image()->isNull());
    QCOMPARE(child<QLabel>("sizeLabel")->text(), QStringLiteral("0 x 0 IDS_PIX"));
    verifyDefaults();
}

void TestMontageFrame::backgroundThumbnail()
{
    page->setBackgroundThumbnail(background);
    auto *label = child<QLabel>("imageThumbLabel");
    QTRY_COMPARE(label->pixmap(Qt::ReturnByValue).height(), 120);
    // 4:3 in the 120 pixels high label, whatever its width.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).width(), 160);
    QCOMPARE(label->height(), 120);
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
    QVERIFY(random->isChecked());
    QVERIFY(!byColor->isChecked());
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QCOMPARE(strength->value(), 100);
    QVERIFY(strength->isEnabled());
    QVERIFY(!distance->isEnabled());
    QVERIFY(!maxUses->isEnabled());
    QCOMPARE(distance->value(), 4);

    QTest::mouseClick(byColor, Qt::LeftButton);
    QVERIFY(byColor->isChecked());
    // The mode buttons are a group of their own.
    QVERIFY(child<QRadioButton>("tileRadioButton")->isChecked());
    QVERIFY(distance->isEnabled());
    QVERIFY(maxUses->isEnabled());
    strength->setValue(30);
    QCOMPARE(child<QLabel>("tintStrengthValueLabel")->text(), QStringLiteral("30%"));
    distance->setValue(2);
    QCOMPARE(child<QLabel>("repeatDistanceValueLabel")->text(), QStringLiteral("2"));
    maxUses->setValue(500);
    const MontageSettings &settings = page->montageSettings();
    QCOMPARE(settings.tileChoice, int(ColorChoice));
    QCOMPARE(settings.tintStrength, 30);
    QCOMPARE(settings.repeatDistance, 2);
    QCOMPARE(settings.maxUses, 500);

    QTest::mouseClick(child<QCheckBox>("matchColorCheckBox"), Qt::LeftButton);
    QVERIFY(!strength->isEnabled());
    QTest::mouseClick(child<QCheckBox>("matchColorCheckBox"), Qt::LeftButton);
    QVERIFY(strength->isEnabled());

    // Choosing by colour draws no random number: the page's mosaic equals
    // the engine's for the same settings.
    const MontageSettings used = settings;
    const QImage shown = generated();
    QImage expected;
    QVERIFY(MontageProject::instance()->compose(used, expected));
    QCOMPARE(shown, expected);

    QTest::mouseClick(random, Qt::LeftButton);
    QCOMPARE(page->montageSettings().tileChoice, int(RandomChoice));
    QVERIFY(!distance->isEnabled());
    QTest::mouseClick(byColor, Qt::LeftButton);

    QTest::mouseClick(child<QPushButton>("backButn"), Qt::LeftButton);
    verifyDefaults();
    QVERIFY(random->isChecked());
    QCOMPARE(strength->value(), 100);
    QCOMPARE(distance->value(), 4);
    QCOMPARE(maxUses->value(), 0);
    QCOMPARE(page->montageSettings().tileChoice, int(RandomChoice));
    QCOMPARE(page->montageSettings().tintStrength, 100);
}

QTEST_MAIN(TestMontageFrame)
#include "tst_montageframe.moc"
