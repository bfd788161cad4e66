// Projects in the window: a project saved in the window makes the same
// mosaic when a new process opens it (tesselon-cli --project and the window
// itself); unsaved changes are asked about in one question; broken projects
// change nothing, and missing files are listed in one message.
//
// Started as "tst_project --open-and-generate PROJECT OUTPUT", the program
// is the new window process: it opens PROJECT, makes its mosaic and writes
// it to OUTPUT.

#include "appidentity.h"
#include "guitestenvironment.h"
#include "imagefilewriter.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "montageproject.h"
#include "projectfile.h"
#include "testconfig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {

// Builds a deterministic test picture in which each channel depends on x, y and `seed`, wrapped to
// 0..255. For example, with seed 1 the pixel (0,0) is (50, 90, 30). Different seeds therefore give
// tiles and backgrounds with different colours.
QImage pattern(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 50) % 256, (y * 5 + seed * 90) % 256, (x + y + seed * 30) % 256));
    return image;
}

// Finds a child widget by its object name. It returns null when no child of type T has that name,
// and the callers click or set such children directly.
template <typename T>
T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Waits (at most a minute) for the generation started by the tiles page's
// Next to bring the window to its last step.
bool generateFromTilesPage(MainWindow &window)
{
    // Returns false at once when the tiles page has no Next button or it is disabled. A failed
    // `QVERIFY` then shows this instead of a minute's wait.
    auto *next = child<QPushButton>(window.tilesFrame(), "nextButn");
    if (!next || !next->isEnabled())
        return false;
    next->click();
    // `qWaitFor` keeps processing events while it polls, so the generation can run and switch
    // pages. Step 2 is the mosaic page, which is reached only after generation.
    return QTest::qWaitFor([&window]() { return window.currentStep() == 2; }, 60000);
}

// Answers every question or warning box that opens with the button showing
// `text`, recording each box's text in `seen`, while the returned object
// lives.
QObject *answerBoxes(const QString &text, QStringList *seen)
{
    // The timer is allocated on the heap and handed to the caller, who holds it in a
    // `QScopedPointer`. Answering goes on until that pointer is destroyed. Unlike a one-shot
    // helper, it never stops itself, so a series of boxes is each answered.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [text, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The "answered" flag marks a box that is already handled. A box still active when the
        // timer fires again is then neither recorded twice in `seen` nor clicked twice.
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen->append(box->text());
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // No button matched, so rejecting the box still closes it and the test cannot hang. Its
        // text has already gone into `seen`, so the caller's comparison reports the unexpected
        // box.
        box->reject();
    });
    timer->start(30);
    return timer;
}

// The new window process: opens the project as "tesselon PROJECT" does and
// makes its mosaic as the tiles page's Next does.
int openAndGenerate(int argc, char *argv[])
{
    GuiTestEnvironment environment;
    QApplication app(argc, argv);
    setApplicationIdentity();
    // A box would wait for an answer without end.
    QTimer::singleShot(180000, []() { std::_Exit(5); });
    // `main` only calls this with exactly four arguments, so `argv[2]` (the project) and `argv[3]`
    // (the output) are always present.
    MainWindow window;
    window.show();
    window.openFile(QString::fromLocal8Bit(argv[2]));
    // A project that opens fully lands on the tiles page, step 1. Each failure point returns its
    // own exit code (3, 4, 6, and 5 from the timeout). The parent test prints that code, which
    // shows where the new process stopped.
    if (window.currentStep() != 1)
        return 3;
    if (!generateFromTilesPage(window))
        return 4;
    // The mosaic is written with the page's dots per inch, so the parent can compare the
    // resolution stored in both output files as well as their pixels.
    const QImage *mosaic = window.montageFrame()->image();
    QString error;
    if (!mosaic || !ImageFileWriter::write(*mosaic, QString::fromLocal8Bit(argv[3]), &error,
                                           window.montageFrame()->dotsPerInch()))
        return 6;
    return 0;
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Must run before any other composition of this process.
    void savedProjectMakesTheSameMosaicInANewProcess();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void brokenProjectChangesNothing();
    void missingFilesAreListedOnce();

private:
    QString saveFixtureProject(const QString &name);

    // Created in `initTestCase`; it provides the work folders that every test in this class uses.
    GuiTestEnvironment *environment = nullptr;
    QString folder;
    QString background;
    QString photos;
    // Six tiles, `p0.png` to `p5.png`, all inside `photos`; saved projects record `photos` as
    // their folder.
    QStringList folderTiles;
    // Kept outside `photos`, so a project records an empty folder for this tile.
    QString singleTile;
};

