/*
 * Checks that the mosaic the Tesselon window makes matches, pixel for pixel, the one tesselon-cli
 * writes from the same background and tiles. Each test writes pictures into folders of a
 * GuiTestEnvironment. It then drives the window through the background and tiles pages by clicking
 * buttons while a DialogDriver answers each file dialog, and saves the mosaic through Save As.
 * Finally it runs tesselon-cli on the tile paths the project holds and compares both PNG files as
 * ARGB32 images. The live-mosaic setting comes from the environment and is put on IQSettings
 * before the MainWindow is built.
 */
#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqsettings.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "testconfig.h"
#include "testimages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QProcess>
#include <QTest>

#include <memory>

// The first mosaic a new Tesselon window makes is the one tesselon-cli makes
// from the same background and tiles with the default options: same engine,
// same random sequence from its start. This must be the first generation of
// the process, so the test has an executable of its own.
class TestFirstGeneration : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheCommandLine();
    void optionsSameAsTheCommandLine_data();
    void optionsSameAsTheCommandLine();

private:
    // Makes a background and `count` tiles (of varied sizes and shapes,
    // PNG and JPEG) in `folder`; the tiles' names quoted for the file
    // dialog.
    static bool makePictures(const QString &folder, int count, QString &background, QStringList &quotedNames);
    // Steps through the window to the mosaic page with those pictures.
    static bool reachMosaicPage(MainWindow &window, const QString &background, const QStringList &quotedNames,
                                const QString &folder);
    // Saves the page's mosaic through Save As to `path`.
    static bool saveMosaic(MainWindow &window, const QString &path);
    // Runs tesselon-cli with `options`; its exit status and messages.
    static bool runCli(const QStringList &arguments, QString &messages);
    // Run again with TESSELON_TEST_LIVE set, the window starts in live
    // mode: its first mosaic is the same, and a change of options shows
    // the mosaic Generate would make.
    static bool live() { return qEnvironmentVariableIsSet("TESSELON_TEST_LIVE"); }
};

bool TestFirstGeneration::makePictures(const QString &folder, int count, QString &background,
                                       QStringList &quotedNames)
{
    // The background is always a 640x480 background.png; the caller's string is overwritten, while
    // quotedNames is only appended to.
    background = folder + QStringLiteral("/background.png");
    if (!TestImages::save(TestImages::photo(QSize(640, 480), 3), background))
        return false;
    for (int i = 0; i < count; ++i) {
        // Even indices give PNG and odd ones JPEG: tile0.png, tile1.jpg, tile2.png.
        const QString name = QStringLiteral("tile%1.%2").arg(i).arg(i % 2 ? QStringLiteral("jpg")
                                                                         : QStringLiteral("png"));
        // Mostly landscape, some portrait and one square picture, so that
        // every crop moves and most tiles have one shape.
        const QSize size = i % 3 == 2 ? QSize(60, 100 + 5 * i) : i == 4 ? QSize(80, 80) : QSize(90 + 10 * i, 70);
        // With the conditions above, i = 2, 5 and 8 give portraits 60x110, 60x125 and 60x140, i =
        // 4 the 80x80 square, and the rest landscapes such as 90x70 for i = 0; a failed save ends
        // the loop with false.
        if (!TestImages::save(TestImages::photo(size, 40 + i), folder + QLatin1Char('/') + name))
            return false;
        // The quotes let the file dialog take several names from one space-separated line.
        quotedNames.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    return true;
}

bool TestFirstGeneration::reachMosaicPage(MainWindow &window, const QString &background,
                                          const QStringList &quotedNames, const QString &folder)
{
    // The driver gets its answer and is started before the click, because the click opens the
    // dialog; isDone then tells whether the dialog was answered.
    DialogDriver pickBackground;
    pickBackground.acceptFileDialog(background);
    pickBackground.start();
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("selectBKButton")),
                      Qt::LeftButton);
    if (!pickBackground.isDone())
        return false;
    // Next on the background page moves on to the tiles page.
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);
    DialogDriver pickTiles;
    // All quoted names go into one line, with the inputs folder as the dialog's directory.
    pickTiles.acceptFileDialog(quotedNames.join(QLatin1Char(' ')), folder);
    pickTiles.start();
    QTest::mouseClick(window.tilesFrame()->findChild<QPushButton *>(QStringLiteral("selectTileButn")),
                      Qt::LeftButton);
    if (!pickTiles.isDone())
        return false;
    QTest::mouseClick(window.tilesFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);
    // Step 2 is the page after the tiles page, reached only if both Next clicks took effect.
    return window.currentStep() == 2;
}

bool TestFirstGeneration::saveMosaic(MainWindow &window, const QString &path)
{
    DialogDriver save;
    // The dialog gets the file name and its folder separately, e.g. "window.png" and the outputs
    // folder.
    save.acceptFileDialog(QFileInfo(path).fileName(), QFileInfo(path).path());
    save.start();
    QTest::mouseClick(window.montageFrame()->findChild<QPushButton *>(QStringLiteral("saveButton")),
                      Qt::LeftButton);
    // Both must hold: the dialog was answered and the page no longer reports the mosaic as
    // modified.
    return save.isDone() && !window.montageFrame()->isModified();
}

