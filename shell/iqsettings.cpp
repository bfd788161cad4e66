#include "iqsettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

const char lastOpenDirKey[] = "/app/lastOpenDir";
const char lastOpenTileDirKey[] = "/app/lastOpenTileDir";
const char lastSaveDirKey[] = "/app/lastSaveDir";
const char dotsPerInchKey[] = "/app/dotsPerInch";

QString defaultFileName()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // On a fresh account more than the last level can be missing (on Linux
    // ~/.local/share itself may not exist yet), so create the whole path.
    // A folder that cannot be created only means nothing gets remembered.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String("IQSettings.ini");
}

} // namespace

IQSettings *IQSettings::instance()
{
    static IQSettings *const store = new IQSettings(defaultFileName());
    return store;
}

IQSettings::IQSettings(const QString &fileName)
    : settings(new QSettings(fileName, QSettings::IniFormat))
{
    // Each sync writes a temporary file and renames it over the old one, so
    // a crash in the middle of a write never leaves a half-written file.
    settings->setAtomicSyncRequired(true);
    // A file that cannot be parsed counts as empty: whatever the parser made
    // of it is dropped, and the next write replaces it with a clean file.
    if (settings->status() == QSettings::FormatError)
        settings->clear();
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
    settings->setValue(QLatin1String(dotsPerInchKey), dotsPerInch);
    settings->sync();
}

QString IQSettings::fallbackDir()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

QString IQSettings::folder(const QString &key) const
{
    const QString dir = settings->value(key, QVariant()).toString();
    if (!dir.isEmpty() && QDir(dir).exists())
        return dir;
    // The stale value stays in the file until the next write.
    return fallbackDir();
}

void IQSettings::setFolder(const QString &key, const QString &dir)
{
    settings->setValue(key, dir);
    settings->sync();
}
