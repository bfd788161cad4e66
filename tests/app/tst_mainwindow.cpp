/*
 * Checks the program's main window and the window-placement helpers with the Qt Test framework,
 * one private slot per test, with each `_data` slot supplying the rows its namesake runs once per
 * row. The pure placement functions are tested on given desktop and screen rectangles, so their
 * results do not depend on the machine's screens. Window tests build a fresh MainWindow, most show
 * it and wait for it to be exposed, then act on its actions as a user would. initTestCase runs
 * first and sets the application identity that the title, about box and desktop entry tests
 * compare against.
 */
#include "appidentity.h"
#include "mainwindow.h"
#include "testconfig.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTextLayout>
#include <QtTest>

// QFETCH and QTest columns carry values through QVariant, so QMargins must be registered as a
// metatype before it can be a column type.
Q_DECLARE_METATYPE(QMargins)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placement_data();
    void placement();
    void formAndTitle();
    void desktopEntryName();
    void menusAtStart_data();
    void menusAtStart();
    void paletteFromStyleSheet_data();
    void paletteFromStyleSheet();
    void aboutShowsNameVersionNotice();
    void closesWithoutAskingOnFirstStep();
    void fittedPlacement_data();
    void fittedPlacement();
    void placedInsideTheScreen();
    void shortcutsReadLeftToRight_data();
    void shortcutsReadLeftToRight();
};

// Returns the first of the window's descendant actions whose text equals `text` exactly (menu
// actions included), or null when none does; the tests look entries up by their untranslated keys.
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
    // Test mode sends the writable standard locations to test folders, so settings the window
    // saves do not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    setApplicationIdentity();
}

void TestMainWindow::placement_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");

    // The window's top-left is centred with integer division: (1920 - 1171) / 2 = 374 and (1080 -
    // 644) / 2 = 218. The rect's own top-left (10, 20) plays no part in the result.
    QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << QSize(1171, 644) << QPoint(374, 218);
    // (1001 - 800) / 2 = 100 and (701 - 560) / 2 = 70: the half pixel is dropped.
    QTest::newRow("odd difference truncates") << QRect(0, 0, 1001, 701) << QSize(800, 560) << QPoint(100, 70);
    // A window larger than the desktop gets a negative offset, truncated toward zero: (1024 -
    // 1171) / 2 = -73, (600 - 644) / 2 = -22.
    QTest::newRow("window larger than desktop") << QRect(0, 0, 1024, 600) << QSize(1171, 644) << QPoint(-73, -22);
    // Centring is over the whole virtual desktop, not one screen: (3840 - 1171) / 2 = 1334.
    QTest::newRow("two screens side by side") << QRect(0, 0, 3840, 1080) << QSize(1171, 644) << QPoint(1334, 218);
}

void TestMainWindow::placement()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(centredPosition(desktop, QRect(QPoint(10, 20), window)), expected);
}

