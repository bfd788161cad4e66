// The installation as the desktop and the shell see it: `cmake --install`
// into a fresh prefix gives a valid desktop entry and metainfo, manual pages
// that man finds, and a bash completion that completes the options.

#include "testconfig.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

const QString appId = QStringLiteral("io.github.tesselon.Tesselon");

// The outcome of one child process as run() collects it; the tests read exitCode only together
// with finished.
struct Run
{
    // True only if the process ended by itself within the time limit, not by a crash, a signal or
    // a timeout.
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and error together
};

// Starts the program, waits up to two minutes for it and returns its status with all its output.
// If the program cannot be started, waitForFinished returns false, so finished stays false and
// output is empty. An empty working directory leaves QProcess in the test's own current directory.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const QString &workingDirectory = QString())
{
    QProcess process;
    // Merged channels put a failure's diagnostics on stderr into output, which the QVERIFY2
    // messages print, and let man and bash be read as one stream.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run result;
    // The exit status must also be normal: a process killed by a signal can still report exit code
    // 0, which alone would pass.
    result.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    // Read once after the end, so it holds everything the process wrote; decoded as UTF-8 so that
    // man's typographic hyphens arrive as the characters manShowsPage replaces.
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// Turns a list into a set for comparison: empty strings go (the one after a trailing newline, the
// trailing ';' of a desktop key, an unmatched capture), then duplicates, then the order. Example:
// {"b", "", "a", "b"} becomes {"a", "b"}, so two lists compare equal whatever their order.
QStringList sorted(QStringList list)
{
    list.removeAll(QString());
    list.removeDuplicates();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// initTestCase installs the build once into m_prefix before any test runs; every test after it
// only reads the installed files or runs the installed programs, so the tests share that one tree
// and change nothing in it but the MIME cache.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsFiles_data();
    void installsFiles();
    void validatorsAccept_data();
    void validatorsAccept();
    void iconAtThemeSizes_data();
    void iconAtThemeSizes();
    void scalableIcon();
    void opensEveryReadablePicture();
    void projectFilesHaveTheirType();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void manShowsPage_data();
    void manShowsPage();
    void completes_data();
    void completes();

private:
    // Maps a path relative to the prefix, such as the TESSELON_INSTALL_* folders, to its absolute
    // place under the temporary prefix.
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }
    QString tool(const QString &name) const;
    QProcessEnvironment installedEnvironment() const;
    QStringList longOptionsOf(const QString &program) const;

    // The installation's root, removed with everything in it when the test object is destroyed.
    QTemporaryDir m_prefix;
};

// Looks the program up on PATH; the warning comes first so that the QVERIFY on the empty path that
// follows it has a hint in the log.
QString TestInstall::tool(const QString &name) const
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        qWarning("%s is missing: scripts/install-deps.sh --tests installs it", qPrintable(name));
    return path;
}

// The installed programs first on PATH, their data first on XDG_DATA_DIRS,
// plain text from man.
QProcessEnvironment TestInstall::installedEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Prepended, so the installed programs are found before any system copies of the same name.
    environment.insert(QStringLiteral("PATH"), installed(QStringLiteral(TESSELON_INSTALL_BINDIR))
                           + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // Replaced rather than extended: only the prefix's data and /usr/share are searched, in that
    // order, so data folders from the test's own environment cannot supply the files under test.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), installed(QStringLiteral(TESSELON_INSTALL_DATADIR))
                           + QLatin1String(":/usr/share"));
    // Only the prefix's manual folder, so man cannot find a page installed elsewhere on the
    // system.
    environment.insert(QStringLiteral("MANPATH"), installed(QStringLiteral(TESSELON_INSTALL_MANDIR)));
    // A wide page keeps groff from breaking long option lines, so each option name stays in one
    // piece for the contains checks.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    // The text goes straight to standard output instead of a pager that would wait for input.
    environment.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
    // A fixed locale keeps man's headings and messages in English, in UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Keeps bash-completion from loading a completion from a folder the user configured instead of
    // the installed one.
    environment.remove(QStringLiteral("BASH_COMPLETION_USER_DIR"));
    return environment;
}

