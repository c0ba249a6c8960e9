#pragma once

#include "pseudo_random.h"
#include "search_position.h"

#include <vector>

// Positions for testing and timing the computer player's search. All are
// consistent as the game keeps them: the board shows exactly the two lists,
// and the target lists are the homes in the order a new game fills them.

// The cells of a home of the given size, in the order a new game fills them.
TCellList HomeCells(int width, int height, bool topLeft);

// The position before the first move, for the side starting in the top-left
// home (the computer's) or in the bottom-right one.
TSearchPosition OpeningPosition(int width, int height, bool moverFromTopLeft, int moverSide);

// Every position met in games the computer plays against itself, each from
// the view of the side to move: both homes, and both side values, since a
// new game swaps them.
std::vector<TSearchPosition> SelfPlayPositions(int width, int height, int games, int movesPerGame);

// Pieces on cells drawn at random.
TSearchPosition RandomPosition(TPseudoRandom& random, int width, int height);

// Pieces mostly on the cells between the cells of one parity class, which
// stays mostly empty: a piece there finds many jump chains.
TSearchPosition DensePosition(TPseudoRandom& random, int width, int height);

struct THomeSize {
    int Width;
    int Height;
};

// 1 by 1 to 4 by 4.
std::vector<THomeSize> AllHomeSizes();

// The positions the game's search is held to the full search on, and its
// behaviour signature taken over: the openings, positions from self-play,
// and drawn and dense ones. The full search costs about the cube of the
// number of moves per node, so the larger homes get fewer positions.
std::vector<TSearchPosition> PositionCorpus(THomeSize home);

// How many first moves the mover has, every jump chain counted: the size of
// the search's top-level list, and what makes the full search slow.
int FirstMoveCount(const TSearchPosition& position);
