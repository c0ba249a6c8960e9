#pragma once

#include "search_position.h"

// The three-ply search of the computer player: lists every first move of the
// mover in generation order with its score, rates each by the opponent's best
// reply and the mover's best answer to it, and keeps the ten best in
// BestMoves.
TSearchResult SearchMoves(const TSearchPosition& position);