// The long options an installed program lists in its --help.
QStringList TestInstall::longOptionsOf(const QString &program) const
{
    // Runs the installed binary by its full path, not through PATH. A run that fails yields no
    // options; manShowsPage catches that by requiring --help among them.
    const Run help = run(installed(QStringLiteral(TESSELON_INSTALL_BINDIR "/") + program),
                         {QStringLiteral("--help")});
    QStringList options;
    // Multiline, so ^ matches at every line. "  -o, --output FILE" yields "--output" and "
    // --no-cache" yields "--no-cache"; a line that has only a short option, such as "  -q", has no
    // match.
    const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[\\w-]+)"),
                                    QRegularExpression::MultilineOption);
    for (auto match = option.globalMatch(help.output); match.hasNext();)
        options << match.next().captured(1);
    return options;
}

void TestInstall::initTestCase()
{
    // If initTestCase fails, QtTest runs none of the tests, so no test reads a missing or
    // half-written tree.
    QVERIFY(m_prefix.isValid());
    const Run install = run(QStringLiteral(TESSELON_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(TESSELON_BINARY_DIR),
                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::installsFiles_data()
{
    QTest::addColumn<QString>("path");
    const QString data = QStringLiteral(TESSELON_INSTALL_DATADIR "/");
    const QString man = QStringLiteral(TESSELON_INSTALL_MANDIR "/man1/");
    QTest::newRow("desktop entry") << data + QLatin1String("applications/") + appId + QLatin1String(".desktop");
    QTest::newRow("metainfo") << data + QLatin1String("metainfo/") + appId + QLatin1String(".metainfo.xml");
    QTest::newRow("manual page of tesselon") << man + QLatin1String("tesselon.1");
    QTest::newRow("manual page of tesselon-cli") << man + QLatin1String("tesselon-cli.1");
    QTest::newRow("bash completion") << QStringLiteral(TESSELON_INSTALL_COMPLETIONDIR "/tesselon-cli");
    QTest::newRow("licence") << data + QLatin1String("doc/tesselon/LICENSE");
    QTest::newRow("project file type") << data + QLatin1String("mime/packages/") + appId + QLatin1String(".xml");
}

void TestInstall::installsFiles()
{
    QFETCH(QString, path);
    // QFileInfo gives size 0 for a missing file too, so this catches a missing file and an empty
    // one alike.
    QVERIFY2(QFileInfo(installed(path)).size() > 0, qPrintable(path));
}

void TestInstall::validatorsAccept_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop-file-validate")
        << QStringLiteral("desktop-file-validate")
        << QStringList{installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/applications/") + appId
                                 + QLatin1String(".desktop"))};
    // The whole tree: the metainfo and the desktop entry it names.
    QTest::newRow("appstreamcli validate-tree")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_prefix.path()};
}

