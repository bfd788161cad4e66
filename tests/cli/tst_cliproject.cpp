// tesselon-cli --project: a project makes the mosaic its options describe,
// options given on the command line override the project's, and broken or
// incomplete projects are reported.

#include "projectfile.h"
#include "testconfig.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one tesselon-cli run; the defaults stay in place when the process did not finish
// normally.
struct Run
{
    // -1 is never an exit code the tests expect, so a run that timed out or crashed fails every
    // exit-code check.
    int exitCode = -1;
    QString standardError;
};

// Runs tesselon-cli from the build directory with -q and --no-cache put before the given
// arguments, waits up to 120 seconds (120000 ms), and keeps only the exit code and standard error;
// standard output is never read.
Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"));
    // The tile cache stays out of the comparison.
    process.setArguments(QStringList{QStringLiteral("-q"), QStringLiteral("--no-cache")} + arguments);
    process.start();
    Run run;
    // A timeout makes waitForFinished return false, and a crash gives CrashExit; either way the
    // default Run with exit code -1 and empty standard error comes back.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Standard error is where the tests look for the names and reasons the program reports.
    run.standardError = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A deterministic RGB picture whose channels wrap modulo 256, so any size can be drawn; a
// different seed shifts all three channels, e.g. seed 1 gives (50, 90, 30) at (0, 0) and seed 2
// gives (100, 180, 60).
QImage pattern(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 50) % 256, (y * 5 + seed * 90) % 256, (x + y + seed * 30) % 256));
    return image;
}

} // namespace

class TestCliProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectGivesItsMosaic_data();
    void projectGivesItsMosaic();
    void missingTileIsNamed();
    void brokenProjectIsRefused_data();
    void brokenProjectIsRefused();

private:
    // The mosaic tesselon-cli writes for `arguments`; null when it failed.
    QImage make(const QStringList &arguments, const QString &name);

    QTemporaryDir dir;
    QString background;
    QString otherBackground;
    QStringList tiles;
};

// The landscape 240x160 background and the portrait 160x240 other background differ in shape, so
// replacing one with the other changes the mosaic. The seven tiles under photos/ run from 24x30 (i
// = 0) to 48x18 (i = 6), each with its own seed.
void TestCliProject::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("photos")));
    background = dir.filePath(QStringLiteral("background.png"));
    QVERIFY(pattern(240, 160, 1).save(background));
    otherBackground = dir.filePath(QStringLiteral("other.png"));
    QVERIFY(pattern(160, 240, 2).save(otherBackground));
    for (int i = 0; i < 7; ++i) {
        tiles << dir.filePath(QStringLiteral("photos/tile%1.png").arg(i));
        QVERIFY(pattern(24 + 4 * i, 30 - 2 * i, 3 + i).save(tiles.last()));
    }
}

// The old output is removed first, so a file left by an earlier row can never be mistaken for this
// run's mosaic. On a non-zero exit the standard error is logged and a null image is returned; a
// missing output file also gives a null image through QImage(output).
QImage TestCliProject::make(const QStringList &arguments, const QString &name)
{
    const QString output = dir.filePath(name);
    QFile::remove(output);
    const Run run = runCli(QStringList{QStringLiteral("-o"), output} + arguments);
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.standardError));
    return run.exitCode == 0 ? QImage(output) : QImage();
}

