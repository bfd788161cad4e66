#include "testconfig.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program on the X server and looks at its window from the
// outside, as the window system sees it.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowAppearsCentred();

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
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
