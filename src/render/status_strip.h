#pragma once

#include "direct_draw.h"
#include "game_state.h"

#include <string_view>

// The message the status strip shows for a game result; empty for results
// that show none.
std::string_view ResultMessage(std::int32_t gameResult);

// Draws the strip above the board, with the move counters and the result
// message, into the top rows of the back buffer, which has scale pixels to
// each pixel of the scene. Skipped when the back buffer gives no device
// context; the failure to get or to give back the context is answered.
THResult DrawStatusStrip(IDirectDrawSurface7* backBuffer, const TGame& game, int scale = 1);
