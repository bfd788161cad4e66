/*
 * Checks the main window's pages and the waiting dialog through Qt's accessibility interfaces, as
 * a screen reader meets them. initTestCase prepares a temporary home, the program's look, three
 * saved tile pictures and one larger picture. Each test then installs a translation, builds the
 * widgets and reads the accessible tree. inspect() collects every fault as a string, so a single
 * failure reports all of them, and rowInterface() finds a list row's interface by its name.
 * ReportingTask keeps the waiting dialog open until the test has read it.
 */
#include "guitestenvironment.h"
#include "iqbackgroundframe.h"
#include "iqmontageframe.h"
#include "iqtilesframe.h"
#include "iqwaitingdialog.h"
#include "mainwindow.h"
#include "testimages.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace {

// Each code selects the resource ":/qm/montage_" plus the code, and loading it must succeed for
// every one.
const char *const languages[] = {"ae", "cn", "da", "de", "du", "en", "fr", "gr",
                                 "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};

// A task that reports one percentage and waits to be let go.
class ReportingTask : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit ReportingTask(int percent) : percent(percent) {}
    // Emits its percentage, then blocks on the semaphore until release(), which keeps the task,
    // and with it the waiting dialog, running while the test inspects it.
    void run() override
    {
        emit progress(percent);
        gate.acquire();
    }
    void release() { gate.release(); }

signals:
    void progress(int percent);

private:
    int percent;
    QSemaphore gate;
};

QString describe(QAccessibleInterface *node)
{
    // Falls back to the class name when the object has no name, giving for instance "QPushButton
    // (role 0x2b)" for an unnamed push button; a node without an object gets an empty name.
    QObject *object = node->object();
    QString name = object ? object->objectName() : QString();
    if (name.isEmpty() && object)
        name = QString::fromLatin1(object->metaObject()->className());
    return QStringLiteral("%1 (role 0x%2)").arg(name).arg(int(node->role()), 0, 16);
}

// Roles a user operates; each must be named.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::MenuItem:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// Roles that only hold or frame other things.
bool isFiller(QAccessible::Role role)
{
    return role == QAccessible::Client || role == QAccessible::Pane || role == QAccessible::Border
           || role == QAccessible::Grouping || role == QAccessible::NoRole;
}

// Walks the visible part of the tree below `node` and lists what a screen
// reader would find wrong: an unnamed control, a key still untranslated,
// an empty text, a focusable widget that is only a filler.
void inspect(QAccessibleInterface *node, QStringList &faults)
{
    // An invisible node is skipped together with its whole subtree, so hidden controls are never
    // reported.
    if (!node || !node->isValid() || node->state().invisible)
        return;
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name);
    auto *widget = qobject_cast<QWidget *>(node->object());
    if (isControl(role) && name.trimmed().isEmpty())
        faults.append(describe(node) + QStringLiteral(" has no name"));
    // A name starting with IDS_ is taken as a translation key that found no translation.
    if (name.startsWith(QLatin1String("IDS_")))
        faults.append(describe(node) + QStringLiteral(" is named by an untranslated key ") + name);
    if (role == QAccessible::StaticText && name.trimmed().isEmpty())
        faults.append(describe(node) + QStringLiteral(" is an empty text"));
    // Only enabled fillers count here, while the check below also covers disabled widgets, so one
    // widget can produce two faults.
    if (widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
        && isFiller(role)) {
        faults.append(describe(node) + QStringLiteral(" takes the focus but is only a filler"));
    }
    if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && name.trimmed().isEmpty())
        faults.append(describe(node) + QStringLiteral(" takes the focus without a name"));
    // Depth-first over the children in order, so the faults appear in tree order.
    for (int i = 0; i < node->childCount(); ++i)
        inspect(node->child(i), faults);
}

// The interface of row `row` of a list view, as a screen reader reaches it.
QAccessibleInterface *rowInterface(QListWidget *list, int row)
{
    QAccessibleInterface *listInterface = QAccessible::queryAccessibleInterface(list);
    // Returns the first list-item child whose name equals the row's text, so rows with equal texts
    // resolve to the first of them; null when none matches.
    for (int i = 0; listInterface && i < listInterface->childCount(); ++i) {
        QAccessibleInterface *child = listInterface->child(i);
        if (child && child->role() == QAccessible::ListItem
            && child->text(QAccessible::Name) == list->item(row)->text())
            return child;
    }
    return nullptr;
}

} // namespace

