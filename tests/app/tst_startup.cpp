#include "testconfig.h"

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

// Starts the real program on the X server and looks at its window from the
// outside, as the window system sees it.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowAppearsCentred();
    void picturesOpenAndHandOver();
    void projectsOpenAndHandOver();
    void burstsOfHandOvers();
    void simultaneousLaunches();
    void keyOfItsOwn_data();
    void keyOfItsOwn();

private:
    static QRect findWindow(const QString &title, qint64 pid);
};

// The process that owns an X window, as the toolkit records it.
static qint64 windowProcess(const QString &windowId)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, QStringLiteral("_NET_WM_PID")});
    if (!xprop.waitForFinished(10000))
        return -1;
    // _NET_WM_PID(CARDINAL) = 1234
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= (\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

QRect TestStartup::findWindow(const QString &title, qint64 pid)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(10000))
        return QRect();
    const QString tree = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    // e.g.  0x2000007 "Tesselon": ("tesselon" "Tesselon")  1171x644+374+218  +374+218
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"") + QRegularExpression::escape(title)
                                  + QStringLiteral("\":.*\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s"));
    // Other tests may show windows of the same title on this display, and the
    // toolkit names its 1 by 1 group-leader window after the program too: the
    // main window is the largest window of the process.
    QRect largest;
    QRegularExpressionMatchIterator it = line.globalMatch(tree);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QRect r(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (r.width() * r.height() > largest.width() * largest.height() && windowProcess(m.captured(1)) == pid)
            largest = r;
    }
    return largest.width() > 1 ? largest : QRect();
}

void TestStartup::windowAppearsCentred()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon"), QStringList());
    QVERIFY(program.waitForStarted());

    QRect window;
    QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(QStringLiteral("Tesselon"), program.processId())).isValid(), 20000);
    QCOMPARE(program.state(), QProcess::Running);

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(window.size(), QSize(1171, 644));
    QCOMPARE(window.topLeft(), QPoint((desktop.width() - 1171) / 2, (desktop.height() - 644) / 2));

    // A second start while this one runs ends at once, successfully, and
    // opens no window of its own.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon"), QStringList());
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
}

// The X windows of the display's root, bottom first, as "0x..." ids.
static QStringList stackingOrder()
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!xwininfo.waitForFinished(10000))
        return QStringList();
    QStringList ids;
    const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+) "), QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput()));
    while (it.hasNext())
        ids << it.next().captured(1);
    // xwininfo lists the top-most child first.
    std::reverse(ids.begin(), ids.end());
    return ids;
}

// The program's main window: its process's largest window, as an X id.
// `title` is a pattern of the window's title: a window with a project open
// shows the project's name before the program's.
static QString mainWindowOf(qint64 pid, const QString &title = QStringLiteral("Tesselon"))
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!xwininfo.waitForFinished(10000))
        return QString();
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"") + title + QStringLiteral("\":.*\\s(\\d+)x(\\d+)\\+"));
    QString found;
    int largest = 1;
    QRegularExpressionMatchIterator it = line.globalMatch(QString::fromLocal8Bit(xwininfo.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int area = m.captured(2).toInt() * m.captured(3).toInt();
        if (area > largest && windowProcess(m.captured(1)) == pid) {
            largest = area;
            found = m.captured(1);
        }
    }
    return found;
}

// The colour in the middle of the window, where the background page shows
// its picture.
static QColor centreColour(const QString &windowId)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(WId(windowId.toULongLong(nullptr, 16))).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

static bool looksLike(const QColor &actual, const QColor &expected)
{
    return actual.isValid() && qAbs(actual.red() - expected.red()) < 40
            && qAbs(actual.green() - expected.green()) < 40 && qAbs(actual.blue() - expected.blue()) < 40;
}

