#pragma once

#include "tcolor.h"
#include "vekthemes.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QAction;
class QMenuBar;
class QPainter;

// The flat menu bar under a skinned frame's title bar: one button per
// top-level item of the frame's menu, each dropping its item's sub-menu.
// The bar holds the menu's top-level actions as its own, as a QMenuBar
// does: Qt's shortcut map finds every item's short cut through them, so a
// short cut runs while the bar's window is the active one, and in no other
// window. The menu's own bar stays hidden in the frame's window; the frame
// gives the bar its style and colour.
class TvekFormMenuBar : public QWidget
{
public:
    explicit TvekFormMenuBar(QWidget *parent);
    ~TvekFormMenuBar() override;

    // Takes the menu's top-level items anew (none without a menu), and
    // follows the items added, removed or changed from then on.
    void SetMenu(QMenuBar *menu);
    QMenuBar *Menu() const { return FMenu; }
    void SetLook(TvekUIStyle style, TColor color);
    QRect ItemRect(int index) const;
    int ItemAt(const QPoint &pos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void TakeItems();
    void HideWindowMenu();
    void PaintItem(QPainter &canvas, int index, TvekUIStyle style) const;

    QPointer<QMenuBar> FMenu;
    TvekUIStyle FUIStyle = TvekUIStyle::DeepBlue;
    TColor FColor = clBtnFace;
    // The items shown: the visible top-level actions that are no separators.
    std::vector<QPointer<QAction>> FItems;
    int FHot = -1;
    int FPressed = -1;
};
