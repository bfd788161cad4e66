#include "dialogdriver.h"
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "mnemonictext.h"
#include "testimages.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const char *const languages[] = {"ae", "cn", "da", "de", "du", "en", "fr", "gr",
                                 "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};

// The key a text's mnemonic answers to, upper case; empty without one.
QString mnemonicOf(const QString &text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return QString();
    return QChar(key[0] & ~Qt::KeyboardModifierMask);
}

// Collects texts with their mnemonics and reports a text without one and
// two texts with the same one.
class MnemonicScope
{
public:
    explicit MnemonicScope(const QString &name) : scope(name) {}

    void add(const QString &what, const QString &text, bool cjk)
    {
        const QString key = mnemonicOf(text);
        if (key.isEmpty()) {
            faults.append(QStringLiteral("%1: %2 \"%3\" has no mnemonic").arg(scope, what, text));
            return;
        }
        // Chinese and Japanese mark a Latin letter in brackets after the text.
        if (cjk && !QRegularExpression(QStringLiteral("\\(&[A-Z]\\)")).match(text).hasMatch())
            faults.append(QStringLiteral("%1: %2 \"%3\" lacks the (&X) form").arg(scope, what, text));
        if (owners.contains(key)) {
            faults.append(QStringLiteral("%1: %2 \"%3\" and %4 share %5")
                              .arg(scope, what, text, owners.value(key), key));
        }
        owners.insert(key, QStringLiteral("%1 \"%2\"").arg(what, text));
    }

    QStringList faults;

private:
    QString scope;
    QMap<QString, QString> owners;
};

// Shows the window of `widget` and gives it the keyboard, as a click on it
// would.
bool activate(QWidget *widget)
{
    QWidget *window = widget->window();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString describe(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

// The keyboard alone: mnemonics in every language, Enter on buttons and
// pages, Delete in the tile list, Tab to the zoom sliders and the first
// focus of each page.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mnemonicsOnEveryPageAndMenu_data();
    void mnemonicsOnEveryPageAndMenu();
    void mnemonicMovesTheFocus_data();
    void mnemonicMovesTheFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterOnEveryButtonOfEveryPage();
    void enterPressesTheDefaultButton_data();
    void enterPressesTheDefaultButton();
    void deleteRemovesTheSelectedTiles();
    void tabReachesTheZoomSlider_data();
    void tabReachesTheZoomSlider();
    void firstFocusOnTheFirstOption();

private:
    QStringList tilePictures(int count);
    void showOnly(MainWindow &window, QWidget *page);

    std::unique_ptr<GuiTestEnvironment> environment;
    QString folder;
    QImage picture;
};

void TestKeyboard::initTestCase()
{
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    GuiTestEnvironment::applyProgramLook();
    folder = environment->makeFolder(QStringLiteral("tiles"));
    picture = TestImages::photo(QSize(240, 160), 3);
}

QStringList TestKeyboard::tilePictures(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = folder + QStringLiteral("/tile%1.png").arg(i);
        if (!QFile::exists(path))
            TestImages::save(TestImages::photo(QSize(64, 48), 10 + i), path);
        paths.append(path);
    }
    return paths;
}

void TestKeyboard::showOnly(MainWindow &window, QWidget *page)
{
    for (QWidget *other : {static_cast<QWidget *>(window.backgroundFrame()),
                           static_cast<QWidget *>(window.tilesFrame()),
                           static_cast<QWidget *>(window.montageFrame())}) {
        if (other != page)
            other->hide();
    }
    page->show();
}

