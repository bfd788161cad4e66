#include "zoomablepagewriter.h"

#include "deepzoompyramid.h"
#include "imagefilewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <QRandomGenerator>
#endif

namespace {

const char *const PyramidName = "mosaic";

// The names a page consists of, at the top of its folder.
const char *const PageEntries[] = {"index.html", "mosaic.js", "mosaic.dzi", "mosaic_files", "viewer"};

// The first failure of the writing, kept for the message.
struct Failure {
    int systemError = 0;
    QString message;
};

bool writeFile(const QString &path, const QByteArray &data, Failure *failure)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        failure->systemError = errno;
        failure->message = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        failure->systemError = errno;
        failure->message = file.errorString();
        return false;
    }
    return true;
}

// Copies the page's own files and the viewer from the resources.
bool writeViewer(const QString &folder, Failure *failure)
{
    QDirIterator it(QStringLiteral(":/web"), QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) {
        failure->message = QStringLiteral("the web page viewer is missing from this build");
        return false;
    }
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(int(qstrlen(":/web/")));
        const QString target = folder + QLatin1Char('/') + relative;
        const QString targetFolder = QFileInfo(target).path();
        errno = 0;
        if (!QDir().mkpath(targetFolder)) {
            failure->systemError = errno;
            return false;
        }
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            failure->message = file.errorString();
            return false;
        }
        if (!writeFile(target, file.readAll(), failure))
            return false;
    }
    return true;
}

// Makes a folder of a unique name beside `target`, readable by a web server
// as a folder made by hand would be. Empty when that failed.
QString makeTemporaryFolder(const QString &target, Failure *failure)
{
    const QFileInfo info(target);
    const QString prefix = info.path() + QLatin1String("/.") + info.fileName() + QLatin1String(".part-");
#ifdef Q_OS_UNIX
    QByteArray pattern = QFile::encodeName(prefix + QLatin1String("XXXXXX"));
    errno = 0;
    if (!mkdtemp(pattern.data())) {
        failure->systemError = errno;
        failure->message = qt_error_string(errno);
        return QString();
    }
    // mkdtemp makes the folder for its owner alone; the page is for others.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(pattern.constData(), 0777 & ~mask);
    return QFile::decodeName(pattern);
#else
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = prefix + QString::number(QRandomGenerator::global()->generate(), 36);
        if (QDir().mkdir(path))
            return path;
    }
    return QString();
#endif
}

// Puts the written folder in place of `target`: a missing target or an
// empty folder is replaced in one step; a page written before is swapped
// with the new one and then removed.
bool moveIntoPlace(const QString &temporary, const QString &target, Failure *failure)
{
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST) {
        failure->systemError = errno;
        failure->message = qt_error_string(errno);
        return false;
    }
    // A page written before: the new one takes its place in one step where
    // the file system can swap them, else in two.
#ifdef RENAME_EXCHANGE
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        QDir(temporary).removeRecursively();
        return true;
    }
#endif
    const QString old = temporary + QLatin1String("-old");
    const QByteArray aside = QFile::encodeName(old);
    if (::rename(to.constData(), aside.constData()) != 0
        || ::rename(from.constData(), to.constData()) != 0) {
        failure->systemError = errno;
        failure->message = qt_error_string(errno);
        // Put the old page back where it was.
        ::rename(aside.constData(), to.constData());
        return false;
    }
    QDir(old).removeRecursively();
    return true;
#else
    // Elsewhere a folder is never renamed over another: an empty folder or
    // an earlier page is set aside first.
    const QString old = temporary + QLatin1String("-old");
    const bool existed = QFileInfo::exists(target);
    if (existed && !QDir().rename(target, old))
        return false;
    if (!QDir().rename(temporary, target)) {
        if (existed)
            QDir().rename(old, target);
        return false;
    }
    if (existed)
        QDir(old).removeRecursively();
    return true;
#endif
}

} // namespace