static bool writePicture(const QString &path, const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

void TestStartup::picturesOpenAndHandOver()
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QVERIFY(home.isValid() && elsewhere.isValid());
    QVERIFY(writePicture(home.filePath(QStringLiteral("photo.jpg")), Qt::red, QSize(400, 300)));
    QVERIFY(writePicture(elsewhere.filePath(QStringLiteral("other.jpg")), Qt::blue, QSize(300, 400)));
    // A name that is not valid UTF-8, written byte for byte.
    const QByteArray oddName = QFile::encodeName(elsewhere.path()) + "/gr\xfcn-\xff.jpg";
    QVERIFY(writePicture(elsewhere.filePath(QStringLiteral("green.jpg")), Qt::green, QSize(300, 300)));
    QCOMPARE(::rename(QFile::encodeName(elsewhere.filePath(QStringLiteral("green.jpg"))).constData(),
                      oddName.constData()), 0);
    // The toolkit cannot name it to remove it with its folder.
    const auto removeOddName = qScopeGuard([&] { ::unlink(oddName.constData()); });
    // The name as the shell's printf writes it: other bytes as octal escapes.
    QString printfName;
    for (const char byte : oddName) {
        if (QByteArray("/-._").contains(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
            || (byte >= '0' && byte <= '9'))
            printfName += QLatin1Char(byte);
        else
            printfName += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString program = QStringLiteral(TESSELON_BIN_DIR "/tesselon");

    // "tesselon photo.jpg", relative to the working folder.
    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(home.path());
    first.start(program, {QStringLiteral("photo.jpg")});
    QVERIFY(first.waitForStarted());
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(first.processId())).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(looksLike(centreColour(window), Qt::red), 20000);

    // Another window covers it.
    QRasterWindow cover;
    cover.setGeometry(findWindow(QStringLiteral("Tesselon"), first.processId()));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.raise();
    const QString coverId = QStringLiteral("0x") + QString::number(cover.winId(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(stackingOrder().indexOf(coverId) > stackingOrder().indexOf(window), 10000);

    // A second start from another folder hands its picture over and ends;
    // the running window comes forward with the new background.
    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(elsewhere.path());
    second.start(program, {QStringLiteral("other.jpg")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(stackingOrder().indexOf(window) > stackingOrder().indexOf(coverId), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(looksLike(centreColour(window), Qt::blue), 20000);

    // A file name that is not valid text arrives intact.
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(printfName),
                                            program});
    QVERIFY(third.waitForFinished(30000));
    QCOMPARE(third.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(looksLike(centreColour(window), Qt::green), 20000);

    // A picture that is not there: the start says so and fails; the running
    // window keeps its background.
    QProcess fourth;
    fourth.setProcessEnvironment(env);
    fourth.setWorkingDirectory(elsewhere.path());
    fourth.start(program, {QStringLiteral("missing.jpg")});
    QVERIFY(fourth.waitForFinished(30000));
    QCOMPARE(fourth.exitStatus(), QProcess::NormalExit);
    QCOMPARE(fourth.exitCode(), 1);
    QVERIFY(fourth.readAllStandardError().contains("missing.jpg"));
    QTest::qWait(500);
    QVERIFY(looksLike(centreColour(window), Qt::green));
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

// "tesselon NAME.tesselon" opens a project, its background named relative
// to the project's folder; a later start hands its project over.
void TestStartup::projectsOpenAndHandOver()
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QVERIFY(home.isValid() && elsewhere.isValid());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("party")));
    QVERIFY(writePicture(home.filePath(QStringLiteral("party/photo.jpg")), Qt::red, QSize(400, 300)));
    QVERIFY(writePicture(elsewhere.filePath(QStringLiteral("other.jpg")), Qt::blue, QSize(300, 400)));
    const auto writeProject = [](const QString &path, const QString &background) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
            && file.write(QStringLiteral("{\"format\": \"tesselon-project\", \"version\": 1, "
                                         "\"background\": \"%1\"}").arg(background).toUtf8()) > 0;
    };
    QVERIFY(writeProject(home.filePath(QStringLiteral("party/party.tesselon")), QStringLiteral("photo.jpg")));
    QVERIFY(writeProject(elsewhere.filePath(QStringLiteral("other.tesselon")), QStringLiteral("other.jpg")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString program = QStringLiteral(TESSELON_BIN_DIR "/tesselon");

    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(home.path());
    first.start(program, {QStringLiteral("party/party.tesselon")});
    QVERIFY(first.waitForStarted());
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(first.processId(), QStringLiteral("party\\.tesselon[^\"]*Tesselon"))).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(looksLike(centreColour(window), Qt::red), 20000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(elsewhere.path());
    second.start(program, {QStringLiteral("other.tesselon")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(looksLike(centreColour(window), Qt::blue), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(mainWindowOf(first.processId(), QStringLiteral("other\\.tesselon[^\"]*Tesselon")) == window, 20000);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

// The environment of a program started for a test of its own: a fresh home,
// and a private runtime folder, where its single-instance endpoint is the
// only socket.
static QProcessEnvironment ownEnvironment(const QTemporaryDir &home, const QTemporaryDir &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

static bool makePrivate(const QTemporaryDir &folder)
{
    return folder.isValid()
            && QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Picture `index` of a set: flat, each in a colour of its own.
static QColor setColour(int index)
{
    return QColor(20 + 2 * index, 230 - 2 * index, 90);
}

// The index of the set's colour nearest to `colour`, with its distance.
static int nearestOfSet(const QColor &colour, int count, int *distance)
{
    int best = -1;
    *distance = INT_MAX;
    for (int i = 0; i < count && colour.isValid(); ++i) {
        const QColor c = setColour(i);
        const int d = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                + qAbs(c.blue() - colour.blue());
        if (d < *distance) {
            *distance = d;
            best = i;
        }
    }
    return best;
}

// The picture of the set the window shows in its middle; -1 for none.
static int shownOfSet(const QString &window, int count)
{
    int distance = 0;
    const int index = nearestOfSet(centreColour(window), count, &distance);
    return distance <= 3 ? index : -1;
}

static QStringList writePictureSet(const QTemporaryDir &folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("picture %1.png").arg(i));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(setColour(i));
        if (!image.save(path, "PNG"))
            return QStringList();
        paths << path;
    }
    return paths;
}

// The running program's single-instance endpoint in `runtime`: the one
// socket there. Its name is the key a launch identifies itself with.
static QString endpointIn(const QTemporaryDir &runtime)
{
    const QFileInfoList entries = QDir(runtime.path()).entryInfoList(QDir::System | QDir::Files);
    QString found;
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() || entry.isSymLink())
            continue;
        if (!found.isEmpty())
            return QString();
        found = entry.absoluteFilePath();
    }
    return found;
}

// What a refused launch sends: its init message, then the open request.
static QByteArray handOver(const QString &key, const QString &path)
{
    QByteArray body;
    {
        QDataStream stream(&body, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        stream << key.toLatin1() << quint8(1) << quint32(0);
        stream << qChecksum(body.constData(), uint(body.size()));
    }
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << qint64(body.size());
    message += body;
    const QByteArray name = QFile::encodeName(path);
    message += "OPEN";
    QDataStream request(&message, QIODevice::WriteOnly | QIODevice::Append);
    request.setVersion(QDataStream::Qt_5_6);
    request << quint32(name.size());
    return message + name;
}

// A file manager's "Open with" on many pictures: a hundred hand-overs within
// a second, each on a connection of its own that ends once written, while
// the window is still reading the earlier ones. The window takes every burst
// without nesting the readings, and ends showing the burst's last picture.
void TestStartup::burstsOfHandOvers()
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir pictures;
    QVERIFY(home.isValid() && makePrivate(runtime) && pictures.isValid());
    constexpr int Count = 100;
    const QStringList paths = writePictureSet(pictures, Count);
    QCOMPARE(paths.size(), Count);

    QProcess program;
    program.setProcessEnvironment(ownEnvironment(home, runtime));
    program.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon"), QStringList());
    QVERIFY(program.waitForStarted());
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(program.processId())).isEmpty(), 20000);
    QString endpoint;
    QTRY_VERIFY_WITH_TIMEOUT(!(endpoint = endpointIn(runtime)).isEmpty(), 10000);
    const QString key = QFileInfo(endpoint).fileName();

    for (int burst = 0; burst < 5; ++burst) {
        // Each burst in another order, so that each ends on another picture.
        const auto pictureAt = [burst](int i) { return (i + 37 * burst) % Count; };
        QElapsedTimer paced;
        paced.start();
        for (int i = 0; i < Count; ++i) {
            QLocalSocket socket;
            socket.connectToServer(endpoint);
            QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));
            socket.write(handOver(key, paths.at(pictureAt(i))));
            QVERIFY(socket.waitForBytesWritten(5000));
            socket.disconnectFromServer();
            // A hundred within a second.
            while (paced.elapsed() < 10 * (i + 1))
                QThread::msleep(1);
        }
        QCOMPARE(program.state(), QProcess::Running);
        QTRY_COMPARE_WITH_TIMEOUT(shownOfSet(window, Count), pictureAt(Count - 1), 30000);
        // It stays: no reading of an earlier picture was still to come.
        QTest::qWait(500);
        QCOMPARE(shownOfSet(window, Count), pictureAt(Count - 1));
    }
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
}

// Thirty "tesselon PICTURE" at the same moment, while a window runs: every
// one hands its picture over and ends; the window survives, shows one of them for good and takes the next start's
// picture as ever.
void TestStartup::simultaneousLaunches()
{
    QTemporaryDir home;
    QTemporaryDir runtime;
    QTemporaryDir pictures;
    QVERIFY(home.isValid() && makePrivate(runtime) && pictures.isValid());
    constexpr int Count = 31;
    const QStringList paths = writePictureSet(pictures, Count);
    QCOMPARE(paths.size(), Count);
    const QProcessEnvironment env = ownEnvironment(home, runtime);
    const QString binary = QStringLiteral(TESSELON_BIN_DIR "/tesselon");

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(binary, QStringList());
    QVERIFY(program.waitForStarted());
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(program.processId())).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!endpointIn(runtime).isEmpty(), 10000);

    std::vector<std::unique_ptr<QProcess>> launches;
    for (int i = 0; i < Count - 1; ++i) {
        launches.push_back(std::make_unique<QProcess>());
        launches.back()->setProcessEnvironment(env);
        launches.back()->start(binary, {paths.at(i)});
    }
    for (const std::unique_ptr<QProcess> &launch : launches) {
        QVERIFY(launch->waitForFinished(60000));
        QVERIFY2(launch->exitStatus() == QProcess::NormalExit && launch->exitCode() == 0,
                 launch->readAllStandardError().constData());
    }
    QCOMPARE(program.state(), QProcess::Running);

    // The launches end once their request is sent, and the window may still
    // be taking the requests in: it comes to rest on one of the thirty.
    const auto restsOnOne = [&] {
        const int shown = shownOfSet(window, Count - 1);
        QTest::qWait(1500);
        return shown >= 0 && shownOfSet(window, Count - 1) == shown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(restsOnOne(), 30000);
    QCOMPARE(program.state(), QProcess::Running);

    QProcess last;
    last.setProcessEnvironment(env);
    last.start(binary, {paths.at(Count - 1)});
    QVERIFY(last.waitForFinished(30000));
    QCOMPARE(last.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownOfSet(window, Count), Count - 1, 20000);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(30000));
}

