/*
 * Reads and writes a project as a JSON document holding the background path, the tile paths
 * grouped by folder, the mosaic options and the print resolution. Three option tables drive both
 * toJson and fromJson through member pointers, so each option is written and read under one key
 * and checked against one range or list of names. Paths inside the project's folder are stored
 * relative to it and resolved against it on reading. fromJson fills a separate ProjectFile and
 * assigns it only after every value has passed its check. load and save wrap it with size limits
 * and replace-on-commit writing.
 */
#include "projectfile.h"

#include "localfilename.h"
#include "montageproject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <climits>

namespace {

// Written as "format" and required to match exactly on reading; any other value is reported as a
// damaged project.
const char *const FormatName = "tesselon-project";

// The options of MontageSettings as the file names them. A new option is
// one line in one of these tables; a file written before the option
// existed reads as its default.
struct IntOption
{
    // key is the JSON name. low and high bound the accepted value inclusively, so for example a
    // tintStrength of 101 or a columnCount of 0 makes the file count as damaged.
    const char *key;
    int MontageSettings::*member;
    int low;
    int high;
};
// maxUses reaches up to INT_MAX because 0 means no limit and any positive count is meaningful.
const IntOption intOptions[] = {
    {"tileWidth", &MontageSettings::tileWidth, 1, 65535},
    {"tileHeight", &MontageSettings::tileHeight, 1, 65535},
    {"columnCount", &MontageSettings::columnCount, 1, MontageProject::MaxColumns},
    {"tintStrength", &MontageSettings::tintStrength, 0, 100},
    {"repeatDistance", &MontageSettings::repeatDistance, 1, 65535},
    {"maxUses", &MontageSettings::maxUses, 0, INT_MAX},
};

struct BoolOption
{
    const char *key;
    bool MontageSettings::*member;
};
// A stored bool must be a JSON true or false; a number such as 1 is refused.
const BoolOption boolOptions[] = {
    {"matchColor", &MontageSettings::matchColor},
    {"useEveryTile", &MontageSettings::useEveryTile},
};

// Options whose values are written as names.
QString modeName(int mode) { return mode == Interlace ? QStringLiteral("interlace") : QStringLiteral("tile"); }
// Any value other than ColorChoice is written as "random", so an out-of-range number is saved
// under the name that reads back as RandomChoice.
QString choiceName(int choice) { return choice == ColorChoice ? QStringLiteral("color") : QStringLiteral("random"); }
// Any value other than FacesCrop or DetailCrop is written as "centre".
QString cropName(int crop)
{
    return crop == FacesCrop ? QStringLiteral("faces") : crop == DetailCrop ? QStringLiteral("detail")
                                                                            : QStringLiteral("centre");
}

// name maps a value to its JSON word. Reading tries name(0) up to name(count - 1) and keeps the
// first match, so the words within one option must differ.
struct NamedOption
{
    const char *key;
    int MontageSettings::*member;
    QString (*name)(int value);
    int count; // the values are 0 to count - 1
};
// tileShape reads back as 0 to ShapeLikeTiles and crop as 0 to FacesCrop, because each count is
// one past that enumerator.
const NamedOption namedOptions[] = {
    {"mode", &MontageSettings::mode, &modeName, 2},
    {"tileChoice", &MontageSettings::tileChoice, &choiceName, 2},
    {"tileShape", &MontageSettings::tileShape, &TileShapes::name, ShapeLikeTiles + 1},
    {"crop", &MontageSettings::crop, &cropName, FacesCrop + 1},
};

bool readInt(const QJsonValue &value, int low, int high, int &out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (number != double(qint64(number)) || number < low || number > high)
        return false;
    out = int(number);
    return true;
}

} // namespace

// The ending is compared case-insensitively, so the suffix in capitals also counts.
bool ProjectFile::isProjectName(const QString &path)
{
    return path.endsWith(QLatin1Char('.') + suffix(), Qt::CaseInsensitive);
}

