/*
 * Points HOME and the XDG data and config folders at a temporary directory, turns on Qt's
 * standard-path test mode and forces Qt's widget dialogs, so settings and remembered folders stay
 * out of the user's own.
 */
#include "guitestenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStyleFactory>

GuiTestEnvironment::GuiTestEnvironment()
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QStandardPaths::setTestModeEnabled(true);
    // Without this, DialogDriver would meet the platform's dialog, which has no named file field
    // to fill.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The program's own debug messages would drown the test's output.
    QLoggingCategory::setFilterRules(QStringLiteral("tesselon.*.debug=false"));
}

QString GuiTestEnvironment::makeFolder(const QString &name) const
{
    const QString path = home.path() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

void GuiTestEnvironment::applyProgramLook()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
}
