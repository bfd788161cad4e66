#include "iqwaitingdialog.h"
#include "qprogressindicator.h"

#include <QPointer>
#include <QSignalSpy>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QWindow>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSet>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

// A task in the program's manner: a QThread that is also a QRunnable and
// reports one result. It can wait for the test to let it finish.
class FakeTask : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit FakeTask(QSemaphore *gate = nullptr) : gate(gate) {}
    void run() override
    {
        if (gate)
            gate->acquire();
        emit done(42);
    }

signals:
    void done(int value);

private:
    QSemaphore *gate;
};

// A task that reports how far it has come and then runs until it is let go:
// by the test through the gate, or by a cancel request.
class ProgressTask : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit ProgressTask(int percent) : percent(percent) {}
    void run() override
    {
        emit progress(percent);
        gate.acquire();
        emit done(cancelled);
    }
    void release() { gate.release(); }

public slots:
    void cancel()
    {
        cancelled = true;
        gate.release();
    }

signals:
    void progress(int percent);
    void done(bool cancelled);

private:
    int percent;
    QSemaphore gate;
    std::atomic_bool cancelled{false};
};

class TestWaitingDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void closesWhenTaskEndsAtOnce();
    void resultArrivesBeforeReturn();
    void escapeAndCloseWaitForTask();
    void onScreenAtDesignedSize();
    void progressLook_data();
    void progressLook();
    void cancelStopsTheTask_data();
    void cancelStopsTheTask();
    void escapeWithoutCancelDoesNothing();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void lineSaysWhatItWaitsFor_data();
    void lineSaysWhatItWaitsFor();
    void neverShowsDoneWhileOpen();
    void closingTheWindowAsksToStop_data();
    void closingTheWindowAsksToStop();

private:
    QTranslator english;
};

void TestWaitingDialog::initTestCase()
{
    // The program's own English texts, as the program shows them.
    QVERIFY(english.load(QStringLiteral(":/qm/montage_en")));
    QCoreApplication::installTranslator(&english);
}

void TestWaitingDialog::form()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("IQWaitingDialog"));
    QCOMPARE(dialog.size(), QSize(144, 144));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

    auto *indicator = dialog.findChild<QProgressIndicator *>(QStringLiteral("progressIndictor"));
    QVERIFY(indicator);
    QCOMPARE(indicator->parentWidget()->objectName(), QStringLiteral("verticalWidget"));
    QCOMPARE(indicator->minimumSize(), QSize(120, 120));
    QCOMPARE(indicator->maximumSize(), QSize(120, 120));
    QCOMPARE(indicator->color(), QColor(Qt::white));
    QVERIFY(indicator->isAnimated());
}

void TestWaitingDialog::closesWhenTaskEndsAtOnce()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    QPointer<FakeTask> task = new FakeTask;
    dialog.runTask(task);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isTaskRunning());
    // The task deletes itself once its thread has finished.
    QTRY_VERIFY(task.isNull());
}

void TestWaitingDialog::resultArrivesBeforeReturn()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    auto *task = new FakeTask;
    int result = 0;
    connect(task, &FakeTask::done, &parent, [&result](int value) { result = value; });
    dialog.runTask(task);
    QCOMPARE(result, 42);
}

void TestWaitingDialog::escapeAndCloseWaitForTask()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    QSemaphore gate;
    auto *task = new FakeTask(&gate);

    bool stayedOpen = false;
    qreal opacity = 0;
    QTimer::singleShot(100, &dialog, [&] {
        opacity = dialog.windowOpacity();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stayedOpen = dialog.isVisible();
        gate.release();
    });
    dialog.runTask(task);
    QVERIFY(stayedOpen);
    QVERIFY(qAbs(opacity - 0.7) < 0.01); // kept in 8 bits by the window system
    QVERIFY(!dialog.isVisible());
}

