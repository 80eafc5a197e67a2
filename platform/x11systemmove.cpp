/*
 * Asks an EWMH window manager to start an interactive move of a window by sending it a
 * _NET_WM_MOVERESIZE client message built from the caller's global pointer position. Atom looks up
 * atom ids, Supported searches the root window's _NET_SUPPORTED list, and StartX11SystemMove
 * combines them. It returns false before sending anything when there is no xcb connection, no
 * native window or no advertised support. When built without xcb the function returns false
 * unconditionally.
 */
#include "x11systemmove.h"

#include "x11connection.h"

#include <QWindow>

#ifdef QM_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// _NET_WM_MOVERESIZE's direction for a move, and its source for a program.
constexpr quint32 netWmMoveResizeMove = 8;
constexpr quint32 sourceApplication = 1;

// Owns an xcb reply and frees it with std::free, which xcb replies need, when it goes out of
// scope, including on the early returns.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    // A failed intern request gives a null reply, and XCB_ATOM_NONE then tells the caller that the
    // atom is unknown.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager lists the atom among what it supports.
bool Supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    // The length 4096 is counted in 32-bit units, so only the first 4096 listed atoms are ever
    // searched.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096);
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // An absent property, or one whose items are not 32 bits wide, counts as unsupported.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by the atom size gives the count: 40 bytes are 10
    // atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == atom)
            return true;
    return false;
}

} // namespace

bool StartX11SystemMove(QWindow *window, const QPoint &pointerGlobal)
{
    xcb_connection_t *connection = X11Connection();
    // A zero winId means there is no native window to move.
    if (!window || !connection || !window->winId())
        return false;
    // Uses the first screen's root window, where the window manager receives these requests.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t moveResize = Atom(connection, "_NET_WM_MOVERESIZE");
    // Nothing is sent unless the window manager lists _NET_WM_MOVERESIZE, so a false return means
    // nothing happened.
    if (moveResize == XCB_ATOM_NONE || !Supported(connection, root, moveResize))
        return false;
    // The pointer arrives in logical pixels and the message needs device pixels: at a ratio of 2,
    // the point (100, 50) becomes (200, 100).
    const QPoint native = pointerGlobal * window->devicePixelRatio();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = moveResize;
    // The five data words are, in order, root x, root y, direction, button and source.
    message.data.data32[0] = quint32(native.x());
    message.data.data32[1] = quint32(native.y());
    message.data.data32[2] = netWmMoveResizeMove;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = sourceApplication;
    // The window manager cannot take the pointer while we hold it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // Sent to the root window with both substructure masks, so it reaches the client that selected
    // substructure redirect there, the window manager.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // Flushes so the request leaves now rather than waiting in xcb's output buffer.
    xcb_flush(connection);
    return true;
}

#else

bool StartX11SystemMove(QWindow *, const QPoint &)
{
    return false;
}

#endif
