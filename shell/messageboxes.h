#pragma once

#include <QString>
class QWidget;

// The program's message boxes.

// Asks whether to save an unsaved mosaic, with three buttons in this order:
// save (the default), cancel and don't save. Neither Escape nor the box's
// close button answers it. Returns 0, 1 or 2: the number of the button.
int askToSaveChanges(QWidget *parent, const QString &text, const QString &saveText,
                     const QString &cancelText, const QString &dontSaveText);

// A warning box titled with the application's display name, showing `text`
// with a single button labelled `okText`.
// `details`, when given, shows under the text in the box's smaller type.
void showWarning(QWidget *parent, const QString &text, const QString &okText,
                 const QString &details = QString());
