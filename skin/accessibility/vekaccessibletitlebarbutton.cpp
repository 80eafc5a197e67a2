/*
 * Gives each button that a skinned title bar draws itself an accessible push-button interface with
 * no QObject of its own, identified by its bar and index. Validity, name, geometry and state are
 * read from the bar on every call, so the interface follows the bar's current buttons. The bar is
 * held through a QPointer, so a destroyed bar makes the interface invalid. Press runs later, on
 * the event loop, through the bar's ClickButton.
 */
#include "vekaccessibletitlebarbutton.h"

#include "vekaccessiblesupport.h"
#include "vektitlebar.h"

#include <QWidget>

TvekAccessibleTitleBarButton::TvekAccessibleTitleBarButton(TvekTitleBar *bar, int index)
    : FBar(bar), FIndex(index)
{}

bool TvekAccessibleTitleBarButton::isValid() const
{
    // The pointer becomes null once the bar is destroyed, and an index at or past the current
    // button count makes the interface invalid.
    return FBar && FIndex < FBar->Buttons()->Count();
}

QWindow *TvekAccessibleTitleBarButton::window() const
{
    return FBar ? FBar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TvekAccessibleTitleBarButton::parent() const
{
    return QAccessible::queryAccessibleInterface(FBar.data());
}

// Maximise turns into restore while the window is maximised.
QString TvekAccessibleTitleBarButton::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    // The name comes from the button's type rather than any caption. Custom buttons fall through
    // to a numbered name that counts from 1, so index 2 gives number 3.
    switch (FBar->Buttons()->Items(FIndex)->ButtonType()) {
    case TvekTitleBarBtnType::vekClose:
        return tr("关闭");
    case TvekTitleBarBtnType::vekMin:
        return tr("最小化");
    case TvekTitleBarBtnType::vekMax: {
        // Without a host window, the button is given the name used for a window that is not
        // maximised.
        const QWidget *host = FBar->HostWindow();
        return host && host->isMaximized() ? tr("还原") : tr("最大化");
    }
    case TvekTitleBarBtnType::vekHelp:
        return tr("帮助");
    case TvekTitleBarBtnType::vekControlBox:
        return tr("控制菜单");
    case TvekTitleBarBtnType::vekCustom:
        break;
    }
    return tr("按钮%1").arg(FIndex + 1);
}

QRect TvekAccessibleTitleBarButton::LocalRect() const
{
    if (!isValid())
        return {};
    // ButtonRects is in the bar's own coordinates, and isValid keeps the index inside it.
    return FBar->ButtonRects().at(FIndex);
}

QRect TvekAccessibleTitleBarButton::rect() const
{
    const QRect local = LocalRect();
    // An empty local rectangle is returned as an empty rectangle rather than being moved to the
    // bar's screen position.
    if (local.isEmpty())
        return {};
    return local.translated(FBar->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State TvekAccessibleTitleBarButton::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // The button is invisible when its bar is hidden or when it has no area.
    state.invisible = !FBar->isVisible() || LocalRect().isEmpty();
    state.disabled = !FBar->isEnabled();
    // Hot and pressed come from the bar's mouse state, and pressed is reported only when this
    // button is the hot one.
    state.hotTracked = FBar->HotButton() == FIndex;
    state.pressed = state.hotTracked && FBar->Pressed();
    return state;
}

void *TvekAccessibleTitleBarButton::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other type gives nullptr.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList TvekAccessibleTitleBarButton::actionNames() const
{
    if (!isValid() || !FBar->isEnabled())
        return {};
    return {pressAction()};
}

void TvekAccessibleTitleBarButton::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !isValid() || !FBar->isEnabled())
        return;
    // Only the index is captured, not this, because the interface may be gone when the queued call
    // runs; the call is also dropped if the bar is destroyed first.
    const int index = FIndex;
    VekDeferAction(FBar.data(), [index](TvekTitleBar *bar) { bar->ClickButton(index); });
}
