#pragma once

#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

// Where a top-level window of client size `size` with window-frame margins
// `frame` goes, as the geometry of its frame. The frame's corner goes where
// centredPosition puts it on the whole `desktop` when the frame then lies
// inside the area the screens leave free for windows (`available`, the
// union of every screen's available geometry). Otherwise the window is
// shrunk where needed so that its frame fits `screenArea` (the available
// geometry of the screen it belongs on) and centred there.
QRect fittedWindowGeometry(const QRect &desktop, const QRegion &available, const QRect &screenArea,
                           const QSize &size, const QMargins &frame);

// Places a shown top-level window by that rule on the screens of this
// session, lowering its minimum size where the screen is smaller.
void placeOnScreen(QWidget *window);
