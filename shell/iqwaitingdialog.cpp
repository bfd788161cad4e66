#include "iqwaitingdialog.h"
#include "ui_iqwaitingdialog.h"

#include <QCloseEvent>
#include <QThread>

IQWaitingDialog::IQWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQWaitingDialog)
{
    ui->setupUi(this);
    opacity = windowOpacity();
    ui->progressIndictor->setColor(Qt::white);
    ui->progressIndictor->startAnimation();
    setFlagsKeepingOpacity(Qt::FramelessWindowHint);
    setModal(true);
}

void IQWaitingDialog::setFlagsKeepingOpacity(Qt::WindowFlags flags)
{
    // Without a window type the dialog is a child widget for the moment and
    // has no opacity of its own; the form's value is applied again whenever
    // it becomes a window.
    setWindowFlags(flags);
    setWindowOpacity(opacity);
}

IQWaitingDialog::~IQWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}

void IQWaitingDialog::runTask(QThread *task)
{
    taskRunning = true;
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    connect(task, &QThread::finished, this, [this] {
        taskRunning = false;
        close();
    });
    task->start(QThread::InheritPriority);
    setFlagsKeepingOpacity(Qt::Dialog | Qt::FramelessWindowHint);
    exec();
}

void IQWaitingDialog::reject()
{
    // Escape must not end the dialog early: the task may still be reading
    // data the user could otherwise change.
    if (!taskRunning)
        QDialog::reject();
}

void IQWaitingDialog::closeEvent(QCloseEvent *event)
{
    if (taskRunning)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
