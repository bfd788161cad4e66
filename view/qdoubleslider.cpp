/*
 * Maps a double value onto QSlider's integer positions by multiplying by scaleFactor: the setters
 * convert with toPosition and the getters divide back. The inherited integer valueChanged is
 * looped into setValue(int), which emits it again as the double valueChanged, so a drag by the
 * user and a call to setValue(double) both produce the double signal.
 */
#include "qdoubleslider.h"

#include <limits>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    // Without focus the keyboard does not move the handle.
    setFocusPolicy(Qt::NoFocus);
    // By signature, so that the inherited integer signal reaches the integer
    // setValue of this class rather than the one it hides.
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(setValue(int)));
}

int QDoubleSlider::toPosition(double value) const
{
    // Truncates toward zero; values beyond the integer range stop at its ends.
    const double position = value * scaleFactor;
    // The negated comparison also catches NaN, which lands on the minimum. With value 0.00005 the
    // position 0.5 truncates to 0; with -1.23456 it truncates to -12345.
    if (!(position > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(position < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(position);
}

void QDoubleSlider::setMinimum(double min)
{
    QSlider::setMinimum(toPosition(min));
    // The range emitted is the quantised one read back from the positions, whereas setRange emits
    // its arguments as given.
    emit rangeChanged(QSlider::minimum() / scaleFactor, QSlider::maximum() / scaleFactor);
}

void QDoubleSlider::setMaximum(double max)
{
    QSlider::setMaximum(toPosition(max));
    emit rangeChanged(QSlider::minimum() / scaleFactor, QSlider::maximum() / scaleFactor);
}

void QDoubleSlider::setRange(double min, double max)
{
    QSlider::setRange(toPosition(min), toPosition(max));
    emit rangeChanged(min, max);
}

double QDoubleSlider::minimum() const
{
    return QSlider::minimum() / scaleFactor;
}

double QDoubleSlider::maximum() const
{
    return QSlider::maximum() / scaleFactor;
}

double QDoubleSlider::value() const
{
    return QSlider::value() / scaleFactor;
}

void QDoubleSlider::setSingleStepValue(double step)
{
    // A step of 0.00001 gives position 0, raised to 1 so the wheel still moves.
    QSlider::setSingleStep(qMax(1, toPosition(step)));
}

void QDoubleSlider::setPageStepValue(double step)
{
    QSlider::setPageStep(qMax(1, toPosition(step)));
}

double QDoubleSlider::singleStepValue() const
{
    return QSlider::singleStep() / scaleFactor;
}

double QDoubleSlider::pageStepValue() const
{
    return QSlider::pageStep() / scaleFactor;
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / scaleFactor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    // Blocking also stops the inherited integer signal, so setValue(int) is not reached either.
    blockSignals(BlockSignals);
    QSlider::setValue(toPosition(Value));
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(false);
}