void TestProject::initTestCase()
{
    environment = new GuiTestEnvironment;
    QVERIFY(environment->isValid());
    setApplicationIdentity();
    folder = environment->makeFolder(QStringLiteral("work"));
    photos = folder + QStringLiteral("/photos");
    QVERIFY(QDir().mkpath(photos));
    background = folder + QStringLiteral("/background.png");
    QVERIFY(pattern(240, 180, 1).save(background));
    for (int i = 0; i < 6; ++i) {
        folderTiles << photos + QStringLiteral("/p%1.png").arg(i);
        // Widths run 30, 33, …, 45 with height 24 and seeds 2 to 7, so no two tiles are alike.
        QVERIFY(pattern(30 + 3 * i, 24, 2 + i).save(folderTiles.last()));
    }
    singleTile = environment->makeFolder(QStringLiteral("elsewhere")) + QStringLiteral("/alone.png");
    QVERIFY(pattern(20, 20, 9).save(singleTile));
}

void TestProject::savedProjectMakesTheSameMosaicInANewProcess()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The user's way: a background, a folder of photos and one photo alone,
    // a first mosaic, then other options.
    window.openBackgroundFile(background);
    QCOMPARE(window.currentStep(), 0);
    child<QPushButton>(window.backgroundFrame(), "nextButn")->click();
    QCOMPARE(window.currentStep(), 1);
    // The spy is attached before `addFolders` is called, so a `foldersAdded` signal emitted early
    // is still caught.
    QSignalSpy added(window.tilesFrame(), &IQTilesFrame::foldersAdded);
    window.tilesFrame()->addFolders({photos});
    QVERIFY(added.wait(30000));
    window.tilesFrame()->addTiles({singleTile});
    QVERIFY(generateFromTilesPage(window));

    IQMontageFrame *page = window.montageFrame();
    child<QSlider>(page, "columnCountSlider")->setValue(64);
    child<QSlider>(page, "tileSizeSlider")->setValue(14);
    child<QRadioButton>(page, "InterlaceRadioButn")->setChecked(true);
    child<QRadioButton>(page, "colorRadioButton")->setChecked(true);
    child<QSlider>(page, "repeatDistanceSlider")->setValue(3);
    child<QSpinBox>(page, "maxUsesSpinBox")->setValue(40);
    child<QSlider>(page, "tintStrengthSlider")->setValue(60);
    // Row 4 of the frame list corresponds to frame number 5, as the check after `setOptions`
    // expects.
    child<QListWidget>(page, "frameListWidget")->setCurrentRow(4);
    child<QSpinBox>(page, "dpiSpinBox")->setValue(200);
    // The cell shape and the crop as the page would set them.
    MontageSettings settings = page->montageSettings();
    settings.tileShape = Shape4x3;
    settings.tileHeight = TileShapes::heightFor(settings.tileWidth, Shape4x3);
    settings.crop = DetailCrop;
    // Passes the current frame and resolution back unchanged, so only the shape, height and crop
    // set above differ from what the page showed.
    page->setOptions(settings, page->frameNumber(), page->dotsPerInch());
    QCOMPARE(page->frameNumber(), 5);

    const QString projectPath = folder + QStringLiteral("/party.tesselon");
    QVERIFY(window.saveProjectTo(projectPath));
    QCOMPARE(window.projectFile(), projectPath);
    QVERIFY(!window.isProjectModified());
    // A saved project's file name leads the window title.
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("party.tesselon")));

    // What the file holds: every choice, the photos with their folder.
    ProjectFile saved;
    QString error;
    QVERIFY2(saved.load(projectPath, &error), qPrintable(error));
    QCOMPARE(saved.backgroundPath, background);
    QCOMPARE(saved.tilePaths, folderTiles + QStringList{singleTile});
    // Each tile from the photos folder records that folder, found by stripping `/pN.png`; for
    // example `…/photos/p3.png` gives `…/photos`. The lone tile records an empty string.
    QCOMPARE(saved.tileFolders, QStringList(folderTiles).replaceInStrings(QRegularExpression(QStringLiteral("/p\\d\\.png$")), QString())
                                    + QStringList{QString()});
    MontageSettings shown = page->montageSettings();
    // Every option shown on the page, not just the few checked below, must round-trip through the
    // file.
    QVERIFY(saved.settings == shown);
    QCOMPARE(saved.settings.columnCount, 64);
    QCOMPARE(saved.settings.tileShape, int(Shape4x3));
    QCOMPARE(saved.frame, 5);
    QCOMPARE(saved.dotsPerInch, 200);

    // Two new processes make the mosaic of the project.
    const QString fromCli = folder + QStringLiteral("/cli.png");
    const QString fromWindow = folder + QStringLiteral("/window.png");
    QProcess cli;
    // The command-line tool renders the saved project alone, with nothing shared with this
    // process.
    cli.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"),
              {QStringLiteral("-q"), QStringLiteral("--no-cache"), QStringLiteral("--project"), projectPath,
               QStringLiteral("-o"), fromCli});
    QVERIFY(cli.waitForFinished(120000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    QProcess gui;
    // Starts this same test binary again; `main` sends the `--open-and-generate` arguments to
    // `openAndGenerate`, which acts as a fresh window.
    gui.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--open-and-generate"), projectPath, fromWindow});
    QVERIFY(gui.waitForFinished(180000));
    QVERIFY2(gui.exitCode() == 0, qPrintable(QStringLiteral("exit %1: %2").arg(gui.exitCode())
                                                 .arg(QString::fromUtf8(gui.readAllStandardError()))));

    // Both images are converted to one format, so the comparison looks at pixels and not at how
    // each file stored them.
    const QImage cliImage = QImage(fromCli).convertToFormat(QImage::Format_ARGB32);
    const QImage windowImage = QImage(fromWindow).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!cliImage.isNull());
    const MontageGeometry geometry = MontageProject::instance()->geometry(shown);
    // The command-line output must have exactly the size the project's settings give for the
    // background.
    QCOMPARE(cliImage.size(), QSize(int(geometry.width), int(geometry.height)));
    QCOMPARE(windowImage.size(), cliImage.size());
    QVERIFY(windowImage == cliImage);
    QCOMPARE(QImage(fromWindow).dotsPerMeterX(), QImage(fromCli).dotsPerMeterX());

    // The project is remembered for Open Recent.
    QMenu *recent = nullptr;
    for (QAction *menu : window.menuBar()->actions()) {
        // Searches every menu of the menu bar for a submenu whose text is the untranslated key.
        for (QAction *action : menu->menu()->actions()) {
            if (action->menu() && action->text() == QLatin1String("IDS_OPEN_RECENT"))
                recent = action->menu();
        }
    }
    QVERIFY(recent);
    QVERIFY(!recent->actions().isEmpty());
    // The newest entry comes first, and its tooltip carries the full project path.
    QCOMPARE(recent->actions().first()->toolTip(), projectPath);

    // Closing now asks nothing about the project, only about the mosaic.
    QStringList seen;
    // The project was just saved, so the only question is the mosaic one. Answering Don't Save
    // lets `close()` succeed.
    QScopedPointer<QObject> answering(answerBoxes(QStringLiteral("IDS_DONT_SAVE"), &seen));
    QVERIFY(window.close());
    QCOMPARE(seen, QStringList{QStringLiteral("IDS_SAVE_PROMPT")});
}

