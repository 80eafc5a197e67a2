#pragma once

#include <QAccessible>
#include <QObject>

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
