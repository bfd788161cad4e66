// The mosaic page's print resolution: the read-out of the printed size in
// the user's units, the warning for tiles too small to see, the read-outs
// of what the options will make, the remembered setting, and the resolution
// written into the saved file.

#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "montageproject.h"
#include "testimages.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include <memory>

class TestPrintSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readOut_data();
    void readOut();
    void followsTheOptions();
    void rectangularTiles_data();
    void rectangularTiles();
    void resolutionIsRemembered();
    void savedFileRecordsTheResolution_data();
    void savedFileRecordsTheResolution();

private:
    template<typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<GuiTestEnvironment> environment;
    QTranslator english;
    QString folder;
    std::unique_ptr<IQMontageFrame> page;
};

void TestPrintSize::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    QVERIFY(english.load(QStringLiteral(":/qm/montage_en")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    folder = environment->makeFolder(QStringLiteral("mosaics"));
    MontageProject::instance()->setBackground(
        TestImages::photo(QSize(400, 300), 5).convertToFormat(QImage::Format_ARGB32));
    QStringList tiles;
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QStringLiteral("/tile%1.png").arg(i);
        QVERIFY(TestImages::save(TestImages::photo(QSize(60, 40), 10 + i), path));
        tiles << path;
    }
    MontageProject::instance()->setTilePaths(tiles);
}

void TestPrintSize::init()
{
    page = std::make_unique<IQMontageFrame>();
    page->resize(1000, 700);
    page->showPage();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestPrintSize::cleanup()
{
    page.reset();
    QLocale::setDefault(QLocale::c());
    IQSettings::instance()->setDotsPerInch(300);
}

void TestPrintSize::readOut_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("mosaic");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QString>("expected");

    // The page's tile size is the default 20 pixels.
    QTest::newRow("metric, 300 dpi: tiles too small")
        << QStringLiteral("de_DE") << QSize(2000, 1260) << 300
        << QStringLiteral("Print: 16,9 x 10,7 cm, tile 0,17 cm\nTiles will print smaller than 1 cm");
    QTest::newRow("metric, 50 dpi: tiles large enough")
        << QStringLiteral("de_DE") << QSize(2000, 1260) << 50
        << QStringLiteral("Print: 101,6 x 64,0 cm, tile 1,02 cm");
    QTest::newRow("metric, 51 dpi: just under 1 cm")
        << QStringLiteral("fr_FR") << QSize(2000, 1260) << 51
        << QStringLiteral("Print: 99,6 x 62,8 cm, tile 1,00 cm\nTiles will print smaller than 1 cm");
    // Qt counts British English as imperial; its prints are measured in
    // centimetres all the same.
    QTest::newRow("British English: centimetres")
        << QStringLiteral("en_GB") << QSize(2000, 1260) << 50
        << QStringLiteral("Print: 101.6 x 64.0 cm, tile 1.02 cm");
    QTest::newRow("inches, 300 dpi")
        << QStringLiteral("en_US") << QSize(2000, 1260) << 300
        << QStringLiteral("Print: 6.7 x 4.2 in, tile 0.07 in\nTiles will print smaller than 0.4 in");
    QTest::newRow("inches, 40 dpi")
        << QStringLiteral("en_US") << QSize(28000, 17500) << 40
        << QStringLiteral("Print: 700.0 x 437.5 in, tile 0.50 in");
}