// The name the program gives the desktop (on Wayland, its application id)
// is that of the desktop entry it installs, which names the program's icon.
void TestMainWindow::desktopEntryName()
{
    const QString name = QGuiApplication::desktopFileName();
    QCOMPARE(name, QStringLiteral("io.github.tesselon.Tesselon"));
    QFile entry(QStringLiteral(TESSELON_SOURCE_DIR "/resources/desktop/") + name + QStringLiteral(".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    QVERIFY(text.contains("\nExec=tesselon "));
    QVERIFY(text.contains("\nIcon=tesselon\n"));
}

void TestMainWindow::formAndTitle()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    // 1171 x 644 is the window's design size, and 800 x 560 the least it may be shrunk to.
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
    // The bar holds exactly three menus, in this order, whichever row is being checked.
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

    // An empty sheet stands for the one MainWindow applies itself at construction; its QPalette
    // rule gives the window colour #222222.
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
        // applyStyleSheet is expected to stop at the zero byte, so the later rule's "color:red"
        // must not reach the application's sheet.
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
    // The single shot is queued before the action is triggered: trigger() blocks in the message
    // box's own event loop, where this timer fires, records the box and clicks its only button to
    // close it.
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
    // The text is the name, the version and the legal notice, separated by "<p></p>", so splitting
    // must give exactly three parts.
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
    // On step 0 Exit closes the window at once; a modal question still open would make the second
    // check fail.
    QVERIFY(!window.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::fittedPlacement_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRegion>("available");
    QTest::addColumn<QRect>("screenArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");

    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("full HD keeps the centred place")
            << fullHd << QRegion(fullHd) << fullHd << QMargins() << QRect(374, 218, 1171, 644);
    QTest::newRow("full HD with a frame and a panel")
            << fullHd << QRegion(0, 0, 1920, 1040) << QRect(0, 0, 1920, 1040) << QMargins(1, 30, 1, 1)
            << QRect(374, 218, 1173, 675);
    QTest::newRow("two screens side by side keep the centred place")
            << QRect(0, 0, 3840, 1080) << (QRegion(fullHd) + QRegion(1920, 0, 1920, 1080)) << fullHd
            << QMargins() << QRect(1334, 218, 1171, 644);
    QTest::newRow("small screen shrinks to it")
            << QRect(0, 0, 1024, 600) << QRegion(0, 0, 1024, 600) << QRect(0, 0, 1024, 600) << QMargins()
            << QRect(0, 0, 1024, 600);
    QTest::newRow("small screen with a panel and a frame")
            << QRect(0, 0, 1024, 600) << QRegion(0, 0, 1024, 576) << QRect(0, 0, 1024, 576)
            << QMargins(4, 28, 4, 4) << QRect(0, 0, 1024, 576);
    QTest::newRow("fits in size, not under the panel")
            << QRect(0, 0, 1280, 720) << QRegion(0, 40, 1280, 680) << QRect(0, 40, 1280, 680) << QMargins()
            << QRect(54, 58, 1171, 644);
    QTest::newRow("narrow only in height")
            << QRect(0, 0, 1366, 640) << QRegion(0, 0, 1366, 640) << QRect(0, 0, 1366, 640) << QMargins()
            << QRect(97, 0, 1171, 640);
}

// The design's centred place where the window fits on the free screen
// area; otherwise moved and shrunk into it, frame included.
void TestMainWindow::fittedPlacement()
{
    QFETCH(QRect, desktop);
    QFETCH(QRegion, available);
    QFETCH(QRect, screenArea);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    const QRect placed = fittedWindowGeometry(desktop, available, screenArea, QSize(1171, 644), frame);
    QCOMPARE(placed, expected);
    // Whatever the geometry, no part of it may lie outside the available region.
    QVERIFY(QRegion(placed).subtracted(available).isEmpty());
}

void TestMainWindow::placedInsideTheScreen()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    placeOnScreen(&window);
    QTRY_VERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // The centred place is only checked when the desktop leaves 20 pixels each side and 60 above
    // and below, room for a frame and panels.
    if (desktop.width() >= 1171 + 2 * 20 && desktop.height() >= 644 + 2 * 60) {
        // Room enough: the size and the centred place stay.
        QCOMPARE(window.size(), QSize(1171, 644));
        QCOMPARE(window.frameGeometry().topLeft(), centredPosition(desktop, window.geometry()));
    }
}

void TestMainWindow::shortcutsReadLeftToRight_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// The shortcut column of the menus, laid out in the window's direction as
// the menu draws it, reads "Ctrl++" from left to right: every character
// stands right of the one before it.
void TestMainWindow::shortcutsReadLeftToRight()
{
    QFETCH(int, direction);
    // A widget takes the application's layout direction when it is built, so the direction is set
    // before construction and put back at once, leaving left to right for later rows and tests.
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    MainWindow window;
    QApplication::setLayoutDirection(Qt::LeftToRight);

    int checked = 0;
    const QList<QAction *> menus = window.menuBar()->actions();
    for (const QAction *menu : menus) {
        const QList<QAction *> actions = menu->menu()->actions();
        for (const QAction *action : actions) {
            if (action->shortcut().isEmpty())
                continue;
            // What the menu shows after the label: the text after a tab, or
            // else the shortcut it adds itself.
            const QString text = action->text();
            const int tab = text.indexOf(QLatin1Char('\t'));
            // The shown text must contain the native shortcut text either way, or the layout below
            // would test something the menu does not show.
            const QString shown = tab >= 0 ? text.mid(tab + 1) : action->shortcut().toString(QKeySequence::NativeText);
            QVERIFY(shown.contains(action->shortcut().toString(QKeySequence::NativeText)));

            QTextLayout layout(shown, window.font());
            QTextOption option;
            option.setTextDirection(Qt::LayoutDirection(direction));
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            qreal previous = -1;
            for (int i = 0; i < shown.size(); ++i) {
                // Direction marks have no place of their own on the line and would break the
                // strict left-to-right order.
                if (shown.at(i).category() == QChar::Other_Format)
                    continue; // the invisible direction marks
                const qreal x = line.cursorToX(i);
                // Each visible character must stand strictly right of the one before, in either
                // paragraph direction.
                QVERIFY2(x > previous, qPrintable(QStringLiteral("%1: \"%2\" at %3").arg(action->text(), shown).arg(i)));
                previous = x;
            }
            ++checked;
        }
    }
    // Eight entries carry a shortcut at start: Select Background, Save As, Exit, Actual Size, Fit
    // In, Zoom In, Zoom Out and Online Help.
    QCOMPARE(checked, 8);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
