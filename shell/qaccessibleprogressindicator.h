#pragma once

#include <QAccessibleWidget>

class QProgressIndicator;

// What assistive technology sees of a QProgressIndicator: a progress bar
// whose value is the indicator's percentage, or a busy one (no maximum)
// while it shows none.
class QAccessibleProgressIndicator : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit QAccessibleProgressIndicator(QWidget *widget);

    // Makes every QProgressIndicator answer with this interface; once is
    // enough, later calls do nothing.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QProgressIndicator *indicator() const;
};