bool ZoomablePageWriter::isReplaceable(const QString &folder)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                              | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool known = false;
        for (const char *name : PageEntries)
            known = known || entry == QLatin1String(name);
        if (!known)
            return false;
    }
    // A page written before holds its index; a folder of other things that
    // happen to carry these names is not taken for one.
    return entries.isEmpty() || entries.contains(QStringLiteral("index.html"));
}

QByteArray ZoomablePageWriter::mosaicScript(const QSize &size, const QString &title,
                                            const MontagePlacement &placement)
{
    QJsonObject mosaic;
    mosaic.insert(QStringLiteral("width"), size.width());
    mosaic.insert(QStringLiteral("height"), size.height());
    mosaic.insert(QStringLiteral("tileSize"), DeepZoomPyramid::TileSize);
    mosaic.insert(QStringLiteral("overlap"), DeepZoomPyramid::Overlap);
    mosaic.insert(QStringLiteral("format"), QStringLiteral("jpg"));
    mosaic.insert(QStringLiteral("title"), title);
    QJsonArray names;
    if (!placement.isEmpty()) {
        QJsonObject grid;
        grid.insert(QStringLiteral("columns"), placement.columns());
        grid.insert(QStringLiteral("rows"), placement.rows());
        grid.insert(QStringLiteral("cellWidth"), placement.cellSize().width());
        grid.insert(QStringLiteral("cellHeight"), placement.cellSize().height());
        grid.insert(QStringLiteral("interlaced"), placement.interlaced());
        // columns + 1 slots a row, as the cells of a shifted row need; the
        // last slot of a straight row is -1.
        QJsonArray cells;
        for (int row = 0; row < placement.rows(); ++row) {
            const int count = placement.cellsInRow(row);
            for (int column = 0; column <= placement.columns(); ++column)
                cells.append(column < count ? placement.cell(row, column).tile : -1);
        }
        grid.insert(QStringLiteral("cells"), cells);
        mosaic.insert(QStringLiteral("grid"), grid);
        for (const QString &path : placement.tilePaths())
            names.append(QFileInfo(path).fileName());
    }
    mosaic.insert(QStringLiteral("names"), names);
    return QByteArrayLiteral("window.tesselonMosaic = ")
            + QJsonDocument(mosaic).toJson(QJsonDocument::Compact) + QByteArrayLiteral(";\n");
}

bool ZoomablePageWriter::write(const QImage &image, const QString &folder,
                               const MontagePlacement &placement, QString *error,
                               const WriteProgress &progress, const std::atomic_bool *cancel,
                               int threadCount)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString shownName = QDir::toNativeSeparators(target);
    if (image.isNull()) {
        *error = ImageFileWriter::tr("Could not save \"%1\": there is no image to save.").arg(shownName);
        return false;
    }
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && (!targetInfo.isDir() || targetInfo.isSymLink() || !isReplaceable(target))) {
        *error = tr("Could not save \"%1\": a file or a folder with other files has that name. "
                    "Choose a new or an empty folder.").arg(shownName);
        return false;
    }

    Failure failure;
    const QString temporary = makeTemporaryFolder(target, &failure);
    if (temporary.isEmpty()) {
        *error = ImageFileWriter::writeFailure(shownName, failure.systemError, failure.message);
        return false;
    }

    bool cancelled = false;
    bool written = DeepZoomPyramid::write(image, temporary, QLatin1String(PyramidName),
                                          &failure.systemError, &failure.message, &cancelled,
                                          progress, cancel, threadCount)
            && writeViewer(temporary, &failure)
            && writeFile(temporary + QLatin1String("/mosaic.js"),
                         mosaicScript(image.size(), targetInfo.fileName(), placement), &failure);
    // The last moment a cancel keeps what was there.
    if (written && cancel && cancel->load())
        cancelled = true;
    if (written && !cancelled)
        written = moveIntoPlace(temporary, target, &failure);
    if (!written || cancelled) {
        QDir(temporary).removeRecursively();
        *error = cancelled ? ImageFileWriter::cancelledMessage(shownName)
                           : ImageFileWriter::writeFailure(shownName, failure.systemError,
                                                           failure.message);
        return false;
    }
    return true;
}
