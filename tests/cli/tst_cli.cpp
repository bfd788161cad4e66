// tesselon-cli: its mosaic equals the engine's, its options, exit status and
// messages.

#include "montageproject.h"
#include "montagesettings.h"
#include "testconfig.h"
#include "tilecrop.h"
#include "tileshape.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the path of the command-line program from the build's binary folder, so every run starts
// the freshly built tesselon-cli and never one found on PATH.
const QString cliPath() { return QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"); }

// Outcome of one run. An exitCode of -1 means the process did not finish within the time limit or
// did not exit normally. Only then is standardError left empty, so every comparison with a real
// status from 0 to 3 fails.
struct Run
{
    int exitCode = -1;
    QString standardError;
};

// Starts tesselon-cli with the given arguments and waits up to two minutes for it. Without a
// working folder the child inherits this process's current folder, which failures() relies on to
// catch relative output names. Standard output is never read; only the exit status and standard
// error are kept.
Run runCli(const QStringList &arguments, const QString &workingDirectory = QString())
{
    QProcess process;
    process.setProgram(cliPath());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.setArguments(arguments);
    process.start();
    Run run;
    // A timeout or a crash returns the default Run, so a hung or crashed program fails the
    // caller's status check instead of being read as a status.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.standardError = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Makes a fixed, repeatable picture: each channel is a linear function of x, y and seed taken
// modulo 256. For example, with seed 0 at x = 40 red is 280 % 256 = 24. With withAlpha set, the
// left third is fully transparent: for a width of 320 that is x from 0 to 105, since 320 / 3 =
// 106.
QImage gradientImage(int width, int height, int seed, bool withAlpha = false)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7 + seed * 50) % 256, (y * 5 + seed * 90) % 256,
                                       (x + y + seed * 30) % 256,
                                       withAlpha && x < width / 3 ? 0 : 255));
    return image;
}

} // namespace

// Each test runs tesselon-cli as a separate process and either compares the file it writes with
// the mosaic MontageProject::compose makes in this process, or checks the exit status, the single
// error line and which files are left behind. All tests share the fixtures made once in
// initTestCase.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Must stay the first composition of this process: it compares with a
    // new tesselon-cli process, whose random sequence starts afresh too.
    void firstGenerationEqualsEngine();
    void optionsGiveTheSameMosaic_data();
    void optionsGiveTheSameMosaic();
    void colorOptionsGiveTheSameMosaic_data();
    void colorOptionsGiveTheSameMosaic();
    void useEveryTile();
    void tilesFolderAndSubfolders_data();
    void tilesFolderAndSubfolders();
    void failures_data();
    void failures();
    void progressOnStandardError();
    void failedWriteLeavesNoFile();
    void writesEachFormat_data();
    void writesEachFormat();
    void recordsTheResolution_data();
    void recordsTheResolution();
    void refusesABadResolution_data();
    void refusesABadResolution();
    void writesTheTileList();
    void tileListFailureIsReported();
    void writesAWebPage_data();
    void writesAWebPage();
    void tileShapes_data();
    void tileShapes();
    void refusesABadShapeOrCrop_data();
    void refusesABadShapeOrCrop();
    void helpNamesShapesAndCrops();

private:
    // Holds the fixtures and most outputs for the whole run. failures() makes it the current
    // folder again after each row.
    QTemporaryDir dir;
    // A 320 by 200 gradient. With the default 100 columns of 20 pixels it gives the 2000 by 1260
    // mosaics expected throughout.
    QString background;
    // Same size as background, with its left third transparent. The top-left corner is therefore
    // transparent, which writesEachFormat checks.
    QString transparentBackground;
    // A 50 by 40 JPEG, a 5:4 tile. Used alone it means no random draw is needed.
    QString singleTile;
    QString tilesDir;
    // The folder's four pictures in name order: a, b, c, d. This is the order the engine is given
    // when its mosaic is compared with one the program made from the folder.
    QStringList dirTiles;
};

// Fails the whole run at once if the program was not built, naming the path it looked for, rather
// than letting every test fail with a status of -1.
void TestCli::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(QFileInfo::exists(cliPath()), qPrintable(cliPath()));
    background = dir.filePath(QStringLiteral("background.png"));
    QVERIFY(gradientImage(320, 200, 0).save(background));
    transparentBackground = dir.filePath(QStringLiteral("transparent.png"));
    QVERIFY(gradientImage(320, 200, 3, true).save(transparentBackground));
    singleTile = dir.filePath(QStringLiteral("single.jpg"));
    // Saved as JPEG through an explicit format name, so the tile is read through the JPEG decoder
    // in both the program and the engine.
    QVERIFY(gradientImage(50, 40, 1).save(singleTile, "jpeg"));
    tilesDir = dir.filePath(QStringLiteral("tiles"));
    QVERIFY(QDir().mkpath(tilesDir));
    // Named out of order on purpose; the folder is read sorted by name. A
    // text file in the folder is no picture and is left out.
    const QStringList names = {QStringLiteral("c.png"), QStringLiteral("a.jpg"),
                               QStringLiteral("d.bmp"), QStringLiteral("b.png")};
    // The four tiles are 30, 40, 50 and 60 pixels wide, 30 high, with seeds 4 to 7. For example,
    // c.png is 30 by 30 with seed 4, and b.png is 60 by 30 with seed 7.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(gradientImage(30 + 10 * i, 30, i + 4).save(QDir(tilesDir).filePath(names[i])));
    QFile notes(QDir(tilesDir).filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    // Listed in sorted order, not in the order they were written, to match the order in which the
    // program reads the folder.
    for (const QString &name : {QStringLiteral("a.jpg"), QStringLiteral("b.png"),
                                QStringLiteral("c.png"), QStringLiteral("d.bmp")})
        dirTiles << QDir(tilesDir).filePath(name);
}

