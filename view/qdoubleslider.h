#pragma once

#include <QSlider>

// A horizontal slider whose value is a double. Values are held as integer
// positions of value * 10000, so the slider moves in steps of 0.0001.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setMinimum(double min);
    void setMaximum(double max);
    void setRange(double min, double max);

    double minimum() const;
    double maximum() const;
    double value() const;

    // The steps of the wheel (three single steps a notch) and of a click on
    // the track (one page step), in units of the value; each at least one
    // position.
    void setSingleStepValue(double step);
    void setPageStepValue(double step);
    double singleStepValue() const;
    double pageStepValue() const;

signals:
    void valueChanged(double Value);
    void rangeChanged(double Min, double Max);

public slots:
    // Relays the inherited integer valueChanged as a double; it does not
    // move the handle.
    void setValue(int value);
    // Moves the handle to Value. Unless BlockSignals is set, a change of the
    // integer position emits valueChanged with the quantised value and then
    // valueChanged with Value itself, whether the position changed or not.
    // With BlockSignals set nothing is emitted. Signals are left unblocked
    // in both cases.
    void setValue(double Value, bool BlockSignals = false);

private:
    int toPosition(double value) const;

    double scaleFactor = 10000.0;
};