// Each row holds the project's settings as short words (parsed in projectGivesItsMosaic), the
// arguments given after --project, and plain options that must give the identical mosaic.
void TestCliProject::projectGivesItsMosaic_data()
{
    QTest::addColumn<QStringList>("projectOptions"); // as options, to set up the project
    QTest::addColumn<QStringList>("commandLine");    // given with --project
    QTest::addColumn<QStringList>("equivalent");     // the same mosaic without a project

    const QStringList none;
    // many and manyOptions describe the same ten settings, one as project words and one as
    // command-line options.
    const QStringList many{QStringLiteral("interlace"), QStringLiteral("columns=70"), QStringLiteral("size=12"),
                           QStringLiteral("frame=3"), QStringLiteral("nomatch"), QStringLiteral("color"),
                           QStringLiteral("repeat=2"), QStringLiteral("uses=9"), QStringLiteral("tint=40"),
                           QStringLiteral("dpi=150")};
    const QStringList manyOptions{QStringLiteral("-m"), QStringLiteral("interlace"), QStringLiteral("-c"),
                                  QStringLiteral("70"), QStringLiteral("-s"), QStringLiteral("12"),
                                  QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("--no-match-color"),
                                  QStringLiteral("--choose"), QStringLiteral("color"),
                                  QStringLiteral("--repeat-distance"), QStringLiteral("2"),
                                  QStringLiteral("--max-uses"), QStringLiteral("9"),
                                  QStringLiteral("--tint-strength"), QStringLiteral("40"),
                                  QStringLiteral("--dpi"), QStringLiteral("150")};

    QTest::newRow("defaults") << none << none << none;
    QTest::newRow("every option") << many << none << manyOptions;
    // Only the columns value is the string "70" in manyOptions, so the replacement changes nothing
    // else.
    QTest::newRow("columns overridden")
        << many << QStringList{QStringLiteral("-c"), QStringLiteral("90")}
        << QStringList(manyOptions).replaceInStrings(QStringLiteral("70"), QStringLiteral("90"));
    // "150" appears only as the dpi value. The anchored ^3$ matches only the whole string "3", the
    // frame value, so no other option changes. The frame is written as 3 in the project and given
    // as 1 on the command line.
    QTest::newRow("frame and resolution overridden")
        << many << QStringList{QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("--dpi"), QStringLiteral("72")}
        << QStringList(manyOptions).replaceInStrings(QStringLiteral("150"), QStringLiteral("72"))
                                   .replaceInStrings(QRegularExpression(QStringLiteral("^3$")), QStringLiteral("1"));
    // The project keeps matchColor as ProjectFile leaves it, and only the command line turns it
    // off.
    QTest::newRow("match colour turned off")
        << QStringList{QStringLiteral("columns=60")} << QStringList{QStringLiteral("--no-match-color")}
        << QStringList{QStringLiteral("-c"), QStringLiteral("60"), QStringLiteral("--no-match-color")};
    // The project's size of 30 must vanish entirely, so the equivalent gives only -s 14.
    QTest::newRow("tile size overridden")
        << QStringList{QStringLiteral("size=30")} << QStringList{QStringLiteral("-s"), QStringLiteral("14")}
        << QStringList{QStringLiteral("-s"), QStringLiteral("14")};
    // @other is appended after every option, and because it is present projectGivesItsMosaic adds
    // no background of its own to the direct run.
    QTest::newRow("background replaced")
        << many << QStringList{QStringLiteral("@other")} << (QStringList(manyOptions) << QStringLiteral("@other"));
    // The equivalent holds @tile2, so the project's seven tiles are not appended and the direct
    // run uses only tiles 2 and 5.
    QTest::newRow("tiles replaced")
        << none << QStringList{QStringLiteral("@background"), QStringLiteral("@tile2"), QStringLiteral("@tile5")}
        << QStringList{QStringLiteral("@background"), QStringLiteral("@tile2"), QStringLiteral("@tile5")};
}

void TestCliProject::projectGivesItsMosaic()
{
    QFETCH(QStringList, projectOptions);
    QFETCH(QStringList, commandLine);
    QFETCH(QStringList, equivalent);

    ProjectFile project;
    project.backgroundPath = background;
    project.tilePaths = tiles;
    // One folder entry per tile path, so tileFolders is as long as tilePaths.
    for (int i = 0; i < tiles.size(); ++i)
        project.tileFolders << dir.filePath(QStringLiteral("photos"));
    for (const QString &option : qAsConst(projectOptions)) {
        // The text after the first '='; flag words such as "interlace" give an empty value, which
        // is never read for them.
        const QString value = option.section(QLatin1Char('='), 1);
        if (option == QLatin1String("interlace"))
            project.settings.mode = Interlace;
        else if (option == QLatin1String("nomatch"))
            project.settings.matchColor = false;
        else if (option == QLatin1String("color"))
            project.settings.tileChoice = ColorChoice;
        else if (option.startsWith(QLatin1String("columns=")))
            project.settings.columnCount = value.toInt();
        else if (option.startsWith(QLatin1String("size=")))
            project.settings.tileWidth = project.settings.tileHeight = value.toInt();
        else if (option.startsWith(QLatin1String("frame=")))
            project.frame = value.toInt();
        else if (option.startsWith(QLatin1String("repeat=")))
            project.settings.repeatDistance = value.toInt();
        else if (option.startsWith(QLatin1String("uses=")))
            project.settings.maxUses = value.toInt();
        else if (option.startsWith(QLatin1String("tint=")))
            project.settings.tintStrength = value.toInt();
        else if (option.startsWith(QLatin1String("dpi=")))
            project.dotsPerInch = value.toInt();
    }
    const QString projectPath = dir.filePath(QStringLiteral("p.tesselon"));
    QString error;
    // A save failure stops the row and shows the error text ProjectFile reported.
    QVERIFY2(project.save(projectPath, &error), qPrintable(error));

    // "@name" stands for a file of the fixture.
    const auto files = [this](QStringList arguments) {
        for (QString &argument : arguments) {
            if (argument == QLatin1String("@other"))
                argument = otherBackground;
            else if (argument == QLatin1String("@background"))
                argument = background;
            else if (argument.startsWith(QLatin1String("@tile")))
                argument = tiles.at(argument.mid(5).toInt());
        }
        return arguments;
    };
    QStringList direct = files(equivalent);
    // Without a background of its own, the project's with its tiles.
    if (!equivalent.contains(QStringLiteral("@background")) && !equivalent.contains(QStringLiteral("@other")))
        direct << background;
    if (!equivalent.contains(QStringLiteral("@tile2")))
        direct << tiles;

    const QImage fromProject = make(QStringList{QStringLiteral("--project"), projectPath} + files(commandLine),
                                    QStringLiteral("project.png"));
    const QImage fromOptions = make(direct, QStringLiteral("options.png"));
    QVERIFY(!fromProject.isNull());
    QVERIFY(!fromOptions.isNull());
    // Size and resolution are compared on their own first, so a failing row shows which of them
    // differs; dotsPerMeterX carries the --dpi value into the saved file.
    QCOMPARE(fromProject.size(), fromOptions.size());
    QCOMPARE(fromProject.dotsPerMeterX(), fromOptions.dotsPerMeterX());
    QVERIFY(fromProject == fromOptions);
}

