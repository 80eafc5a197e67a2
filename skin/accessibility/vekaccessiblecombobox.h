#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class TvekCustomComboBox;

// A skinned combo box as Qt's own combo box: named by its current item (its
// label comes through the label's relation), its drop-down list and, when
// editable, its edit field as children, the drop-down opened by Press.
// A pick list without an edit field also gives its current item as read-only
// text, all of it selected as the chosen item: a screen reader reads a combo
// box's value from its text (or from a selection the bridge of this Qt does
// not offer), so without it the value would not be heard when the focus
// arrives, and it reads the selected text that comes in on a change.
class TvekAccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TvekAccessibleComboBox(TvekCustomComboBox *comboBox);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The current item's text, read-only and selected, the caret before it.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TvekCustomComboBox *ComboBox() const;
    QString CurrentText() const;
};
