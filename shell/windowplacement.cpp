/*
 * Places a top-level window: placeOnScreen collects every screen's free area, picks the screen
 * under the centred window's middle, measures the frame margins, then applies the result of
 * fittedWindowGeometry by resizing the client and moving the frame.
 */
#include "windowplacement.h"

#include "appidentity.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect fittedWindowGeometry(const QRect &desktop, const QRegion &available, const QRect &screenArea,
                           const QSize &size, const QMargins &frame)
{
    const QSize frameSize = QRect(QPoint(), size).marginsAdded(frame).size();
    const QRect centred(centredPosition(desktop, QRect(QPoint(), size)), frameSize);
    // Subtracting the free area leaves nothing only when every part of the centred frame lies on
    // some screen's available geometry, even across screen borders.
    if (QRegion(centred).subtracted(available).isEmpty())
        return centred;

    // Example: a 1300x900 frame in a 1280x1024 screen area becomes 1280x900, with its left edge at
    // the area's x and its top 62 below the area's y.
    const QSize fitted = frameSize.boundedTo(screenArea.size());
    const QPoint topLeft(screenArea.x() + (screenArea.width() - fitted.width()) / 2,
                         screenArea.y() + (screenArea.height() - fitted.height()) / 2);
    return QRect(topLeft, fitted);
}

void placeOnScreen(QWidget *window)
{
    QRegion available;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        available += screen->availableGeometry();

    const QRect desktop = QApplication::desktop()->geometry();
    const QSize size = window->size();
    // The screen under the centred window's middle, or the primary one.
    const QPoint middle = QRect(centredPosition(desktop, QRect(QPoint(), size)), size).center();
    const QScreen *screen = QGuiApplication::screenAt(middle);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : desktop;

    const QRect frameGeometry = window->frameGeometry();
    const QRect geometry = window->geometry();
    // Margins are frame edges minus client edges; right() and bottom() are inclusive on both
    // rects, so the differences stay exact.
    const QMargins frame(geometry.left() - frameGeometry.left(), geometry.top() - frameGeometry.top(),
                         frameGeometry.right() - geometry.right(),
                         frameGeometry.bottom() - geometry.bottom());

    const QRect placed = fittedWindowGeometry(desktop, available, screenArea, size, frame);
    const QSize client = QRect(QPoint(), placed.size()).marginsRemoved(frame).size();
    if (client != size) {
        // The minimum is lowered first, because resize() would otherwise clamp the client back up
        // to the old minimum size.
        window->setMinimumSize(window->minimumSize().boundedTo(client));
        window->resize(client);
    }
    // A window's position is that of its frame.
    window->move(placed.topLeft());
}