// The three tiles are copied into a separate directory, so one can be deleted without touching the
// fixture the other tests share. The project is saved while all three exist, then t1 is removed.
// The run must still succeed, name only the missing path, and match a mosaic made from t0 and t2
// alone.
void TestCliProject::missingTileIsNamed()
{
    QTemporaryDir work;
    QStringList copies;
    for (int i = 0; i < 3; ++i) {
        copies << work.filePath(QStringLiteral("t%1.png").arg(i));
        QVERIFY(QFile::copy(tiles.at(i), copies.last()));
    }
    ProjectFile project;
    project.backgroundPath = background;
    project.tilePaths = copies;
    // One empty folder per tile keeps the list as long as tilePaths.
    project.tileFolders = QStringList{QString(), QString(), QString()};
    const QString projectPath = work.filePath(QStringLiteral("p.tesselon"));
    QString error;
    QVERIFY2(project.save(projectPath, &error), qPrintable(error));
    // Removed only after saving, so the project still lists the file.
    QVERIFY(QFile::remove(copies.at(1)));

    const QString output = work.filePath(QStringLiteral("out.png"));
    const Run run = runCli({QStringLiteral("--project"), projectPath, QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.standardError.contains(copies.at(1)), qPrintable(run.standardError));
    // A present tile must not be named, so the message points at the missing file alone.
    QVERIFY(!run.standardError.contains(copies.at(0)));
    // The same as a mosaic of the tiles that are there.
    const QString direct = work.filePath(QStringLiteral("direct.png"));
    QCOMPARE(runCli({QStringLiteral("-o"), direct, background, copies.at(0), copies.at(2)}).exitCode, 0);
    QVERIFY(QImage(output) == QImage(direct));
}

// Raw file contents together with the text the refusal must contain: truncated JSON, a version
// number above 1, and a well-formed header with no background.
void TestCliProject::brokenProjectIsRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("expected");
    QTest::newRow("damaged") << QByteArray("{\"format\": \"tesselon-project\", \"version\": 1, \"tiles\": [")
                             << QStringLiteral("damaged");
    QTest::newRow("newer") << QByteArray("{\"format\": \"tesselon-project\", \"version\": 7}")
                           << QStringLiteral("newer version");
    QTest::newRow("no background") << QByteArray("{\"format\": \"tesselon-project\", \"version\": 1}")
                                   << QStringLiteral("no background");
}

void TestCliProject::brokenProjectIsRefused()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, expected);
    QTemporaryDir work;
    const QString projectPath = work.filePath(QStringLiteral("p.tesselon"));
    QFile file(projectPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    const QString output = work.filePath(QStringLiteral("out.png"));
    const Run run = runCli({QStringLiteral("--project"), projectPath, QStringLiteral("-o"), output});
    // Both exit codes 1 and 2 count as a refusal; 0, or -1 from a timed-out run, fails the row.
    QVERIFY(run.exitCode == 1 || run.exitCode == 2);
    QVERIFY2(run.standardError.contains(expected), qPrintable(run.standardError));
    // The temporary directory is new, so a missing output file shows that this run wrote nothing.
    QVERIFY(!QFileInfo::exists(output));
}

QTEST_GUILESS_MAIN(TestCliProject)
#include "tst_cliproject.moc"
