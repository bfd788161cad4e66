#pragma once

#include <QDialog>

class QLabel;
class QThread;
namespace Ui { class IQWaitingDialog; }

// The small frameless busy dialog shown while a worker task runs. It blocks
// the whole application (application-modal) so that nothing can touch the
// project while the task reads it, and it stays until the task's thread has
// finished. A task that can say how far it has come shows the percentage in
// the middle of the spinning indicator; a task that can stop early gets a
// Cancel button, which Escape presses too. Otherwise neither Escape nor a
// close request ends the dialog early. A line of text under the indicator
// can say what the task does. While a task that can stop runs, closing the
// window behind the dialog asks whether to stop it; stopping cancels the
// task as Cancel does and closes that window once the task has ended.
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

    // The line under the indicator ("Saving…"); empty (the default) shows
    // none. The dialog widens where the text needs it.
    void setText(const QString &text);
    QString text() const;
    // The question asked when the window behind the dialog is closed while
    // a task that can stop runs ("The mosaic is still being saved…"); its
    // answers are Stop and Continue. Empty: a generic question.
    void setCloseQuestion(const QString &question) { closeQuestion = question; }
    // Whether the user chose to stop the task and close the window.
    bool isClosingWindow() const { return closeWindowAfterTask; }

    bool isTaskRunning() const { return taskRunning; }
    // The task being run, null when none runs.
    QThread *task() const { return runningTask; }
    // The percentage shown, from 0 at the start of a task run with
    // ReportsProgress; -1 for a task without. It stays below 100 while the
    // task runs: the work a task counts ends before the task does (a save
    // still closes and renames its file, a generation hands its mosaic
    // over), and the dialog closes when the task has ended.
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
    void askToStopAndClose();
    void setFlagsKeepingOpacity(Qt::WindowFlags flags);
    void requestCancel();

    Ui::IQWaitingDialog *ui;
    bool taskRunning = false;
    QThread *runningTask = nullptr;
    TaskOptions taskOptions;
    int percent = -1;
    bool cancelling = false;
    bool askingToStop = false;
    bool closeWindowAfterTask = false;
    QString closeQuestion;
    QLabel *messageLabel = nullptr;
    qreal opacity = 1.0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IQWaitingDialog::TaskOptions)
