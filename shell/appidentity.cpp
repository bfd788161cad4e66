#include "appidentity.h"

#include <QApplication>
#include <QIcon>
#include <QPoint>
#include <QRect>

void setApplicationIdentity()
{
#ifndef Q_OS_WIN
    QCoreApplication::setApplicationName(QStringLiteral("Tesselon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELON_VERSION));
    // Wayland compositors find the program's desktop entry, with its name
    // and icon, by this name: the installed entry's file name without
    // ".desktop". X11 desktops go by the window class instead.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSELON_APP_ID));
#endif
}

void setApplicationIcon()
{
#ifndef Q_OS_WIN
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tesselon.png")));
#endif
}

QString legalNotice()
{
    return QStringLiteral("Copyright \u00A9 2026 The Tesselon developers. MIT licence.");
}

QPoint centredPosition(const QRect &desktop, const QRect &window)
{
    return QPoint((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
}
