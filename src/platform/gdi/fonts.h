#pragma once

#include "device_context.h"

#include <cstdint>

inline constexpr std::int32_t FW_NORMAL = 400;
inline constexpr std::int32_t FW_BOLD = 700;

// A logical font; a face name longer than the field is cut.
TFont CreateFontA(int height, int weight, const char* faceName);

// The font height for a size in points on a 96 dots-per-inch screen: the
// back buffer's pixels are the screen's.
int PointsToFontHeight(int points);

// Registers the font bundled with the program and lets it stand in for the
// families the game asks for ("Comic Sans MS"), which Linux desktops lack
// or have without Cyrillic letters. Needs a Qt GUI application; the first
// call does the work, later ones answer whether it succeeded.
bool InstallBundledFonts();
