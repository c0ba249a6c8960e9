#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the client area of a window stands when the window, framed with the
// given margins, is centred on the area (rounded towards the top left).
QPoint CentredClientTopLeft(const QRect& area, QSize client, const QMargins& frame);

// Centres a top-level window on its screen, or over another window, frame
// over frame. The window manager frames a window only as it shows it; a
// window not shown yet is centred with the frame the window manager says it
// will get (ExpectedFrameMargins), and by its own size where it cannot say.
void CenterOnScreen(QWidget* window);
void CenterOver(QWidget* window, const QWidget* owner);
