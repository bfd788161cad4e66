#include "iqsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>
#include <QtDebug>

namespace {

const char lastOpenDirKey[] = "/app/lastOpenDir";
const char lastOpenTileDirKey[] = "/app/lastOpenTileDir";
const char lastSaveDirKey[] = "/app/lastSaveDir";
const char dotsPerInchKey[] = "/app/dotsPerInch";
const char lastSaveTypeKey[] = "/app/lastSaveType";
const char tileCacheMemoryKey[] = "/app/tileCacheMemoryMB";
const char tileCacheDiskKey[] = "/app/tileCacheDiskMB";
const char recentProjectsKey[] = "/app/recentProjects";
const char liveMosaicKey[] = "/app/liveMosaic";

QString defaultFileName()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // On a fresh account more than the last level can be missing (on Linux
    // ~/.local/share itself may not exist yet), so create the whole path.
    // A folder that cannot be created only means nothing gets remembered.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String("IQSettings.ini");
}

// A key as QSettings reports it: without a leading slash.
QString normalisedKey(const QString &key)
{
    return key.startsWith(QLatin1Char('/')) ? key.mid(1) : key;
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isSectionHeader(const QByteArray &line)
{
    return line.startsWith('[');
}

bool isWellFormedHeader(const QByteArray &line)
{
    return isSectionHeader(line) && line.contains(']');
}

bool hasMalformedHeader(const QByteArray &contents)
{
    const QList<QByteArray> lines = contents.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (isSectionHeader(trimmed) && !isWellFormedHeader(trimmed))
            return true;
    }
    return false;
}

// Whether a line holds something besides blanks, a comment or a well-formed
// section header: an entry, or something the reader cannot make sense of.
bool hasContent(const QByteArray &contents)
{
    const QList<QByteArray> lines = contents.split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(';') && !line.startsWith('#') && !isWellFormedHeader(line))
            return true;
    }
    return false;
}

// The entries of a damaged file that stand in well-formed sections. The INI
// reader takes a header without its closing bracket as a section all the
// same; which section its entries were meant for is a guess, so they are
// left out, up to the next well-formed header.
QMap<QString, QVariant> trustedEntries(const QByteArray &contents)
{
    QByteArray cleaned;
    bool keep = true;
    const QList<QByteArray> lines = contents.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (isSectionHeader(trimmed))
            keep = isWellFormedHeader(trimmed);
        if (keep)
            cleaned += line + '\n';
    }

    QMap<QString, QVariant> entries;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(cleaned) != cleaned.size())
        return entries;
    copy.close();
    const QSettings reader(copy.fileName(), QSettings::IniFormat);
    const QStringList keys = reader.allKeys();
    for (const QString &key : keys)
        entries.insert(key, reader.value(key));
    return entries;
}

} // namespace

IQSettings *IQSettings::instance()
{
    static IQSettings *const store = new IQSettings(defaultFileName());
    return store;
}

IQSettings::IQSettings(const QString &fileName)
    : fileName(fileName)
    , settings(new QSettings(fileName, QSettings::IniFormat))
{
    // Each sync writes a temporary file and renames it over the old one, so
    // a crash in the middle of a write never leaves a half-written file.
    settings->setAtomicSyncRequired(true);

    // Nothing is changed on the QSettings object here: any change would make
    // it rewrite the file at the next sync, even if no folder is ever stored.
    // QSettings reports a format error only when it parses the file itself,
    // not when another object in the process has read it before, so the
    // headers are checked here too.
    const QByteArray contents = readAll(fileName);
    const bool malformed = settings->status() == QSettings::FormatError || hasMalformedHeader(contents);
    if (malformed || settings->allKeys().isEmpty()) {
        if (malformed || hasContent(contents)) {
            damaged = true;
            kept = trustedEntries(contents);
            qWarning("%s could not be read completely; %d readable entries kept. It is moved "
                     "to %s.bad when the next folder is stored.",
                     qPrintable(QDir::toNativeSeparators(fileName)), int(kept.size()),
                     qPrintable(QDir::toNativeSeparators(fileName)));
        }
    }
}

IQSettings::~IQSettings()
{
    delete settings;
}

QString IQSettings::lastOpenDir()
{
    return folder(QLatin1String(lastOpenDirKey));
}

void IQSettings::setLastOpenDir(const QString &dir)
{
    setFolder(QLatin1String(lastOpenDirKey), dir);
}

QString IQSettings::lastOpenTileDir()
{
    return folder(QLatin1String(lastOpenTileDirKey));
}

void IQSettings::setLastOpenTileDir(const QString &dir)
{
    setFolder(QLatin1String(lastOpenTileDirKey), dir);
}

QString IQSettings::lastSaveDir()
{
    return folder(QLatin1String(lastSaveDirKey));
}

