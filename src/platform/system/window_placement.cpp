#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

bool FrameKnown(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

void MoveToCenter(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(screen.left() + (screen.width() - frame.width()) / 2,
                 screen.top() + (screen.height() - frame.height()) / 2);
}

// Watches the window's first exposure, centres the window once more if its
// frame has become known, and goes.
class TCenterWhenFramed : public QObject {
public:
    explicit TCenterWhenFramed(QWidget* window) : QObject(window), Window(window) {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            Window->windowHandle()->removeEventFilter(this);
            if (FrameKnown(Window))
                MoveToCenter(Window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* const Window;
};

} // namespace

void CenterOnScreen(QWidget* window) {
    MoveToCenter(window);
    if (FrameKnown(window))
        return;
    window->winId(); // makes the platform window, whose exposure is watched
    new TCenterWhenFramed(window);
}
