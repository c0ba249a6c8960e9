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

} // namespace

QPoint CentredClientTopLeft(const QRect& screen, QSize client, const QMargins& frame) {
    const QSize outer = client.grownBy(frame);
    return {screen.left() + (screen.width() - outer.width()) / 2 + frame.left(),
            screen.top() + (screen.height() - outer.height()) / 2 + frame.top()};
}

// The client area is placed, not the frame: a frame Qt does not know yet
// would be taken as none.
void CenterOnScreen(QWidget* window) {
    const QSize client = window->size();
    window->setGeometry(
        {CentredClientTopLeft(window->screen()->geometry(), client, FrameMargins(window)), client});
}