QString ProjectFile::storedPath(const QString &absolutePath, const QString &projectFolder)
{
    // Cleaned with forward separators so that relativeFilePath compares paths in one form.
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(absolutePath));
    if (path.isEmpty())
        return path;
    // Only a path inside the folder is stored relative: the folder may
    // move as a whole with its photos. Anything else is stored as it is,
    // never as a chain of "../", which would break when the project moves.
    const QString relative = QDir(projectFolder).relativeFilePath(path);
    // For example, with folder /p, "/p/img/a.jpg" is stored as "img/a.jpg" while "/q/b.jpg" stays
    // as it is. "." is the folder itself and stays absolute.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative == QLatin1String("..")
        || relative.startsWith(QLatin1String("../")) || relative == QLatin1String("."))
        return path;
    return relative;
}

// The inverse of storedPath: "img/a.jpg" with folder /p gives "/p/img/a.jpg". An empty value stays
// empty, so an absent background or group folder remains none.
QString ProjectFile::resolvedPath(const QString &stored, const QString &projectFolder)
{
    if (stored.isEmpty())
        return stored;
    const QString path = QDir::fromNativeSeparators(stored);
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir(projectFolder).absoluteFilePath(path));
}

QByteArray ProjectFile::toJson(const QString &projectPath) const
{
    // Relative paths are taken against the folder that holds the project file, not the current
    // directory.
    const QString folder = QFileInfo(projectPath).absolutePath();

    QJsonObject options;
    for (const IntOption &option : intOptions)
        options.insert(QLatin1String(option.key), settings.*option.member);
    for (const BoolOption &option : boolOptions)
        options.insert(QLatin1String(option.key), settings.*option.member);
    for (const NamedOption &option : namedOptions)
        options.insert(QLatin1String(option.key), option.name(settings.*option.member));
    // The frame is saved as its number; the mask itself is never written.
    options.insert(QStringLiteral("frame"), frame);

    // Runs of tiles from one folder form one group, in list order.
    QJsonArray groups;
    QJsonObject group;
    QJsonArray files;
    QString groupFolder;
    // A group without files is dropped. A group with an empty folder is written without a "folder"
    // key, which reads back as an empty tile folder.
    const auto closeGroup = [&]() {
        if (files.isEmpty())
            return;
        if (!groupFolder.isEmpty())
            group.insert(QStringLiteral("folder"), storedPath(groupFolder, folder));
        group.insert(QStringLiteral("files"), files);
        groups.append(group);
        group = QJsonObject();
        files = QJsonArray();
    };
    // Only adjacent tiles merge: folders A, A, B, A give three groups of 2, 1 and 1 files.
    // value(i) yields an empty folder when tileFolders is shorter than tilePaths.
    for (int i = 0; i < tilePaths.size(); ++i) {
        const QString tileFolder = tileFolders.value(i);
        if (tileFolder != groupFolder) {
            closeGroup();
            groupFolder = tileFolder;
        }
        files.append(storedPath(tilePaths.at(i), folder));
    }
    // Emits the last open run, which no folder change has closed.
    closeGroup();

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(FormatName));
    root.insert(QStringLiteral("version"), Version);
    root.insert(QStringLiteral("background"), storedPath(backgroundPath, folder));
    root.insert(QStringLiteral("tiles"), groups);
    root.insert(QStringLiteral("mosaic"), options);
    root.insert(QStringLiteral("print"), QJsonObject{{QStringLiteral("dotsPerInch"), dotsPerInch}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool ProjectFile::fromJson(const QByteArray &json, const QString &projectPath, QString *error)
{
    const QString shown = QDir::toNativeSeparators(projectPath);
    const QString damaged = tr("The project \"%1\" is damaged or is not a Tesselon project. "
                               "Nothing was changed.").arg(shown);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = damaged;
        return false;
    }
    const QJsonObject root = document.object();
    int version = 0;
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(FormatName)
        || !readInt(root.value(QStringLiteral("version")), 1, INT_MAX, version)) {
        *error = damaged;
        return false;
    }
    // A version from 1 up to Version is read; a higher one is refused with its own message rather
    // than as damaged.
    if (version > Version) {
        *error = tr("The project \"%1\" was saved by a newer version of Tesselon and cannot be "
                    "opened here. Nothing was changed.").arg(shown);
        return false;
    }

    const QString folder = QFileInfo(projectPath).absolutePath();
    // Every value goes into this copy and *this is replaced only at the end, so each early return
    // leaves the project as it was.
    ProjectFile read;

    const QJsonValue background = root.value(QStringLiteral("background"));
    // An absent background is allowed and means none, but a present value of any other type than a
    // string is damaged.
    if (!background.isUndefined() && !background.isString()) {
        *error = damaged;
        return false;
    }
    read.backgroundPath = resolvedPath(background.toString(), folder);

    const QJsonValue tiles = root.value(QStringLiteral("tiles"));
    if (!tiles.isUndefined() && !tiles.isArray()) {
        *error = damaged;
        return false;
    }
    // An absent "tiles" converts to an empty array, giving a project without tiles.
    for (const QJsonValue &groupValue : tiles.toArray()) {
        const QJsonObject group = groupValue.toObject();
        const QJsonValue groupFolder = group.value(QStringLiteral("folder"));
        const QJsonValue files = group.value(QStringLiteral("files"));
        // toObject() of a non-object gives an empty object; the isObject test still reports it as
        // damaged.
        if (!groupValue.isObject() || !files.isArray()
            || (!groupFolder.isUndefined() && !groupFolder.isString())) {
            *error = damaged;
            return false;
        }
        const QString tileFolder = resolvedPath(groupFolder.toString(), folder);
        for (const QJsonValue &file : files.toArray()) {
            // An empty file name is refused, since it would resolve to an empty path.
            if (!file.isString() || file.toString().isEmpty()) {
                *error = damaged;
                return false;
            }
            read.tilePaths << resolvedPath(file.toString(), folder);
            read.tileFolders << tileFolder;
        }
    }

    const QJsonValue mosaic = root.value(QStringLiteral("mosaic"));
    if (!mosaic.isUndefined() && !mosaic.isObject()) {
        *error = damaged;
        return false;
    }
    const QJsonObject options = mosaic.toObject();
    // A missing key keeps the default that read.settings started with.
    for (const IntOption &option : intOptions) {
        const QJsonValue value = options.value(QLatin1String(option.key));
        if (!value.isUndefined() && !readInt(value, option.low, option.high, read.settings.*option.member)) {
            *error = damaged;
            return false;
        }
    }
    for (const BoolOption &option : boolOptions) {
        const QJsonValue value = options.value(QLatin1String(option.key));
        if (value.isUndefined())
            continue;
        if (!value.isBool()) {
            *error = damaged;
            return false;
        }
        read.settings.*option.member = value.toBool();
    }
    // value.toString() is empty for a non-string; the isString test below rejects such a value
    // whatever the names are.
    for (const NamedOption &option : namedOptions) {
        const QJsonValue value = options.value(QLatin1String(option.key));
        if (value.isUndefined())
            continue;
        int found = -1;
        for (int i = 0; i < option.count && found < 0; ++i) {
            if (value.toString() == option.name(i))
                found = i;
        }
        if (!value.isString() || found < 0) {
            *error = damaged;
            return false;
        }
        read.settings.*option.member = found;
    }
    const QJsonValue frameValue = options.value(QStringLiteral("frame"));
    // Frame numbers run from 1 to FrameCount; 0 is refused, and loadFrame treats 1 as no frame.
    if (!frameValue.isUndefined() && !readInt(frameValue, 1, FrameCount, read.frame)) {
        *error = damaged;
        return false;
    }
    const QJsonValue print = root.value(QStringLiteral("print"));
    const QJsonValue dots = print.toObject().value(QStringLiteral("dotsPerInch"));
    // An absent "print" is allowed. A non-object "print" yields no dots but is still refused by
    // the first test.
    if ((!print.isUndefined() && !print.isObject())
        || (!dots.isUndefined() && !readInt(dots, 1, 10000, read.dotsPerInch))) {
        *error = damaged;
        return false;
    }

    // The settings are complete, mask included, where the frames are built
    // in.
    read.loadFrame();
    *this = read;
    return true;
}