// The three pages and the waiting dialog as a screen reader sees them,
// through the accessibility interfaces of the real main window, in every
// language.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlNamed_data();
    void everyControlNamed();
    void tileRowsNamedAndDescribed();
    void tileRowGivesUpTheFocus();
    void waitingDialogIsAProgressBar_data();
    void waitingDialogIsAProgressBar();

private:
    std::unique_ptr<GuiTestEnvironment> environment;
    QStringList tiles;
    QImage picture;
};

void TestAccessibility::initTestCase()
{
    // Created before any window, so settings and remembered folders land in the temporary home.
    environment = std::make_unique<GuiTestEnvironment>();
    QVERIFY(environment->isValid());
    GuiTestEnvironment::applyProgramLook();
    const QString folder = environment->makeFolder(QStringLiteral("tiles"));
    for (int i = 0; i < 3; ++i) {
        // The files are "tile 0.png" to "tile 2.png", each a 64 by 48 photo from seeds 20, 21 and
        // 22.
        tiles.append(folder + QStringLiteral("/tile %1.png").arg(i));
        QVERIFY(TestImages::save(TestImages::photo(QSize(64, 48), 20 + i), tiles.last()));
    }
    picture = TestImages::photo(QSize(240, 160), 5);
}

void TestAccessibility::everyControlNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("filled");
    // Four rows for each language, so the sixteen languages give 64 rows; page 0 is the background
    // page, 1 the tiles page and 2 the montage page.
    for (const char *language : languages) {
        const QString name = QString::fromLatin1(language);
        QTest::addRow("%s background, empty", language) << name << 0 << false;
        QTest::addRow("%s background", language) << name << 0 << true;
        QTest::addRow("%s tiles", language) << name << 1 << true;
        QTest::addRow("%s mosaic", language) << name << 2 << true;
    }
}

// Every control of the page and the menu bar carries a translated name,
// no empty text is exposed, and nothing takes the focus that is not a
// control.
void TestAccessibility::everyControlNamed()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(bool, filled);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    // Removes the translator on every exit, failed QVERIFYs included; declared before the window,
    // it runs after the window is destroyed and before the translator is.
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};

    MainWindow window;
    window.resize(1171, 644);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (page == 0) {
        if (filled)
            window.backgroundFrame()->setBackgroundImage(picture);
    } else {
        // The background page is hidden before another page is brought up, so that only the page
        // under test is checked.
        window.backgroundFrame()->hide();
        if (page == 1) {
            window.tilesFrame()->show();
            window.tilesFrame()->addTiles(tiles);
            auto *list = window.tilesFrame()->findChild<QListWidget *>(QStringLiteral("tileListView"));
            list->setFocus();
            // Row 1 is made current while the list holds the focus, so the tree being checked
            // includes a focused row.
            list->setCurrentRow(1);
        } else {
            window.montageFrame()->showPage();
            window.montageFrame()->setBackgroundThumbnail(picture);
            window.montageFrame()->setMontageImage(picture);
        }
    }
    // Gives pending events 50 ms to be handled before the tree is read.
    QTest::qWait(50);

    QStringList faults;
    inspect(QAccessible::queryAccessibleInterface(&window), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each row of the tile list is read out with its name and its path.
void TestAccessibility::tileRowsNamedAndDescribed()
{
    IQTilesFrame page;
    page.addTiles(tiles);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *list = page.findChild<QListWidget *>(QStringLiteral("tileListView"));
    QAccessibleInterface *listInterface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(listInterface);
    // The list itself must be named, not only its rows.
    QVERIFY(!listInterface->text(QAccessible::Name).isEmpty());
    for (int row = 0; row < list->count(); ++row) {
        QAccessibleInterface *item = rowInterface(list, row);
        QVERIFY2(item, qPrintable(QString::number(row)));
        QCOMPARE(item->text(QAccessible::Name), QFileInfo(tiles.at(row)).fileName());
        // The description is the full path with the platform's separators, while the name is just
        // the file name, such as "tile 0.png".
        QCOMPARE(item->text(QAccessible::Description), QDir::toNativeSeparators(tiles.at(row)));
    }
}

// The list's current row reports the focus only while the list has it, and
// keyboard work in the list goes on from that row when the focus returns.
void TestAccessibility::tileRowGivesUpTheFocus()
{
    IQTilesFrame page;
    page.addTiles(tiles);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Waits for activation first, because the focus checks below expect the list to gain focus,
    // which QTRY_VERIFY waits for.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *list = page.findChild<QListWidget *>(QStringLiteral("tileListView"));
    list->setFocus();
    list->setCurrentRow(1);
    QTRY_VERIFY(list->hasFocus());
    QAccessibleInterface *row = rowInterface(list, 1);
    QVERIFY(row);
    QVERIFY(row->state().focused);

    auto *button = page.findChild<QPushButton *>(QStringLiteral("selectTileButn"));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    // Once the button holds the focus, no row may still report it.
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(!rowInterface(list, i)->state().focused, qPrintable(QString::number(i)));
    QVERIFY(QAccessible::queryAccessibleInterface(button)->state().focused);

    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(rowInterface(list, 1)->state().focused);
    // Right from row 1 lands on row 2, showing that the list kept row 1 as its place.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentRow(), 2);
}

void TestAccessibility::waitingDialogIsAProgressBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("reports");
    // Four languages, each with a reporting task and a busy one: 8 rows.
    for (const char *language : {"en", "de", "ae", "jp"}) {
        QTest::addRow("%s, percentage", language) << QString::fromLatin1(language) << true;
        QTest::addRow("%s, busy", language) << QString::fromLatin1(language) << false;
    }
}