void TestKeyboard::mnemonicsOnEveryPageAndMenu_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each page with the menu bar above it, each menu and each question box:
// every button, check box, radio button, menu and menu entry and every
// caption of a control has a mnemonic of its own; every control of the
// options panel can be reached by one.
void TestKeyboard::mnemonicsOnEveryPageAndMenu()
{
    QFETCH(QString, language);
    const bool cjk = language == QLatin1String("cn") || language == QLatin1String("jp");
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};

    MainWindow window;
    window.resize(1171, 644);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    const QList<QAction *> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 3);

    QWidget *const pages[] = {window.backgroundFrame(), window.tilesFrame(), window.montageFrame()};
    for (QWidget *page : pages) {
        showOnly(window, page);
        MnemonicScope scope(describe(page));
        for (QAction *menu : menus)
            scope.add(QStringLiteral("menu"), menu->text(), cjk);
        const QList<QWidget *> widgets = page->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(&window))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                if (!button->text().isEmpty())
                    scope.add(describe(button), button->text(), cjk);
            } else if (auto *label = qobject_cast<QLabel *>(widget)) {
                if (label->buddy())
                    scope.add(describe(label), label->text(), cjk);
            }
        }
        // The controls of the options panel that carry no text of their own
        // are reached through their captions.
        if (auto *panel = page->findChild<QScrollArea *>()) {
            const QList<QWidget *> controls = panel->widget()->findChildren<QWidget *>();
            for (QWidget *control : controls) {
                const bool needsCaption = qobject_cast<QAbstractSlider *>(control)
                                          || qobject_cast<QAbstractSpinBox *>(control)
                                          || qobject_cast<QListWidget *>(control)
                                          || qobject_cast<QComboBox *>(control);
                if (!needsCaption || qobject_cast<QScrollBar *>(control)
                    || !control->isVisibleTo(&window))
                    continue;
                bool captioned = false;
                for (QLabel *label : panel->widget()->findChildren<QLabel *>())
                    captioned = captioned || label->buddy() == control;
                if (!captioned)
                    faults.append(QStringLiteral("%1 has no caption with a mnemonic").arg(describe(control)));
            }
        }
        faults += scope.faults;
    }

    for (QAction *menuAction : menus) {
        MnemonicScope scope(QStringLiteral("menu ") + textWithoutMnemonic(menuAction->text()));
        for (QAction *action : menuAction->menu()->actions()) {
            if (!action->isSeparator())
                scope.add(QStringLiteral("entry"), action->text().section(QLatin1Char('\t'), 0, 0), cjk);
        }
        faults += scope.faults;
    }

    // The question before a mosaic is dropped, asked by the window and by
    // the mosaic page.
    for (const char *context : {"MainWindow", "IQMontageFrame"}) {
        MnemonicScope scope(QStringLiteral("question of ") + QLatin1String(context));
        for (const char *key : {"IDS_SAVE", "IDS_CANCEL", "IDS_DONT_SAVE"})
            scope.add(QLatin1String(key), QCoreApplication::translate(context, key), cjk);
        faults += scope.faults;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestKeyboard::mnemonicMovesTheFocus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("control");
    for (const char *language : {"en", "de", "jp"}) {
        for (const char *caption : {"frameLabel", "columnCountDescLabel", "tileSizeDescLabel",
                                    "tileShapeDescLabel", "cropDescLabel", "repeatDistanceDescLabel",
                                    "maxUsesDescLabel"}) {
            QTest::addRow("%s %s", language, caption) << QString::fromLatin1(language)
                                                      << QString::fromLatin1(caption) << QString();
        }
        QTest::addRow("%s Interlace", language) << QString::fromLatin1(language) << QString()
                                                << QStringLiteral("InterlaceRadioButn");
    }
}

// Alt and a caption's letter puts the focus on the control it names; Alt and
// a radio button's letter checks it.
void TestKeyboard::mnemonicMovesTheFocus()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, control);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};

    MainWindow window;
    window.show();
    showOnly(window, window.montageFrame());
    QVERIFY(activate(&window));
    // The repeat options take the focus only when choosing by colour.
    window.montageFrame()->findChild<QAbstractButton *>(QStringLiteral("colorRadioButton"))->click();

    QWidget *target = nullptr;
    QString text;
    if (!caption.isEmpty()) {
        auto *label = window.montageFrame()->findChild<QLabel *>(caption);
        QVERIFY(label && label->buddy());
        target = label->buddy();
        text = label->text();
    } else {
        auto *button = window.montageFrame()->findChild<QAbstractButton *>(control);
        QVERIFY(button);
        target = button;
        text = button->text();
    }
    const QKeySequence key = QKeySequence::mnemonic(text);
    QVERIFY2(!key.isEmpty(), qPrintable(text));
    window.montageFrame()->findChild<QWidget *>(QStringLiteral("newButn"))->setFocus();
    QVERIFY(QApplication::focusWidget() != target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key[0] & ~Qt::KeyboardModifierMask), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (auto *radio = qobject_cast<QAbstractButton *>(target))
        QTRY_VERIFY(radio->isChecked());
}

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        const char *name = key == Qt::Key_Return ? "Return" : "Enter";
        QTest::addRow("%s on Back", name) << key << QStringLiteral("backButn");
        QTest::addRow("%s on Next", name) << key << QStringLiteral("nextButn");
        QTest::addRow("%s on Remove", name) << key << QStringLiteral("removeTileButn");
    }
}

