/*
 * Connects QProgressIndicator to Qt's accessibility through a factory that QAccessible consults
 * for objects. The factory returns a widget interface that also serves the value interface,
 * reading the indicator's value() at each query.
 */
#include "qaccessibleprogressindicator.h"

#include "qprogressindicator.h"

namespace {

QAccessibleInterface *progressIndicatorFactory(const QString &className, QObject *object)
{
    // Any other class gets null, so QAccessible goes on to its other factories.
    if (className == QLatin1String("QProgressIndicator") && object && object->isWidgetType())
        return new QAccessibleProgressIndicator(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

QAccessibleProgressIndicator::QAccessibleProgressIndicator(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ProgressBar)
{
}

void QAccessibleProgressIndicator::install()
{
    // The function-local flag adds the factory to QAccessible only once, however many indicators
    // are built.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(progressIndicatorFactory);
}

QProgressIndicator *QAccessibleProgressIndicator::indicator() const
{
    return static_cast<QProgressIndicator *>(widget());
}

void *QAccessibleProgressIndicator::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant QAccessibleProgressIndicator::currentValue() const
{
    // The busy value -1 is reported as 0.
    return qMax(0, indicator()->value());
}

void QAccessibleProgressIndicator::setCurrentValue(const QVariant &)
{
    // The task sets the value; the user cannot.
}

QVariant QAccessibleProgressIndicator::maximumValue() const
{
    // A maximum equal to the minimum marks a bar that only shows activity,
    // as a busy QProgressBar does.
    return indicator()->value() < 0 ? 0 : 100;
}

QVariant QAccessibleProgressIndicator::minimumValue() const
{
    return 0;
}

QVariant QAccessibleProgressIndicator::minimumStepSize() const
{
    return 1;
}
