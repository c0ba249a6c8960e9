#pragma once

#include <functional>

class QWidget;

// Runs open, which shows a modal window and waits for it, and calls act on
// that window from inside its loop once it is up. Returns whether act ran.
// A window that never opens, or that act leaves open, is given up on after a
// deadline (the window is then closed), so no test can hang.
bool WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
               int deadline = 5000);
