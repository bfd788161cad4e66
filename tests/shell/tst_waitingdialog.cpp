#include "iqwaitingdialog.h"
#include "qprogressindicator.h"

#include <QPointer>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QWindow>
#include <QtTest>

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

class TestWaitingDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void closesWhenTaskEndsAtOnce();
    void resultArrivesBeforeReturn();
    void escapeAndCloseWaitForTask();
    void onScreenAtDesignedSize();
};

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

QTEST_MAIN(TestWaitingDialog)
#include "tst_waitingdialog.moc"