// Runs the program with default options on the single tile plus the folder, then composes the same
// inputs with default MontageSettings in this process and compares pixel for pixel.
void TestCli::firstGenerationEqualsEngine()
{
    const QString output = dir.filePath(QStringLiteral("first.png"));
    const Run run = runCli({QStringLiteral("-q"), QStringLiteral("-o"), output, background,
                            singleTile, QStringLiteral("-t"), tilesDir});
    QCOMPARE(run.exitCode, 0);

    // The project is one shared object. Every test sets the background and the tile list again
    // before composing, since what an earlier test set is still there.
    MontageProject *project = MontageProject::instance();
    project->setBackground(QImage(background));
    project->setTilePaths(QStringList{singleTile} + dirTiles);
    QImage expected;
    QVERIFY(project->compose(MontageSettings(), expected));

    const QImage written(output);
    // The sizes are compared first, so a wrong size is reported as such instead of as an image
    // mismatch.
    QCOMPARE(written.size(), expected.size());
    QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), expected);
}

void TestCli::optionsGiveTheSameMosaic_data()
{
    // One tile: no random draw, so the mosaic does not depend on how many
    // generations this process has made before.
    QTest::addColumn<QStringList>("options");
    // Each row lists the options given to the program and the settings the engine must get to
    // match them. A frame of 1 means no frame image.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tileSize");
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("matchColor");
    QTest::addColumn<bool>("transparent");
    // The defaults the program must apply: 100 columns, 20-pixel square tiles, no frame, colour
    // matching on, tile mode.
    QTest::newRow("defaults") << QStringList() << int(Tile) << 100 << 20 << 1 << true << false;
    QTest::newRow("interlace, odd tile size")
        << QStringList{QStringLiteral("--mode"), QStringLiteral("interlace"), QStringLiteral("-s"), QStringLiteral("15")}
        << int(Interlace) << 100 << 15 << 1 << true << false;
    QTest::newRow("columns, no matching")
        << QStringList{QStringLiteral("--columns"), QStringLiteral("61"), QStringLiteral("--no-match-color")}
        << int(Tile) << 61 << 20 << 1 << false << false;
    QTest::newRow("circle frame")
        << QStringList{QStringLiteral("-f"), QStringLiteral("9"), QStringLiteral("-c"), QStringLiteral("20")}
        << int(Tile) << 20 << 20 << 9 << true << false;
    QTest::newRow("transparent background")
        << QStringList{QStringLiteral("-m"), QStringLiteral("tile"), QStringLiteral("--tile-size"), QStringLiteral("10")}
        << int(Tile) << 100 << 10 << 1 << true << true;
}

// Builds MontageSettings from the row's columns, composes the engine's mosaic from the same
// background and single tile, and requires the program's PNG to be identical after conversion to
// ARGB32.
void TestCli::optionsGiveTheSameMosaic()
{
    QFETCH(QStringList, options);
    QFETCH(int, mode);
    QFETCH(int, columns);
    QFETCH(int, tileSize);
    QFETCH(int, frame);
    QFETCH(bool, matchColor);
    QFETCH(bool, transparent);
    const QString input = transparent ? transparentBackground : background;
    const QString output = dir.filePath(QStringLiteral("options.png"));
    const Run run = runCli(options + QStringList{QStringLiteral("-q"), QStringLiteral("-o"), output,
                                                 input, singleTile});
    QCOMPARE(run.exitCode, 0);

    MontageSettings settings;
    settings.mode = mode;
    settings.columnCount = columns;
    // Width and height both take the row's size: these rows only test square cells.
    settings.tileWidth = settings.tileHeight = tileSize;
    settings.matchColor = matchColor;
    // Frame 1 leaves the settings without a frame. The failures rows refuse 0 and 10, so frames
    // run from 1 to 9.
    if (frame > 1) {
        settings.useFrame = 1;
        // A frame number n is loaded from the resource frame_n.png, for example frame_9.png for
        // "-f 9", and converted to the format the engine composes in.
        settings.frameImage = QImage(QStringLiteral(":/Frame/res/frame_%1.png").arg(frame))
                                  .convertToFormat(QImage::Format_ARGB32);
    }
    MontageProject *project = MontageProject::instance();
    project->setBackground(QImage(input));
    project->setTilePaths({singleTile});
    QImage expected;
    QVERIFY(project->compose(settings, expected));
    QCOMPARE(QImage(output).convertToFormat(QImage::Format_ARGB32), expected);
}

void TestCli::colorOptionsGiveTheSameMosaic_data()
{
    // Choosing by colour draws no random number, so several tiles can be
    // compared whatever this process has composed before.
    QTest::addColumn<QStringList>("options");
    // choice, strength, distance and maxUses mirror --choose, --tint-strength, --repeat-distance
    // and --max-uses. Rows that leave an option out expect the program's default: strength 100,
    // distance 4, no use limit (0).
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("strength");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("maxUses");
    QTest::addColumn<int>("mode");
    QTest::newRow("by colour") << QStringList{QStringLiteral("--choose"), QStringLiteral("color")}
                               << int(ColorChoice) << 100 << 4 << 0 << int(Tile);
    QTest::newRow("by colour, 30 %, interlace")
        << QStringList{QStringLiteral("--choose"), QStringLiteral("color"), QStringLiteral("--tint-strength"),
                       QStringLiteral("30"), QStringLiteral("-m"), QStringLiteral("interlace")}
        << int(ColorChoice) << 30 << 4 << 0 << int(Interlace);
    QTest::newRow("by colour, limits")
        << QStringList{QStringLiteral("--choose"), QStringLiteral("color"), QStringLiteral("--repeat-distance"),
                       QStringLiteral("2"), QStringLiteral("--max-uses"), QStringLiteral("900"),
                       QStringLiteral("--tint-strength"), QStringLiteral("0")}
        << int(ColorChoice) << 0 << 2 << 900 << int(Tile);
}

// Same comparison as optionsGiveTheSameMosaic, but with all five tiles. This holds because
// choosing by colour makes the result independent of any earlier random draws in this process.
void TestCli::colorOptionsGiveTheSameMosaic()
{
    QFETCH(QStringList, options);
    QFETCH(int, choice);
    QFETCH(int, strength);
    QFETCH(int, distance);
    QFETCH(int, maxUses);
    QFETCH(int, mode);
    const QString output = dir.filePath(QStringLiteral("color.png"));
    const Run run = runCli(options + QStringList{QStringLiteral("-q"), QStringLiteral("-o"), output,
                                                 background, singleTile, QStringLiteral("-t"), tilesDir});
    QCOMPARE(run.exitCode, 0);

    MontageSettings settings;
    settings.tileChoice = choice;
    settings.tintStrength = strength;
    settings.repeatDistance = distance;
    settings.maxUses = maxUses;
    settings.mode = mode;
    MontageProject *project = MontageProject::instance();
    project->setBackground(QImage(background));
    project->setTilePaths(QStringList{singleTile} + dirTiles);
    QImage expected;
    QVERIFY(project->compose(settings, expected));
    QCOMPARE(QImage(output).convertToFormat(QImage::Format_ARGB32), expected);
}

