/*
 * Draws the spinner from a timer: each tick advances the angle and repaints. Each paint lays
 * twelve rounded capsules around the centre, sized from the smaller side. The percentage set for
 * assistive technology is kept apart from the drawing, which never shows it. The constructor
 * installs the accessibility factory so that each indicator is reported as a progress bar.
 */
#include "qprogressindicator.h"

#include "qaccessibleprogressindicator.h"

#include <QAccessible>
#include <QPainter>

QProgressIndicator::Geometry QProgressIndicator::geometryFor(int width)
{
    Geometry g;
    // Example: width 20 gives half 9.5, outer radius 9, inner radius int(3.61) = 3, capsule height
    // 6, capsule width int(6 × 0.35) = 2 and corner radius 1.
    const double half = (width - 1) * 0.5;
    g.outerRadius = int(half);
    g.innerRadius = int(half * 0.38);
    g.capsuleHeight = g.outerRadius - g.innerRadius;
    g.capsuleWidth = int(g.capsuleHeight * (width > 32 ? 0.23 : 0.35));
    g.capsuleRadius = g.capsuleWidth / 2;
    g.capsule = QRect(int(-g.capsuleWidth * 0.5), -g.outerRadius, g.capsuleWidth, g.capsuleHeight);
    return g;
}

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    QAccessibleProgressIndicator::install();
}

bool QProgressIndicator::isAnimated() const
{
    return timerId != -1;
}

bool QProgressIndicator::isDisplayedWhenStopped() const
{
    return displayedWhenStopped;
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    angle = 0;
    if (timerId == -1)
        timerId = startTimer(delay);
}

void QProgressIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int newDelay)
{
    const bool running = timerId != -1;
    if (running)
        killTimer(timerId);
    delay = newDelay;
    if (running)
        timerId = startTimer(delay);
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor &color)
{
    capsuleColor = color;
    update();
}

void QProgressIndicator::setValue(int value)
{
    // Any negative value becomes -1 and anything above 100 becomes 100; an unchanged value sends
    // no event.
    const int clamped = value < 0 ? -1 : qMin(value, 100);
    if (clamped == percent)
        return;
    percent = clamped;
    QAccessibleValueChangeEvent event(this, qMax(0, percent));
    QAccessible::updateAccessibility(&event);
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    // A twelfth of a turn per tick, so at the default 40 ms delay a full turn takes 480 ms.
    angle = (angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    // Once stopped, the widget paints nothing unless displayedWhenStopped is set.
    if (!displayedWhenStopped && !isAnimated())
        return;

    const Geometry g = geometryFor(qMin(width(), height()));
    const QRect r = rect();

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        QColor c = capsuleColor;
        c.setAlphaF(1.0 - i / 12.0);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.save();
        p.translate((r.width() - 1) / 2, (r.height() - 1) / 2);
        // Capsule i trails the leading one by i steps and is i twelfths fainter.
        p.rotate(angle - i * 30);
        p.drawRoundedRect(g.capsule, g.capsuleRadius, g.capsuleRadius, Qt::AbsoluteSize);
        p.restore();
    }
}