// Writes a project of the six photos-folder tiles with 60 columns of 10×10 tiles, and no mosaic.
// It returns an empty string when saving fails, which the caller checks.
QString TestProject::saveFixtureProject(const QString &name)
{
    ProjectFile project;
    project.backgroundPath = background;
    project.tilePaths = folderTiles;
    for (int i = 0; i < folderTiles.size(); ++i)
        project.tileFolders << photos;
    project.settings.columnCount = 60;
    project.settings.tileWidth = project.settings.tileHeight = 10;
    const QString path = folder + QLatin1Char('/') + name;
    QString error;
    return project.save(path, &error) ? path : QString();
}

void TestProject::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("changeProject");
    QTest::addColumn<QString>("question"); // empty: none

    // Without an installed catalogue the texts are their keys.
    QTest::newRow("nothing changed") << false << false << QString();
    QTest::newRow("project changed") << false << true << QStringLiteral("IDS_SAVE_PROJECT_PROMPT");
    QTest::newRow("mosaic unsaved") << true << false << QStringLiteral("IDS_SAVE_PROMPT");
    QTest::newRow("both") << true << true << QStringLiteral("IDS_SAVE_BOTH_PROMPT");
}

// Cancel is tried first and must keep the window. Don't Save then must close it while leaving the
// project file byte for byte as it was.
void TestProject::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, generate);
    QFETCH(bool, changeProject);
    QFETCH(QString, question);

    const QString path = saveFixtureProject(QStringLiteral("asked.tesselon"));
    QVERIFY(!path.isEmpty());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openProjectFile(path);
    QCOMPARE(window.projectFile(), path);
    QCOMPARE(window.currentStep(), 1);
    QCOMPARE(window.tilesFrame()->chosenPaths(), folderTiles);
    QVERIFY(!window.isProjectModified());

    if (generate)
        QVERIFY(generateFromTilesPage(window));
    if (changeProject) {
        // On the mosaic page the column count is changed; otherwise the first tile is dropped,
        // leaving five. Either change must mark the project modified.
        if (generate)
            child<QSlider>(window.montageFrame(), "columnCountSlider")->setValue(80);
        else
            window.tilesFrame()->setTiles(folderTiles.mid(1), QStringList());
        QVERIFY(window.isProjectModified());
    }

    // Cancel keeps the window and everything in it.
    QStringList seen;
    {
        // Scoping the pointer deletes the answering timer before the next checks, so a later box
        // would not be answered silently.
        QScopedPointer<QObject> answering(answerBoxes(QStringLiteral("IDS_CANCEL"), &seen));
        const bool closed = window.close();
        // `close()` returns false when the question is cancelled, and true when no question is
        // asked.
        QCOMPARE(closed, question.isEmpty());
    }
    QCOMPARE(seen, question.isEmpty() ? QStringList() : QStringList{question});
    if (question.isEmpty())
        return;
    QVERIFY(window.isVisible());
    // Cancel must not clear the modified flag.
    QCOMPARE(window.isProjectModified(), changeProject);

    // Don't Save closes without writing the project.
    const QByteArray before = [&path]() { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    seen.clear();
    {
        QScopedPointer<QObject> answering(answerBoxes(QStringLiteral("IDS_DONT_SAVE"), &seen));
        QVERIFY(window.close());
    }
    QCOMPARE(seen, QStringList{question});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Don't Save must leave the project file exactly as it was before the close.
    QCOMPARE(file.readAll(), before);
}

