/*
 * Asks an X11 window manager, before a window is shown, what frame it will put round it. The
 * window's root is found, and the root's _NET_SUPPORTED list is checked for the frame-extents
 * request. That request is then sent as a client message, and the window's _NET_FRAME_EXTENTS
 * property is polled until the deadline. Without an X11 connection, a root, support or an answer
 * in time, no margins are known.
 */
#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace {

// xcb hands back replies allocated with malloc, so the deleter releases them with std::free.
struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename TReply>
using TReplyPtr = std::unique_ptr<TReply, TFree>;

// A window manager answers at once; one that claims to answer and does not
// must not hold up the start for long.
constexpr auto AnswerWait = std::chrono::milliseconds(250);
constexpr auto PollInterval = std::chrono::milliseconds(2);

// Interns the name without only_if_exists, so the server creates the atom if needed; a failed
// request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const TReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Reads up to words 32-bit units of the property from offset 0; the reply is null when the request
// fails.
TReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type,
                                             std::uint32_t words) {
    return TReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, words), nullptr));
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const TReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    // Up to 1024 atoms are read from the root's list; atoms beyond that are not searched.
    const auto supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported || supported->type != XCB_ATOM_ATOM || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The value length counts bytes, so dividing by 4 gives the number of 32-bit atoms.
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, atom) != end;
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // Sent to the root with the substructure masks, so that the window manager selecting them
    // receives it.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Left, right, top and bottom, as the window manager writes them in the
// screen's pixels; Qt places windows in pixels of its own scale.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents, qreal pixelRatio) {
    const auto reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    // Exactly four 32-bit cardinals, 16 bytes, are required; a missing or partial property counts
    // as no answer yet.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto scaled = [pixelRatio](std::uint32_t side) { return qRound(side / pixelRatio); };
    // The property holds left, right, top and bottom, while QMargins takes left, top, right and
    // bottom, hence the reordering; each side is divided by the pixel ratio, so 8 at ratio 2 gives
    // 4.
    return QMargins(scaled(sides[0]), scaled(sides[2]), scaled(sides[1]), scaled(sides[3]));
}

} // namespace

std::optional<QMargins> ExpectedFrameMargins(QWidget* window) {
    // Qt's offscreen platform answers as X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto native = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, native);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !WindowManagerSupports(connection, root, request))
        return std::nullopt;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    // The request goes out before polling; the first read follows at once, and later reads come
    // every PollInterval until AnswerWait has passed.
    RequestFrameExtents(connection, root, native, request);
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    do {
        if (const std::optional<QMargins> margins =
                FrameExtents(connection, native, extents, window->devicePixelRatioF()))
            return margins;
        std::this_thread::sleep_for(PollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}