// What the window system shows while a task runs, not only what was asked
// for: 144 by 144 pixels, with the 120 by 120 indicator in the middle.
void TestWaitingDialog::onScreenAtDesignedSize()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    IQWaitingDialog dialog(&parent);
    QSemaphore gate;
    auto *task = new FakeTask(&gate);

    QRect geometry;
    QRect frame;
    QSize windowSize;
    QPoint indicatorPos;
    QSize indicatorSize;
    auto measure = [&] {
        if (QTest::qWaitForWindowExposed(&dialog)) {
            QCoreApplication::processEvents();
            geometry = dialog.geometry();
            frame = dialog.frameGeometry();
            windowSize = dialog.windowHandle()->size();
            const auto *indicator = dialog.findChild<QProgressIndicator *>();
            indicatorPos = indicator->mapTo(&dialog, QPoint(0, 0));
            indicatorSize = indicator->size();
        }
        gate.release();
    };
    QTimer::singleShot(0, &dialog, measure);
    dialog.runTask(task);

    QCOMPARE(geometry.size(), QSize(144, 144));
    QCOMPARE(frame.size(), QSize(144, 144)); // frameless
    QCOMPARE(windowSize, QSize(144, 144));
    QCOMPARE(indicatorSize, QSize(120, 120));
    QCOMPARE(indicatorPos, QPoint(12, 12));
}

// A task that reports progress shows the percentage in the middle of the
// spinning indicator; one that can stop also shows a Cancel button below
// it, and only then is the dialog taller than its designed 144 by 144.
void TestWaitingDialog::progressLook_data()
{
    QTest::addColumn<bool>("canCancel");
    QTest::newRow("progress") << false;
    QTest::newRow("progress and cancel") << true;
}

void TestWaitingDialog::progressLook()
{
    QFETCH(bool, canCancel);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    IQWaitingDialog dialog(&parent);
    auto *task = new ProgressTask(37);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);

    QString percentText;
    QRect percentRect, indicatorRect, buttonRect, dialogRect;
    bool percentVisible = false, buttonVisible = false;
    QString buttonText;
    // The task waits for the test, so the dialog is measured while it runs.
    const auto measure = [&] {
        QTRY_COMPARE(dialog.progress(), 37);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("percentLabel"));
        const auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        const auto *indicator = dialog.findChild<QProgressIndicator *>();
        percentVisible = label->isVisible();
        percentText = label->text();
        percentRect = QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        indicatorRect = QRect(indicator->mapTo(&dialog, QPoint(0, 0)), indicator->size());
        buttonVisible = button->isVisible();
        buttonText = button->text();
        buttonRect = QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        dialogRect = dialog.rect();
    };
    QTimer::singleShot(0, &dialog, [&] {
        measure();
        task->release();
    });
    dialog.runTask(task, canCancel ? IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel
                                   : IQWaitingDialog::ReportsProgress);

    QVERIFY(percentVisible);
    QCOMPARE(percentText, QStringLiteral("37%"));
    QCOMPARE(indicatorRect.size(), QSize(120, 120));
    QVERIFY(indicatorRect.contains(percentRect));
    QCOMPARE(percentRect.center(), indicatorRect.center());
    QCOMPARE(buttonVisible, canCancel);
    if (!canCancel) {
        QCOMPARE(dialogRect.size(), QSize(144, 144));
        return;
    }
    QCOMPARE(buttonText, QStringLiteral("Cancel"));
    QCOMPARE(dialogRect.width(), 144);
    QVERIFY(dialogRect.height() > 144);
    QVERIFY(buttonRect.top() >= indicatorRect.bottom());
    QVERIFY(dialogRect.contains(buttonRect));
    QVERIFY(buttonRect.width() >= indicatorRect.width());
}

// The Cancel button, Escape and a close request each ask the task to stop,
// once; the dialog says so and stays until the task has ended.
void TestWaitingDialog::cancelStopsTheTask_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("close") << QStringLiteral("close");
}

