#include "testconfig.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program on an X server of its own with a 1024 by 600
// screen, smaller than the window's designed size, and looks at the window
// from the outside, as the window system sees it.
class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowLiesInsideTheScreen();

private:
    QString run(const QString &program, const QStringList &arguments) const;
    QRect findWindow(qint64 pid) const;

    QProcess server;
    QString display;
};

void TestSmallScreen::initTestCase()
{
    // The server picks a free display and writes its number to our pipe.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x600x24"), QStringLiteral("+extension"), QStringLiteral("GLX")});
    if (!server.waitForStarted(10000))
        QSKIP("Xvfb is not installed");
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += server.readAllStandardOutput()).endsWith('\n')
                                     || server.state() != QProcess::Running,
                             20000);
    const QString number = QString::fromLatin1(output).trimmed();
    QVERIFY2(!number.isEmpty(), server.readAllStandardError().constData());
    display = QLatin1Char(':') + number;
    QVERIFY(run(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).contains(QStringLiteral("Width: 1024")));
}

void TestSmallScreen::cleanupTestCase()
{
    if (server.state() == QProcess::Running) {
        server.terminate();
        server.waitForFinished(10000);
    }
}

QString TestSmallScreen::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.start(program, QStringList{QStringLiteral("-display"), display} + arguments);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The largest window of the process that carries the program's title: the
// toolkit names its 1 by 1 group-leader window after the program too.
QRect TestSmallScreen::findWindow(qint64 pid) const
{
    const QString tree = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    // e.g.  0x2000007 "Tesselon": ("tesselon" "Tesselon")  1024x600+0+0  +0+0
    const QRegularExpression line(
            QStringLiteral("(0x[0-9a-f]+) \"Tesselon\":.*\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s"));
    QRect largest;
    QRegularExpressionMatchIterator it = line.globalMatch(tree);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QRect r(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (r.width() * r.height() <= largest.width() * largest.height())
            continue;
        const QString owner = run(QStringLiteral("xprop"), {QStringLiteral("-id"), m.captured(1),
                                                            QStringLiteral("_NET_WM_PID")});
        if (owner.contains(QStringLiteral("= ") + QString::number(pid)))
            largest = r;
    }
    return largest.width() > 1 ? largest : QRect();
}

void TestSmallScreen::windowLiesInsideTheScreen()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TESSELON_BIN_DIR "/tesselon"), QStringList());
    QVERIFY(program.waitForStarted());

    QRect window;
    QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(program.processId())).isValid(), 20000);
    // Give a late move or resize the chance to show before looking again.
    QTest::qWait(500);
    window = findWindow(program.processId());
    QCOMPARE(program.state(), QProcess::Running);

    // The whole window, menu bar and buttons included, is on the screen,
    // filling it rather than keeping the larger designed size.
    const QRect screen(0, 0, 1024, 600);
    QVERIFY2(screen.contains(window),
             qPrintable(QStringLiteral("%1x%2%3%4").arg(window.width()).arg(window.height())
                                .arg(window.x(), 0).arg(window.y())));
    QCOMPARE(window, screen);

    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
