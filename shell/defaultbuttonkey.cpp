/*
 * Turns an unmodified Return or Enter that reaches a page into a click on its default button, as
 * long as that button still exists, is enabled and is visible.
 */
#include "defaultbuttonkey.h"

#include <QKeyEvent>
#include <QPushButton>

DefaultButtonKey::DefaultButtonKey(QWidget *page, QPushButton *defaultButton)
    : QObject(page)
    , button(defaultButton)
{
    page->installEventFilter(this);
}

bool DefaultButtonKey::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the page only when the focused widget below it ignored them.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries the keypad flag, so that flag is masked off to let it
    // count as unmodified.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier || !button || !button->isEnabled()
        || !button->isVisible())
        return QObject::eventFilter(watched, event);
    button->click();
    return true;
}
