#pragma once

class QWidget;

// Centres a top-level window on its screen, frame and all when the frame is
// known. The window manager frames a window only as it shows it, so a window
// not yet shown is centred by its own size.
void CenterOnScreen(QWidget* window);