bool ProjectFile::load(const QString &path, QString *error)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!LocalFileName::openRegularForReading(file)) {
        *error = tr("The project \"%1\" cannot be opened: %2. Nothing was changed.")
                     .arg(shown, QFileInfo::exists(path) ? file.errorString() : tr("the file does not exist"));
        return false;
    }
    // Read one byte past the limit: a file that grows while it is read, or
    // reports no size, is still caught.
    const QByteArray bytes = file.size() > MaxFileBytes ? QByteArray() : file.read(MaxFileBytes + 1);
    if (file.size() > MaxFileBytes || bytes.size() > MaxFileBytes) {
        *error = tr("The project \"%1\" is larger than a project can be (%2 MB). Nothing was changed.")
                     .arg(shown).arg(MaxFileBytes >> 20);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *error = tr("The project \"%1\" cannot be opened: %2. Nothing was changed.").arg(shown, file.errorString());
        return false;
    }
    // Passed as an absolute path so that relative tile paths resolve against a real folder.
    return fromJson(bytes, QFileInfo(path).absoluteFilePath(), error);
}

bool ProjectFile::save(const QString &path, QString *error) const
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray json = toJson(QFileInfo(path).absoluteFilePath());
    // Never written in place: where no temporary file can be made beside
    // the target, the save fails and the old file stays.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("The project could not be saved as \"%1\": %2").arg(shown, file.errorString());
        return false;
    }
    // A short write or a failed flush cancels the write, so the old file is not replaced.
    if (file.write(json) != json.size() || !file.flush()) {
        *error = tr("The project could not be saved as \"%1\": %2").arg(shown, file.errorString());
        file.cancelWriting();
        return false;
    }
    // Only a successful commit replaces the target with the temporary file.
    if (!file.commit()) {
        *error = tr("The project could not be saved as \"%1\": %2").arg(shown, file.errorString());
        return false;
    }
    return true;
}