// A button with the focus is pressed by Enter and by Return, whether or not
// it is the page's default button.
void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    IQTilesFrame page;
    page.addTiles(tilePictures(3));
    auto *list = page.findChild<QListWidget *>(QStringLiteral("tileListView"));
    list->item(0)->setSelected(true);
    page.show();
    QVERIFY(activate(&page));
    QSignalSpy back(&page, &IQTilesFrame::back);
    QSignalSpy next(&page, &IQTilesFrame::next);

    auto *pushButton = page.findChild<QPushButton *>(button);
    QVERIFY(pushButton && pushButton->isEnabled());
    pushButton->setFocus();
    QCOMPARE(QApplication::focusWidget(), pushButton);
    QTest::keyClick(pushButton, Qt::Key(key));
    if (button == QLatin1String("backButn")) {
        QCOMPARE(back.count(), 1);
        QCOMPARE(next.count(), 0);
    } else if (button == QLatin1String("nextButn")) {
        QCOMPARE(next.count(), 1);
        QCOMPARE(back.count(), 0);
    } else {
        QCOMPARE(list->count(), 2);
        QCOMPARE(back.count() + next.count(), 0);
    }
}

// Every push button of the three pages takes Enter when it has the focus;
// New Mosaic on the mosaic page does what a click does.
void TestKeyboard::enterOnEveryButtonOfEveryPage()
{
    MainWindow window;
    QStringList deaf;
    for (QWidget *page : {static_cast<QWidget *>(window.backgroundFrame()),
                          static_cast<QWidget *>(window.tilesFrame()),
                          static_cast<QWidget *>(window.montageFrame())}) {
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (!button->autoDefault() && !button->isDefault())
                deaf.append(describe(page) + QLatin1Char('/') + describe(button));
        }
    }
    QVERIFY2(deaf.isEmpty(), qPrintable(deaf.join(QStringLiteral(", "))));

    IQMontageFrame page;
    QVERIFY(activate(&page));
    QSignalSpy startOver(&page, &IQMontageFrame::startover);
    auto *newMosaic = page.findChild<QPushButton *>(QStringLiteral("newButn"));
    newMosaic->setFocus();
    QTest::keyClick(newMosaic, Qt::Key_Return);
    QCOMPARE(startOver.count(), 1);
}

void TestKeyboard::enterPressesTheDefaultButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("background, zoom slider") << 0 << QStringLiteral("zoomSlider");
    QTest::newRow("tiles, tile list") << 1 << QStringLiteral("tileListView");
    QTest::newRow("mosaic, column count") << 2 << QStringLiteral("columnCountSlider");
    QTest::newRow("mosaic, Match Color") << 2 << QStringLiteral("matchColorCheckBox");
    QTest::newRow("mosaic, resolution") << 2 << QStringLiteral("dpiSpinBox");
}

// Enter on a control that does not use it presses the page's default
// button: Next on the first two pages, Save As on the mosaic page.
void TestKeyboard::enterPressesTheDefaultButton()
{
    QFETCH(int, page);
    QFETCH(QString, focus);
    std::unique_ptr<QWidget> frame;
    QSignalSpy *spy = nullptr;
    std::unique_ptr<QSignalSpy> nextSpy;
    DialogDriver driver;
    if (page == 0) {
        auto *background = new IQBackgroundFrame;
        frame.reset(background);
        background->show();
        background->setBackgroundImage(picture);
        nextSpy = std::make_unique<QSignalSpy>(background, &IQBackgroundFrame::next);
        spy = nextSpy.get();
    } else if (page == 1) {
        auto *tiles = new IQTilesFrame;
        frame.reset(tiles);
        tiles->addTiles(tilePictures(2));
        nextSpy = std::make_unique<QSignalSpy>(tiles, &IQTilesFrame::next);
        spy = nextSpy.get();
    } else {
        auto *mosaic = new IQMontageFrame;
        frame.reset(mosaic);
        mosaic->show();
        mosaic->setMontageImage(picture);
        // Save As asks for a file name: the dialog coming up is the press.
        driver.cancelFileDialog();
        driver.start(20000);
    }
    frame->show();
    QVERIFY(activate(frame.get()));
    QWidget *control = frame->findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused == control || focused->parentWidget() == control);
    QTest::keyClick(focused, Qt::Key_Return);
    if (spy) {
        QCOMPARE(spy->count(), 1);
    } else {
        QTRY_VERIFY2(driver.isDone(), qPrintable(driver.failureText()));
        // The resolution is left as it was.
        QCOMPARE(frame->findChild<QSpinBox *>(QStringLiteral("dpiSpinBox"))->value(), 300);
    }
}

