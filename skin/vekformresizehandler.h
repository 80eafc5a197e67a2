#pragma once

#include "vekwindowdrag.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

// Where a point of the window lies for sizing: the platform's hit-test codes.
enum TvekHitTest : int {
    vekHTClient = 1,
    vekHTLeft = 10,
    vekHTRight = 11,
    vekHTTop = 12,
    vekHTTopLeft = 13,
    vekHTTopRight = 14,
    vekHTBottom = 15,
    vekHTBottomLeft = 16,
    vekHTBottomRight = 17,
};

// Sizes a frameless window by its edges, as QWidgetResizeHandler does for
// Qt's own frames: it watches the window's mouse events, finds the resize
// zone under the pointer, shows that zone's cursor and starts the sizing
// through TvekWindowDrag. The window receives the pointer only where none of
// its children lies, so in practice its uncovered border resizes.
class TvekFormResizeHandler : public QObject
{
public:
    // A window whose border does not size (a dialog's) gets no zones.
    TvekFormResizeHandler(QWidget *window, bool sizeable, QObject *parent);
    ~TvekFormResizeHandler() override;

    // The resize zone of a point in window coordinates, or defaultResult:
    // the zones reach 5 pixels in, corners first; none while maximised.
    int HitTest(const QPoint &pos, int defaultResult = vekHTClient) const;
    // The pointer went from the border onto a child, which the window does
    // not hear as a leave: the resize cursor goes unless a sizing runs.
    void PointerLeftBorder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool MouseEvent(QMouseEvent *event);
    void UpdateCursor(const QPoint &pos);

    QPointer<QWidget> FWindow;
    bool FSizeable;
    // Sizing by the border: the platform's own, or ours where it has none.
    TvekWindowDrag FDrag;
};
