/*
 * Gives the skinned dialog windows an accessible interface whose role is AlertMessage for a
 * TfrmMsg and Dialog for every other window.
 */
#include "vekaccessibledialog.h"

#include "frmmessage.h"

TvekAccessibleDialog::TvekAccessibleDialog(TDialogWindow *window)
    : QAccessibleWidget(window, QAccessible::Dialog)
{}

QAccessible::Role TvekAccessibleDialog::role() const
{
    return qobject_cast<TfrmMsg *>(widget()) ? QAccessible::AlertMessage : QAccessible::Dialog;
}
