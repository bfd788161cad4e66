#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// The program's image file dialogs. Both are modal and return the dialog's
// result, QDialog::Accepted (1) or QDialog::Rejected (0); the output is
// assigned only when the user accepted. An empty start folder leaves the
// dialog in the toolkit's default directory. They do not remember folders:
// the callers read and write IQSettings around them.

// Picks images to open: one existing file (QFileDialog::ExistingFile) or
// several (QFileDialog::ExistingFiles), in the order the dialog reports them.
int openImageDialog(QWidget *parent, QStringList &files, const QString &startDir,
                    QFileDialog::FileMode mode);

// Names the file to save an image to. `filter` is the file type selected at
// start (empty: JPEG). A name typed without an extension receives the one of
// the file type selected when the dialog closes; a name with an extension
// keeps it unchanged.
int saveImageDialog(QWidget *parent, QString &file, const QString &startDir,
                    const QString &filter);

// Picks an existing folder. Returns the dialog's result; `folder` is
// assigned only when the user accepted.
int openFolderDialog(QWidget *parent, QString &folder, const QString &startDir);