// While a task runs, the waiting dialog is named and holds a progress bar:
// at the task's percentage, or busy (no maximum) for a task without one.
void TestAccessibility::waitingDialogIsAProgressBar()
{
    QFETCH(QString, language);
    QFETCH(bool, reports);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + language));
    QCoreApplication::installTranslator(&translator);
    struct RemoveTranslator
    {
        QTranslator *translator;
        ~RemoveTranslator() { QCoreApplication::removeTranslator(translator); }
    } removeTranslator{&translator};

    QWidget parent;
    parent.show();
    IQWaitingDialog dialog(&parent);
    auto *task = new ReportingTask(37);
    connect(task, &ReportingTask::progress, &dialog, &IQWaitingDialog::setProgress);
    QString dialogName;
    QString barName;
    QVariant value;
    QVariant maximum;
    bool found = false;
    // Queued with zero delay, so it runs only once the event loop turns after runTask has been
    // called; it must release the task at its end, or the task stays blocked on its gate.
    QTimer::singleShot(0, &dialog, [&] {
        // The percentage arrives queued from the task's thread.
        const bool arrived = QTest::qWaitFor([&] { return !reports || dialog.progress() == 37; });
        Q_UNUSED(arrived) // the value compared below tells
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&dialog);
        dialogName = root->text(QAccessible::Name);
        // Breadth-first over the dialog's whole tree; each visible progress bar found overwrites
        // the readings of any found before it.
        QList<QAccessibleInterface *> pending{root};
        while (!pending.isEmpty()) {
            QAccessibleInterface *node = pending.takeFirst();
            if (node->role() == QAccessible::ProgressBar && !node->state().invisible) {
                found = true;
                barName = node->text(QAccessible::Name);
                if (QAccessibleValueInterface *valueInterface = node->valueInterface()) {
                    value = valueInterface->currentValue();
                    maximum = valueInterface->maximumValue();
                }
            }
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
        }
        task->release();
    });
    dialog.runTask(task, reports ? IQWaitingDialog::ReportsProgress : IQWaitingDialog::NoTaskOption);

    QVERIFY(found);
    QVERIFY(!dialogName.isEmpty() && !dialogName.startsWith(QLatin1String("IDS_")));
    QVERIFY(!barName.isEmpty() && !barName.startsWith(QLatin1String("IDS_")));
    // QVariant::toInt() gives 0 for an invalid value, so a bar with no value interface also reads
    // as 0 here.
    QCOMPARE(value.toInt(), reports ? 37 : 0);
    QCOMPARE(maximum.toInt(), reports ? 100 : 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
