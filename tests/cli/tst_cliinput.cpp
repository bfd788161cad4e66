// tesselon-cli with input that must neither hang nor exhaust the machine:
// picture bombs, FIFOs, damaged files, file names that are not valid UTF-8,
// and a system that refuses further threads.

#include "picturebombs.h"
#include "testconfig.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString cliPath() { return QStringLiteral(TESSELON_BIN_DIR "/tesselon-cli"); }

struct Run
{
    int exitCode = -1;
    QStringList lines; // standard error, line by line
};

Run runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

Run runCli(const QStringList &arguments)
{
    return runProgram(cliPath(), arguments);
}

QImage gradient(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 50) % 256, (y * 5 + seed * 90) % 256, (x + y) % 256));
    return image;
}

// `bytes` in the octal escapes of the shell's printf, so that a name with
// any bytes can be handed to a program exactly.
QString printfEscaped(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes)
        text += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
    return QStringLiteral("\"$(printf '%1')\"").arg(text);
}

bool rawExists(const QByteArray &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode);
#else
    Q_UNUSED(path)
    return false;
#endif
}

} // namespace

class TestCliInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedBackground_data();
    void refusedBackground();
    void unreadableTilesNamedOnce();
    void notOneTileReadable();
    void damagedPngTiles_data();
    void damagedPngTiles();
    void damagedJpegTilesQuiet_data();
    void damagedJpegTilesQuiet();
    void namesThatAreNotUtf8();
    void threadsRefusedBySystem();

private:
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
    bool haveFifo = false;
};

void TestCliInput::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY2(QFileInfo::exists(cliPath()), qPrintable(cliPath()));
    QVERIFY(gradient(320, 200, 0).save(path(QStringLiteral("background.png"))));
    QVERIFY(gradient(50, 40, 1).save(path(QStringLiteral("tile.jpg")), "jpeg"));
    QVERIFY(writeFile(path(QStringLiteral("bomb.png")), pngBomb(65535, 65535)));
    QVERIFY(writeFile(path(QStringLiteral("bomb.jpg")), jpegBomb(60000, 60000)));
    QVERIFY(writeFile(path(QStringLiteral("cut.png")), pngBomb(100, 100).left(20)));
    // Formats whose decoders tell no size, and a header its file cannot hold.
    QVERIFY(writeFile(path(QStringLiteral("bomb.tga")), headerBomb("tga", 65535, 65535)));
    QVERIFY(writeFile(path(QStringLiteral("bomb.pcx")), headerBomb("pcx", 65535, 65535)));
    QVERIFY(writeFile(path(QStringLiteral("bomb.hdr")), headerBomb("hdr", 100000, 100000)));
    QVERIFY(writeFile(path(QStringLiteral("claim.psd")), headerBomb("psd", 30000, 30000)));
    haveFifo = makeFifo(path(QStringLiteral("fifo.jpg")));
}

void TestCliInput::refusedBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("png bomb") << "bomb.png" << "too large to decode (65535 x 65535 pixels";
    QTest::newRow("jpeg bomb") << "bomb.jpg" << "too large to decode (60000 x 60000 pixels";
    QTest::newRow("tga bomb") << "bomb.tga" << "too large to decode (65535 x 65535 pixels";
    QTest::newRow("pcx bomb") << "bomb.pcx" << "too large to decode (65535 x 65535 pixels";
    QTest::newRow("hdr bomb") << "bomb.hdr" << "too large to decode (100000 x 100000 pixels";
    QTest::newRow("psd claim beyond its file") << "claim.psd" << "damaged or not a picture";
    QTest::newRow("fifo") << "fifo.jpg" << "not a regular file";
    QTest::newRow("cut inside its header") << "cut.png" << "damaged or not a picture";
}

