/*
 * Registers one accessibility factory with Qt that gives the skinned widgets their own accessible
 * interfaces. For a widget, the factory tries the groups in a fixed order (buttons, bars, combo
 * boxes, text, windows) and returns the first interface whose qobject_cast matches. It returns
 * nullptr when none match, which leaves the object to Qt's other factories. Installation happens
 * at most once.
 */
#include "vekaccessibility.h"

#include "frmmessage.h"
#include "tform.h"
#include "vekaccessiblebutton.h"
#include "vekaccessiblecheckbox.h"
#include "vekaccessiblecombobox.h"
#include "vekaccessibledialog.h"
#include "vekaccessibleform.h"
#include "vekaccessiblelabel.h"
#include "vekaccessiblelinklabel.h"
#include "vekaccessibleprogressbar.h"
#include "vekaccessibleslider.h"
#include "vekaccessibletitlebar.h"
#include "vekbutton.h"
#include "vekcombobox.h"
#include "vekprogressbar.h"
#include "vekscrollbar.h"
#include "vektitlebar.h"
#include "vektrackbar.h"
#include "vekurllabel.h"

#include <QAccessible>

namespace {

QAccessibleInterface *ButtonInterface(QObject *object)
{
    // The check-box class is tried before the plain button, so an object that both casts accept
    // gets the more specific interface.
    if (auto *checkBox = qobject_cast<TvekCustomButtonEx *>(object))
        return new TvekAccessibleCheckBox(checkBox);
    if (auto *button = qobject_cast<TvekCustomButton *>(object))
        return new TvekAccessibleButton(button);
    return nullptr;
}

QAccessibleInterface *BarInterface(QObject *object)
{
    if (auto *titleBar = qobject_cast<TvekTitleBar *>(object))
        return new TvekAccessibleTitleBar(titleBar);
    // Scroll bars and track bars share one slider interface.
    if (auto *scrollBar = qobject_cast<TvekScrollBar *>(object))
        return new TvekAccessibleSlider(scrollBar);
    if (auto *trackBar = qobject_cast<TvekTrackBar *>(object))
        return new TvekAccessibleSlider(trackBar);
    if (auto *progressBar = qobject_cast<TvekProgressBar *>(object))
        return new TvekAccessibleProgressBar(progressBar);
    return nullptr;
}

QAccessibleInterface *ChoiceInterface(QObject *object)
{
    if (auto *comboBox = qobject_cast<TvekCustomComboBox *>(object))
        return new TvekAccessibleComboBox(comboBox);
    return nullptr;
}

// The program's own label brings its own factory.
QAccessibleInterface *TextInterface(QObject *object)
{
    // The link label is tried before the plain label, so an object that both casts accept reads as
    // a link.
    if (auto *link = qobject_cast<TvekURLLabel *>(object))
        return new TvekAccessibleLinkLabel(link);
    if (auto *label = qobject_cast<TWrapLabel *>(object))
        return new TvekAccessibleLabel(label);
    return nullptr;
}

// The framework's form derives from Qt's dialog, but the main window is a
// window.
QAccessibleInterface *WindowInterface(QObject *object)
{
    // TDialogWindow derives from TForm, so it must be tried first; otherwise every dialog would
    // get the form interface.
    if (auto *dialog = qobject_cast<TDialogWindow *>(object))
        return new TvekAccessibleDialog(dialog);
    if (auto *form = qobject_cast<TForm *>(object))
        return new TvekAccessibleForm(form);
    return nullptr;
}

// Qt asks once per class of the object's hierarchy, most derived first; the
// casts answer at the first ask, so subclasses in the program are covered.
QAccessibleInterface *VekAccessibleFactory(const QString &, QObject *object)
{
    // Non-widget objects are never given a skinned interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (QAccessibleInterface *iface = ButtonInterface(object))
        return iface;
    if (QAccessibleInterface *iface = BarInterface(object))
        return iface;
    if (QAccessibleInterface *iface = ChoiceInterface(object))
        return iface;
    if (QAccessibleInterface *iface = TextInterface(object))
        return iface;
    return WindowInterface(object);
}

} // namespace

void InstallVekAccessibility()
{
    // A static flag makes every later call return without installing the factory again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(VekAccessibleFactory);
}
