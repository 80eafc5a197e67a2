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
// The frame gives it the menu, its style and its colour.
class TvekFormMenuBar : public QWidget
{
public:
    explicit TvekFormMenuBar(QWidget *parent);

    // Takes the menu's top-level items anew (none without a menu).
    void SetMenu(QMenuBar *menu);
    void SetLook(TvekUIStyle style, TColor color);
    QRect ItemRect(int index) const;
    int ItemAt(const QPoint &pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void PaintItem(QPainter &canvas, int index, TvekUIStyle style) const;

    QPointer<QMenuBar> FMenu;
    TvekUIStyle FUIStyle = TvekUIStyle::DeepBlue;
    TColor FColor = clBtnFace;
    std::vector<QPointer<QAction>> FItems;
    int FHot = -1;
    int FPressed = -1;
};