// Refused from the header, before decoding: one line naming the background
// and the cause, exit status 2, nothing written.
void TestCliInput::refusedBackground()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    if (name.startsWith(QLatin1String("fifo")) && !haveFifo)
        QSKIP("this system makes no named pipes");
    const QString output = path(QStringLiteral("refused.png"));
    const Run run = runCli({QStringLiteral("-o"), output, path(name), path(QStringLiteral("tile.jpg"))});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.first().startsWith(QStringLiteral("tesselon-cli: cannot read the background '%1': ")
                                              .arg(path(name))),
             qPrintable(run.lines.first()));
    QVERIFY2(run.lines.first().contains(reason), qPrintable(run.lines.first()));
    QVERIFY(!QFileInfo::exists(output));
}

// Each tile that cannot be read is named once (also when quiet) and drawn
// white; the mosaic is still made.
void TestCliInput::unreadableTilesNamedOnce()
{
    QStringList tiles{path(QStringLiteral("bomb.png")), path(QStringLiteral("tile.jpg")),
                      path(QStringLiteral("missing.png")), path(QStringLiteral("bomb.png")),
                      path(QStringLiteral("bomb.tga")), path(QStringLiteral("claim.psd"))};
    QStringList unreadable{path(QStringLiteral("bomb.png")), path(QStringLiteral("missing.png")),
                           path(QStringLiteral("bomb.tga")), path(QStringLiteral("claim.psd"))};
    if (haveFifo) {
        tiles << path(QStringLiteral("fifo.jpg")) << path(QStringLiteral("fifo.jpg"));
        unreadable << path(QStringLiteral("fifo.jpg"));
    }
    const QString output = path(QStringLiteral("white-tiles.png"));
    const Run run = runCli(QStringList{QStringLiteral("-q"), QStringLiteral("-o"), output,
                                       path(QStringLiteral("background.png"))} + tiles);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), unreadable.size());
    for (int i = 0; i < unreadable.size(); ++i) {
        QVERIFY2(run.lines.at(i).startsWith(QStringLiteral("tesselon-cli: warning: cannot read the tile '%1': ")
                                                .arg(unreadable.at(i))),
                 qPrintable(run.lines.at(i)));
        QVERIFY(run.lines.at(i).endsWith(QLatin1String("it shows as a white tile")));
    }
    const QImage mosaic(output);
    QCOMPARE(mosaic.size(), QSize(2000, 1260));
}

void TestCliInput::notOneTileReadable()
{
    QStringList tiles{path(QStringLiteral("bomb.jpg")), path(QStringLiteral("cut.png"))};
    if (haveFifo)
        tiles << path(QStringLiteral("fifo.jpg"));
    const QString output = path(QStringLiteral("no-tiles.png"));
    const Run run = runCli(QStringList{QStringLiteral("-q"), QStringLiteral("-o"), output,
                                       path(QStringLiteral("background.png"))} + tiles);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.lines.size(), tiles.size() + 1);
    QCOMPARE(run.lines.last(), QStringLiteral("tesselon-cli: not one of the %1 tiles can be read").arg(tiles.size()));
    QVERIFY(!QFileInfo::exists(output));
}

void TestCliInput::damagedPngTiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    QTest::newRow("chunk checksum") << "crc.png" << int(PngDamage::ChunkChecksum);
    QTest::newRow("Adler-32") << "adler.png" << int(PngDamage::AdlerChecksum);
    QTest::newRow("cut short") << "short.png" << int(PngDamage::CutShort);
    QTest::newRow("huge data chunk") << "huge.png" << int(PngDamage::HugeDataChunk);
}

