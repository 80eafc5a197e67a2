#pragma once

#include <QAbstractItemView>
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

// Moves a screen reader's focus to an item of a list that stays closed, as
// a combo box's drop-down list does while the arrow keys change its current
// item: Orca reads a combo box's new value from the item that takes the
// focus (or from a selection that this Qt's bridge does not offer).
inline void VekNotifyItemFocused(QAbstractItemView *list, const QModelIndex &item)
{
    if (!QAccessible::isActive() || !item.isValid())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(item.row(), item.column()) : nullptr;
    const int child = cell ? iface->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}
