#include "imagefiledialogs.h"

#include "folderlisting.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>

namespace {

// The file types of the save dialog and the suffix each writes; all images
// writes the suffix typed (JPEG's when none is), and the zoomable web page,
// the last type, a folder of the name typed.
const char *const saveSuffixes[] = {"jpg", "png", "bmp"};
const int WebPageFilter = 4;

// The extension that a name typed without one receives under `filter`.
QString suffixForSaveFilter(const QString &filter)
{
    const QStringList filters = saveImageFilters();
    const int index = filters.indexOf(filter);
    if (index >= 0 && index < 3)
        return QLatin1String(saveSuffixes[index]);
    if (index == WebPageFilter)
        return QString();
    return QStringLiteral("jpg");
}

// `path` made absolute and clean, with a trailing slash, so that "is inside"
// is a prefix test that cannot match /photos2 for /photos.
QString folderKey(const QString &path)
{
    QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

} // namespace

QString openImageFilter()
{
    QStringList patterns;
    for (const QString &suffix : FolderListing::readableSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    return QObject::tr("All pictures this program reads (%1)").arg(patterns.join(QLatin1Char(' ')));
}

int openImageDialog(QWidget *parent, QStringList &files, const QString &startDir,
                    QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(),
                       openImageFilter() + QLatin1String(";;")
                           + QObject::tr("JPEG (*.jpg *.jpeg);;PNG (*.png);;Bitmap (*.bmp);;"
                                         "All images(*.jpg *.jpeg *.png *.bmp )"));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    dialog.selectNameFilter(openImageFilter());

    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

QStringList saveImageFilters()
{
    return {QObject::tr("JPEG image (*.jpg *.jpeg)"), QObject::tr("PNG image (*.png)"),
            QObject::tr("BMP image (*.bmp)"), QObject::tr("All images (*.jpg *.jpeg *.png *.bmp)"),
            QObject::tr("Zoomable web page, a new folder (*)")};
}

QString saveFilterForSuffix(const QString &suffix)
{
    const QStringList filters = saveImageFilters();
    for (int i = 0; i < 3; ++i) {
        if (suffix.compare(QLatin1String(saveSuffixes[i]), Qt::CaseInsensitive) == 0)
            return filters.at(i);
    }
    if (suffix == QLatin1String(WebPageType))
        return filters.at(WebPageFilter);
    return filters.first();
}

int saveImageDialog(QWidget *parent, QString &file, const QString &startDir,
                    const QString &filter, const QString &suggestedName)
{
    const QStringList filters = saveImageFilters();
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(), filters.join(QLatin1String(";;")));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(filters.contains(filter) ? filter : filters.first());

    // Keep the default suffix in step with the selected file type while the
    // dialog is open, so that its question whether to replace an existing
    // file is asked about the name that will really be written (beach typed
    // under PNG is checked as beach.png).
    dialog.setDefaultSuffix(suffixForSaveFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &selected) {
                         dialog.setDefaultSuffix(suffixForSaveFilter(selected));
                     });
    if (!suggestedName.isEmpty()) {
        // A web page's folder has no extension.
        const QString suffix = suffixForSaveFilter(dialog.selectedNameFilter());
        dialog.selectFile(suffix.isEmpty() ? suggestedName : suggestedName + QLatin1Char('.') + suffix);
    }

    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        dialog.setDefaultSuffix(suffixForSaveFilter(dialog.selectedNameFilter()));
        const QStringList selected = dialog.selectedFiles();
        if (!selected.isEmpty()) {
            file = selected.first();
            // A web page is a folder: its name ends in a slash.
            if (filters.indexOf(dialog.selectedNameFilter()) == WebPageFilter
                && !file.endsWith(QLatin1Char('/')))
                file += QLatin1Char('/');
        }
    }
    return result;
}

QString saveStartFolder(const QStringList &candidates, const QStringList &avoided)
{
    QStringList avoidedKeys;
    for (const QString &folder : avoided)
        avoidedKeys << folderKey(folder);
    avoidedKeys.removeDuplicates();

    QStringList all = candidates;
    for (QStandardPaths::StandardLocation location :
         {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation})
        all << QStandardPaths::standardLocations(location);
    for (const QString &candidate : qAsConst(all)) {
        if (candidate.isEmpty() || !QFileInfo(candidate).isDir())
            continue;
        const QString key = folderKey(candidate);
        bool amongTiles = false;
        for (const QString &tiles : qAsConst(avoidedKeys)) {
            if (key.startsWith(tiles)) {
                amongTiles = true;
                break;
            }
        }
        if (!amongTiles)
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return QString();
}

QString suggestedMosaicName(const QString &backgroundFile)
{
    const QString base = QFileInfo(backgroundFile).completeBaseName();
    if (base.isEmpty())
        return QObject::tr("mosaic");
    return QObject::tr("%1 mosaic").arg(base);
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
