#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The folders the user last worked in, remembered across runs: where a
// background was picked, where tiles were picked and where a mosaic was saved.
// They live in "IQSettings.ini" (INI format, section "app") in the user's
// application-data folder. Every change is written to disk at once; a folder
// that was never remembered, or that no longer exists, reads as the user's
// Pictures folder. Used from the GUI thread only.
//
// The file is written only when a folder is stored. A damaged file (one the
// INI reader reports as malformed, or one with content but no readable entry
// at all) is never rewritten in place: the keys that stand in well-formed
// sections are kept in memory, and the first store moves the damaged file
// aside to "IQSettings.ini.bad" before it writes a clean file holding those
// keys and the new folder. If the file cannot be moved aside, the folders
// stored in this run are kept in memory only and the file stays as it is.
class IQSettings
{
public:
    // The one store of the program, opened on the first call and kept until
    // the process ends.
    static IQSettings *instance();

    // A store over the given INI file. The program itself uses instance();
    // this one serves tools and tests that need a store of their own.
    explicit IQSettings(const QString &fileName);
    ~IQSettings();

    QString lastOpenDir();
    void setLastOpenDir(const QString &dir);
    QString lastOpenTileDir();
    void setLastOpenTileDir(const QString &dir);
    QString lastSaveDir();
    void setLastSaveDir(const QString &dir);
    // The file type the last mosaic was saved as: "jpg", "png", "bmp" or
    // "web" (the zoomable web page) ("lastSaveType" in the same section);
    // empty when none of them is stored.
    QString lastSaveType() const;
    void setLastSaveType(const QString &suffix);
    // The resolution mosaics are saved with, in dots per inch ("dotsPerInch"
    // in the same section); `fallback` when none or no positive whole
    // number is stored.
    int dotsPerInch(int fallback) const;
    void setDotsPerInch(int dotsPerInch);

    // The bounds of the tile cache in mebibytes ("tileCacheMemoryMB" and
    // "tileCacheDiskMB" in the same section); `fallback` when none or no
    // whole number of 0 or more is stored (0 keeps nothing). Returned as
    // stored: the cache narrows them to its largest bounds (4096 MiB of
    // memory, 65536 MiB of disk, TileLibrary::MaxMemoryMB and MaxDiskMB).
    int tileCacheMemoryMB(int fallback) const;
    void setTileCacheMemoryMB(int megabytes);
    int tileCacheDiskMB(int fallback) const;
    void setTileCacheDiskMB(int megabytes);

    // Whether the mosaic page follows its options as they change
    // ("liveMosaic" in the same section, "true" or "false"); off unless
    // "true" is stored.
    bool liveMosaic() const;
    void setLiveMosaic(bool live);

    // The project files last opened or saved, newest first, at most
    // MaxRecentProjects ("recentProjects" in the same section, one path a
    // line). Adding a path puts it first; removing forgets it.
    static constexpr int MaxRecentProjects = 10;
    QStringList recentProjects() const;
    void addRecentProject(const QString &path);
    void removeRecentProject(const QString &path);

    // The folder that a query answers when nothing usable is remembered: the
    // last of the standard Pictures locations, or the current directory when
    // the platform knows none.
    static QString fallbackDir();

private:
    Q_DISABLE_COPY(IQSettings)

    QString folder(const QString &key) const;
    int count(const char *key, int fallback) const;
    void setFolder(const QString &key, const QString &dir);
    void store(const QString &key, const QVariant &value);
    bool replaceDamagedFile();

    QString fileName;
    QSettings *settings;
    // True while the file on disk is damaged and not yet moved aside; reads
    // and writes then go to `kept` instead of the file.
    bool damaged = false;
    QMap<QString, QVariant> kept;
};