void TestStartup::keyOfItsOwn_data()
{
    QTest::addColumn<QString>("secondNamespace");
    QTest::addColumn<bool>("secondRuns");

    QTest::newRow("same namespace") << QStringLiteral("one") << false;
    QTest::newRow("another namespace") << QStringLiteral("two") << true;
}

// Copies of the program started with different TESSELON_INSTANCE_NAMESPACE
// values run side by side, as a test's copy runs beside the user's own;
// within one namespace a later start is turned away as ever.
void TestStartup::keyOfItsOwn()
{
    QFETCH(QString, secondNamespace);
    QFETCH(bool, secondRuns);

    QTemporaryDir home;
    QTemporaryDir runtime;
    QVERIFY(home.isValid() && makePrivate(runtime));
    QProcessEnvironment env = ownEnvironment(home, runtime);
    const QString binary = QStringLiteral(TESSELON_BIN_DIR "/tesselon");

    env.insert(QStringLiteral("TESSELON_INSTANCE_NAMESPACE"), QStringLiteral("one"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(binary, QStringList());
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!mainWindowOf(first.processId()).isEmpty(), 20000);

    env.insert(QStringLiteral("TESSELON_INSTANCE_NAMESPACE"), secondNamespace);
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(binary, QStringList());
    QVERIFY(second.waitForStarted());
    if (secondRuns) {
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindowOf(second.processId()).isEmpty(), 20000);
        QCOMPARE(second.state(), QProcess::Running);
        second.terminate();
        QVERIFY(second.waitForFinished(30000));
    } else {
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(30000));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
