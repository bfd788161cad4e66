#pragma once

class QString;
class QWidget;

// Asks whether to save an unsaved mosaic, with three buttons in this order:
// save (the default), cancel and don't save. Neither Escape nor the box's
// close button answers it. Returns 0, 1 or 2: the number of the button.
int askToSaveChanges(QWidget *parent, const QString &text, const QString &saveText,
                     const QString &cancelText, const QString &dontSaveText);
