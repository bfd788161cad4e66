#include "appidentity.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void formAndTitle();
    void menusAtStart_data();
    void menusAtStart();
    void paletteFromStyleSheet_data();
    void paletteFromStyleSheet();
    void aboutShowsNameVersionNotice();
    void closesWithoutAskingOnFirstStep();
};

static QAction *findAction(QMainWindow &window, const QString &text)
{
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    setApplicationIdentity();
}

void TestMainWindow::placement_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << QSize(1171, 644) << QPoint(374, 218);
    QTest::newRow("odd difference truncates") << QRect(0, 0, 1001, 701) << QSize(800, 560) << QPoint(100, 70);
    QTest::newRow("window larger than desktop") << QRect(0, 0, 1024, 600) << QSize(1171, 644) << QPoint(-73, -22);
    QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080) << QSize(1171, 644) << QPoint(1334, 218);
}

void TestMainWindow::placement()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(centredPosition(desktop, QRect(QPoint(10, 20), window)), expected);
}

void TestMainWindow::formAndTitle()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(1171, 644));
    QCOMPARE(window.minimumSize(), QSize(800, 560));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tesselon"));
    QCOMPARE(window.currentStep(), 0);
    QVERIFY(window.centralWidget());
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

void TestMainWindow::menusAtStart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QKeySequence>("shortcut");

    // Without an installed catalogue the entries show their keys.
    QTest::newRow("Select Background") << QStringLiteral("IDS_SELECT_BACKGROUND") << true << QKeySequence(QKeySequence::Open);
    QTest::newRow("Select Tiles") << QStringLiteral("IDS_OPEN_TILE") << false << QKeySequence();
    QTest::newRow("Save As") << QStringLiteral("IDS_SAVEAS") << false << QKeySequence(QKeySequence::Save);
    QTest::newRow("Exit") << QStringLiteral("E&xit") << true << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("Actual Size") << QStringLiteral("IDS_MENU_ACTUALSIZE") << false << QKeySequence(QStringLiteral("Ctrl+0"));
    QTest::newRow("Fit In") << QStringLiteral("IDS_MENU_FITIN") << false << QKeySequence(QStringLiteral("Ctrl+9"));
    QTest::newRow("Zoom In") << QStringLiteral("IDS_MENU_ZOOMIN") << false << QKeySequence(QKeySequence::ZoomIn);
    QTest::newRow("Zoom Out") << QStringLiteral("IDS_MENU_ZOOMOUT") << false << QKeySequence(QKeySequence::ZoomOut);
    QTest::newRow("Online Help") << QStringLiteral("IDS_MENU_ONLINE_HELP") << true << QKeySequence(QStringLiteral("Ctrl+H"));
    QTest::newRow("FAQ") << QStringLiteral("IDS_MENU_FAQ") << true << QKeySequence();
    QTest::newRow("Customer Service") << QStringLiteral("IDS_MENU_CCS") << true << QKeySequence();
    QTest::newRow("About") << QStringLiteral("IDS_ABOUT") << true << QKeySequence();
}

void TestMainWindow::menusAtStart()
{
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    QFETCH(QKeySequence, shortcut);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.at(0)->text(), QStringLiteral("IDS_FILE"));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("IDS_VIEW"));
    QCOMPARE(menus.at(2)->text(), QStringLiteral("IDS_HELP"));

    QAction *action = findAction(window, entry);
    QVERIFY(action);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->shortcut(), shortcut);
}

void TestMainWindow::paletteFromStyleSheet_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QColor>("window");

    QTest::newRow("shipped sheet") << QByteArray() << QColor(0x22, 0x22, 0x22);
    QTest::newRow("another colour")
        << QByteArray("QPalette{background:#3366CC;}*{outline:0px;color:#DCDCDC;}") << QColor(0x33, 0x66, 0xCC);
    QTest::newRow("text after a zero byte is ignored")
        << QByteArray("QPalette{background:#102030;}\0QWidget{color:red;}", 49) << QColor(0x10, 0x20, 0x30);
}

void TestMainWindow::paletteFromStyleSheet()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QColor, window);

    if (sheet.isEmpty()) {
        MainWindow mainWindow;
        QFile file(QStringLiteral(":/qss/psblack.css"));
        QVERIFY(file.open(QFile::ReadOnly));
        const QByteArray shipped = file.readAll();
        QVERIFY(shipped.startsWith("QPalette{background:#222222;}*{outline:0px;color:#DCDCDC;}"));
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(shipped));
    } else {
        MainWindow::applyStyleSheet(sheet);
        QVERIFY(!qApp->styleSheet().contains(QLatin1String("color:red")));
    }
    QCOMPARE(QApplication::palette().color(QPalette::Window), window);
}

void TestMainWindow::aboutShowsNameVersionNotice()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString title;
    QString text;
    QTimer::singleShot(0, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->buttons().size(), 1);
        box->buttons().first()->click();
    });
    QAction *about = findAction(window, QStringLiteral("IDS_ABOUT"));
    QVERIFY(about);
    about->trigger();

    QCOMPARE(title, QStringLiteral("Tesselon"));
    const QStringList lines = text.split(QStringLiteral("<p></p>"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Tesselon"));
    QCOMPARE(lines.at(1), QStringLiteral("1.3.0.98"));
    QCOMPARE(lines.at(2), legalNotice());
}

void TestMainWindow::closesWithoutAskingOnFirstStep()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *exit = findAction(window, QStringLiteral("E&xit"));
    QVERIFY(exit);
    exit->trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
