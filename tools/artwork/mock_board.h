#pragma once

#include "artwork_set.h"
#include "game_state.h"

#include <QImage>

// A game in progress that shows every kind of picture: both homes, a path
// shown to the player, pieces of both sides resting, crouching, hopping and
// jumping in several facings, one half-way through a turn, eyes open and shut.
TGame MockGame();

// The board as the game composes it, cell by cell, 404 by 404: tiles, cell
// overlays, pieces blended with their premultiplied alpha and clipped to each
// cell's tile area, and colour-keyed eye overlays.
QImage ComposeBoard(const TGame& game, const TArtwork& artwork);
