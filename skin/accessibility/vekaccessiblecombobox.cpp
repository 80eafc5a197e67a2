/*
 * Exposes a skinned combo box to accessibility tools. Its name and value are the current text,
 * taken from the edit field when the box is editable. Its children are the drop-down view at index
 * 0 and, only when editable, the line edit at index 1. Both of its actions toggle the popup. A
 * non-editable box also serves as a read-only text interface whose whole text is a single
 * selection with the caret at 0, while an editable one leaves text queries to the base class.
 */
#include "vekaccessiblecombobox.h"

#include "vekcombobox.h"

#include <QAbstractItemView>
#include <QLineEdit>

TvekAccessibleComboBox::TvekAccessibleComboBox(TvekCustomComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{}

TvekCustomComboBox *TvekAccessibleComboBox::ComboBox() const
{
    // The static_cast holds because widget() is the combo box that was passed to the constructor.
    return static_cast<TvekCustomComboBox *>(widget());
}

QString TvekAccessibleComboBox::CurrentText() const
{
    // An editable box reads its line edit, whose text can differ from the current item while the
    // user types.
    if (ComboBox()->isEditable())
        return ComboBox()->lineEdit()->text();
    return ComboBox()->currentText();
}

// The drop-down list first, then the edit field of an editable one.
int TvekAccessibleComboBox::childCount() const
{
    return ComboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *TvekAccessibleComboBox::child(int index) const
{
    // Index 0 is the view even while the popup is hidden.
    if (index == 0)
        return QAccessible::queryAccessibleInterface(ComboBox()->view());
    if (index == 1 && ComboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(ComboBox()->lineEdit());
    return nullptr;
}

int TvekAccessibleComboBox::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == ComboBox()->view())
        return 0;
    if (ComboBox()->isEditable() && child->object() == ComboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *TvekAccessibleComboBox::childAt(int x, int y) const
{
    QLineEdit *edit = ComboBox()->lineEdit();
    // Only the edit field is hit-tested. isEditable() is checked first because a non-editable box
    // has no line edit, and the global x and y are mapped into the edit's own coordinates. Any
    // other point gives nullptr.
    if (ComboBox()->isEditable() && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

// On this platform a combo box is named by its current item, as Qt names its
// own: the caption is its label's.
QString TvekAccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name || t == QAccessible::Value)
        return CurrentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State TvekAccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded follows whether the drop-down view is currently visible.
    state.expanded = ComboBox()->view()->isVisible();
    return state;
}

// The text is the edit field's where there is one.
void *TvekAccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    // Only a non-editable box offers itself as text; an editable one gets the base class's answer.
    if (type == QAccessible::TextInterface && !ComboBox()->isEditable())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList TvekAccessibleComboBox::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

// Both open the drop-down list, or close it when it is open.
void TvekAccessibleComboBox::doAction(const QString &actionName)
{
    // Any other action name is ignored.
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (ComboBox()->view()->isVisible())
        ComboBox()->hidePopup();
    else
        ComboBox()->showPopup();
}

QStringList TvekAccessibleComboBox::keyBindingsForAction(const QString &) const
{
    return {};
}

void TvekAccessibleComboBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // The single selection exists only at index 0 and only when there is text. It then spans the
    // whole text, for example 0 to 5 for "Apple"; otherwise both offsets are 0.
    const bool selected = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = 0;
    *endOffset = selected ? characterCount() : 0;
}

int TvekAccessibleComboBox::selectionCount() const
{
    // Empty text gives no selection at all.
    return characterCount() > 0 ? 1 : 0;
}

QString TvekAccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString current = CurrentText();
    // Bad offsets give an empty string, and an end past the text is clipped by mid, so text(2,
    // 100) on "Apple" returns "ple".
    if (startOffset < 0 || endOffset < startOffset || startOffset > current.size())
        return {};
    return current.mid(startOffset, endOffset - startOffset);
}

int TvekAccessibleComboBox::characterCount() const
{
    return int(CurrentText().size());
}

// The text is drawn by the platform's style: no geometry per character.
QRect TvekAccessibleComboBox::characterRect(int) const
{
    return {};
}

int TvekAccessibleComboBox::offsetAtPoint(const QPoint &) const
{
    return -1;
}

// No attributes are reported; the one attribute run always covers the whole text.
QString TvekAccessibleComboBox::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
