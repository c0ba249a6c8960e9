/*
 * Centres a top-level window's client area on its screen or over an owner's frame so that the
 * framed window sits in the middle; margins come from Qt once the window is framed, otherwise from
 * the window manager's expected extents, otherwise none.
 */
#include "window_placement.h"

#include "frame_extents.h"

#include <QScreen>
#include <QWidget>

namespace {

QMargins FrameMargins(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    return ExpectedFrameMargins(window).value_or(QMargins());
}

// The client area is placed, not the frame: a frame Qt does not know yet
// would be taken as none.
void CenterOn(QWidget* window, const QRect& area) {
    const QSize client = window->size();
    window->setGeometry({CentredClientTopLeft(area, client, FrameMargins(window)), client});
}

} // namespace

QPoint CentredClientTopLeft(const QRect& area, QSize client, const QMargins& frame) {
    // For a 200x100 client with margins 5, 30, 5, 5 in a 1000x800 area, the outer size is 210x135
    // and the client's top left is (400, 362).
    const QSize outer = client.grownBy(frame);
    return {area.left() + (area.width() - outer.width()) / 2 + frame.left(),
            area.top() + (area.height() - outer.height()) / 2 + frame.top()};
}

void CenterOnScreen(QWidget* window) {
    CenterOn(window, window->screen()->geometry());
}

void CenterOver(QWidget* window, const QWidget* owner) {
    CenterOn(window, owner->frameGeometry());
}
