#pragma once

#include <QAccessibleWidget>

class TDialogWindow;

// The skinned message, input and password windows, named by the caption.
// A message window is an alert whatever its icon, as Qt's own message box
// is: Orca reads an alert's labels however short but a dialog's only from
// three words on, so a message without spaces (any Chinese one) would go
// unheard in a dialog. Its text is its label's alone: a description beside
// it would be read a second time.
class TvekAccessibleDialog : public QAccessibleWidget
{
public:
    explicit TvekAccessibleDialog(TDialogWindow *window);

    QAccessible::Role role() const override;
};
