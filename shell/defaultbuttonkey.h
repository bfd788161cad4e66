#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

// Enter and Return on a page press its default button when the widget with
// the focus leaves them unused (a slider, a check box, a list); a focused
// push button that takes them presses itself. A page is no dialog, so
// nothing else would give these keys their usual meaning. The filter
// belongs to the page.
class DefaultButtonKey : public QObject
{
    Q_OBJECT

public:
    DefaultButtonKey(QWidget *page, QPushButton *defaultButton);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QPushButton> button;
};
