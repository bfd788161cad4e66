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
// The first file type, selected at start, lists every suffix the program
// reads on this machine (openImageFilter()); JPEG, PNG, Bitmap and the four
// together follow.
int openImageDialog(QWidget *parent, QStringList &files, const QString &startDir,
                    QFileDialog::FileMode mode);

// The file type listing every picture suffix the program reads here, the
// same suffixes a folder of tiles is read with (FolderListing).
QString openImageFilter();

// The save dialog's file types, in order: JPEG, PNG, BMP, all three, and
// the zoomable web page (a folder).
QStringList saveImageFilters();

// The save type of the zoomable web page, as saveFilterForSuffix() and the
// remembered last save type name it.
constexpr char WebPageType[] = "web";

// Names the file to save an image to. `filter` is the file type selected at
// start (empty or unknown: JPEG); `suggestedName`, when given, fills the
// name box (its extension follows the file type selected at start). A name
// typed without an extension receives the one of the file type selected
// when the dialog closes (JPEG's under all images); a name with an
// extension keeps it unchanged. Under the zoomable web page the name is a
// folder's, returned with a slash at its end.
int saveImageDialog(QWidget *parent, QString &file, const QString &startDir,
                    const QString &filter, const QString &suggestedName = QString());

// The save file type that writes files with `suffix` ("jpg", "png", "bmp")
// or the zoomable web page ("web"); JPEG for any other.
QString saveFilterForSuffix(const QString &suffix);

// The folder a save dialog should start in: the first of `candidates` that
// exists and is neither one of `avoided` nor inside one of them (so a saved
// mosaic never lands among the tiles, where the next Add Folder would take
// it for one), else the first such of the Pictures, Documents and home
// folders; empty when none qualifies.
QString saveStartFolder(const QStringList &candidates, const QStringList &avoided);

// The name suggested for the mosaic of the background `backgroundFile`:
// its base name and " mosaic" ("beach.jpg": "beach mosaic"); "mosaic"
// without a background file. Without an extension.
QString suggestedMosaicName(const QString &backgroundFile);

// Picks an existing folder. Returns the dialog's result; `folder` is
// assigned only when the user accepted.
int openFolderDialog(QWidget *parent, QString &folder, const QString &startDir);
