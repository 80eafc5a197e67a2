#include "vekwindowdrag.h"

#include "x11systemmove.h"

#include <QWindow>

#include <algorithm>

void TvekWindowDrag::BeginMove(const QPoint &pressGlobal, const QPoint &globalPos)
{
    End();
    if (!FWindow)
        return;
    FStartGlobal = pressGlobal;
    FStartPos = FWindow->pos();
    // The system move starts where the pointer is now: the window first
    // catches up with the way the pointer came since the press, or it would
    // trail the pointer by that much all along.
    FWindow->move(FStartPos + (globalPos - pressGlobal));
    QWindow *handle = FWindow->windowHandle();
    const bool system =
        handle && (StartX11SystemMove(handle, globalPos) || handle->startSystemMove());
    FMoving = !system;
}

bool TvekWindowDrag::BeginResize(Qt::Edges edges, const QPoint &globalPos)
{
    End();
    if (!edges || !FWindow)
        return false;
    QWindow *handle = FWindow->windowHandle();
    if (handle && handle->startSystemResize(edges))
        return true;
    FResizeEdges = edges;
    FStartGlobal = globalPos;
    FStartGeometry = FWindow->geometry();
    return true;
}

bool TvekWindowDrag::Follow(const QPoint &globalPos)
{
    if (!FWindow || !Active())
        return false;
    if (FMoving)
        FWindow->move(FStartPos + (globalPos - FStartGlobal));
    else
        FollowResize(globalPos);
    return true;
}

void TvekWindowDrag::End()
{
    FMoving = false;
    FResizeEdges = {};
}

// The edge opposite the dragged one stays put, within the window's minimum
// and maximum sizes.
void TvekWindowDrag::FollowResize(const QPoint &globalPos)
{
    const QPoint delta = globalPos - FStartGlobal;
    const QRect start = FStartGeometry;
    const QSize minSize = FWindow->minimumSize(), maxSize = FWindow->maximumSize();
    QRect r = start;
    if (FResizeEdges & (Qt::LeftEdge | Qt::RightEdge)) {
        const int grow = FResizeEdges & Qt::LeftEdge ? -delta.x() : delta.x();
        const int w = std::clamp(start.width() + grow, minSize.width(), maxSize.width());
        r.setWidth(w);
        if (FResizeEdges & Qt::LeftEdge)
            r.moveLeft(start.x() + start.width() - w);
    }
    if (FResizeEdges & (Qt::TopEdge | Qt::BottomEdge)) {
        const int grow = FResizeEdges & Qt::TopEdge ? -delta.y() : delta.y();
        const int h = std::clamp(start.height() + grow, minSize.height(), maxSize.height());
        r.setHeight(h);
        if (FResizeEdges & Qt::TopEdge)
            r.moveTop(start.y() + start.height() - h);
    }
    FWindow->setGeometry(r);
}