void TestPrintSize::readOut()
{
    QFETCH(QString, locale);
    QFETCH(QSize, mosaic);
    QFETCH(int, dotsPerInch);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    bool smallTiles = false;
    QCOMPARE(IQMontageFrame::printSizeText(mosaic, 20, dotsPerInch, false, smallTiles), expected);
    QCOMPARE(smallTiles, expected.contains(QLatin1String("Tiles will print smaller")));

    // The page shows the read-out of the mosaic it holds. A poster-sized
    // mosaic is checked through its options alone: making one would take
    // gigabytes and half a minute.
    if (qint64(mosaic.width()) * mosaic.height() > 10 * 1000 * 1000)
        return;
    QImage image(mosaic, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    page->setMontageImage(image);
    child<QSpinBox>("dpiSpinBox")->setValue(dotsPerInch);
    QCOMPARE(child<QLabel>("printSizeLabel")->text(), expected);
    // The read-out stands beside the pixel size, on screen.
    QVERIFY(child<QLabel>("printSizeLabel")->isVisible());
    QCOMPARE(child<QLabel>("printSizeLabel")->parentWidget(), child<QLabel>("sizeLabel")->parentWidget());

    // No mosaic, no print size.
    page->setMontageImage(QImage());
    QCOMPARE(child<QLabel>("printSizeLabel")->text(), QString());
}

// The read-outs tell what the options will make before Generate makes it,
// marked as such while it differs from the mosaic shown; with the options
// of the shown mosaic back they tell its size again.
void TestPrintSize::followsTheOptions()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    auto *pixels = child<QLabel>("sizeLabel");
    auto *print = child<QLabel>("printSizeLabel");
    child<QSpinBox>("dpiSpinBox")->setValue(100);
    // 60 columns (the fewest) of 50-pixel tiles over a 4:3 background.
    child<QSlider>("columnCountSlider")->setValue(20);
    child<QSlider>("tileSizeSlider")->setValue(50);
    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    QVERIFY(page->image() && !page->image()->isNull());
    QCOMPARE(page->image()->size(), QSize(3000, 2250));
    QCOMPARE(pixels->text(), QStringLiteral("3000 x 2250 Pix"));
    QCOMPARE(print->text(), QStringLiteral("Print: 76,2 x 57,1 cm, tile 1,27 cm"));
    QVERIFY(pixels->toolTip().isEmpty());

    child<QSlider>("tileSizeSlider")->setValue(10);
    QCOMPARE(pixels->text(), QStringLiteral("Will be 600 x 450 Pix"));
    QCOMPARE(print->text(), QStringLiteral("Will print at 15,2 x 11,4 cm, tile 0,25 cm\n"
                                           "Tiles will print smaller than 1 cm"));
    QVERIFY(!pixels->toolTip().isEmpty());
    QCOMPARE(print->toolTip(), pixels->toolTip());
    // The largest tiles and most columns: five digits each way.
    child<QSlider>("columnCountSlider")->setValue(200);
    child<QSlider>("tileSizeSlider")->setValue(140);
    QCOMPARE(pixels->text(), QStringLiteral("Will be 28000 x 21000 Pix"));
    QCOMPARE(print->text(), QStringLiteral("Will print at 711,2 x 533,4 cm, tile 3,56 cm"));
    // The resolution applies to the plan too.
    child<QSpinBox>("dpiSpinBox")->setValue(200);
    QCOMPARE(print->text(), QStringLiteral("Will print at 355,6 x 266,7 cm, tile 1,78 cm"));
    child<QSpinBox>("dpiSpinBox")->setValue(100);

    // An option that keeps the size changes no read-out.
    child<QSlider>("columnCountSlider")->setValue(20);
    child<QSlider>("tileSizeSlider")->setValue(50);
    child<QSlider>("tintStrengthSlider")->setValue(40);
    QVERIFY(page->isOutOfDate());
    QCOMPARE(pixels->text(), QStringLiteral("3000 x 2250 Pix"));
    QCOMPARE(print->text(), QStringLiteral("Print: 76,2 x 57,1 cm, tile 1,27 cm"));
    QVERIFY(pixels->toolTip().isEmpty());
}

void TestPrintSize::rectangularTiles_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("small");

    // 50-pixel-wide tiles at 100 dpi are 1.27 cm wide.
    QTest::newRow("4:3") << int(Shape4x3) << QStringLiteral("1,27 x 0,97 cm") << true;
    QTest::newRow("3:2") << int(Shape3x2) << QStringLiteral("1,27 x 0,84 cm") << true;
    QTest::newRow("3:4") << int(Shape3x4) << QStringLiteral("1,27 x 1,70 cm") << false;
    QTest::newRow("9:16") << int(Shape9x16) << QStringLiteral("1,27 x 2,26 cm") << false;
}