void TestWaitingDialog::cancelStopsTheTask()
{
    QFETCH(QString, how);
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    auto *task = new ProgressTask(5);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
    connect(&dialog, &IQWaitingDialog::cancelRequested, task, &ProgressTask::cancel);
    QSignalSpy requests(&dialog, &IQWaitingDialog::cancelRequested);
    bool cancelled = false;
    connect(task, &ProgressTask::done, &parent, [&cancelled](bool value) { cancelled = value; });

    bool stayedOpen = false;
    QString buttonText;
    bool buttonEnabled = true;
    QTimer::singleShot(0, &dialog, [&] {
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        if (how == QLatin1String("button"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // A second request changes nothing.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stayedOpen = dialog.isVisible();
        buttonText = button->text();
        buttonEnabled = button->isEnabled();
    });
    dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);

    QVERIFY(stayedOpen);
    QCOMPARE(requests.count(), 1);
    QVERIFY(dialog.isCancelRequested());
    QCOMPARE(buttonText, QStringLiteral("Cancelling…"));
    QVERIFY(!buttonEnabled);
    QVERIFY(cancelled);
    QVERIFY(!dialog.isVisible());
}

// A task that reports progress but cannot stop: Escape and a close request
// leave it running and the dialog open, and nothing asks it to cancel.
void TestWaitingDialog::escapeWithoutCancelDoesNothing()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    auto *task = new ProgressTask(50);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
    connect(&dialog, &IQWaitingDialog::cancelRequested, task, &ProgressTask::cancel);
    QSignalSpy requests(&dialog, &IQWaitingDialog::cancelRequested);

    bool stayedOpen = false;
    bool buttonVisible = true;
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stayedOpen = dialog.isVisible();
        buttonVisible = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->isVisible();
        task->release();
    });
    dialog.runTask(task, IQWaitingDialog::ReportsProgress);

    QVERIFY(stayedOpen);
    QVERIFY(!buttonVisible);
    QCOMPARE(requests.count(), 0);
    QVERIFY(!dialog.isCancelRequested());
}

void TestWaitingDialog::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("suffix");
    for (const char *suffix : {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no",
                               "pr", "ru", "sp", "sw", "tk"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

// The percentage and both texts of the button show whole in every
// language, at the program's font, and the dialog does not change its size
// when the button turns to "Cancelling".
void TestWaitingDialog::textsFitInEveryLanguage()
{
    QFETCH(QString, suffix);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + suffix));
    QCoreApplication::installTranslator(&translator);
    const QFont font = QApplication::font();
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    QApplication::setFont(arial);

    QWidget parent;
    IQWaitingDialog dialog(&parent);
    auto *task = new ProgressTask(100);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
    connect(&dialog, &IQWaitingDialog::cancelRequested, task, &ProgressTask::cancel);
    QStringList clipped;
    QSize before, after;
    const auto fits = [&clipped](const QWidget *widget, const QString &text, int padding) {
        if (widget->fontMetrics().horizontalAdvance(text) + padding > widget->width())
            clipped << text;
    };
    QTimer::singleShot(0, &dialog, [&] {
        QCoreApplication::processEvents();
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("percentLabel"));
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        fits(label, label->text(), 0);
        fits(button, button->text(), 8);
        before = dialog.size();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        fits(button, button->text(), 8);
        after = dialog.size();
    });
    dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    QCoreApplication::removeTranslator(&translator);
    QApplication::setFont(font);

    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String(", "))));
    QCOMPARE(after, before);
}

void TestWaitingDialog::lineSaysWhatItWaitsFor_data()
{
    textsFitInEveryLanguage_data();
}

// The line under the indicator says what the dialog waits for, whole, in
// every language, between the indicator and the Cancel button.
void TestWaitingDialog::lineSaysWhatItWaitsFor()
{
    QFETCH(QString, suffix);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/montage_") + suffix));
    QCoreApplication::installTranslator(&translator);
    const QFont font = QApplication::font();
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    QApplication::setFont(arial);

    QStringList clipped;
    QStringList texts;
    for (const char *key : {"IDS_WAIT_GENERATING", "IDS_WAIT_SAVING", "IDS_WAIT_READING"}) {
        QWidget parent;
        IQWaitingDialog dialog(&parent);
        dialog.setText(IQWaitingDialog::tr(key));
        auto *task = new ProgressTask(10);
        connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
        connect(&dialog, &IQWaitingDialog::cancelRequested, task, &ProgressTask::cancel);
        QTimer::singleShot(0, &dialog, [&] {
            // Measured once the dialog is on screen and laid out.
            const bool exposed = QTest::qWaitForWindowExposed(&dialog, 5000);
            if (dialog.layout())
                dialog.layout()->activate();
            QCoreApplication::processEvents();
            const auto *line = dialog.findChild<QLabel *>(QStringLiteral("messageLabel"));
            const auto *indicator = dialog.findChild<QProgressIndicator *>();
            const auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
            texts << line->text();
            const QRect lineRect(line->mapTo(&dialog, QPoint(0, 0)), line->size());
            if (!exposed || !line->isVisible() || line->fontMetrics().horizontalAdvance(line->text()) > line->width()
                || !dialog.rect().contains(lineRect)
                || lineRect.top() < indicator->mapTo(&dialog, QPoint(0, 0)).y() + indicator->height()
                || lineRect.bottom() > button->mapTo(&dialog, QPoint(0, 0)).y())
                clipped << line->text();
            task->cancel();
        });
        dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);
    }
    QCoreApplication::removeTranslator(&translator);
    QApplication::setFont(font);

    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String(", "))));
    for (const QString &text : qAsConst(texts))
        QVERIFY2(!text.startsWith(QLatin1String("IDS_")), qPrintable(text));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 3);
}

