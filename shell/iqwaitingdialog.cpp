#include "iqwaitingdialog.h"
#include "ui_iqwaitingdialog.h"

#include "closerequestwatcher.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

IQWaitingDialog::IQWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQWaitingDialog)
{
    ui->setupUi(this);
    opacity = windowOpacity();
    // Shown only for tasks that can use them; hidden, they take no room.
    ui->percentLabel->hide();
    ui->cancelButton->hide();
    // The line saying what the task does, between the indicator and the
    // button; made here so the form stays as designed.
    messageLabel = new QLabel(ui->verticalWidget);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    messageLabel->hide();
    ui->verticalLayout->insertWidget(1, messageLabel);
    ui->progressIndictor->setColor(Qt::white);
    ui->progressIndictor->startAnimation();
    // A screen reader names the dialog and reads the indicator as a
    // progress bar, with the percentage where the task reports one.
    setAccessibleName(tr("IDS_PLEASE_WAIT"));
    ui->progressIndictor->setAccessibleName(tr("IDS_PROGRESS"));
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

void IQWaitingDialog::setText(const QString &text)
{
    messageLabel->setText(text);
    messageLabel->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        resize(size().expandedTo(sizeHint()));
}

QString IQWaitingDialog::text() const
{
    return messageLabel->text();
}

void IQWaitingDialog::runTask(QThread *task, TaskOptions options)
{
    taskOptions = options;
    percent = -1;
    cancelling = false;
    closeWindowAfterTask = false;
    const bool reports = options.testFlag(ReportsProgress);
    const bool cancels = options.testFlag(CanCancel);
    ui->percentLabel->setVisible(reports);
    ui->progressIndictor->setValue(-1);
    if (reports)
        setProgress(0);
    ui->cancelButton->setVisible(cancels);
    ui->cancelButton->setEnabled(true);
    // Wide enough for both of its texts, so the dialog keeps its size when
    // the button turns to "Cancelling".
    ui->cancelButton->setText(tr("IDS_CANCELLING"));
    const int cancellingWidth = ui->cancelButton->sizeHint().width();
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->cancelButton->setMinimumWidth(qMax(cancellingWidth, ui->cancelButton->sizeHint().width()));
    // The button below the indicator makes the dialog taller (and wider
    // only where its text needs it); without one the designed size stays.
    if (cancels || messageLabel->isVisible())
        resize(size().expandedTo(sizeHint()));

    taskRunning = true;
    runningTask = task;
    connect(task, &QThread::finished, task, &QObject::deleteLater);
    connect(task, &QThread::finished, this, [this] {
        taskRunning = false;
        runningTask = nullptr;
        close();
    });
    // The window behind the dialog takes no close request while the dialog
    // blocks it; one made now is answered here.
    QPointer<QWidget> window = parentWidget() ? parentWidget()->window() : nullptr;
    CloseRequestWatcher watcher(window);
    connect(&watcher, &CloseRequestWatcher::closeRequested, this, &IQWaitingDialog::askToStopAndClose);
    task->start(QThread::InheritPriority);
    setFlagsKeepingOpacity(Qt::Dialog | Qt::FramelessWindowHint);
    exec();

    // The user chose to stop and close: the window closes as if asked now,
    // once the caller has taken the task's result, so that it can still ask
    // to save an unsaved mosaic.
    if (closeWindowAfterTask && window)
        QTimer::singleShot(0, window, [window] {
            if (window)
                window->close();
        });
}

void IQWaitingDialog::askToStopAndClose()
{
    if (!taskRunning || !taskOptions.testFlag(CanCancel) || askingToStop)
        return;
    if (!cancelling) {
        askingToStop = true;
        const QString question = closeQuestion.isEmpty() ? tr("IDS_STOP_QUESTION") : closeQuestion;
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                        QMessageBox::NoButton, this);
        // Action roles keep the order on every platform; Escape and the
        // box's close button continue.
        QPushButton *stop = box.addButton(tr("IDS_STOP"), QMessageBox::ActionRole);
        QPushButton *keepOn = box.addButton(tr("IDS_CONTINUE"), QMessageBox::ActionRole);
        box.setDefaultButton(keepOn);
        box.setEscapeButton(keepOn);
        box.exec();
        askingToStop = false;
        if (box.clickedButton() != stop)
            return;
    }
    closeWindowAfterTask = true;
    requestCancel();
}

void IQWaitingDialog::setProgress(int value)
{
    if (!taskOptions.testFlag(ReportsProgress))
        return;
    // 100 % would say the work is done while the dialog still waits.
    percent = qBound(0, value, 99);
    ui->progressIndictor->setValue(percent);
    // Each language writes a percentage its own way ("%1 %", "%%1", ...);
    // without a catalogue the number still shows.
    QString format = tr("IDS_PERCENT");
    if (!format.contains(QLatin1String("%1")))
        format = QStringLiteral("%1%");
    ui->percentLabel->setText(format.arg(QLocale().toString(percent)));
}

void IQWaitingDialog::on_cancelButton_clicked()
{
    requestCancel();
}

void IQWaitingDialog::requestCancel()
{
    if (!taskRunning || !taskOptions.testFlag(CanCancel) || cancelling)
        return;
    // The dialog stays until the task has stopped, so that nothing reaches
    // the data the task still holds; the button tells that it was heard.
    cancelling = true;
    ui->cancelButton->setEnabled(false);
    ui->cancelButton->setText(tr("IDS_CANCELLING"));
    emit cancelRequested();
}

void IQWaitingDialog::reject()
{
    // Escape must not end the dialog early: the task may still be reading
    // data the user could otherwise change. Where the task can stop, it
    // asks it to.
    if (taskRunning)
        requestCancel();
    else
        QDialog::reject();
}

void IQWaitingDialog::closeEvent(QCloseEvent *event)
{
    if (taskRunning) {
        requestCancel();
        event->ignore();
    } else {
        QDialog::closeEvent(event);
    }
}
