#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

// What a control tells assistive technology when something it exposes
// changes; each control sends these itself, naming the object that speaks
// for it. Nothing is built while no assistive technology listens.

inline void VekNotifyNameChanged(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

inline void VekNotifyCheckedChanged(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

inline void VekNotifyValueChanged(QObject *control, int value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

// A control whose text is now `text` as a whole, sent as that text inserted
// at its start: a screen reader reads a pick list's new value from it while
// its focus stays on the control.
inline void VekNotifyTextInserted(QObject *control, const QString &text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QAccessibleTextInsertEvent event(control, 0, text);
    QAccessible::updateAccessibility(&event);
}
