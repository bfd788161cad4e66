/*
 * Builds help page addresses from a fixed file name per page and a base: the configured URL, or
 * the first local help folder that exists. Languages other than English get their language folder
 * inserted, which is dropped again when that local page is missing.
 */
#include "helplinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString helpPagePath(HelpPage page)
{
    switch (page) {
    case HelpPage::UserGuide:
        return QStringLiteral("guide.html");
    case HelpPage::Faq:
        return QStringLiteral("faq.html");
    case HelpPage::Support:
        break;
    }
    // Support breaks out of the switch to reach here, and so does any value outside the enum.
    return QStringLiteral("support.html");
}

QString helpLanguageSegment(QLocale::Language language)
{
    // The two-letter code of the language ("de", "fr", "zh"...).
    const QString name = QLocale(language).name();
    return name.section(QLatin1Char('_'), 0, 0);
}

QUrl helpBaseUrl()
{
    const QString configured = QStringLiteral(TESSELON_HELP_BASE_URL);
    if (!configured.isEmpty())
        return QUrl(configured, QUrl::TolerantMode);

    // Installed on Unix as <prefix>/bin/tesselon and <prefix>/share/tesselon/help;
    // the build tree has the same layout. On Windows the pages sit in a help
    // folder beside the executable.
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        appDir.filePath(QStringLiteral("../share/tesselon/help")),
        appDir.filePath(QStringLiteral("help")),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QUrl::fromLocalFile(QDir::cleanPath(candidate) + QLatin1Char('/'));
    }
    // When no folder is found, the Unix layout is returned anyway, so callers still get a file URL
    // ending in a slash.
    return QUrl::fromLocalFile(QDir::cleanPath(candidates.first()) + QLatin1Char('/'));
}

QUrl helpPageUrl(HelpPage page, QLocale::Language language, const QUrl &base)
{
    const QString path = helpPagePath(page);
    const QString segment = helpLanguageSegment(language);
    // A locale named "C", or one that yields no segment, is treated as English.
    const bool english = language == QLocale::English || segment.isEmpty() || segment == QLatin1String("C");
    if (english)
        return base.resolved(QUrl(path));

    const QUrl localized = base.resolved(QUrl(segment + QLatin1Char('/') + path));
    // Only local bases are checked; a remote base keeps the localized URL unchecked.
    if (localized.isLocalFile() && !QFileInfo::exists(localized.toLocalFile()))
        return base.resolved(QUrl(path));
    return localized;
}