void IQSettings::setLastSaveDir(const QString &dir)
{
    setFolder(QLatin1String(lastSaveDirKey), dir);
}

int IQSettings::dotsPerInch(int fallback) const
{
    bool ok = false;
    const int value = settings->value(QLatin1String(dotsPerInchKey)).toString().toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

void IQSettings::setDotsPerInch(int dotsPerInch)
{
    store(QLatin1String(dotsPerInchKey), dotsPerInch);
}

int IQSettings::count(const char *key, int fallback) const
{
    bool ok = false;
    const int value = settings->value(QLatin1String(key)).toString().toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

int IQSettings::tileCacheMemoryMB(int fallback) const
{
    return count(tileCacheMemoryKey, fallback);
}

void IQSettings::setTileCacheMemoryMB(int megabytes)
{
    store(QLatin1String(tileCacheMemoryKey), megabytes);
}

int IQSettings::tileCacheDiskMB(int fallback) const
{
    return count(tileCacheDiskKey, fallback);
}

void IQSettings::setTileCacheDiskMB(int megabytes)
{
    store(QLatin1String(tileCacheDiskKey), megabytes);
}

QString IQSettings::lastSaveType() const
{
    const QString key = QLatin1String(lastSaveTypeKey);
    const QString type = (damaged ? kept.value(normalisedKey(key)) : settings->value(key)).toString();
    for (const char *known : {"jpg", "png", "bmp", "web"}) {
        if (type == QLatin1String(known))
            return type;
    }
    return QString();
}

void IQSettings::setLastSaveType(const QString &suffix)
{
    store(QLatin1String(lastSaveTypeKey), suffix);
}

bool IQSettings::liveMosaic() const
{
    const QString key = QLatin1String(liveMosaicKey);
    const QString value = (damaged ? kept.value(normalisedKey(key)) : settings->value(key)).toString();
    return value == QLatin1String("true");
}

void IQSettings::setLiveMosaic(bool live)
{
    store(QLatin1String(liveMosaicKey), live ? QStringLiteral("true") : QStringLiteral("false"));
}

QStringList IQSettings::recentProjects() const
{
    // One value, the paths one a line: a path may hold any character but
    // the line break, and the INI file writes that one escaped.
    const QString key = QLatin1String(recentProjectsKey);
    const QString value = (damaged ? kept.value(normalisedKey(key)) : settings->value(key)).toString();
    QStringList paths = value.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    paths.removeDuplicates();
    return paths.mid(0, MaxRecentProjects);
}

void IQSettings::addRecentProject(const QString &path)
{
    QStringList paths = recentProjects();
    paths.removeAll(path);
    paths.prepend(path);
    store(QLatin1String(recentProjectsKey), paths.mid(0, MaxRecentProjects).join(QLatin1Char('\n')));
}

void IQSettings::removeRecentProject(const QString &path)
{
    QStringList paths = recentProjects();
    if (paths.removeAll(path) > 0)
        store(QLatin1String(recentProjectsKey), paths.join(QLatin1Char('\n')));
}

QString IQSettings::fallbackDir()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

QString IQSettings::folder(const QString &key) const
{
    const QString dir = damaged ? kept.value(normalisedKey(key)).toString()
                                : settings->value(key, QVariant()).toString();
    if (!dir.isEmpty() && QDir(dir).exists())
        return dir;
    // The stale value stays in the file until the next write.
    return fallbackDir();
}

void IQSettings::setFolder(const QString &key, const QString &dir)
{
    store(key, dir);
}

// Every value is stored here, so a damaged file is moved aside, never
// emptied, whichever value is stored first.
void IQSettings::store(const QString &key, const QVariant &value)
{
    if (damaged) {
        kept.insert(normalisedKey(key), value);
        if (!replaceDamagedFile())
            return;
    }
    settings->setValue(key, value);
    settings->sync();
}

bool IQSettings::replaceDamagedFile()
{
    // The damaged file keeps whatever the reader could not make sense of, so
    // it is moved aside rather than overwritten; an earlier copy there is
    // never replaced.
    const QString aside = fileName + QLatin1String(".bad");
    if (QFileInfo::exists(fileName)
        && (QFileInfo::exists(aside) || !QFile::rename(fileName, aside))) {
        qWarning("%s could not be moved to %s; folders are remembered for this run only.",
                 qPrintable(QDir::toNativeSeparators(fileName)),
                 qPrintable(QDir::toNativeSeparators(aside)));
        return false;
    }

    // A fresh file, holding the entries that could be read.
    delete settings;
    settings = new QSettings(fileName, QSettings::IniFormat);
    settings->setAtomicSyncRequired(true);
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it)
        settings->setValue(it.key(), it.value());
    kept.clear();
    damaged = false;
    return true;
}
