#include "game_invariants.h"

#include <array>

namespace {

std::string CellName(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Counted on the cell records. The compact board is not counted while a move
// runs: a computer's move is booked there at once, and its hops are booked
// too as they are played, so until the last one the piece is on its
// destination and on the cell it stands on. It is read only at rest.
std::string CountPieces(const TGame& game, int side) {
    int pieces = 0;
    for (const TBoardCell& cell : game.Board.Cells)
        pieces += cell.Owner == side ? 1 : 0;
    if (pieces != game.PieceCount())
        return "side " + std::to_string(side) + " has " + std::to_string(pieces) + " pieces, not " +
               std::to_string(game.PieceCount());
    return {};
}

// The lists of both sides together name each piece's cell once.
std::string CheckLists(const TGame& game) {
    std::array<std::array<int, BoardSize + 1>, BoardSize + 1> listed{};
    for (const TCellList* list : {&game.HumanPieces, &game.ComputerPieces})
        for (int i = 1; i <= game.PieceCount(); ++i) {
            const TCellPos cell = (*list)[i];
            if (!OnBoard(cell.X, cell.Y))
                return "a listed piece is off the board at " + CellName(cell.X, cell.Y);
            if (++listed[std::size_t(cell.X)][std::size_t(cell.Y)] > 1)
                return "two pieces on " + CellName(cell.X, cell.Y);
        }
    return {};
}

// At rest, the compact data and the cell records show the same pieces.
std::string CheckAtRest(const TGame& game) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (game.PieceBoard(x, y) != game.Board(x, y).Owner)
                return "the compact board and the cells disagree on " + CellName(x, y);
    for (const auto& [list, side] : {std::pair{&game.HumanPieces, game.HumanSide},
                                     std::pair{&game.ComputerPieces, game.ComputerSide}})
        for (int i = 1; i <= game.PieceCount(); ++i)
            if (game.Board((*list)[i].X, (*list)[i].Y).Owner != side)
                return "piece " + std::to_string(i) + " of side " + std::to_string(side) +
                       " is listed on " + CellName((*list)[i].X, (*list)[i].Y) +
                       ", which it does not hold";
    return {};
}

std::string CheckPoses(const TGame& game) {
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const TBoardCell& cell = game.Board(x, y);
            if (cell.Owner > 0 && cell.Facing > StraightFacings && cell.Pose != RestingPose)
                return "pose " + std::to_string(cell.Pose) + " with diagonal facing " +
                       std::to_string(cell.Facing) + " on " + CellName(x, y);
        }
    return {};
}

} // namespace

std::string BrokenInvariant(const TGame& game) {
    for (const int side : {game.HumanSide, game.ComputerSide})
        if (std::string broken = CountPieces(game, side); !broken.empty())
            return broken;
    if (std::string broken = CheckLists(game); !broken.empty())
        return broken;
    if (game.StepsLeft == 0)
        if (std::string broken = CheckAtRest(game); !broken.empty())
            return broken;
    return CheckPoses(game);
}