// A PNG tile whose header is right but whose data is damaged is named as
// unreadable like any other: beside a readable tile the mosaic is made;
// alone, nothing is made and the exit status is 2. (The toolkit's PNG
// library still prints its own "libpng error:" line for such a file: its
// default error handler writes to the terminal itself.)
void TestCliInput::damagedPngTiles()
{
    QFETCH(QString, name);
    QFETCH(int, damage);
    const QString damaged = path(name);
    QVERIFY(writeFile(damaged, damagedPng(pngOf(gradient(60, 50, 2)), PngDamage(damage))));
    const QString warning = QStringLiteral("tesselon-cli: warning: cannot read the tile '%1': the file is damaged "
                                           "or not a picture; it shows as a white tile").arg(damaged);
    const QString output = path(QStringLiteral("damaged-%1.png").arg(name));
    Run run = runCli({QStringLiteral("-q"), QStringLiteral("--no-cache"), QStringLiteral("-o"), output,
                      path(QStringLiteral("background.png")), damaged, path(QStringLiteral("tile.jpg"))});
    const auto ours = [](QStringList lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &line) { return line.startsWith(QLatin1String("libpng error:")); }),
                    lines.end());
        return lines;
    };
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ours(run.lines), QStringList{warning});
    QVERIFY(QFileInfo::exists(output));

    const QString alone = path(QStringLiteral("alone-%1.png").arg(name));
    run = runCli({QStringLiteral("-q"), QStringLiteral("--no-cache"), QStringLiteral("-o"), alone,
                  path(QStringLiteral("background.png")), damaged, damaged});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(ours(run.lines), (QStringList{warning, QStringLiteral("tesselon-cli: not one of the 2 tiles can be read")}));
    QVERIFY(!QFileInfo::exists(alone));
}

void TestCliInput::damagedJpegTilesQuiet_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(gradient(64, 48, 3).save(&buffer, "jpeg"));
    }
    QTest::newRow("cut short") << jpeg.left(jpeg.size() * 2 / 3);
    QTest::newRow("bytes before the end marker") << jpeg.left(jpeg.size() - 2) + QByteArray("\x12\x34\xff\xd9", 4);
}

// A JPEG tile the decoder reads in part (grey below the cut) or around some
// bad bytes is a tile like any other, and libjpeg's own warnings ("Premature
// end of JPEG file", "Corrupt JPEG data") do not reach the terminal.
void TestCliInput::damagedJpegTilesQuiet()
{
    QFETCH(QByteArray, file);
    const QString tile = path(QStringLiteral("damaged-%1.jpg").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    QVERIFY(writeFile(tile, file));
    const QString output = path(QStringLiteral("damaged-jpeg.png"));
    const Run run = runCli({QStringLiteral("-q"), QStringLiteral("--no-cache"), QStringLiteral("-o"), output,
                            path(QStringLiteral("background.png")), tile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, QStringList());
}

// Names with bytes that are not valid UTF-8 reach their files: background,
// tile, tiles folder and output, and the mosaic is the same as with plain
// names.
void TestCliInput::namesThatAreNotUtf8()
{
#ifndef Q_OS_UNIX
    QSKIP("file names are UTF-16 on this system");
#else
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    if (shell.isEmpty())
        QSKIP("no shell to hand the program raw bytes");
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray rawBackground = folder + "bg\xff\xfe.png";
    const QByteArray rawTile = folder + "t\xff.jpg";
    const QByteArray rawDir = folder + "d\xfe";
    const QByteArray rawOutput = folder + "out\xff.png";
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("background.png"))).constData(),
                   rawBackground.constData()) == 0);
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("tile.jpg"))).constData(), rawTile.constData()) == 0);
    QVERIFY(::mkdir(rawDir.constData(), 0755) == 0);
    QVERIFY(::link(QFile::encodeName(path(QStringLiteral("tile.jpg"))).constData(),
                   QByteArray(rawDir + "/x\xff\xfe.jpg").constData()) == 0);
    // As the names arrive decoded, none of them leads back to its file.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(rawBackground)));

    const QString script = QStringLiteral("exec \"$0\" -q -o %1 %2 %3 -t %4")
                               .arg(printfEscaped(rawOutput), printfEscaped(rawBackground),
                                    printfEscaped(rawTile), printfEscaped(rawDir));
    const Run run = runProgram(shell, {QStringLiteral("-c"), script, cliPath()});
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(rawExists(rawOutput));

    // The same with plain names: the same pixels.
    const QString plainDir = path(QStringLiteral("plain-dir"));
    QVERIFY(QDir().mkpath(plainDir));
    QVERIFY(QFile::copy(path(QStringLiteral("tile.jpg")), QDir(plainDir).filePath(QStringLiteral("x.jpg"))));
    const QString plainOutput = path(QStringLiteral("plain-out.png"));
    const Run plain = runCli({QStringLiteral("-q"), QStringLiteral("-o"), plainOutput,
                              path(QStringLiteral("background.png")), path(QStringLiteral("tile.jpg")),
                              QStringLiteral("-t"), plainDir});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(::link(rawOutput.constData(), QFile::encodeName(path(QStringLiteral("raw-out.png"))).constData()) == 0);
    const QImage written(path(QStringLiteral("raw-out.png")));
    QVERIFY(!written.isNull());
    QCOMPARE(written, QImage(plainOutput));
    // No temporary file is left beside the output.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".tesselon*")}, QDir::Files | QDir::Hidden), QStringList());
    // Names the toolkit cannot express are removed here, by their bytes.
    for (const QByteArray &name : {rawBackground, rawTile, rawOutput, QByteArray(rawDir + "/x\xff\xfe.jpg")})
        QCOMPARE(::unlink(name.constData()), 0);
    QCOMPARE(::rmdir(rawDir.constData()), 0);