// A task that has counted all its work is not done yet (a save still
// closes and renames its file): the dialog never says 100 % while open.
void TestWaitingDialog::neverShowsDoneWhileOpen()
{
    QWidget parent;
    IQWaitingDialog dialog(&parent);
    auto *task = new ProgressTask(100);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
    QString shown;
    int progress = -1;
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.progress() > 0);
        progress = dialog.progress();
        shown = dialog.findChild<QLabel *>(QStringLiteral("percentLabel"))->text();
        task->release();
    });
    dialog.runTask(task, IQWaitingDialog::ReportsProgress);
    QCOMPARE(progress, 99);
    QCOMPARE(shown, QStringLiteral("99%"));
}

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Asks the X server to have `window` closed, as a window manager does when
// its close button is clicked: a WM_DELETE_WINDOW message from another
// client.
bool sendCloseRequest(WId window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!connection || xcb_connection_has_error(connection))
        return false;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    // A round trip: the server has handled the request before we leave.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return true;
}

} // namespace

// The window behind the dialog is closed while a task that can stop runs:
// the user is asked. Stop cancels the task as Cancel does and closes the
// window once the task has ended; Continue lets it run and keeps the
// window.
void TestWaitingDialog::closingTheWindowAsksToStop_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stops");
    QTest::newRow("stop") << QStringLiteral("Stop") << true;
    QTest::newRow("continue") << QStringLiteral("Continue") << false;
}

void TestWaitingDialog::closingTheWindowAsksToStop()
{
    QFETCH(QString, answer);
    QFETCH(bool, stops);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    IQWaitingDialog dialog(&parent);
    dialog.setText(IQWaitingDialog::tr("IDS_WAIT_SAVING"));
    dialog.setCloseQuestion(IQWaitingDialog::tr("IDS_STOP_SAVING_QUESTION"));
    auto *task = new ProgressTask(20);
    connect(task, &ProgressTask::progress, &dialog, &IQWaitingDialog::setProgress);
    connect(&dialog, &IQWaitingDialog::cancelRequested, task, &ProgressTask::cancel);
    bool cancelled = false;
    connect(task, &ProgressTask::done, &parent, [&cancelled](bool value) { cancelled = value; });

    QString question;
    QStringList buttons;
    bool sent = false;
    // The question runs its own event loop: it is answered from a timer
    // that fires there.
    QTimer answerer;
    answerer.setInterval(20);
    connect(&answerer, &QTimer::timeout, &dialog, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answerer.stop();
        question = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                button->click();
        }
        if (!stops)
            QTimer::singleShot(50, &dialog, [task] { task->release(); });
    });
    // Should no question come, the task ends all the same.
    QTimer::singleShot(10000, &dialog, [&] {
        if (question.isEmpty())
            task->release();
    });
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog))
            sent = sendCloseRequest(parent.winId());
        answerer.start();
    });
    dialog.runTask(task, IQWaitingDialog::ReportsProgress | IQWaitingDialog::CanCancel);

    QVERIFY(sent);
    QCOMPARE(question, QStringLiteral("The mosaic is still being saved. Stop saving and close the window? "
                                      "The file will not be written."));
    QCOMPARE(buttons, QStringList({QStringLiteral("Stop"), QStringLiteral("Continue")}));
    QCOMPARE(cancelled, stops);
    QCOMPARE(dialog.isClosingWindow(), stops);
    QCOMPARE(dialog.isCancelRequested(), stops);
    // The window closes only after the task has ended, on the next turn of
    // the event loop.
    QVERIFY(parent.isVisible());
    QTest::qWait(100);
    QCOMPARE(parent.isVisible(), !stops);
}

QTEST_MAIN(TestWaitingDialog)
#include "tst_waitingdialog.moc"
