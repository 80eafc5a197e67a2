/*
 * SetMenu hooks the menu's events, and each later add, remove or change of its actions rebuilds
 * the item list through TakeItems. ItemRect derives every item's position from caption widths on
 * demand, and hit testing, painting and pressing all go through it, so no rectangle is stored.
 * Mouse moves set FHot and a left press sets FPressed. The press then opens the item's sub-menu or
 * triggers its action, and every change repaints the bar.
 */
#include "vekformmenubar.h"

#include "bitmapresource.h"
#include "tcolor.h"
#include "vekpaintbuffer.h"
#include "vekpublic.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

TvekFormMenuBar::TvekFormMenuBar(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TvekFormMenuBar::~TvekFormMenuBar()
{
    // Removes the event filter from the menu, so a surviving menu stops reporting to a destroyed
    // bar.
    SetMenu(nullptr);
}

void TvekFormMenuBar::SetMenu(QMenuBar *menu)
{
    // The previous menu's action changes stop reaching this bar.
    if (FMenu)
        FMenu->removeEventFilter(this);
    FMenu = menu;
    if (menu) {
        menu->installEventFilter(this); // items added, removed or renamed
        HideWindowMenu();
    }
    TakeItems();
}

// The bar's own actions are the menu's top-level ones, so that their
// sub-menus' short cuts belong to this window.
void TvekFormMenuBar::TakeItems()
{
    // The bar's actions are rebuilt from scratch, so actions removed from the menu lose their
    // short cuts here too.
    for (QAction *action : actions())
        removeAction(action);
    FItems.clear();
    if (FMenu) {
        // Every top-level action is added, hidden ones and separators included. FItems keeps only
        // the visible non-separator ones that get a button.
        addActions(FMenu->actions());
        for (QAction *action : FMenu->actions())
            if (action->isVisible() && !action->isSeparator())
                FItems.push_back(action);
    }
    // Old indexes could point at different items in the new list, so both marks are reset.
    FHot = FPressed = -1;
    update();
}

// The frame's window never shows a menu bar of its own: the frame shows the menu.
void TvekFormMenuBar::HideWindowMenu()
{
    // Only a menu in the bar's own window is hidden; a menu bar shown in another window is left
    // alone.
    if (FMenu && FMenu->window() == window())
        FMenu->hide();
}

bool TvekFormMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == FMenu && (type == QEvent::ActionAdded || type == QEvent::ActionRemoved ||
                             type == QEvent::ActionChanged))
        TakeItems();
    // Never consumes the event, so the menu still handles its own changes.
    return false;
}

void TvekFormMenuBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    HideWindowMenu();
}

void TvekFormMenuBar::SetLook(TvekUIStyle style, TColor color)
{
    FUIStyle = style;
    FColor = color;
    update();
}

QRect TvekFormMenuBar::ItemRect(int index) const
{
    // Worked example: "&File" is measured as "File"; at 20 pixels it gets 34, so item 0 spans x 0
    // to 33 and item 1 starts at 34. A deleted action counts as empty text and is 14 wide. An
    // index out of range gives an empty rectangle.
    const QFontMetrics metrics(font());
    int x = 0;
    for (int i = 0; i < int(FItems.size()); ++i) {
        const QString text =
            FItems[i] ? QString(FItems[i]->text()).remove(QLatin1Char('&')) : QString();
        const int w = metrics.horizontalAdvance(text) + 14;
        if (i == index)
            return QRect(x, 0, w, height());
        x += w;
    }
    return {};
}

int TvekFormMenuBar::ItemAt(const QPoint &pos) const
{
    for (int i = 0; i < int(FItems.size()); ++i)
        if (ItemRect(i).contains(pos))
            return i;
    // Points right of the last item also give -1.
    return -1;
}

void TvekFormMenuBar::paintEvent(QPaintEvent *)
{
    const TvekUIStyle style = FUIStyle;
    TvekPaintBuffer buffer(this);
    QPainter &canvas = buffer.Canvas();
    if (style == TvekUIStyle::MacOS && HasBitmapResource(QStringLiteral("MACOS_MENU_BAR")))
        DrawPicture(canvas, rect(), LoadBitmapResource(QStringLiteral("MACOS_MENU_BAR")));
    else
        canvas.fillRect(rect(), ToQColor(FColor));
    canvas.setFont(font());
    for (int i = 0; i < int(FItems.size()); ++i)
        PaintItem(canvas, i, style);
}

void TvekFormMenuBar::mouseMoveEvent(QMouseEvent *event)
{
    const int hot = ItemAt(event->position().toPoint());
    if (hot != FHot) {
        FHot = hot;
        update();
    }
}

void TvekFormMenuBar::leaveEvent(QEvent *)
{
    FHot = -1;
    update();
}

void TvekFormMenuBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Right-clicks and presses between or after items change nothing.
    const int index = ItemAt(event->position().toPoint());
    if (index < 0)
        return;
    FPressed = index;
    // Paints at once, since the sub-menu's exec below runs its own loop until the menu closes.
    repaint();
    // The sub-menu or the action may destroy the bar; self is then null and no member is touched
    // afterwards.
    const QPointer<TvekFormMenuBar> self(this);
    QAction *action = FItems[index];
    if (!action)
        return;
    if (action->menu())
        action->menu()->exec(mapToGlobal(ItemRect(index).bottomLeft() + QPoint(0, 1)));
    else
        action->trigger();
    if (!self)
        return;
    FPressed = -1;
    update();
}

// A hot or pressed item is filled and framed in the style's menu colours
// (MacOS: its selection picture); the others show only their caption.
void TvekFormMenuBar::PaintItem(QPainter &canvas, int index, TvekUIStyle style) const
{
    QRect r = ItemRect(index);
    const bool pressed = index == FPressed, hot = index == FHot;
    const QString text = FItems[index] ? FItems[index]->text() : QString();
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (!hot && !pressed) {
        canvas.setPen(palette().color(QPalette::ButtonText));
        canvas.drawText(r, flags, text);
        return;
    }
    canvas.setPen(ToQColor(GetThemeColor(style, TvekThemeElement::MenuHotFontColor)));
    if (style == TvekUIStyle::MacOS) {
        if (HasBitmapResource(QStringLiteral("MACOS_MENU_SELECT")))
            DrawPicture(canvas, r, LoadBitmapResource(QStringLiteral("MACOS_MENU_SELECT")));
        canvas.drawText(r, flags, text);
        return;
    }
    // A pressed 34-pixel item fills 32 pixels and its caption moves 2 right and 2 down. A hot one
    // keeps its full width and its caption moves only down.
    if (pressed)
        r.setWidth(r.width() - 2);
    canvas.fillRect(r, ToQColor(GetThemeColor(style, TvekThemeElement::MenuHotColor)));
    canvas.setPen(ToQColor(GetThemeColor(style, TvekThemeElement::MenuHotBorderColor)));
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
    r.translate(pressed ? 2 : 0, 2);
    canvas.setPen(ToQColor(GetThemeColor(style, TvekThemeElement::MenuHotFontColor)));
    canvas.drawText(r, flags, text);
}
