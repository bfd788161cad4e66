/*
 * Reveals a file in the platform's file manager. When a test handler is set, it takes every
 * request. Otherwise reveal checks that the file exists, and revealOnPlatform uses Explorer's
 * /select, macOS open -R or the D-Bus FileManager1 ShowItems call, each falling back to opening
 * the containing folder. On D-Bus the call is asynchronous, so true only means the request was
 * sent; an error reply later opens the folder instead.
 */
#include "folderreveal.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef TESSELON_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#endif

namespace {

// A function-local static, so the handler exists on first use; while it is empty, the platform
// path runs.
FolderReveal::Handler &handler()
{
    static FolderReveal::Handler current;
    return current;
}

// The folder of `filePath` opened by the desktop, without selecting the file.
bool openFolder(const QString &filePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

} // namespace

const char *const FolderReveal::Service = "org.freedesktop.FileManager1";
const char *const FolderReveal::ObjectPath = "/org/freedesktop/FileManager1";
const char *const FolderReveal::Interface = "org.freedesktop.FileManager1";

QUrl FolderReveal::itemUrl(const QString &filePath)
{
    return QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
}

void FolderReveal::setHandler(const Handler &newHandler)
{
    handler() = newHandler;
}

bool FolderReveal::reveal(const QString &filePath)
{
    // A set handler skips even the existence check, so tests can pass paths that do not exist.
    if (handler())
        return handler()(filePath);
    if (filePath.isEmpty() || !QFileInfo::exists(filePath))
        return false;
    return revealOnPlatform(filePath);
}

bool FolderReveal::revealOnPlatform(const QString &filePath)
{
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
#if defined(Q_OS_WIN)
    // Explorer takes the switch and the path as separate arguments.
    if (QProcess::startDetached(QStringLiteral("explorer.exe"),
                                {QStringLiteral("/select,"), QDir::toNativeSeparators(absolute)}))
        return true;
    return openFolder(absolute);
#elif defined(Q_OS_MACOS)
    if (QProcess::startDetached(QStringLiteral("/usr/bin/open"), {QStringLiteral("-R"), absolute}))
        return true;
    return openFolder(absolute);
#elif defined(TESSELON_HAVE_DBUS)
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *busInterface = bus.isConnected() ? bus.interface() : nullptr;
    const QString service = QLatin1String(Service);
    // isServiceRegistered blocks on the bus. A disconnected bus leaves busInterface null and
    // availability false, which ends in opening the folder.
    bool available = busInterface && busInterface->isServiceRegistered(service).value();
    if (busInterface && !available) {
        // A file manager that is not running may still be started by the bus.
        const QDBusMessage names = bus.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")), QDBus::Block, 2000);
        // The reply's first argument is the list of names the bus can start on demand. An error
        // reply, or no reply within 2000 ms, leaves the service unavailable.
        available = names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty()
                    && names.arguments().first().toStringList().contains(service);
    }
    if (!available)
        return openFolder(absolute);
    QDBusMessage call = QDBusMessage::createMethodCall(service, QLatin1String(ObjectPath),
                                                       QLatin1String(Interface), QStringLiteral("ShowItems"));
    // A one-element URI list and an empty string as the second argument, matching the ShowItems
    // signature.
    call << QStringList(itemUrl(absolute).toString(QUrl::FullyEncoded)) << QString();
    // The answer comes later; a file manager that refuses is replaced by
    // the folder opened plainly.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [absolute](QDBusPendingCallWatcher *self) {
        if (self->isError())
            openFolder(absolute);
        // The watcher deletes itself once the reply arrives, whatever the outcome.
        self->deleteLater();
    });
    return true;
#else
    return openFolder(absolute);
#endif
}
