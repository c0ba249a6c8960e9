#pragma once

class QWidget;

// Centres a top-level window, frame and all, on its screen. The window
// manager frames a window only as it shows it: until the frame is known the
// window is centred by its own size, and again at its first exposure.
void CenterOnScreen(QWidget* window);
