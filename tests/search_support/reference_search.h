#pragma once

#include "search_position.h"

// The computer player's search as the rules of the game state it, written for
// clarity and nothing else: every node lists every candidate, chains
// included, and searches each in full. It is slow on positions with many
// jump chains; the tests hold the game's search to it, field by field.
TSearchResult ReferenceSearchMoves(const TSearchPosition& position);
