#pragma once

#include <QDialog>

class QThread;
namespace Ui { class IQWaitingDialog; }

// The small frameless busy dialog shown while a worker task runs. It blocks
// the whole application (application-modal) so that nothing can touch the
// project while the task reads it, and it cannot be dismissed by Escape or a
// close request until the task has finished.
class IQWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQWaitingDialog(QWidget *parent = nullptr);
    ~IQWaitingDialog() override;

    // Runs `task` (a QThread that is also a QRunnable) behind this dialog:
    // its thread's end deletes the task and closes the dialog. Returns once
    // the thread has finished; the task's result signal, connected by the
    // caller beforehand with a GUI-thread receiver, has been delivered by then.
    void runTask(QThread *task);

    bool isTaskRunning() const { return taskRunning; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setFlagsKeepingOpacity(Qt::WindowFlags flags);

    Ui::IQWaitingDialog *ui;
    bool taskRunning = false;
    qreal opacity = 1.0;
};
