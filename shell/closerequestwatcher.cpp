#include "closerequestwatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The atoms of the close request: a client message of type WM_PROTOCOLS
// whose first word is WM_DELETE_WINDOW. Atoms belong to the X server, so
// they are asked for once on a connection of our own to the same display.
struct CloseAtoms
{
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

const CloseAtoms &closeAtoms()
{
    static const CloseAtoms atoms = [] {
        CloseAtoms found;
        xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
        if (connection && !xcb_connection_has_error(connection)) {
            found.protocols = internAtom(connection, "WM_PROTOCOLS");
            found.deleteWindow = internAtom(connection, "WM_DELETE_WINDOW");
        }
        if (connection)
            xcb_disconnect(connection);
        return found;
    }();
    return atoms;
}

} // namespace

CloseRequestWatcher::CloseRequestWatcher(QWidget *watched, QObject *parent)
    : QObject(parent)
    , window(watched ? watched->window() : nullptr)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && closeAtoms().deleteWindow != XCB_ATOM_NONE)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestWatcher::~CloseRequestWatcher()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequestWatcher::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t" || !window || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks an event sent by another client, as window managers
    // send this one.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *request = static_cast<const xcb_client_message_event_t *>(message);
    const CloseAtoms &atoms = closeAtoms();
    if (request->format != 32 || request->type != atoms.protocols
        || request->data.data32[0] != atoms.deleteWindow
        || request->window != xcb_window_t(window->winId()))
        return false;
    QMetaObject::invokeMethod(this, &CloseRequestWatcher::closeRequested, Qt::QueuedConnection);
    return true;
}
