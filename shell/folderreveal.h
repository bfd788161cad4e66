#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Shows a file in the system's file manager, selected in its folder: the
// file manager's own request where the platform has one (the freedesktop
// FileManager1 ShowItems call over D-Bus on Linux and other free systems,
// Explorer's /select on Windows, Finder's reveal on macOS), else the folder
// opened by the desktop. The path goes to those as an argument of its own,
// never inside a command line a shell would read.
class FolderReveal
{
public:
    // Asks to show `filePath`; false when the request could not be made
    // (no such file, or no way to show a folder). Runs the handler set by
    // setHandler when there is one.
    static bool reveal(const QString &filePath);

    // Replaces the platform's way of showing files, for tests; an empty
    // handler restores it.
    using Handler = std::function<bool(const QString &filePath)>;
    static void setHandler(const Handler &handler);

    // The file manager's D-Bus service, object and interface, and the URI
    // list ShowItems receives for `filePath`.
    static const char *const Service;
    static const char *const ObjectPath;
    static const char *const Interface;
    static QUrl itemUrl(const QString &filePath);

private:
    static bool revealOnPlatform(const QString &filePath);
};
