#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "testconfig.h"
#include "testimages.h"

#include <QPushButton>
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
};

void TestFirstGeneration::sameAsTheCommandLine()
{
    GuiTestEnvironment environment;
    QVERIFY(environment.isValid());
    const QString folder = environment.makeFolder(QStringLiteral("inputs"));
    const QString output = environment.makeFolder(QStringLiteral("outputs"));

    const QString background = folder + QStringLiteral("/background.png");
    QVERIFY(TestImages::save(TestImages::photo(QSize(640, 480), 3), background));
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("tile%1.%2").arg(i).arg(i % 2 ? QStringLiteral("jpg")
                                                                         : QStringLiteral("png"));
        QVERIFY(TestImages::save(TestImages::photo(QSize(90 + 10 * i, 70), 40 + i),
                                 folder + QLatin1Char('/') + name));
        names.append(QLatin1Char('"') + name + QLatin1Char('"'));
    }

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    DialogDriver pickBackground;
    pickBackground.acceptFileDialog(background);
    pickBackground.start();
    QTest::mouseClick(window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("selectBKButton")),
                      Qt::LeftButton);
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
    const QStringList tiles = MontageProject::instance()->tilePaths();
    QCOMPARE(tiles.size(), 7);

    DialogDriver save;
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
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    const QImage fromWindow = QImage(output + QStringLiteral("/window.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage fromCli = QImage(cliOutput).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(fromWindow.size(), QSize(2000, 1500));
    QCOMPARE(fromCli.size(), fromWindow.size());
    QVERIFY(fromCli == fromWindow);
}

QTEST_MAIN(TestFirstGeneration)
#include "tst_firstgeneration.moc"