// --use-every-tile makes the engine's mosaic with every tile placed (the
// engine's tests check that every tile appears); it differs from the mosaic
// without the option.
void TestCli::useEveryTile()
{
    // Colour choice is required with the option; the failures rows expect it to be refused with
    // random choice.
    const QString output = dir.filePath(QStringLiteral("every.png"));
    const Run run = runCli({QStringLiteral("--choose"), QStringLiteral("color"), QStringLiteral("--use-every-tile"),
                            QStringLiteral("-q"), QStringLiteral("-o"), output, background, singleTile,
                            QStringLiteral("-t"), tilesDir});
    QCOMPARE(run.exitCode, 0);

    MontageSettings settings;
    settings.tileChoice = ColorChoice;
    settings.useEveryTile = true;
    MontageProject *project = MontageProject::instance();
    project->setBackground(QImage(background));
    project->setTilePaths(QStringList{singleTile} + dirTiles);
    QImage expected;
    QVERIFY(project->compose(settings, expected));
    QCOMPARE(QImage(output).convertToFormat(QImage::Format_ARGB32), expected);
    // Composes again from the same project and settings, changing only this flag. If the mosaics
    // did not differ, the option would be shown to have no effect.
    settings.useEveryTile = false;
    QImage without;
    QVERIFY(project->compose(settings, without));
    QVERIFY(without != expected);
}

void TestCli::tilesFolderAndSubfolders_data()
{
    // Each row gives the tiles the program must have read, named relative to the nested folder,
    // and the other list, whose mosaic must differ from it.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("tiles"); // below the nested folder
    QTest::addColumn<QStringList>("otherTiles");

    const QStringList all{QStringLiteral("top.png"), QStringLiteral("sub/inner.png")};
    const QStringList top{QStringLiteral("top.png")};
    QTest::newRow("subfolders") << QStringList() << all << top;
    QTest::newRow("--no-recurse") << QStringList{QStringLiteral("--no-recurse")} << top << all;
}

// -t reads the subfolders too, unless --no-recurse: the mosaic is the
// engine's for exactly those tiles, and differs from the one of the other
// list (chosen by colour, so no random number is drawn).
void TestCli::tilesFolderAndSubfolders()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, otherTiles);
    // The nested folder is built again for each row. mkpath and save succeed whether or not an
    // earlier row already made it.
    const QString nested = dir.filePath(QStringLiteral("nested"));
    QVERIFY(QDir().mkpath(nested + QStringLiteral("/sub")));
    QVERIFY(gradientImage(40, 40, 2).save(nested + QStringLiteral("/top.png")));
    QImage inner(40, 40, QImage::Format_ARGB32);
    // A flat, nearly white tile in the subfolder. It differs strongly from the gradient tile, so
    // including or leaving out the subfolder visibly changes the colour-chosen mosaic.
    inner.fill(qRgb(250, 250, 250));
    QVERIFY(inner.save(nested + QStringLiteral("/sub/inner.png")));

    const QString output = dir.filePath(QStringLiteral("nested.png"));
    const Run run = runCli(options + QStringList{QStringLiteral("-q"), QStringLiteral("--choose"), QStringLiteral("color"),
                                                 QStringLiteral("-o"), output, background, QStringLiteral("-t"), nested});
    QCOMPARE(run.exitCode, 0);

    MontageSettings settings;
    settings.tileChoice = ColorChoice;
    // Composes with the given tiles and returns the mosaic. compose's result is not checked here;
    // a failed compose leaves an empty image, which the check on expected catches.
    const auto compose = [&](const QStringList &names) {
        QStringList paths;
        for (const QString &name : names)
            paths << nested + QLatin1Char('/') + name;
        MontageProject *project = MontageProject::instance();
        project->setBackground(QImage(background));
        project->setTilePaths(paths);
        QImage mosaic;
        project->compose(settings, mosaic);
        return mosaic;
    };
    const QImage expected = compose(tiles);
    QVERIFY(!expected.isNull());
    const QImage written = QImage(output).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(written, expected);
    QVERIFY(written != compose(otherTiles));
}

