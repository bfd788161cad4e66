// Opening a picture handed to the running window (by "tesselon PICTURE" or
// by a later start): which step it opens on, and the question asked before
// an unsaved mosaic would be lost.

#include "appidentity.h"
#include "iqbackgroundframe.h"
#include "iqtilesframe.h"
#include "iqwaitingdialog.h"
#include "mainwindow.h"
#include "montageproject.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

class TestOpenBackground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromEachStep_data();
    void fromEachStep();
    void waitsForAnOpenDialog();
    void unreadablePictureChangesNothing();
    void handOversDuringAReadingNeverNest();
    void handOversDuringTheQuestion_data();
    void handOversDuringTheQuestion();

private:
    QString picture(const QString &name, const QColor &colour, const QSize &size);
    QTemporaryDir m_folder;
};

QString TestOpenBackground::picture(const QString &name, const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_folder.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

void TestOpenBackground::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    setApplicationIdentity();
    QVERIFY(m_folder.isValid());
}

static void clickButton(QWidget *page, const char *name)
{
    auto *button = page->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    button->click();
}

// Answers the next question box with the button showing `text`; records
// whether one was asked. Looks now and then without blocking, as the box may
// open inside other dialogs' event loops.
static void answerNextQuestion(const QString &text, bool *asked)
{
    *asked = false;
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text) {
                *asked = true;
                button->click();
                return;
            }
        }
        box->reject();
    });
    timer->start(50);
}

void TestOpenBackground::fromEachStep_data()
{
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<QString>("answer"); // empty: no question expected
    QTest::addColumn<int>("toStep");
    QTest::addColumn<bool>("loaded");

    // Without an installed catalogue the buttons show their keys.
    QTest::newRow("step 1") << 0 << QString() << 0 << true;
    QTest::newRow("step 2") << 1 << QString() << 0 << true;
    QTest::newRow("step 3 unsaved, Cancel") << 2 << QStringLiteral("IDS_CANCEL") << 2 << false;
    QTest::newRow("step 3 unsaved, Don't Save") << 2 << QStringLiteral("IDS_DONT_SAVE") << 0 << true;
}

void TestOpenBackground::fromEachStep()
{
    QFETCH(int, fromStep);
    QFETCH(QString, answer);
    QFETCH(int, toStep);
    QFETCH(bool, loaded);

    const QString red = picture(QStringLiteral("red.png"), Qt::red, QSize(40, 30));
    const QString blue = picture(QStringLiteral("blue.png"), Qt::blue, QSize(30, 40));
    QStringList tiles;
    for (int i = 0; i < 5; ++i)
        tiles << picture(QStringLiteral("tile%1.png").arg(i), QColor::fromHsv(i * 60, 200, 200), QSize(16, 16));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.openBackgroundFile(red);
    QCOMPARE(window.currentStep(), 0);
    QCOMPARE(MontageProject::instance()->background().size(), QSize(40, 30));

    if (fromStep >= 1) {
        clickButton(window.backgroundFrame(), "nextButn");
        QCOMPARE(window.currentStep(), 1);
    }
    if (fromStep >= 2) {
        window.tilesFrame()->addTiles(tiles);
        clickButton(window.tilesFrame(), "nextButn");
        QTRY_COMPARE_WITH_TIMEOUT(window.currentStep(), 2, 60000);
    }

    bool asked = false;
    if (!answer.isEmpty())
        answerNextQuestion(answer, &asked);
    window.openBackgroundFile(blue);
    QCOMPARE(asked, !answer.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());

    QCOMPARE(window.currentStep(), toStep);
    QCOMPARE(MontageProject::instance()->background().size(), loaded ? QSize(30, 40) : QSize(40, 30));
    QCOMPARE(window.backgroundFrame()->isVisible(), toStep == 0);
}

void TestOpenBackground::waitsForAnOpenDialog()
{
    const QString red = picture(QStringLiteral("red.png"), Qt::red, QSize(40, 30));
    const QString blue = picture(QStringLiteral("blue.png"), Qt::blue, QSize(30, 40));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openBackgroundFile(red);

    // A modal dialog (another file dialog, a running task) is open: the
    // picture waits until it has closed.
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    window.openBackgroundFile(blue);
    QTest::qWait(600);
    QCOMPARE(MontageProject::instance()->background().size(), QSize(40, 30));

    dialog.close();
    QTRY_COMPARE_WITH_TIMEOUT(MontageProject::instance()->background().size(), QSize(30, 40), 10000);
}

