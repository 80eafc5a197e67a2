#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Moves or resizes a frameless window with the pointer: through the
// platform's own move or resize where it has one (the desktop's snapping
// and tiling come with it), and where it refuses (no window manager) by
// following the pointer itself until the button is released. The title bar
// moves its window with one, the skinned frame resizes its host with one.
class TvekWindowDrag
{
public:
    explicit TvekWindowDrag(QWidget *window = nullptr) : FWindow(window) {}

    void SetWindow(QWidget *window) { FWindow = window; }
    // Starts a move that a press at pressGlobal began and the pointer, now
    // at globalPos, continues. The window first catches up with the pointer,
    // so it keeps its offset to the pointer from the press on; a move by the
    // platform then starts from there.
    void BeginMove(const QPoint &pressGlobal, const QPoint &globalPos);
    // Starts sizing by the given edges; false for no edges.
    bool BeginResize(Qt::Edges edges, const QPoint &globalPos);
    // Follows the pointer in a move or resize of our own; false when none runs.
    bool Follow(const QPoint &globalPos);
    // The button went up: our own move or resize ends.
    void End();
    // True while we move or resize the window ourselves; false once the
    // platform took over, which may send no release at the end.
    bool Active() const { return FMoving || FResizeEdges; }
    bool Resizing() const { return bool(FResizeEdges); }

private:
    void FollowResize(const QPoint &globalPos);

    QPointer<QWidget> FWindow;
    bool FMoving = false;
    Qt::Edges FResizeEdges;
    QPoint FStartGlobal;
    QPoint FStartPos;
    QRect FStartGeometry;
};
