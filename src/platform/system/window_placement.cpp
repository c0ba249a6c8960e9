#include "window_placement.h"

#include <QScreen>
#include <QWidget>

void CenterOnScreen(QWidget* window) {
    const QRect screen = window->screen()->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(screen.left() + (screen.width() - frame.width()) / 2,
                 screen.top() + (screen.height() - frame.height()) / 2);
}
