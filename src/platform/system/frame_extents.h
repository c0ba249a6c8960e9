#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame the window manager will put round a top-level window that is not
// shown yet, where the windowing system can tell: on X11, asked of a window
// manager that answers frame-extent requests. Elsewhere, or without an answer
// within a moment, nothing is known.
std::optional<QMargins> ExpectedFrameMargins(QWidget* window);
