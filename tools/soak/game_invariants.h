#pragma once

#include "game_state.h"

#include <string>

// The rules the game's state keeps after every tick, whatever was clicked or
// commanded: each side has its number of pieces on the cells, never two
// pieces share a cell, the compact board, the piece lists and the cell
// records agree while no move runs, and only pose 1 has a diagonal facing. The first rule broken,
// described; empty when all hold.
std::string BrokenInvariant(const TGame& game);