void TestProject::brokenProjectChangesNothing()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openBackgroundFile(background);
    child<QPushButton>(window.backgroundFrame(), "nextButn")->click();
    window.tilesFrame()->addTiles({singleTile});
    QCOMPARE(window.currentStep(), 1);

    const QString broken = folder + QStringLiteral("/broken.tesselon");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The JSON breaks off inside the tile list, so the file cannot be parsed.
    file.write("{\"format\": \"tesselon-project\", \"version\": 1, \"tiles\": [{\"files\": [");
    file.close();

    QStringList seen;
    {
        QScopedPointer<QObject> answering(answerBoxes(QStringLiteral("IDS_OK"), &seen));
        window.openFile(broken);
    }
    QCOMPARE(seen.size(), 1);
    // The one warning must mention damage and name the broken file.
    QVERIFY2(seen.first().contains(QStringLiteral("damaged")) && seen.first().contains(broken), qPrintable(seen.first()));
    QCOMPARE(window.currentStep(), 1);
    QCOMPARE(window.tilesFrame()->chosenPaths(), QStringList{singleTile});
    QCOMPARE(MontageProject::instance()->backgroundName(), background);
    // The failed open must not adopt the broken file as the current project.
    QVERIFY(window.projectFile().isEmpty());
}

void TestProject::missingFilesAreListedOnce()
{
    QTemporaryDir moved;
    QStringList copies;
    for (int i = 0; i < 3; ++i) {
        copies << moved.filePath(QStringLiteral("c%1.png").arg(i));
        QVERIFY(QFile::copy(folderTiles.at(i), copies.last()));
    }
    ProjectFile project;
    project.backgroundPath = moved.filePath(QStringLiteral("gone-background.png"));
    project.tilePaths = copies;
    // Three empty folder entries record that none of the copies came from a folder.
    project.tileFolders = QStringList{QString(), QString(), QString()};
    const QString path = moved.filePath(QStringLiteral("p.tesselon"));
    QString error;
    QVERIFY2(project.save(path, &error), qPrintable(error));
    // One tile is removed, and the background was never created, so two files referenced by the
    // project are missing.
    QVERIFY(QFile::remove(copies.at(1)));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    {
        QScopedPointer<QObject> answering(answerBoxes(QStringLiteral("IDS_OK"), &seen));
        window.openFile(path);
    }
    // One message lists both missing files and leaves out tiles that exist, such as copy 0.
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first().contains(copies.at(1)) && seen.first().contains(project.backgroundPath)
                 && !seen.first().contains(copies.at(0)),
             qPrintable(seen.first()));
    // What is there is open: the tiles, without a background to go on from.
    QCOMPARE(window.projectFile(), path);
    // Without a background the window stays on step 0, even though the project and its remaining
    // tiles are open.
    QCOMPARE(window.currentStep(), 0);
    QCOMPARE(window.tilesFrame()->chosenPaths(), (QStringList{copies.at(0), copies.at(2)}));
    QVERIFY(MontageProject::instance()->background().isNull());
}

int main(int argc, char *argv[])
{
    // Only this exact argument form turns the binary into the child window process; any other form
    // runs the tests.
    if (argc == 4 && std::strcmp(argv[1], "--open-and-generate") == 0)
        return openAndGenerate(argc, argv);
    QApplication app(argc, argv);
    TestProject test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_project.moc"
