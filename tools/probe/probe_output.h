#pragma once

#include "game_state.h"
#include "search_position.h"

#include <optional>
#include <ostream>

// The search's candidates, best moves and the level's threshold and k, and
// with r the move that value of TimeRandom picks; "no move" when there is none.
void WriteChoice(std::ostream& out, const TSearchResult& result, int level,
                 std::optional<double> r);

// The path list the player's path search gives the piece on piece, then
// every cell a path is found to. Only the board's pieces count.
void WritePaths(std::ostream& out, const TPieceBoard& board, TPoint piece);
