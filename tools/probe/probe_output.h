#pragma once

#include "game_state.h"
#include "search_position.h"

#include <optional>
#include <ostream>

// The search's candidates, best moves and the level's threshold and k, and
// with r the move that value of TimeRandom picks; "no move" when there is none.
void WriteChoice(std::ostream& out, const TSearchResult& result, int level,
                 std::optional<double> r);

// The path list of the selected piece, then every cell a path is found to.
void WritePaths(std::ostream& out, const TGame& game);
