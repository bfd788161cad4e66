#pragma once

#include <QString>

class QSettings;

// The folders the user last worked in, remembered across runs: where a
// background was picked, where tiles were picked and where a mosaic was saved.
// They live in "IQSettings.ini" (INI format, section "app") in the user's
// application-data folder. Every change is written to disk at once; a folder
// that was never remembered, or that no longer exists, reads as the user's
// Pictures folder. Used from the GUI thread only.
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
    // The resolution mosaics are saved with, in dots per inch ("dotsPerInch"
    // in the same section); `fallback` when none or no positive whole
    // number is stored.
    int dotsPerInch(int fallback) const;
    void setDotsPerInch(int dotsPerInch);

    // The folder that a query answers when nothing usable is remembered: the
    // last of the standard Pictures locations, or the current directory when
    // the platform knows none.
    static QString fallbackDir();

private:
    Q_DISABLE_COPY(IQSettings)

    QString folder(const QString &key) const;
    void setFolder(const QString &key, const QString &dir);

    QSettings *settings;
};