// Delete in the tile list removes the selected rows, and only those; with
// nothing selected it removes nothing.
void TestKeyboard::deleteRemovesTheSelectedTiles()
{
    IQTilesFrame page;
    const QStringList paths = tilePictures(4);
    page.addTiles(paths);
    page.show();
    QVERIFY(activate(&page));
    auto *list = page.findChild<QListWidget *>(QStringLiteral("tileListView"));
    list->setFocus();
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 4);

    list->item(1)->setSelected(true);
    list->item(2)->setSelected(true);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->count(), 2);
    QCOMPARE(page.chosenPaths(), (QStringList{paths.at(0), paths.at(3)}));
}

void TestKeyboard::tabReachesTheZoomSlider_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("background") << 0;
    QTest::newRow("mosaic") << 2;
}

// Tab walks from the page's first focus round the window and comes to the
// zoom slider on the way; the slider then takes the arrow keys.
void TestKeyboard::tabReachesTheZoomSlider()
{
    QFETCH(int, page);
    MainWindow window;
    window.show();
    IQOpenGLImageFrame *frame = page == 0 ? static_cast<IQOpenGLImageFrame *>(window.backgroundFrame())
                                          : static_cast<IQOpenGLImageFrame *>(window.montageFrame());
    showOnly(window, frame);
    if (page == 0)
        window.backgroundFrame()->setBackgroundImage(picture);
    else
        window.montageFrame()->setMontageImage(picture);
    QVERIFY(activate(&window));
    auto *slider = frame->findChild<QSlider *>(QStringLiteral("zoomSlider"));
    QVERIFY(slider);
    QStringList visited;
    for (int i = 0; i < 40 && QApplication::focusWidget() != slider; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(describe(QApplication::focusWidget()));
    }
    QVERIFY2(QApplication::focusWidget() == slider, qPrintable(visited.join(QStringLiteral(", "))));
    const int before = slider->value();
    QTest::keyClick(slider, Qt::Key_Right);
    QVERIFY(slider->value() > before);
}

// Entering a page puts the focus on its first choice: Select Background,
// Select Tiles, and on the mosaic page the first option of the panel, so
// that a stray key leaves the resolution alone.
void TestKeyboard::firstFocusOnTheFirstOption()
{
    MainWindow window;
    window.show();
    QVERIFY(activate(&window));
    QCOMPARE(describe(QApplication::focusWidget()), QStringLiteral("selectBKButton"));

    window.backgroundFrame()->setBackgroundImage(picture);
    auto *next = window.backgroundFrame()->findChild<QPushButton *>(QStringLiteral("nextButn"));
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(window.currentStep(), 1);
    QCOMPARE(describe(QApplication::focusWidget()), QStringLiteral("selectTileButn"));

    window.tilesFrame()->hide();
    window.montageFrame()->showPage();
    window.montageFrame()->setMontageImage(picture);
    QCOMPARE(describe(QApplication::focusWidget()), QStringLiteral("frameListWidget"));
    auto *resolution = window.montageFrame()->findChild<QSpinBox *>(QStringLiteral("dpiSpinBox"));
    const int dotsPerInch = resolution->value();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("72"));
    QCOMPARE(resolution->value(), dotsPerInch);

    // Back on the tiles page and forward again, the focus starts over.
    window.montageFrame()->hide();
    window.tilesFrame()->show();
    QCOMPARE(describe(QApplication::focusWidget()), QStringLiteral("selectTileButn"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
