/*
 * Sizes a frameless window from the window's own mouse events. The constructor turns on mouse
 * tracking and filters the window's events. eventFilter passes moves, presses and releases to
 * MouseEvent, and HitTest maps a point in window coordinates to a hit-test zone. ZoneEdges turns
 * that zone into the Qt edges handed to FDrag, and ZoneCursor turns it into the cursor that is
 * shown. A left press in a zone starts the sizing, moves go to FDrag while it follows, and the
 * release ends it and sets the cursor again.
 */
#include "vekformresizehandler.h"

#include <QMouseEvent>

namespace {

// How deep the resize zones reach into the window, whatever its border width.
constexpr int vekSizeZone = 5;

// Turns a hit-test code into the edges to size. vekHTClient or any other value gives an empty set,
// which UpdateCursor reads as no zone.
Qt::Edges ZoneEdges(int zone)
{
    switch (zone) {
    case vekHTLeft:
        return Qt::LeftEdge;
    case vekHTRight:
        return Qt::RightEdge;
    case vekHTTop:
        return Qt::TopEdge;
    case vekHTBottom:
        return Qt::BottomEdge;
    case vekHTTopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case vekHTTopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case vekHTBottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case vekHTBottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

// Left and right share the horizontal cursor, and top and bottom share the vertical one. Opposite
// corners share a diagonal cursor.
Qt::CursorShape ZoneCursor(int zone)
{
    switch (zone) {
    case vekHTLeft:
    case vekHTRight:
        return Qt::SizeHorCursor;
    case vekHTTop:
    case vekHTBottom:
        return Qt::SizeVerCursor;
    case vekHTTopLeft:
    case vekHTBottomRight:
        return Qt::SizeFDiagCursor;
    case vekHTTopRight:
    case vekHTBottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TvekFormResizeHandler::TvekFormResizeHandler(QWidget *window, bool sizeable, QObject *parent)
    : QObject(parent), FWindow(window), FSizeable(sizeable), FDrag(window)
{
    // Tracking delivers moves with no button held, so the cursor can change as the pointer crosses
    // the border.
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

TvekFormResizeHandler::~TvekFormResizeHandler()
{
    // FWindow is a QPointer, so it is null once the window is gone, and there is then no filter to
    // remove.
    if (FWindow)
        FWindow->removeEventFilter(this);
}

int TvekFormResizeHandler::HitTest(const QPoint &pos, int defaultResult) const
{
    if (!FWindow || FWindow->isMaximized() || !FSizeable)
        return defaultResult;
    const int x = pos.x(), y = pos.y();
    const int cw = FWindow->width(), ch = FWindow->height();
    // Example in a 200x100 window: x 4 is left and x 5 is not; x 196 is right, since 196 > 195,
    // and x 195 is not.
    const bool left = x < vekSizeZone, top = y < vekSizeZone;
    const bool right = x > cw - vekSizeZone, bottom = y > ch - vekSizeZone;
    // Corners are tested before sides, so a point in both bands gets the corner zone.
    if (left && top)
        return vekHTTopLeft;
    if (right && top)
        return vekHTTopRight;
    if (right && bottom)
        return vekHTBottomRight;
    if (left && bottom)
        return vekHTBottomLeft;
    if (left)
        return vekHTLeft;
    if (top)
        return vekHTTop;
    if (right)
        return vekHTRight;
    if (bottom)
        return vekHTBottom;
    return defaultResult;
}

void TvekFormResizeHandler::PointerLeftBorder()
{
    // While a sizing runs, the resize cursor stays even when the pointer is off the border.
    if (FWindow && !FDrag.Resizing())
        FWindow->unsetCursor();
}

bool TvekFormResizeHandler::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other watched object pass through untouched.
    if (watched != FWindow)
        return false;
    switch (event->type()) {
    case QEvent::Leave:
        PointerLeftBorder();
        // Returns false so the window still handles the leave itself.
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return MouseEvent(static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

// On the border the pointer shows the resize cursors and starts the sizing.
bool TvekFormResizeHandler::MouseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseMove:
        // When Follow reports that it handled the move, the move is consumed and the cursor is
        // left as it is.
        if (FDrag.Follow(global))
            return true;
        UpdateCursor(pos);
        return false;
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        // A press outside every zone hands BeginResize empty edges. The press is consumed only
        // when BeginResize returns true.
        return FDrag.BeginResize(ZoneEdges(HitTest(pos)), global);
    case QEvent::MouseButtonRelease:
        // Only a left release that ends an active sizing is consumed. Other releases reach the
        // window.
        if (!FDrag.Active() || event->button() != Qt::LeftButton)
            return false;
        FDrag.End();
        UpdateCursor(pos);
        return true;
    default:
        return false;
    }
}

void TvekFormResizeHandler::UpdateCursor(const QPoint &pos)
{
    const int zone = HitTest(pos);
    // Empty edges mean the point lies in no zone, so the window's own cursor comes back.
    if (ZoneEdges(zone))
        FWindow->setCursor(ZoneCursor(zone));
    else
        FWindow->unsetCursor();
}
