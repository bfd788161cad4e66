#pragma once

#include <QDialog>

class QThread;
namespace Ui { class IQWaitingDialog; }

// The small frameless busy dialog shown while a worker task runs. It blocks
// the whole application (application-modal) so that nothing can touch the
// project while the task reads it, and it stays until the task's thread has
// finished. A task that can say how far it has come shows the percentage in
// the middle of the spinning indicator; a task that can stop early gets a
// Cancel button, which Escape presses too. Otherwise neither Escape nor a
// close request ends the dialog early.
class IQWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    enum TaskOption {
        NoTaskOption = 0x0,
        // The task reports a percentage; connect its progress to setProgress.
        ReportsProgress = 0x1,
        // The task stops early on request; connect cancelRequested to it.
        CanCancel = 0x2
    };
    Q_DECLARE_FLAGS(TaskOptions, TaskOption)

    explicit IQWaitingDialog(QWidget *parent = nullptr);
    ~IQWaitingDialog() override;

    // Runs `task` (a QThread that is also a QRunnable) behind this dialog:
    // its thread's end deletes the task and closes the dialog. Returns once
    // the thread has finished; the task's result signal, connected by the
    // caller beforehand with a GUI-thread receiver, has been delivered by then.
    // Without options the dialog shows the spinning indicator alone.
    void runTask(QThread *task, TaskOptions options = NoTaskOption);

    bool isTaskRunning() const { return taskRunning; }
    // The task being run, null when none runs.
    QThread *task() const { return runningTask; }
    // The percentage shown, from 0 at the start of a task run with
    // ReportsProgress; -1 for a task without.
    int progress() const { return percent; }
    // Whether the user asked the running task to stop.
    bool isCancelRequested() const { return cancelling; }

public slots:
    // Shows how far the task has come, 0 to 100 (clamped), when it was run
    // with ReportsProgress.
    void setProgress(int percent);
    // Presses Cancel where there is one; while a task without it runs, does
    // nothing.
    void reject() override;

signals:
    // The user pressed Cancel or Escape; emitted once per task.
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_cancelButton_clicked();

private:
    void setFlagsKeepingOpacity(Qt::WindowFlags flags);
    void requestCancel();

    Ui::IQWaitingDialog *ui;
    bool taskRunning = false;
    QThread *runningTask = nullptr;
    TaskOptions taskOptions;
    int percent = -1;
    bool cancelling = false;
    qreal opacity = 1.0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IQWaitingDialog::TaskOptions)
