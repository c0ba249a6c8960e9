#pragma once

#include "display.h"
#include "game_state.h"
#include "gdi/color.h"

#include <optional>

// The status strip is part of every frame, but its texts change only when a
// move is counted or a game ends. Drawing text costs far more than copying
// pixels, so the strip last drawn is kept in a surface of its own and copied
// into the back buffer while it still shows what the game would draw: the
// same pixels, at a fraction of the cost.
class TStatusStripCopy {
public:
    // Puts the strip of game into the display's back buffer; answers the
    // failure when it could not.
    THResult Draw(TDisplay& display, const TGame& game);
    // The kept copy is of no use once the surfaces were lost or released.
    void Forget();

private:
    // Everything the strip's pixels depend on.
    struct TContent {
        std::int32_t MoveNumber = 0;
        std::int32_t ExtraMoves = 0;
        std::int32_t GameResult = 0;
        TColorRef Face = 0;
        bool operator==(const TContent&) const = default;
    };

    void Keep(TDisplay& display, const TContent& content);

    TComPtr<IDirectDrawSurface7> Copy;
    std::optional<TContent> Kept; // what Copy shows
};
