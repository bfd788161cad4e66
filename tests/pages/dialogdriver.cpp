/*
 * Runs a queue of dialog steps from a 30 ms timer: the step methods only append Step records,
 * start() starts the clock and the timer, and each poll() answers the first step once the active
 * modal widget is a dialog of that step's kind, waiting while it is some other kind. Each answered
 * dialog leaves its text and details, or its starting folder, in lists. fail() keeps the reason,
 * drops the remaining steps and closes a file dialog or message box left open.
 */
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

DialogDriver::DialogDriver(QObject *parent)
    : QObject(parent)
{
    timer.setInterval(30);
    connect(&timer, &QTimer::timeout, this, &DialogDriver::poll);
}

void DialogDriver::acceptFileDialog(const QString &text, const QString &directory)
{
    steps.append({Step::AcceptFile, text, directory});
}

void DialogDriver::cancelFileDialog()
{
    steps.append({Step::CancelFile, QString(), QString()});
}

void DialogDriver::clickMessageBox(const QString &buttonText)
{
    steps.append({Step::ClickButton, buttonText, QString()});
}

void DialogDriver::start(int timeLimitMs)
{
    // The clock is started only here, so the limit counts from start() for the whole queue, not
    // for each step.
    timeLimit = timeLimitMs;
    clock.start();
    timer.start();
}

void DialogDriver::fail(const QString &why)
{
    failure = why;
    steps.clear();
    timer.stop();
    // Leave no dialog of ours open: the test would wait for it forever.
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        if (qobject_cast<QFileDialog *>(dialog) || qobject_cast<QMessageBox *>(dialog))
            dialog->reject();
    }
}

void DialogDriver::poll()
{
    if (steps.isEmpty()) {
        timer.stop();
        return;
    }
    if (clock.elapsed() > timeLimit) {
        fail(QStringLiteral("no dialog for step %1 within %2 ms")
                 .arg(int(steps.first().kind))
                 .arg(timeLimit));
        return;
    }

    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;

    const Step step = steps.first();
    switch (step.kind) {
    case Step::AcceptFile:
    case Step::CancelFile: {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        // The step is taken off before the dialog closes, so a later poll cannot answer the same
        // step twice.
        steps.removeFirst();
        // Read before setDirectory below, so this is the folder the dialog opened in, cancelled
        // dialogs included.
        directories.append(dialog->directory().absolutePath());
        if (step.kind == Step::CancelFile) {
            dialog->reject();
            return;
        }
        // The field is looked up by its object name inside Qt's widget dialog, which
        // GuiTestEnvironment forces in place of the native one.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            fail(QStringLiteral("the file dialog has no file name field"));
            return;
        }
        if (!step.directory.isEmpty())
            dialog->setDirectory(step.directory);
        edit->setText(step.text);
        // As the Open or Save button does (QFileDialog::accept is virtual).
        static_cast<QDialog *>(dialog)->accept();
        // A dialog still shown has not taken the text, and the driver fails rather than wait on
        // it.
        if (dialog->isVisible())
            fail(QStringLiteral("the file dialog did not accept \"%1\"").arg(step.text));
        return;
    }
    case Step::ClickButton: {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *button : buttons) {
            // Compared exactly, so a label with a shortcut ampersand must be given with it.
            if (button->text() == step.text) {
                steps.removeFirst();
                texts.append(box->text());
                details.append(box->informativeText());
                button->click();
                return;
            }
        }
        // The details are not kept here, so messageTexts then holds one entry more than
        // messageDetails.
        texts.append(box->text());
        fail(QStringLiteral("the message box \"%1\" has no button \"%2\"")
                 .arg(box->text(), step.text));
        return;
    }
    }
}