bool TestFirstGeneration::runCli(const QStringList &arguments, QString &messages)
{
    QProcess cli;
    // TESSELON_BIN_DIR is joined to the literal at compile time, so the build fixes the
    // executable's folder.
    cli.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"), arguments);
    // Waits at most 120000 ms; stderr is read into messages even when the wait fails, and success
    // needs a finish in time, a normal exit and exit code 0.
    const bool finished = cli.waitForFinished(120000);
    messages = QString::fromLocal8Bit(cli.readAllStandardError());
    return finished && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
}

void TestFirstGeneration::sameAsTheCommandLine()
{
    GuiTestEnvironment environment;
    QVERIFY(environment.isValid());
    const QString folder = environment.makeFolder(QStringLiteral("inputs"));
    const QString output = environment.makeFolder(QStringLiteral("outputs"));

    const QString background = folder + QStringLiteral("/background.png");
    // Seven landscape tiles from 90x70 to 150x70, with no portrait or square ones, unlike
    // makePictures.
    QVERIFY(TestImages::save(TestImages::photo(QSize(640, 480), 3), background));
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("tile%1.%2").arg(i).arg(i % 2 ? QStringLiteral("jpg")
                                                                         : QStringLiteral("png"));
        QVERIFY(TestImages::save(TestImages::photo(QSize(90 + 10 * i, 70), 40 + i),
                                 folder + QLatin1Char('/') + name));
        names.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }

    // Set before the window is built; the QCOMPARE below checks that the mosaic page took the
    // setting.
    IQSettings::instance()->setLiveMosaic(live());
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.montageFrame()->isLive(), live());

    DialogDriver pickBackground;
    pickBackground.acceptFileDialog(background);
    pickBackground.start();
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("selectBKButton")),
                      Qt::LeftButton);
    // failureText tells why the dialog was not answered.
    QVERIFY2(pickBackground.isDone(), qPrintable(pickBackground.failureText()));
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);

    DialogDriver pickTiles;
    pickTiles.acceptFileDialog(names.join(QLatin1Char(' ')), folder);
    pickTiles.start();
    QTest::mouseClick(window.tilesFrame()->findChild<QPushButton *>(QStringLiteral("selectTileButn")),
                      Qt::LeftButton);
    QVERIFY2(pickTiles.isDone(), qPrintable(pickTiles.failureText()));
    QTest::mouseClick(window.tilesFrame()->findChild<QPushButton *>(QStringLiteral("nextButn")),
                      Qt::LeftButton);
    QCOMPARE(window.currentStep(), 2);
    // The project's own paths, in its order, go to the CLI, so both sides work on the same tile
    // list.
    const QStringList tiles = MontageProject::instance()->tilePaths();
    QCOMPARE(tiles.size(), 7);

    DialogDriver save;
    // No option is touched between reaching the page and saving, so the saved mosaic is the one
    // made with the default options.
    save.acceptFileDialog(QStringLiteral("window.png"), output);
    save.start();
    QTest::mouseClick(window.montageFrame()->findChild<QPushButton *>(QStringLiteral("saveButton")),
                      Qt::LeftButton);
    QVERIFY2(save.isDone(), qPrintable(save.failureText()));
    QVERIFY(!window.montageFrame()->isModified());

    const QString cliOutput = output + QStringLiteral("/cli.png");
    QProcess cli;
    cli.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"),
              QStringList({QStringLiteral("--quiet"), QStringLiteral("-o"), cliOutput, background}) + tiles);
    QVERIFY2(cli.waitForFinished(120000), qPrintable(cli.errorString()));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    // On a nonzero exit, the CLI's stderr becomes the failure message.
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    // QImage equality also compares formats, so both files are converted to ARGB32 first and only
    // pixels and size decide.
    const QImage fromWindow = QImage(output + QStringLiteral("/window.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage fromCli = QImage(cliOutput).convertToFormat(QImage::Format_ARGB32);
    // The default options are expected to give a 2000x1500 mosaic.
    QCOMPARE(fromWindow.size(), QSize(2000, 1500));
    QCOMPARE(fromCli.size(), fromWindow.size());
    QVERIFY(fromCli == fromWindow);
}

void TestFirstGeneration::optionsSameAsTheCommandLine_data()
{
    // Each row pairs page settings, given as the enum values the combo boxes carry as item data,
    // with the CLI options that should have the same effect.
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("crop");
    QTest::addColumn<bool>("interlace");
    QTest::addColumn<QStringList>("cliOptions");

    // No --crop is passed here, so CentreCrop on the page must match the CLI's crop when none is
    // given.
    QTest::newRow("3:2 interlaced") << int(Shape3x2) << int(CentreCrop) << true
                                    << QStringList({QStringLiteral("--tile-shape"), QStringLiteral("3:2"),
                                                    QStringLiteral("--mode"), QStringLiteral("interlace")});
    // No --mode is passed here, pairing the page's tile mode with the CLI's mode when none is
    // given.
    QTest::newRow("2:3, faces") << int(Shape2x3) << int(FacesCrop) << false
                                << QStringList({QStringLiteral("--tile-shape"), QStringLiteral("2:3"),
                                                QStringLiteral("--crop"), QStringLiteral("faces")});
    // ShapeLikeTiles pairs with --tile-shape auto.
    QTest::newRow("like the tiles, detail") << int(ShapeLikeTiles) << int(DetailCrop) << false
                                            << QStringList({QStringLiteral("--tile-shape"), QStringLiteral("auto"),
                                                            QStringLiteral("--crop"), QStringLiteral("detail")});
}

// A mosaic the page generates with a tile shape and a crop is the one
// tesselon-cli makes with the same options. Tiles chosen by colour, so
// that the random sequence, which the window's first generation has
// advanced, plays no part.
void TestFirstGeneration::optionsSameAsTheCommandLine()
{
    QFETCH(int, shape);
    QFETCH(int, crop);
    QFETCH(bool, interlace);
    QFETCH(QStringList, cliOptions);

    QString messages;
    QProcess help;
    // The --help output is checked first; a tesselon-cli that does not list --tile-shape skips the
    // test instead of failing it.
    help.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(20000));
    if (!help.readAllStandardOutput().contains("--tile-shape"))
        QSKIP("this tesselon-cli has no --tile-shape and --crop yet");

    GuiTestEnvironment environment;
    QVERIFY(environment.isValid());
    const QString folder = environment.makeFolder(QStringLiteral("inputs"));
    const QString output = environment.makeFolder(QStringLiteral("outputs"));
    QString background;
    QStringList names;
    // Nine tiles: i = 2, 5 and 8 portrait, i = 4 square, the other five landscape.
    QVERIFY(makePictures(folder, 9, background, names));

    IQSettings::instance()->setLiveMosaic(live());
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(reachMosaicPage(window, background, names, folder));
    const QStringList tiles = MontageProject::instance()->tilePaths();
    QCOMPARE(tiles.size(), 9);

    IQMontageFrame *page = window.montageFrame();
    auto *shapes = page->findChild<QComboBox *>(QStringLiteral("tileShapeComboBox"));
    auto *crops = page->findChild<QComboBox *>(QStringLiteral("cropComboBox"));
    // findData finds the entry whose item data is the row's enum value.
    shapes->setCurrentIndex(shapes->findData(shape));
    crops->setCurrentIndex(crops->findData(crop));
    page->findChild<QRadioButton *>(interlace ? QStringLiteral("InterlaceRadioButn") : QStringLiteral("tileRadioButton"))
        ->click();
    // Choosing by colour pairs with --choose color on the CLI.
    page->findChild<QRadioButton *>(QStringLiteral("colorRadioButton"))->click();
    // 60 columns and a tile width of 24 pair with -c 60 and -s 24, so the saved width should be 60
    // * 24 = 1440.
    page->findChild<QSlider *>(QStringLiteral("columnCountSlider"))->setValue(60);
    page->findChild<QSlider *>(QStringLiteral("tileSizeSlider"))->setValue(24);
    // The tiles page frames what this mosaic will keep of each tile.
    QCOMPARE(window.tilesFrame()->tileCutCrop(), crop);
    // In live mode the option changes alone regenerate; the wait lasts up to 60000 ms until the
    // full mosaic, not only the preview, is up to date.
    if (live()) {
        // Shown without Generate, the preview first.
        QVERIFY(QTest::qWaitFor([page] { return page->isFullMosaicShown() && !page->isOutOfDate(); }, 60000));
    } else {
        // Without live mode, the option changes leave the page out of date until Generate is
        // clicked.
        QVERIFY(page->isOutOfDate());
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("generateButton")), Qt::LeftButton);
    }
    QVERIFY(!page->isOutOfDate());
    // The tiles page cuts cells 24 wide and as tall as the mosaic's tiles.
    QCOMPARE(window.tilesFrame()->tileCutCellSize(),
             QSize(24, page->montageSettings().tileHeight));
    // A height other than 24 shows that the row's tile shape is not square and really took effect.
    QVERIFY(page->montageSettings().tileHeight != 24);
    QVERIFY(saveMosaic(window, output + QStringLiteral("/window.png")));

    const QString cliOutput = output + QStringLiteral("/cli.png");
    // The same columns, width and choice as the page, then the row's options, the background and
    // the project's tiles.
    QVERIFY2(runCli(QStringList({QStringLiteral("--quiet"), QStringLiteral("--choose"), QStringLiteral("color"),
                                 QStringLiteral("-c"), QStringLiteral("60"), QStringLiteral("-s"),
                                 QStringLiteral("24"), QStringLiteral("-o"), cliOutput})
                         + cliOptions + QStringList(background) + tiles,
                     messages),
             qPrintable(messages));

    const QImage fromWindow = QImage(output + QStringLiteral("/window.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage fromCli = QImage(cliOutput).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!fromWindow.isNull());
    QCOMPARE(fromWindow.width(), 60 * 24);
    QCOMPARE(fromCli.size(), fromWindow.size());
    QVERIFY(fromCli == fromWindow);
}

QTEST_MAIN(TestFirstGeneration)
#include "tst_firstgeneration.moc"