// Tiles that are not square are read out by both sides, before Generate
// and after; the smaller side decides whether they print too small.
void TestPrintSize::rectangularTiles()
{
    QFETCH(int, shape);
    QFETCH(QString, tile);
    QFETCH(bool, small);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    auto *pixels = child<QLabel>("sizeLabel");
    auto *print = child<QLabel>("printSizeLabel");
    auto *shapes = child<QComboBox>("tileShapeComboBox");
    child<QSpinBox>("dpiSpinBox")->setValue(100);
    child<QSlider>("columnCountSlider")->setValue(20);
    child<QSlider>("tileSizeSlider")->setValue(50);
    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    QCOMPARE(print->text(), QStringLiteral("Print: 76,2 x 57,1 cm, tile 1,27 cm"));

    shapes->setCurrentIndex(shapes->findData(shape));
    const MontageGeometry next = MontageProject::instance()->geometry(page->montageSettings());
    if (next.width != 3000 || next.height != 2250) {
        QCOMPARE(pixels->text(), QStringLiteral("Will be %1 x %2 Pix").arg(next.width).arg(next.height));
    }
    QVERIFY2(print->text().startsWith(QStringLiteral("Will print at ")), qPrintable(print->text()));
    QVERIFY2(print->text().contains(QStringLiteral(", tile ") + tile), qPrintable(print->text()));
    QCOMPARE(print->text().contains(QStringLiteral("Tiles will print smaller than 1 cm")), small);

    QTest::mouseClick(child<QPushButton>("generateButton"), Qt::LeftButton);
    QCOMPARE(page->image()->size(), QSize(int(next.width), int(next.height)));
    QVERIFY2(print->text().startsWith(QStringLiteral("Print: ")), qPrintable(print->text()));
    QVERIFY2(print->text().contains(QStringLiteral(", tile ") + tile), qPrintable(print->text()));
    QCOMPARE(pixels->text(), QStringLiteral("%1 x %2 Pix").arg(next.width).arg(next.height));
}

void TestPrintSize::resolutionIsRemembered()
{
    QCOMPARE(child<QSpinBox>("dpiSpinBox")->value(), 300);
    child<QSpinBox>("dpiSpinBox")->setValue(150);
    QCOMPARE(IQSettings::instance()->dotsPerInch(0), 150);
    page.reset();
    init();
    QCOMPARE(child<QSpinBox>("dpiSpinBox")->value(), 150);
    // Out of range in the file: the nearest the page allows.
    IQSettings::instance()->setDotsPerInch(50000);
    page.reset();
    init();
    QCOMPARE(child<QSpinBox>("dpiSpinBox")->value(), 10000);
}

void TestPrintSize::savedFileRecordsTheResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("poster.png");
    QTest::newRow("jpg") << QStringLiteral("poster.jpg");
    QTest::newRow("bmp") << QStringLiteral("poster.bmp");
}

void TestPrintSize::savedFileRecordsTheResolution()
{
    QFETCH(QString, name);
    QImage mosaic = TestImages::photo(QSize(240, 160), 3).convertToFormat(QImage::Format_ARGB32);
    page->setMontageImage(mosaic);
    child<QSpinBox>("dpiSpinBox")->setValue(254);
    DialogDriver driver;
    driver.acceptFileDialog(name, folder);
    driver.start();
    QVERIFY(page->saveMontage());
    QVERIFY2(driver.isDone(), qPrintable(driver.failureText()));
    const QImage written(folder + QLatin1Char('/') + name);
    QCOMPARE(written.size(), mosaic.size());
    QCOMPARE(written.dotsPerMeterX(), 10000);
    QCOMPARE(written.dotsPerMeterY(), 10000);
}

QTEST_MAIN(TestPrintSize)

#include "tst_printsize.moc"