QStringList ProjectFile::missingFiles() const
{
    QStringList missing;
    // isFile() is false for a directory, so a folder at a listed path counts as missing. An empty
    // background means none and is skipped.
    if (!backgroundPath.isEmpty() && !QFileInfo(backgroundPath).isFile())
        missing << backgroundPath;
    for (const QString &tile : tilePaths) {
        if (!QFileInfo(tile).isFile())
            missing << tile;
    }
    return missing;
}

void ProjectFile::dropMissingFiles()
{
    if (!backgroundPath.isEmpty() && !QFileInfo(backgroundPath).isFile())
        backgroundPath.clear();
    // Walks backwards so that each removal shifts only indices already checked. tileFolders loses
    // the same index to stay paired, when it has that index.
    for (int i = tilePaths.size() - 1; i >= 0; --i) {
        if (!QFileInfo(tilePaths.at(i)).isFile()) {
            tilePaths.removeAt(i);
            if (i < tileFolders.size())
                tileFolders.removeAt(i);
        }
    }
}

QString ProjectFile::missingFilesMessage(const QString &projectPath, const QStringList &missing)
{
    // A long list is cut short: the message has to fit on the screen.
    const int shownCount = 10;
    QStringList lines;
    // With 13 missing files, 10 paths are listed followed by "… and 3 more".
    for (int i = 0; i < missing.size() && i < shownCount; ++i)
        lines << QDir::toNativeSeparators(missing.at(i));
    if (missing.size() > shownCount)
        lines << tr("… and %1 more").arg(missing.size() - shownCount);
    return tr("These files of the project \"%1\" were not found; it was opened without them:")
               .arg(QDir::toNativeSeparators(projectPath))
           + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString ProjectFile::frameResource(int frame)
{
    return QStringLiteral(":/Frame/res/frame_%1.png").arg(frame);
}

bool ProjectFile::loadFrame()
{
    // Cleared first so that a frame that fails to load leaves no stale mask behind.
    settings.useFrame = 0;
    settings.frameImage = QImage();
    if (frame <= 1)
        return true;
    // Converted to 32-bit ARGB, the form MontageSettings expects for a mask; useFrame is 1 only if
    // the image decoded.
    settings.frameImage = QImage(frameResource(frame)).convertToFormat(QImage::Format_ARGB32);
    settings.useFrame = settings.frameImage.isNull() ? 0 : 1;
    return settings.useFrame == 1;
}

bool ProjectFile::operator==(const ProjectFile &other) const
{
    // The frame number stands for its mask.
    MontageSettings mine = settings;
    MontageSettings theirs = other.settings;
    // Clearing useFrame on both sides makes MontageSettings skip the masks. Equal frame numbers
    // give equal masks, since loadFrame derives both the mask and useFrame from the number.
    mine.useFrame = theirs.useFrame = 0;
    return backgroundPath == other.backgroundPath && tilePaths == other.tilePaths
        && tileFolders == other.tileFolders && mine == theirs && frame == other.frame
        && dotsPerInch == other.dotsPerInch;
}
