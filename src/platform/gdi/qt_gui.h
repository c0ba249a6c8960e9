#pragma once

#include "device_context.h"

#include <QFont>

// Fonts, text and the desktop's colours need a Qt GUI application.
bool GuiApplicationRunning();

// The Qt font that a logical font asks for, with the bundled fonts in place.
QFont QtFontOf(const TFont& font);
