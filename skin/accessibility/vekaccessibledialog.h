#pragma once

#include <QAccessibleWidget>

class TDialogWindow;

// The skinned message, input and password windows: a dialog, or an alert
// for warnings and errors, named by the caption. A message window's text is
// its label's alone, as in a stock message box: a screen reader reads a
// dialog's labels when it opens, and would read a description beside them
// a second time.
class TvekAccessibleDialog : public QAccessibleWidget
{
public:
    explicit TvekAccessibleDialog(TDialogWindow *window);

    QAccessible::Role role() const override;
};