void TestOpenBackground::unreadablePictureChangesNothing()
{
    const QString red = picture(QStringLiteral("red.png"), Qt::red, QSize(40, 30));
    const QString broken = m_folder.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openBackgroundFile(red);

    // Both a file that is no picture and one that could not be opened at all
    // (empty name) say so and keep the background.
    for (const QString &path : {broken, QString()}) {
        bool warned = false;
        answerNextQuestion(QStringLiteral("IDS_OK"), &warned);
        window.openBackgroundFile(path);
        QVERIFY(warned);
        QCOMPARE(MontageProject::instance()->background().size(), QSize(40, 30));
        QCOMPARE(window.currentStep(), 0);
    }
}

// Calls `react` whenever a waiting dialog hides, that is when a reading has
// just finished and its dialog's event loop is about to end: the moment
// where no modal dialog guards the window.
class WaitingDialogWatch : public QObject
{
public:
    explicit WaitingDialogWatch(std::function<void()> react)
        : react(std::move(react))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<IQWaitingDialog *>(watched))
            react();
        return false;
    }

private:
    std::function<void()> react;
};

void TestOpenBackground::handOversDuringAReadingNeverNest()
{
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << picture(QStringLiteral("burst%1.png").arg(i), QColor::fromHsv(i * 50, 200, 200), QSize(20 + i, 10));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // As the first reading ends, the rest arrive at once, as a file
    // manager's "Open with" on many pictures hands them over.
    int readings = 0;
    int deepest = 0;
    WaitingDialogWatch watch([&] {
        ++readings;
        deepest = qMax(deepest, window.findChildren<IQWaitingDialog *>().size());
        if (readings == 1) {
            for (int i = 1; i < paths.size(); ++i)
                window.openBackgroundFile(paths.at(i));
        }
    });
    window.openBackgroundFile(paths.first());

    // The first reading ended before the next began, and of those that came
    // meanwhile only the last was read.
    QCOMPARE(deepest, 1);
    QCOMPARE(readings, 2);
    QCOMPARE(MontageProject::instance()->background().size(), QSize(25, 10));
    QCOMPARE(window.currentStep(), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestOpenBackground::handOversDuringTheQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("Cancel drops them all") << QStringLiteral("IDS_CANCEL") << false;
    QTest::newRow("Don't Save reads the last") << QStringLiteral("IDS_DONT_SAVE") << true;
}

// Pictures handed over while the window asks about the unsaved mosaic
// neither ask again nor open inside the question.
void TestOpenBackground::handOversDuringTheQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, loaded);

    const QString red = picture(QStringLiteral("red.png"), Qt::red, QSize(40, 30));
    QStringList tiles;
    for (int i = 0; i < 5; ++i)
        tiles << picture(QStringLiteral("tile%1.png").arg(i), QColor::fromHsv(i * 60, 200, 200), QSize(16, 16));
    QStringList later;
    for (int i = 0; i < 4; ++i)
        later << picture(QStringLiteral("later%1.png").arg(i), Qt::blue, QSize(30 + i, 40));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openBackgroundFile(red);
    clickButton(window.backgroundFrame(), "nextButn");
    window.tilesFrame()->addTiles(tiles);
    clickButton(window.tilesFrame(), "nextButn");
    QTRY_COMPARE_WITH_TIMEOUT(window.currentStep(), 2, 60000);

    int questions = 0;
    QTimer answering;
    connect(&answering, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++questions;
        for (int i = 1; i < later.size(); ++i)
            window.openBackgroundFile(later.at(i));
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
    });
    answering.start(50);
    window.openBackgroundFile(later.first());
    QTest::qWait(300); // a second question would show by now
    answering.stop();

    QCOMPARE(questions, 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window.currentStep(), loaded ? 0 : 2);
    QCOMPARE(MontageProject::instance()->background().size(), loaded ? QSize(33, 40) : QSize(40, 30));
}

QTEST_MAIN(TestOpenBackground)
#include "tst_openbackground.moc"
