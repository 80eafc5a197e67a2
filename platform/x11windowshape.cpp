/*
 * Sets an X11 window's bounding shape through the shape extension's rectangle request, using a
 * region that is already in device pixels and replacing any earlier shape. It returns false and
 * sends nothing when there is no xcb connection, no native window or no shape extension. When
 * built without shape support it returns false unconditionally.
 */
#include "x11windowshape.h"

#include "x11connection.h"

#include <QRegion>
#include <QWindow>

#ifdef QM_HAVE_XCB_SHAPE
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <vector>

bool SetX11WindowShape(QWindow *window, const QRegion &deviceRegion)
{
    xcb_connection_t *connection = X11Connection();
    if (!window || !window->handle() || !connection)
        return false;
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (!shape || !shape->present)
        return false;
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(deviceRegion.rectCount());
    for (const QRect &r : deviceRegion)
        rectangles.push_back(
            {qint16(r.x()), qint16(r.y()), quint16(r.width()), quint16(r.height())});
    // SO_SET replaces the whole bounding shape, UNSORTED makes no ordering promise about the
    // rectangles to the server, and the 0,0 offset keeps them relative to the window's origin.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, xcb_window_t(window->winId()), 0, 0,
                         uint32_t(rectangles.size()), rectangles.data());
    xcb_flush(connection);
    return true;
}

#else

bool SetX11WindowShape(QWindow *, const QRegion &)
{
    return false;
}

#endif
