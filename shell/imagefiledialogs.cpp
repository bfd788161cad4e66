#include "imagefiledialogs.h"

#include <QObject>

namespace {

const char jpegSaveFilter[] = "JPEG Image (*.jpeg *.jpg)";
const char pngSaveFilter[] = "PNG image (*.png)";
const char bmpSaveFilter[] = "Windows BMP image (*.bmp)";

// The extension that a name typed without one receives under `filter`.
QString suffixForSaveFilter(const QString &filter)
{
    if (filter == QLatin1String(bmpSaveFilter))
        return QStringLiteral("bmp");
    if (filter == QLatin1String(pngSaveFilter))
        return QStringLiteral("png");
    if (filter == QLatin1String(jpegSaveFilter))
        return QStringLiteral("jpg");
    return QString();
}

} // namespace

int openImageDialog(QWidget *parent, QStringList &files, const QString &startDir,
                    QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(),
                       QObject::tr("JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;"
                                   "All images(*.jpg *.jpeg *.png *.bmp )"));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(QObject::tr("All images(*.jpg *.jpeg *.png *.bmp )"));

    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

int saveImageDialog(QWidget *parent, QString &file, const QString &startDir,
                    const QString &filter)
{
    // The save filters are compared by their text below, so they stay untranslated.
    const QString filters = QLatin1String(jpegSaveFilter) + QLatin1String(";;")
            + QLatin1String(pngSaveFilter) + QLatin1String(";;") + QLatin1String(bmpSaveFilter);
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filters);
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(filter.isEmpty() ? QString(QLatin1String(jpegSaveFilter)) : filter);

    // Keep the default suffix in step with the selected file type while the
    // dialog is open, so that its question whether to replace an existing
    // file is asked about the name that will really be written (beach typed
    // under PNG is checked as beach.png).
    dialog.setDefaultSuffix(suffixForSaveFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &selected) {
                         dialog.setDefaultSuffix(suffixForSaveFilter(selected));
                     });

    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        dialog.setDefaultSuffix(suffixForSaveFilter(dialog.selectedNameFilter()));
        const QStringList selected = dialog.selectedFiles();
        if (!selected.isEmpty())
            file = selected.first();
    }
    return result;
}

int openFolderDialog(QWidget *parent, QString &folder, const QString &startDir)
{
    QFileDialog dialog(parent, QObject::tr("Add Folder of Tiles"));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);

    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        const QStringList selected = dialog.selectedFiles();
        if (!selected.isEmpty())
            folder = selected.first();
    }
    return result;
}