void TestCli::failures_data()
{
    // The exit status groups failures: 1 for a refused command line, 2 for input that cannot be
    // read or no tiles at all, 3 for an output that cannot be written. message is a part that the
    // one error line must contain.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // a part of the one-line message
    const QString out = QStringLiteral("out.png");
    const QString o = QStringLiteral("-o");
    // Rows with a bare "b" as background expect status 1, so the option is refused before any
    // background would be read. Words starting with @ are replaced in failures() by files made for
    // each row.
    QTest::newRow("no output") << QStringList{QStringLiteral("bg.png"), QStringLiteral("t.png")} << 1 << QStringLiteral("-o FILE");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour"), o, out} << 1 << QStringLiteral("colour");
    QTest::newRow("no background") << QStringList{o, out} << 1 << QStringLiteral("background");
    // Columns from 20 to 200 are accepted: 19 and 201 are refused, while other tests use 20, 61
    // and 100.
    QTest::newRow("columns too few") << QStringList{QStringLiteral("-c"), QStringLiteral("19"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'19'");
    QTest::newRow("columns too many") << QStringList{QStringLiteral("--columns"), QStringLiteral("201"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'201'");
    QTest::newRow("columns not a number") << QStringList{QStringLiteral("-c"), QStringLiteral("many"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'many'");
    // Tile sizes from 10 to 140 are accepted: 9 and 141 are refused, while other tests use 10, 15
    // and 20.
    QTest::newRow("tile size too small") << QStringList{QStringLiteral("-s"), QStringLiteral("9"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'9'");
    QTest::newRow("tile size too large") << QStringList{QStringLiteral("--tile-size"), QStringLiteral("141"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'141'");
    QTest::newRow("unknown mode") << QStringList{QStringLiteral("-m"), QStringLiteral("spiral"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'spiral'");
    QTest::newRow("frame 0") << QStringList{QStringLiteral("-f"), QStringLiteral("0"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'0'");
    QTest::newRow("frame 10") << QStringList{QStringLiteral("--frame"), QStringLiteral("10"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'10'");
    QTest::newRow("unknown output format") << QStringList{o, QStringLiteral("out.gif"), QStringLiteral("b")} << 1 << QStringLiteral("out.gif");
    QTest::newRow("missing tiles folder") << QStringList{QStringLiteral("-t"), QStringLiteral("no-such-folder"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("no-such-folder");
    QTest::newRow("unreadable background") << QStringList{o, out, QStringLiteral("no-such-background.png"), QStringLiteral("t.png")} << 2 << QStringLiteral("no-such-background.png");
    QTest::newRow("no tile") << QStringList{o, out, QStringLiteral("@background")} << 2 << QStringLiteral("no tile");
    QTest::newRow("empty tiles folder") << QStringList{o, out, QStringLiteral("@background"), QStringLiteral("-t"), QStringLiteral("@empty")} << 2 << QStringLiteral("no tile");
    QTest::newRow("unknown choice") << QStringList{QStringLiteral("--choose"), QStringLiteral("best"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'best'");
    QTest::newRow("tint strength too large") << QStringList{QStringLiteral("--tint-strength"), QStringLiteral("101"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'101'");
    QTest::newRow("tint strength negative") << QStringList{QStringLiteral("--tint-strength"), QStringLiteral("-1"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'-1'");
    QTest::newRow("repeat distance 0") << QStringList{QStringLiteral("--repeat-distance"), QStringLiteral("0"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'0'");
    QTest::newRow("repeat distance not a number") << QStringList{QStringLiteral("--repeat-distance"), QStringLiteral("far"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'far'");
    QTest::newRow("every tile, random choice") << QStringList{QStringLiteral("--use-every-tile"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("--choose color");
    QTest::newRow("max uses negative") << QStringList{QStringLiteral("--max-uses"), QStringLiteral("-2"), o, out, QStringLiteral("b")} << 1 << QStringLiteral("'-2'");
    // A 1 by 100 background scaled to the default 2000-pixel width would be 2000 × 100 = 200000
    // pixels high. The program names that size and ends with status 3 without writing anything.
    QTest::newRow("too tall for an image file") << QStringList{o, out, QStringLiteral("@tall"), QStringLiteral("@tile")} << 3 << QStringLiteral("2000 x 200000");
}

void TestCli::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    const QString tall = work.filePath(QStringLiteral("tall.png"));
    QVERIFY(gradientImage(1, 100, 0).save(tall));
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("empty")));
    // Swaps placeholders for real paths: the shared background and tile, the tall picture made
    // here, and an empty subfolder.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("@background"))
            argument = background;
        else if (argument == QLatin1String("@tall"))
            argument = tall;
        else if (argument == QLatin1String("@tile"))
            argument = singleTile;
        else if (argument == QLatin1String("@empty"))
            argument = work.filePath(QStringLiteral("empty"));
    }
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Empty parts are skipped so that the final newline does not count as a second line.
    const QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(message), qPrintable(lines.first()));
    QVERIFY(lines.first().startsWith(QLatin1String("tesselon-cli: ")));
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList{QStringLiteral("tall.png")});
    // The current folder is moved back to the fixtures folder before the work folder is deleted
    // when it goes out of scope.
    QDir::setCurrent(dir.path());
}

void TestCli::progressOnStandardError()
{
    const QString output = dir.filePath(QStringLiteral("progress.png"));
    // Without -q and with standard error going to a pipe, progress must come as complete lines.
    Run run = runCli({QStringLiteral("-o"), output, background, singleTile});
    QCOMPARE(run.exitCode, 0);
    // Not a terminal: plain lines.
    QVERIFY2(run.standardError.contains(QLatin1String("Composing: 50%\n")), qPrintable(run.standardError));
    QVERIFY(run.standardError.contains(QLatin1String("Composing: 100%\n")));
    QVERIFY(!run.standardError.contains(QLatin1Char('\r')));

    // --quiet, the long form of -q, must leave standard error empty on success.
    run = runCli({QStringLiteral("--quiet"), QStringLiteral("-o"), output, background, singleTile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());
}

// The mosaic is written under a temporary name and renamed when complete: a
// write that fails leaves neither a partial file nor a stray temporary one.
void TestCli::failedWriteLeavesNoFile()
{
    QTemporaryDir work;
    const QString missingFolder = work.filePath(QStringLiteral("missing/out.png"));
    Run run = runCli({QStringLiteral("-q"), QStringLiteral("-o"), missingFolder, background, singleTile});
    // Status 3 means the output could not be written, and the message names the path that failed.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.standardError.contains(missingFolder), qPrintable(run.standardError));

    // The target name is taken by a folder: the folder stays as it was.
    const QString taken = work.filePath(QStringLiteral("taken.png"));
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("taken.png")));
    run = runCli({QStringLiteral("-q"), QStringLiteral("-o"), taken, background, singleTile});
    QCOMPARE(run.exitCode, 3);
    QVERIFY(QFileInfo(taken).isDir());
    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // caught.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A file that was there is replaced only by a complete mosaic.
    const QString existing = work.filePath(QStringLiteral("existing.png"));
    QVERIFY(gradientImage(4, 4, 2).save(existing));
    // 60 columns of 20 pixels give 1200 pixels wide. 1200 × 200 / 320 = 750 pixels is 37.5 rows of
    // 20, and the expected 760 pixels is 38 rows. A different size proves the old 4 by 4 file was
    // replaced.
    run = runCli({QStringLiteral("-q"), QStringLiteral("-c"), QStringLiteral("60"),
                  QStringLiteral("-o"), existing, background, singleTile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(existing).size(), QSize(1200, 760));
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.png")});
}

void TestCli::writesEachFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // The format follows the output name's extension, in any case, as the m.JPEG row requires.
    QTest::newRow("jpg") << QStringLiteral("m.jpg") << QByteArray("jpeg");
    QTest::newRow("jpeg, upper case") << QStringLiteral("m.JPEG") << QByteArray("jpeg");
    QTest::newRow("png") << QStringLiteral("m.png") << QByteArray("png");
    QTest::newRow("bmp") << QStringLiteral("m.bmp") << QByteArray("bmp");
}

// Writes a mosaic of the transparent background in each format. QImageReader then reports the
// format the file really holds, which must be the one its name asked for.
void TestCli::writesEachFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString output = dir.filePath(name);
    // A transparent background: formats without transparency show white there.
    const Run run = runCli({QStringLiteral("-q"), QStringLiteral("-o"), output, transparentBackground, singleTile});
    QCOMPARE(run.exitCode, 0);
    QImageReader reader(output);
    QCOMPARE(reader.format(), format);
    const QImage written = reader.read();
    // The default 100 columns on the 320 by 200 background.
    QCOMPARE(written.size(), QSize(2000, 1260));
    const QColor corner = written.pixelColor(0, 0);
    // The corner pixel lies in the background's transparent third: PNG keeps it transparent. The
    // other formats must show opaque near-white there, with 245 leaving room for JPEG's loss.
    if (format == "png") {
        QCOMPARE(corner.alpha(), 0);
    } else {
        QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245, qPrintable(corner.name()));
        QCOMPARE(corner.alpha(), 255);
    }
}

void TestCli::recordsTheResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dpi"); // empty: the default
    QTest::addColumn<int>("expected");
    // The default is 300 dots per inch; 1 and 10000 are the limits, as refusesABadResolution
    // confirms with 0 and 10001.
    for (const char *name : {"r.png", "r.jpg", "r.bmp"}) {
        QTest::addRow("%s default", name) << QString::fromLatin1(name) << QString() << 300;
        QTest::addRow("%s 1", name) << QString::fromLatin1(name) << QStringLiteral("1") << 1;
        QTest::addRow("%s 150", name) << QString::fromLatin1(name) << QStringLiteral("150") << 150;
        QTest::addRow("%s 10000", name) << QString::fromLatin1(name) << QStringLiteral("10000") << 10000;
    }
}

// The file says what it prints at; the pixels are those of the default.
void TestCli::recordsTheResolution()
{
    QFETCH(QString, name);
    QFETCH(QString, dpi);
    QFETCH(int, expected);
    const QString output = dir.filePath(name);
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-o"), output, background, singleTile};
    if (!dpi.isEmpty())
        arguments << QStringLiteral("--dpi") << dpi;
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    const QImage written(output);
    QCOMPARE(written.size(), QSize(2000, 1260));
    QCOMPARE(qRound(written.dotsPerMeterX() * 0.0254), expected);
    QCOMPARE(qRound(written.dotsPerMeterY() * 0.0254), expected);
    // For PNG with an explicit --dpi, the pixels are also compared with a run at the default
    // resolution, so the option changes only the recorded resolution.
    if (!dpi.isEmpty() && name.endsWith(QLatin1String(".png"))) {
        const QString plain = dir.filePath(QStringLiteral("plain.png"));
        QCOMPARE(runCli({QStringLiteral("-q"), QStringLiteral("-o"), plain, background, singleTile}).exitCode, 0);
        QCOMPARE(written, QImage(plain));
    }
}

void TestCli::refusesABadResolution_data()
{
    QTest::addColumn<QString>("dpi");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("negative") << QStringLiteral("-300");
    QTest::newRow("too high") << QStringLiteral("10001");
    QTest::newRow("not a number") << QStringLiteral("high");
    // Only whole numbers are accepted, so a fraction is refused just like text.
    QTest::newRow("a fraction") << QStringLiteral("299.5");
}

// A refused --dpi ends with status 1 and one line that starts with the option and quotes the
// value. No output file is created.
void TestCli::refusesABadResolution()
{
    QFETCH(QString, dpi);
    QTemporaryDir work;
    const QString output = work.filePath(QStringLiteral("out.png"));
    const Run run = runCli({QStringLiteral("--dpi"), dpi, QStringLiteral("-o"), output, background, singleTile});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("tesselon-cli: --dpi")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QLatin1Char('\'') + dpi + QLatin1Char('\'')), qPrintable(lines.first()));
    QVERIFY(!QFileInfo::exists(output));
}

// Every line of the list names the tile whose flat colour its cell shows,
// by its absolute path, however the tile was named.
void TestCli::writesTheTileList()
{
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("sub")));
    const QStringList names = {QStringLiteral("a.png"), QStringLiteral("b,c.png"), QStringLiteral("sub/=d.png")};
    QList<QRgb> colors;
    for (int i = 0; i < names.size(); ++i) {
        QImage tile(24, 24, QImage::Format_RGB32);
        // Three distinct flat colours: (60, 230, 0), (150, 150, 97) and (240, 70, 194).
        colors << qRgb(60 + 90 * i, 230 - 80 * i, (97 * i) % 256);
        tile.fill(colors.last());
        QVERIFY(tile.save(work.filePath(names.at(i))));
    }
    // Runs in the work folder with relative tile names, so every path in the list must have been
    // made absolute. --no-match-color keeps each cell in its tile's own colour, which the
    // centre-pixel check relies on.
    const Run run = runCli(QStringList{QStringLiteral("-q"), QStringLiteral("--no-match-color"),
                                       QStringLiteral("-m"), QStringLiteral("interlace"),
                                       QStringLiteral("--tile-list"), QStringLiteral("cells.csv"),
                                       QStringLiteral("-o"), QStringLiteral("out.png"), background}
                               + names,
                           work.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    const QImage mosaic(work.filePath(QStringLiteral("out.png")));
    QVERIFY(!mosaic.isNull());
    QFile csv(work.filePath(QStringLiteral("cells.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The header is fixed, and each line ends with CR LF.
    QCOMPARE(csv.readLine(), QByteArray("row,column,x,y,width,height,path\r\n"));
    QStringList quotedPaths;
    for (const QString &name : names) {
        const QString path = QDir::toNativeSeparators(QDir(work.path()).absoluteFilePath(name));
        // A path is expected in double quotes only when it contains a comma.
        quotedPaths << (path.contains(QLatin1Char(',')) ? QLatin1Char('"') + path + QLatin1Char('"') : path);
    }
    int lines = 0;
    qint64 area = 0;
    QSet<int> shownTiles;
    while (!csv.atEnd()) {
        const QString line = QString::fromUtf8(csv.readLine());
        QVERIFY(line.endsWith(QLatin1String("\r\n")));
        // The first six fields are numbers. Everything after the sixth comma is the path, so a
        // quoted path containing a comma stays whole, and chopped(2) removes the CR LF.
        const QStringList numbers = line.section(QLatin1Char(','), 0, 5).split(QLatin1Char(','));
        const QString path = line.section(QLatin1Char(','), 6).chopped(2);
        const int tile = quotedPaths.indexOf(path);
        QVERIFY2(tile >= 0, qPrintable(path));
        const QRect rect(numbers.at(2).toInt(), numbers.at(3).toInt(), numbers.at(4).toInt(),
                         numbers.at(5).toInt());
        QVERIFY(mosaic.rect().contains(rect));
        // The alpha bits are forced to opaque, because the tiles were stored with qRgb, which is
        // always opaque, while the mosaic's pixel may carry alpha.
        QCOMPARE(mosaic.pixel(rect.center()) | 0xff000000u, colors.at(tile));
        shownTiles.insert(tile);
        area += qint64(rect.width()) * rect.height();
        ++lines;
    }
    // At least 120 cells must be listed.
    QVERIFY(lines >= 60 * 2);
    // Together the listed cells cover no more than the mosaic's area.
    QVERIFY(area <= qint64(mosaic.width()) * mosaic.height());
    // Each of the three tiles appears in at least one cell.
    QCOMPARE(shownTiles.size(), names.size());
}

// The mosaic is written; the list that could not be is named, and the exit
// status says the work is not all done.
void TestCli::tileListFailureIsReported()
{
    QTemporaryDir work;
    const QString output = work.filePath(QStringLiteral("out.png"));
    const QString list = work.filePath(QStringLiteral("missing/cells.csv"));
    Run run = runCli({QStringLiteral("-q"), QStringLiteral("--tile-list"), list, QStringLiteral("-o"), output,
                      background, singleTile});
    // Status 3 even though the mosaic is written, because the list could not be. The message names
    // the list in native separators.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.standardError.startsWith(QLatin1String("tesselon-cli: ")), qPrintable(run.standardError));
    QVERIFY2(run.standardError.contains(QDir::toNativeSeparators(list)), qPrintable(run.standardError));
    QVERIFY(QFileInfo::exists(output));
    QVERIFY(!QFileInfo::exists(list));

    // An empty value for --tile-list is a command-line error, status 1.
    run = runCli({QStringLiteral("-q"), QStringLiteral("--tile-list="), QStringLiteral("-o"), output,
                  background, singleTile});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.standardError.contains(QLatin1String("--tile-list")), qPrintable(run.standardError));
}

void TestCli::writesAWebPage_data()
{
    // Either the --web option or an output name ending in a slash must produce the page folder.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::newRow("--web") << QStringList{QStringLiteral("--web")} << QStringLiteral("web-page");
    QTest::newRow("a name ending in a slash") << QStringList() << QStringLiteral("slash-page/");
}

// --web, or an output ending in a slash, writes the zoomable web page of
// the same mosaic: its full-size level shows the mosaic's pixels, and the
// cells are named by the tiles' file names, without their folders.
void TestCli::writesAWebPage()
{
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    const QString image = dir.filePath(QStringLiteral("web-reference.png"));
    const QStringList inputs{QStringLiteral("-t"), tilesDir, background};
    Run run = runCli(QStringList{QStringLiteral("-q"), QStringLiteral("-o"), image} + inputs);
    QCOMPARE(run.exitCode, 0);
    const QImage mosaic = QImage(image).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!mosaic.isNull());

    const QString page = dir.filePath(name);
    run = runCli(options + QStringList{QStringLiteral("-q"), QStringLiteral("-o"), page} + inputs);
    QVERIFY2(run.exitCode == 0, qPrintable(run.standardError));
    QVERIFY(QFileInfo::exists(page + QStringLiteral("/index.html")));
    QVERIFY(QFileInfo::exists(page + QStringLiteral("/viewer/openseadragon.min.js")));
    // Counts pyramid levels by halving the longer side, rounding up, until it reaches 1. A side of
    // 2000 goes through 1000, 500, 250, 125, 63, 32, 16, 8, 4, 2 and 1, giving 12 levels, so the
    // full size is in folder 11.
    int levels = 1;
    for (int side = qMax(mosaic.width(), mosaic.height()); side > 1; side = (side + 1) / 2)
        ++levels;
    // Tile column 1, row 1 of the full-size level. With its 258 pixels it is compared with the
    // mosaic from pixel 255 on, so it covers 256 pixels plus one more on each side.
    const QImage tile = QImage(page + QStringLiteral("/mosaic_files/%1/1_1.jpg").arg(levels - 1))
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tile.size(), QSize(258, 258));
    // Against JPEG's own loss on the same pixels, as the JPEG save has it.
    const QString jpeg = dir.filePath(QStringLiteral("web-reference.jpg"));
    run = runCli(QStringList{QStringLiteral("-q"), QStringLiteral("-o"), jpeg} + inputs);
    QCOMPARE(run.exitCode, 0);
    const QImage saved = QImage(jpeg).convertToFormat(QImage::Format_RGB32);
    // Mean absolute difference per colour channel over a 258 by 258 square, between part at `at`
    // and the reference mosaic at `inMosaic`.
    const auto meanDifference = [&mosaic](const QImage &part, const QPoint &at, const QPoint &inMosaic) {
        qint64 difference = 0;
        for (int y = 0; y < 258; ++y)
            for (int x = 0; x < 258; ++x) {
                const QRgb a = part.pixel(at.x() + x, at.y() + y);
                const QRgb b = mosaic.pixel(inMosaic.x() + x, inMosaic.y() + y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        return double(difference) / (3.0 * 258 * 258);
    };
    const double mean = meanDifference(tile, QPoint(0, 0), QPoint(255, 255));
    // The program's own JPEG file shows how much JPEG compression alone changes these same pixels.
    const double loss = meanDifference(saved, QPoint(255, 255), QPoint(255, 255));
    // One pixel off shows far more.
    const double shifted = meanDifference(tile, QPoint(0, 0), QPoint(256, 255));
    // The tile may differ from the mosaic by at most a quarter more than the JPEG file's loss,
    // plus 1. For example, with a loss of 2.0 the mean may be at most 3.5. It must also be more
    // than 2 below the one-pixel-shifted comparison, so a tile cut one pixel off its place is
    // caught.
    QVERIFY2(mean <= loss * 1.25 + 1.0 && mean + 2.0 < shifted,
             qPrintable(QStringLiteral("tile %1, JPEG file %2, one pixel off %3").arg(mean).arg(loss).arg(shifted)));

    QFile script(page + QStringLiteral("/mosaic.js"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QByteArray text = script.readAll();
    // Cells are named by bare file names in quotes, and the tiles' folder path must not appear in
    // the script.
    QVERIFY(text.contains("\"a.jpg\"") && text.contains("\"d.bmp\""));
    QVERIFY(!text.contains(QFile::encodeName(tilesDir)));
}

void TestCli::tileShapes_data()
{
    // With one tile no random number is drawn; with several, tiles chosen
    // by colour draw none either.
    QTest::addColumn<QStringList>("options");
    // With portrait tiles, four tiles mostly of 2:3 replace the single 5:4 tile. shape is the
    // shape the option must resolve to, and size is the mosaic size that shape must give.
    QTest::addColumn<bool>("portraitTiles"); // else the one 50 x 40 tile
    QTest::addColumn<int>("shape");          // the shape it resolves to
    QTest::addColumn<int>("crop");
    QTest::addColumn<QSize>("size");
    const QString shape = QStringLiteral("--tile-shape");
    QTest::newRow("square, as the default") << QStringList{shape, QStringLiteral("square")} << false
                                            << int(SquareShape) << int(CentreCrop) << QSize(2000, 1260);
    // At width 20 a 4:3 cell is 15 high. The background at 2000 wide is 2000 × 200 / 320 = 1250
    // high, and 1250 / 15 ≈ 83.3 gives 83 rows, 1245 pixels.
    QTest::newRow("4:3") << QStringList{shape, QStringLiteral("4:3")} << false << int(Shape4x3) << int(CentreCrop)
                         << QSize(2000, 1245);
    QTest::newRow("3:2") << QStringList{shape, QStringLiteral("3:2")} << false << int(Shape3x2) << int(CentreCrop)
                         << QSize(2000, 1248);
    QTest::newRow("16:9") << QStringList{shape, QStringLiteral("16:9")} << false << int(Shape16x9)
                          << int(CentreCrop) << QSize(2000, 1254);
    QTest::newRow("3:4") << QStringList{shape, QStringLiteral("3:4")} << false << int(Shape3x4) << int(CentreCrop)
                         << QSize(2000, 1242);
    QTest::newRow("2:3") << QStringList{shape, QStringLiteral("2:3")} << false << int(Shape2x3) << int(CentreCrop)
                         << QSize(2000, 1260);
    QTest::newRow("9:16") << QStringList{shape, QStringLiteral("9:16")} << false << int(Shape9x16)
                          << int(CentreCrop) << QSize(2000, 1260);
    // 100 columns of 15 pixels give 1500 wide. The expected 936 is 117 rows of 8, against 1500 ×
    // 200 / 320 = 937.5.
    QTest::newRow("16:9, tile size 15, interlace")
        << QStringList{shape, QStringLiteral("16:9"), QStringLiteral("-s"), QStringLiteral("15"),
                       QStringLiteral("-m"), QStringLiteral("interlace")}
        << false << int(Shape16x9) << int(CentreCrop) << QSize(1500, 936);
    // 61 columns of 20 give 1220 wide. The expected 756 is 28 rows of 27, against 1220 × 200 / 320
    // = 762.5.
    QTest::newRow("3:4, 61 columns, frame")
        << QStringList{shape, QStringLiteral("3:4"), QStringLiteral("-c"), QStringLiteral("61"),
                       QStringLiteral("-f"), QStringLiteral("9")}
        << false << int(Shape3x4) << int(CentreCrop) << QSize(1220, 756);
    // "auto": the one tile is 5:4, nearest 4:3; the portrait tiles are
    // mostly 2:3.
    QTest::newRow("auto, one tile") << QStringList{shape, QStringLiteral("auto")} << false << int(Shape4x3)
                                    << int(CentreCrop) << QSize(2000, 1245);
    // Shape and crop names are matched in any case, as "Auto" here and "FACES" below require.
    QTest::newRow("auto, portrait tiles") << QStringList{shape, QStringLiteral("Auto")} << true << int(Shape2x3)
                                          << int(CentreCrop) << QSize(2000, 1260);
    QTest::newRow("center crop") << QStringList{QStringLiteral("--crop"), QStringLiteral("center")} << false
                                 << int(SquareShape) << int(CentreCrop) << QSize(2000, 1260);
    QTest::newRow("detail crop, 3:2") << QStringList{QStringLiteral("--crop"), QStringLiteral("detail"), shape,
                                                     QStringLiteral("3:2")}
                                      << false << int(Shape3x2) << int(DetailCrop) << QSize(2000, 1248);
    QTest::newRow("faces crop, 9:16") << QStringList{QStringLiteral("--crop"), QStringLiteral("FACES"), shape,
                                                     QStringLiteral("9:16")}
                                      << true << int(Shape9x16) << int(FacesCrop) << QSize(2000, 1260);
}

// Each shape gives the engine's mosaic for cells as wide as the tile size
// and as high as the shape makes them, with the crop asked for.
void TestCli::tileShapes()
{
    QFETCH(QStringList, options);
    QFETCH(bool, portraitTiles);
    QFETCH(int, shape);
    QFETCH(int, crop);
    QFETCH(QSize, size);
    QStringList tiles{singleTile};
    // Four portrait-leaning tiles of 40 by 60, 60 by 40, 38 by 56 and 30 by 46, chosen by colour
    // so that no random draw is involved.
    if (portraitTiles) {
        tiles.clear();
        const QSize sizes[] = {QSize(40, 60), QSize(60, 40), QSize(38, 56), QSize(30, 46)};
        for (int i = 0; i < 4; ++i) {
            tiles << dir.filePath(QStringLiteral("portrait-%1.png").arg(i));
            QVERIFY(gradientImage(sizes[i].width(), sizes[i].height(), i + 2).save(tiles.last()));
        }
        options << QStringLiteral("--choose") << QStringLiteral("color");
    }
    const QString output = dir.filePath(QStringLiteral("shape.png"));
    const Run run = runCli(options + QStringList{QStringLiteral("-q"), QStringLiteral("-o"), output, background}
                           + tiles);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QString());

    MontageSettings settings;
    settings.tileChoice = portraitTiles ? ColorChoice : RandomChoice;
    // Builds the engine's settings from the options themselves, in pairs. -s sets only the width,
    // since the height comes from the shape. -m is only used here with interlace, so any value
    // sets Interlace.
    for (int i = 0; i + 1 < options.size(); ++i) {
        if (options[i] == QLatin1String("-s"))
            settings.tileWidth = options[i + 1].toInt();
        else if (options[i] == QLatin1String("-c"))
            settings.columnCount = options[i + 1].toInt();
        else if (options[i] == QLatin1String("-m"))
            settings.mode = Interlace;
        else if (options[i] == QLatin1String("-f")) {
            settings.useFrame = 1;
            settings.frameImage = QImage(QStringLiteral(":/Frame/res/frame_%1.png").arg(options[i + 1]))
                                      .convertToFormat(QImage::Format_ARGB32);
        }
    }
    settings.tileShape = shape;
    // The cell height comes from the tile width and the shape, through the same TileShapes
    // function, so the comparison needs no heights of its own.
    settings.tileHeight = TileShapes::heightFor(settings.tileWidth, shape);
    settings.crop = crop;
    MontageProject *project = MontageProject::instance();
    project->setBackground(QImage(background));
    project->setTilePaths(tiles);
    QImage expected;
    QVERIFY(project->compose(settings, expected));
    // The engine's size is fixed by the row too, so a change in how shapes size the cells fails
    // here and not only as a pixel mismatch.
    QCOMPARE(expected.size(), size);
    const QImage written = QImage(output).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(written.size(), size);
    QCOMPARE(written, expected);
}

void TestCli::refusesABadShapeOrCrop_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("valid");
    // The full lists of valid values, each of which must appear in the error line.
    const QStringList shapes{QStringLiteral("square"), QStringLiteral("4:3"), QStringLiteral("3:2"),
                             QStringLiteral("16:9"), QStringLiteral("3:4"), QStringLiteral("2:3"),
                             QStringLiteral("9:16"), QStringLiteral("auto")};
    const QStringList crops{QStringLiteral("center"), QStringLiteral("detail"), QStringLiteral("faces")};
    const QString shape = QStringLiteral("--tile-shape");
    const QString crop = QStringLiteral("--crop");
    QTest::newRow("shape 5:4") << QStringList{shape, QStringLiteral("5:4")} << QStringLiteral("5:4") << shapes;
    QTest::newRow("shape 4x3") << QStringList{shape, QStringLiteral("4x3")} << QStringLiteral("4x3") << shapes;
    // With "--tile-shape=" the value is empty, so the line must end in "not ''".
    QTest::newRow("shape empty") << QStringList{shape + QStringLiteral("=")} << QString() << shapes;
    // A valid crop before the bad shape must not hide the shape error.
    QTest::newRow("shape and a good crop") << QStringList{crop, QStringLiteral("faces"), shape, QStringLiteral("round")}
                                           << QStringLiteral("round") << shapes;
    QTest::newRow("crop middle") << QStringList{crop, QStringLiteral("middle")} << QStringLiteral("middle") << crops;
    QTest::newRow("crop face") << QStringList{crop, QStringLiteral("face")} << QStringLiteral("face") << crops;
    QTest::newRow("crop empty, good shape") << QStringList{shape, QStringLiteral("16:9"), crop + QStringLiteral("=")}
                                            << QString() << crops;
}

// A shape or crop that does not exist ends the run with status 1 and one
// line naming the value and every valid one; nothing is written.
void TestCli::refusesABadShapeOrCrop()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, value);
    QFETCH(QStringList, valid);
    QTemporaryDir work;
    const QString output = work.filePath(QStringLiteral("out.png"));
    const Run run = runCli(arguments + QStringList{QStringLiteral("-o"), output, background, singleTile});
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QString &line = lines.first();
    // The option the line must name is told by the valid list: only the shape list contains
    // "auto".
    const QString option = valid.contains(QLatin1String("auto")) ? QStringLiteral("--tile-shape")
                                                                 : QStringLiteral("--crop");
    QVERIFY2(line.startsWith(QStringLiteral("tesselon-cli: %1 must be ").arg(option)), qPrintable(line));
    // The line ends by quoting the refused value.
    QVERIFY2(line.endsWith(QStringLiteral("not '%1'").arg(value)), qPrintable(line));
    for (const QString &name : valid)
        QVERIFY2(line.contains(name), qPrintable(name + QStringLiteral(" missing in: ") + line));
    QVERIFY(!QFileInfo::exists(output));
}

// The help names the options and their values (the shell completion reads
// the options from it).
void TestCli::helpNamesShapesAndCrops()
{
    QProcess process;
    process.start(cliPath(), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // simplified() collapses line breaks and runs of spaces, so the help's layout does not matter
    // and "--tile-shape <SHAPE>" is found wherever a line happens to wrap.
    const QString help = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    QVERIFY2(help.contains(QLatin1String("--tile-shape <SHAPE>")), qPrintable(help));
    QVERIFY(help.contains(QLatin1String("--crop <HOW>")));
    for (const char *value : {"square", "4:3", "3:2", "16:9", "3:4", "2:3", "9:16", "auto", "center", "detail",
                              "faces"})
        QVERIFY2(help.contains(QLatin1String(value)), value);
}

// Runs with a core application only: neither the engine's composing nor the image files need a
// window system.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
