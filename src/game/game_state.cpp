/*
 * Sets up and edits the board of a TGame. NewGame clears both board forms, gives each cell its
 * tile picture and home outline, and places both sides' pieces in their homes. MarkPath and
 * InvalidateAround set cells Dirty so the next frame redraws them. DirectionOf gives a hop's
 * facing, and HomeFilled tests whether pieces cover their targets.
 */
#include "game_state.h"

#include <utility>

namespace {

int EdgeClass(int coordinate) {
    if (coordinate == 1)
        return 0;
    return coordinate == BoardSize ? 2 : 1;
}

// The first column and row of the bottom-right home.
int FarHomeStart(int size) {
    return BoardSize + 1 - size;
}

// The home outline of a cell; a later rule overwrites an earlier one.
int HomeBorderOf(int x, int y, int width, int height) {
    const int left = FarHomeStart(width);
    const int top = FarHomeStart(height);
    // Example with width 4 and height 2: (4,2) gets the top-left inner corner, (1,2) to (3,2) its
    // bottom edge, and (4,1) its right edge; (5,7) gets the bottom-right inner corner.
    int border = BorderNone;
    if (y == height && x <= width)
        border = x == width ? BorderTopLeftInnerCorner : BorderTopLeftBottom;
    if (x == width && y < height)
        border = BorderTopLeftRight;
    if (y == top && x >= left)
        border = x == left ? BorderBottomRightInnerCorner : BorderBottomRightTop;
    if (x == left && y > top)
        border = BorderBottomRightLeft;
    return border;
}

} // namespace

void TGame::NewGame() {
    GamePhase = PhaseNewGame;
    ActiveX = 0;
    ActiveY = 0;
    // A turn still pending for a piece selected before would otherwise be
    // played on the next piece that moves.
    TurnLeft = 0;
    TurnLength = 0;
    // Swapping before the loop gives the new side values to the placed pieces; the top-left home
    // always goes to the computer.
    std::swap(HumanSide, ComputerSide);
    AutoPlay = false;
    UnattendedPositions.Clear();
    Board = {};
    PieceBoard = {};
    int computerCount = 0;
    int humanCount = 0;
    const int width = Settings.HomeWidth;
    const int height = Settings.HomeHeight;
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            SetUpCell(x, y);
            // Pieces are numbered in x-outer order, and each piece's start cell is also the same
            // index in the other side's targets.
            if (x <= width && y <= height)
                PlacePiece(x, y, ComputerSide, ComputerPieces, HumanTargets, computerCount);
            if (x >= FarHomeStart(width) && y >= FarHomeStart(height))
                PlacePiece(x, y, HumanSide, HumanPieces, ComputerTargets, humanCount);
        }
    }
    StepsLeft = 0;
    GamePhase = PhaseWaitingForHuman;
    GameResult = ResultNone;
    MoveNumber = 1;
    ExtraMoves = 0;
    StatusDirty = true;
}

void TGame::SetUpCell(int x, int y) {
    TBoardCell& cell = Board(x, y);
    cell.Dirty = true;
    // Example: (1,1) gives kind 1, (8,8) kind 9, an inner cell kind 5.
    cell.TileKind = 1 + EdgeClass(x) + 3 * EdgeClass(y);
    cell.HomeBorder = HomeBorderOf(x, y, Settings.HomeWidth, Settings.HomeHeight);
}

void TGame::PlacePiece(int x, int y, int side, TCellList& pieces, TCellList& targets, int& count) {
    const TCellPos cell{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    PieceBoard(x, y) = static_cast<std::int8_t>(side);
    ++count;
    pieces[count] = cell;
    targets[count] = cell;
    TBoardCell& boardCell = Board(x, y);
    boardCell.Owner = side;
    boardCell.Pose = RestingPose;
    boardCell.Facing = 1 + Random.PseudoRandom(4);
}

void TGame::MarkPath(int pathIndex, int value) {
    const TMovePath& path = Paths[pathIndex];
    for (int k = 1; k <= path.PointCount; ++k) {
        const TPoint point = path.Points[k];
        Board(point.X, point.Y).PathMark = value;
        Board(point.X, point.Y).Dirty = true;
        // From (3,4) to (5,4) the midpoint (4,4) is the jumped cell; for a one-cell step, integer
        // division puts it on one of the step's ends.
        if (k >= 2) {
            const TPoint before = path.Points[k - 1];
            TBoardCell& between = Board((point.X + before.X) / 2, (point.Y + before.Y) / 2);
            between.PathMark = value;
            between.Dirty = true;
        }
    }
}

void TGame::InvalidateAround(int x, int y) {
    // Cells past the edge are skipped, so (1,1) marks four cells.
    for (int cx = x - 1; cx <= x + 1; ++cx)
        for (int cy = y - 1; cy <= y + 1; ++cy)
            if (OnBoard(cx, cy))
                Board(cx, cy).Dirty = true;
}

int DirectionOf(int dx, int dy) {
    // A hop to the right has negative dx. Because dx is tested first, a hop that changes both
    // coordinates gets a horizontal facing.
    if (dx < 0)
        return FacingRight;
    if (dx > 0)
        return FacingLeft;
    if (dy < 0)
        return FacingDown;
    if (dy > 0)
        return FacingUp;
    return 0;
}

// Compares cells, not coordinate sums: scattered pieces can match the home's
// sums (five on the top row and three below, say) without filling it.
bool HomeFilled(const TCellList& pieces, const TCellList& targets, int count) {
    // With count 0 the loop never runs, so the home counts as filled; otherwise it makes up to
    // count squared comparisons.
    for (int t = 1; t <= count; ++t) {
        bool taken = false;
        for (int p = 1; p <= count && !taken; ++p)
            taken = pieces[p] == targets[t];
        if (!taken)
            return false;
    }
    return true;
}