#endif
}

// Under a limit on the user's processes the program does not hang: with a
// thread or more to spare it makes the same mosaic; with none it says so.
// The limit binds only an ordinary user, so the program runs as a user
// that owns no other process.
void TestCliInput::threadsRefusedBySystem()
{
#ifndef Q_OS_LINUX
    QSKIP("process limits are tried on Linux");
#else
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const QString prlimit = QStandardPaths::findExecutable(QStringLiteral("prlimit"));
    if (::geteuid() != 0 || setpriv.isEmpty() || prlimit.isEmpty())
        QSKIP("needs root with setpriv and prlimit to run the program as an ordinary user");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                   | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                   | QFileDevice::WriteGroup | QFileDevice::ExeGroup));
    const QString background = QDir(work.path()).filePath(QStringLiteral("background.png"));
    const QString tile = QDir(work.path()).filePath(QStringLiteral("tile.jpg"));
    QVERIFY(QFile::copy(path(QStringLiteral("background.png")), background));
    QVERIFY(QFile::copy(path(QStringLiteral("tile.jpg")), tile));
    const QString reference = QDir(work.path()).filePath(QStringLiteral("reference.png"));
    QCOMPARE(runCli({QStringLiteral("-q"), QStringLiteral("-o"), reference, background, tile}).exitCode, 0);

    // In a sanitizer build, LeakSanitizer checks at exit from a thread of
    // its own, which the limit refuses: the limited runs go without it.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    const auto restoreOptions = qScopeGuard([&sanitizerOptions] {
        if (sanitizerOptions.isEmpty())
            qunsetenv("ASAN_OPTIONS");
        else
            qputenv("ASAN_OPTIONS", sanitizerOptions);
    });
    if (!sanitizerOptions.isEmpty())
        qputenv("ASAN_OPTIONS", sanitizerOptions + ":detect_leaks=0");

    // A user id of its own, so no other process counts against the limit.
    const QString user = QString::number(40000 + int(QCoreApplication::applicationPid() % 20000));
    const auto runLimited = [&](int processes, const QString &output) {
        return runProgram(setpriv, {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                                    QStringLiteral("--clear-groups"), prlimit,
                                    QStringLiteral("--nproc=%1").arg(processes), cliPath(), QStringLiteral("-q"),
                                    QStringLiteral("-o"), output, background, tile});
    };

    const QString two = QDir(work.path()).filePath(QStringLiteral("two.png"));
    Run run = runLimited(2, two);
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(two), QImage(reference));

    const QString one = QDir(work.path()).filePath(QStringLiteral("one.png"));
    run = runLimited(1, one);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.lines.size(), 1);
    QVERIFY2(run.lines.first().contains(QLatin1String("no thread")), qPrintable(run.lines.first()));
    QVERIFY(!QFileInfo::exists(one));
#endif
}

QTEST_GUILESS_MAIN(TestCliInput)
#include "tst_cliinput.moc"
