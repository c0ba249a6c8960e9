#pragma once

#include <ostream>

// The behaviour signature: one hash of every answer the probe gives over the
// position corpus of every home size: the candidates, best moves and picks
// of the computer player at each level for a spread of time-of-day values,
// and the paths the player's search lists for each piece of the side to
// move. Any change of what the game's search answers changes it. Writes the
// number of positions and the hash, a line each.
void WriteSignature(std::ostream& out);