void TestInstall::validatorsAccept()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    // The validator must be installed; a missing tool fails the row rather than skipping it.
    const QString program = tool(validator);
    QVERIFY(!program.isEmpty());
    const Run check = run(program, arguments);
    QVERIFY2(check.finished && check.exitCode == 0, qPrintable(check.output));
    // Warnings count as failures; the metainfo validator reports only its
    // pedantic notes (such as upper case in the reverse-domain id).
    const QStringList findings = check.output.split(QLatin1Char('\n')).filter(
        QRegularExpression(QStringLiteral("^\\s*(E|W|I):|error|warning|hint"), QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(findings.isEmpty(), qPrintable(check.output));
}

// Desktops pick the icon from the hicolor theme at the size they draw it:
// every usual size is there, as a picture of that size.
void TestInstall::iconAtThemeSizes_data()
{
    QTest::addColumn<int>("size");
    // Rows are named "16x16" and so on.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::iconAtThemeSizes()
{
    QFETCH(int, size);
    const QString path = installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/icons/hicolor/%1x%1/apps/tesselon.png")
                                       .arg(size));
    QImageReader reader(path);
    // The format the reader settles on for the file must be png, checked before the image is
    // decoded.
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
    QCOMPARE(icon.size(), QSize(size, size));
    // An icon without an alpha channel would show an opaque box on the desktop's background.
    QVERIFY(icon.hasAlphaChannel());
}

void TestInstall::scalableIcon()
{
    QFile file(installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/icons/hicolor/scalable/apps/tesselon.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The first element must be the SVG root in the SVG namespace, with a 256 by 256 viewBox.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 256 256"));
    // Reading on to the end makes hasError report malformed XML anywhere in the file, not only in
    // its head.
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

// File managers offer "Open with Tesselon" for exactly the picture types Qt
// reads here, and the metainfo announces the same types.
// The installed type description gives *.tesselon files the type the
// desktop entry opens, once the MIME database is brought up to date.
void TestInstall::projectFilesHaveTheirType()
{
    const QString program = tool(QStringLiteral("update-mime-database"));
    QVERIFY(!program.isEmpty());
    const QString mime = installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/mime"));
    // Builds the MIME cache files, globs2 among them, inside the prefix's mime folder from its
    // packages.
    const Run update = run(program, {mime});
    QVERIFY2(update.finished && update.exitCode == 0, qPrintable(update.output));
    QFile globs(mime + QLatin1String("/globs2"));
    QVERIFY(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(globs.readAll());
    // globs2 lines have the form weight:type:pattern, so this finds the type and its pattern on
    // one line whatever the weight.
    QVERIFY2(text.contains(QLatin1String(":application/x-tesselon-project:*.tesselon")), qPrintable(text));
}

void TestInstall::opensEveryReadablePicture()
{
    // The types Qt reads here, plus the program's own project type, as a set to compare the
    // desktop entry and the metainfo against.
    QStringList readable;
    const QList<QByteArray> mimeTypes = QImageReader::supportedMimeTypes();
    for (const QByteArray &type : mimeTypes)
        readable << QString::fromLatin1(type);
    // Besides the pictures, the program's own project files.
    readable << QStringLiteral("application/x-tesselon-project");
    readable = sorted(readable);

    QFile desktop(installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/applications/") + appId
                            + QLatin1String(".desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    QString exec;
    // Scans every line for the two keys regardless of group; a later line with a key overwrites an
    // earlier one.
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("MimeType=")))
            listed = line.mid(9).split(QLatin1Char(';'));
        else if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    }
    // The entry opens exactly one file per launch, by its %f field code.
    QCOMPARE(exec, QStringLiteral("tesselon %f"));
    QCOMPARE(sorted(listed), readable);

    QFile metainfo(installed(QStringLiteral(TESSELON_INSTALL_DATADIR "/metainfo/") + appId
                             + QLatin1String(".metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QStringList announced;
    QString newestRelease;
    // Collects the text of every mediatype element, and the version of the first release element
    // in document order only.
    QXmlStreamReader xml(&metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mediatype"))
            announced << xml.readElementText();
        else if (xml.name() == QLatin1String("release") && newestRelease.isEmpty())
            newestRelease = xml.attributes().value(QLatin1String("version")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(sorted(announced), readable);
    // The newest release listed is this build's version.
    const Run version = run(installed(QStringLiteral(TESSELON_INSTALL_BINDIR "/tesselon-cli")),
                            {QStringLiteral("--version")});
    // Ties the metainfo to the build: its first listed release must be the version the installed
    // command-line program reports.
    QCOMPARE(version.output.trimmed(), QLatin1String("tesselon-cli ") + newestRelease);
}

void TestInstall::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("Usage: tesselon [options] [PICTURE]");
    QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("Usage: tesselon [options] [PICTURE]");
    QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Tesselon " TESSELON_VERSION);
    QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral("Tesselon " TESSELON_VERSION);
}

// The window program answers --help and --version before it makes its
// application object: without any display (where that object would abort)
// and without waiting for a window.
void TestInstall::programAnswersWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(QString, firstLine);
    QProcessEnvironment environment = installedEnvironment();
    // With no display named and the xcb platform forced, creating the application object cannot
    // connect, so exit code 0 with the expected first line shows the answer came before that
    // object.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run answer = run(installed(QStringLiteral(TESSELON_INSTALL_BINDIR "/tesselon")), {argument}, environment);
    QVERIFY(answer.finished);
    QCOMPARE(answer.exitCode, 0);
    // Only the first line of the merged output is compared.
    QCOMPARE(answer.output.section(QLatin1Char('\n'), 0, 0), firstLine);
}

void TestInstall::manShowsPage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("sections");
    QTest::newRow("tesselon-cli") << QStringLiteral("tesselon-cli")
                                  << QStringList{QStringLiteral("SYNOPSIS"), QStringLiteral("OPTIONS"),
                                                 QStringLiteral("EXIT STATUS"), QStringLiteral("EXAMPLES")};
    QTest::newRow("tesselon") << QStringLiteral("tesselon")
                              << QStringList{QStringLiteral("SYNOPSIS"), QStringLiteral("OPTIONS"),
                                             QStringLiteral("SEE ALSO")};
}

// `man PROGRAM` with the prefix on MANPATH shows the page, with every option
// the program's --help lists.
void TestInstall::manShowsPage()
{
    QFETCH(QString, program);
    QFETCH(QStringList, sections);
    const QString man = tool(QStringLiteral("man"));
    QVERIFY(!man.isEmpty());
    // Run with the prefix's MANPATH, so the page found is the installed one.
    const Run page = run(man, {program}, installedEnvironment());
    QVERIFY2(page.finished && page.exitCode == 0, qPrintable(page.output));
    // groff may set hyphens and minus signs as their typographic forms.
    QString text = page.output;
    // U+2010 hyphen and U+2212 minus become ASCII '-', so "--no-cache" set typographically still
    // matches.
    text.replace(QChar(0x2010), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
    // The NAME section's "program - summary" line.
    QVERIFY2(text.contains(program + QLatin1String(" - ")), qPrintable(text));
    for (const QString &section : qAsConst(sections))
        QVERIFY2(text.contains(QLatin1Char('\n') + section + QLatin1Char('\n')), qPrintable(section));
    // Every long option the program's --help lists must appear somewhere in the page.
    const QStringList options = longOptionsOf(program);
    QVERIFY(options.contains(QLatin1String("--help")));
    for (const QString &option : options)
        QVERIFY2(text.contains(option), qPrintable(option));
}

void TestInstall::completes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    // "--til" completes to all four options beginning with that prefix; order does not matter, as
    // both sides are sorted.
    const QStringList tileSize{QStringLiteral("--tile-size"), QStringLiteral("--tile-shape"),
                               QStringLiteral("--tile-list"), QStringLiteral("--tiles-dir")};
    QTest::newRow("long options") << QStringLiteral("tesselon-cli --til") << tileSize;
    QTest::newRow("one option") << QStringLiteral("tesselon-cli --no-m") << QStringList{QStringLiteral("--no-match-color")};
    QTest::newRow("cache option") << QStringLiteral("tesselon-cli --no-c") << QStringList{QStringLiteral("--no-cache")};
    QTest::newRow("project option") << QStringLiteral("tesselon-cli --proj") << QStringList{QStringLiteral("--project")};
    QTest::newRow("options sharing a prefix") << QStringLiteral("tesselon-cli --no-")
                                              << QStringList{QStringLiteral("--no-cache"), QStringLiteral("--no-match-color"),
                                                               QStringLiteral("--no-recurse")};
    // The expected list stays empty here; completes() fills it from the program's --help.
    QTest::newRow("short options") << QStringLiteral("tesselon-cli -q -") << QStringList();  // filled in below
    QTest::newRow("mode values") << QStringLiteral("tesselon-cli -c 80 --mode ")
                                 << QStringList{QStringLiteral("interlace"), QStringLiteral("tile")};
    QTest::newRow("mode value begun") << QStringLiteral("tesselon-cli -m in") << QStringList{QStringLiteral("interlace")};
    QTest::newRow("tile shapes") << QStringLiteral("tesselon-cli --tile-shape ")
                                 << QStringList{QStringLiteral("square"), QStringLiteral("4:3"), QStringLiteral("3:2"),
                                                QStringLiteral("16:9"), QStringLiteral("3:4"), QStringLiteral("2:3"),
                                                QStringLiteral("9:16"), QStringLiteral("auto")};
    QTest::newRow("tile shape begun") << QStringLiteral("tesselon-cli -s 30 --tile-shape 3") << QStringList{QStringLiteral("3:2"), QStringLiteral("3:4")};
    QTest::newRow("crops") << QStringLiteral("tesselon-cli --crop ")
                           << QStringList{QStringLiteral("center"), QStringLiteral("detail"), QStringLiteral("faces")};
    // A numeric value has no candidates, so nothing may be offered.
    QTest::newRow("number value") << QStringLiteral("tesselon-cli --columns ") << QStringList();
    // Candidates come from the work folder completes() creates: notes.txt and mosaic.psd are never
    // offered, and after -o scan.tiff is not either, while a picture argument offers it.
    QTest::newRow("output file") << QStringLiteral("tesselon-cli -o ")
                                 << QStringList{QStringLiteral("Holiday"), QStringLiteral("IMG_0042.JPG"),
                                                QStringLiteral("old.png")};
    QTest::newRow("tiles folder") << QStringLiteral("tesselon-cli --tiles-dir ") << QStringList{QStringLiteral("Holiday")};
    QTest::newRow("pictures") << QStringLiteral("tesselon-cli -o out.png ")
                              << QStringList{QStringLiteral("Holiday"), QStringLiteral("IMG_0042.JPG"),
                                             QStringLiteral("old.png"), QStringLiteral("scan.tiff")};
    QTest::newRow("picture begun") << QStringLiteral("tesselon-cli -o out.png I")
                                   << QStringList{QStringLiteral("IMG_0042.JPG")};
}

// bash-completion loads the installed completion on demand (the prefix's
// programs on PATH), which then completes the line at its end.
void TestInstall::completes()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    // For this row every short and long option printed by --help is expected.
    if (QByteArray(QTest::currentDataTag()) == "short options") {
        // Every option of the program's --help, short ones included.
        const Run help = run(installed(QStringLiteral(TESSELON_INSTALL_BINDIR "/tesselon-cli")),
                             {QStringLiteral("--help")});
        // "  -o, --output FILE" gives "-o" and "--output"; "  --no-cache" gives "--no-cache" and
        // an empty second capture, which sorted() drops.
        const QRegularExpression option(QStringLiteral("^\\s+(-\\w|--[\\w-]+)(?:, (--[\\w-]+))?"),
                                        QRegularExpression::MultilineOption);
        for (auto match = option.globalMatch(help.output); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            expected << m.captured(1) << m.captured(2);
        }
        // Proves the parse found both a short and a long option, so an empty --help cannot pass by
        // matching an empty reply.
        QVERIFY(expected.contains(QLatin1String("-o")) && expected.contains(QLatin1String("--quiet")));
    }
    const QString bash = tool(QStringLiteral("bash"));
    QVERIFY(!bash.isEmpty());
    // The system's bash-completion framework, which the script sources before loading the
    // installed completion.
    const QString framework = QStringLiteral("/usr/share/bash-completion/bash_completion");
    QVERIFY2(QFile::exists(framework), "bash-completion is missing: scripts/install-deps.sh --tests installs it");

    // A folder of pictures and other files to complete in.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // One folder and five empty files, the candidates for file and folder completion.
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("Holiday")));
    for (const char *name : {"IMG_0042.JPG", "old.png", "scan.tiff", "notes.txt", "mosaic.psd"}) {
        QFile file(work.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // $1 is the framework and $2 the line; exit codes 2 and 3 tell a failed source from a
    // completion that could not be loaded. The script sets the variables bash gives a completion
    // function, with the cursor at the line's end, finds the function `complete -p` names after
    // -F, calls it with the command, the current word and the previous word, and prints COMPREPLY
    // one entry per line. Example: "tesselon-cli -m in" gives words {tesselon-cli, -m, in},
    // COMP_CWORD 2, current "in", previous "-m".
    const QString script = QStringLiteral(
        "source \"$1\" || exit 2\n"
        "__load_completion tesselon-cli || exit 3\n"
        "COMP_LINE=$2\n"
        "COMP_POINT=${#COMP_LINE}\n"
        "read -ra COMP_WORDS <<<\"$COMP_LINE\"\n"
        "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
        "function=$(complete -p tesselon-cli | sed -n 's/.*-F \\([^ ]*\\).*/\\1/p')\n"
        "\"$function\" tesselon-cli \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    // "bash" fills $0 for -c; the working directory is the work folder, so file names complete
    // against its entries.
    const Run completion = run(bash, {QStringLiteral("-c"), script, QStringLiteral("bash"), framework, line},
                               installedEnvironment(), work.path());
    QVERIFY2(completion.finished && completion.exitCode == 0, qPrintable(completion.output));
    // Compared as sets: the empty string after the last newline and any repeats drop out of both
    // sides.
    QCOMPARE(sorted(completion.output.split(QLatin1Char('\n'))), sorted(expected));
}

// A test main without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestInstall)

#include "tst_install.moc"
