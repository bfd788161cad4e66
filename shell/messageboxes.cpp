/*
 * Builds the program's two modal message boxes from QMessageBox, adding the buttons by hand and
 * titling each box with the application's display name. Each call waits in exec() until the box
 * closes, then turns the clicked button into the answer.
 */
#include "messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int askToSaveChanges(QWidget *parent, const QString &text, const QString &saveText,
                     const QString &cancelText, const QString &dontSaveText)
{
    QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    // Action roles keep the buttons in this order on every platform and leave
    // the box without an escape button, so it cannot be dismissed unanswered.
    QPushButton *save = box.addButton(saveText, QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(cancelText, QMessageBox::ActionRole);
    QPushButton *dontSave = box.addButton(dontSaveText, QMessageBox::ActionRole);
    box.setDefaultButton(save);
    box.exec();

    const QAbstractButton *answer = box.clickedButton();
    if (answer == save)
        return 0;
    if (answer == cancel)
        return 1;
    if (answer == dontSave)
        return 2;
    // Any other outcome, where clickedButton() is none of the three buttons, counts as cancel (1),
    // the answer that neither saves nor discards.
    return 1;
}

void showWarning(QWidget *parent, const QString &text, const QString &okText,
                 const QString &details)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    if (!details.isEmpty())
        box.setInformativeText(details);
    // QMessageBox takes a lone button as its escape button, so Escape and the close button answer
    // this box too.
    box.addButton(okText, QMessageBox::AcceptRole);
    box.exec();
}
