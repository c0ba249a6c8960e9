#include "hop_tables.h"
#include "play_controller.h"

#include <algorithm>

namespace {

// A blink: the eyes shut for ClosedTicks ticks after 1 to MaxOpenTicks open.
constexpr int ClosedTicks = 3;
constexpr int MaxOpenTicks = 30;

// The step offset of a straight facing; none for a diagonal one.
TPoint FacingOffset(int facing) {
    return facing >= FacingRight && facing <= FacingUp ? DirectionTable[facing] : TPoint{};
}

template <std::size_t N>
THopFrame FrameAt(const std::array<THopFrame, N>& table, int stepFrame) {
    const int index = std::clamp(static_cast<int>(N) - stepFrame, 0, static_cast<int>(N) - 1);
    return table[static_cast<std::size_t>(index)];
}

} // namespace

void TPlayController::MainTimerTimer() {
    bool redraw = false;
    if (Game.ActiveX > 0 && Game.StepsLeft > 0) {
        redraw = true;
        AdvanceMove();
    } else if (Game.ActiveX > 0) {
        redraw = true;
        AdvanceBounce();
    }
    if (AdvanceBlink())
        redraw = true;
    if (redraw)
        Host.PresentFrame();
}

void TPlayController::AdvanceMove() {
    Game.InvalidateAround(Game.ActiveX, Game.ActiveY);
    // A copy: the end of the move may start the next one, which replaces the
    // path list.
    const TMovePath path = Game.Paths[Game.ChosenPath];
    TBoardCell& piece = Game.Board(Game.ActiveX, Game.ActiveY);
    if (Game.TurnLeft > 0) {
        piece.Facing = Game.TurnSteps[Game.TurnLength - Game.TurnLeft + 1];
        piece.Pose = RestingPose;
        if (Game.TurnLeft == 1) {
            piece.Pose = TurnEndPose;
            Game.StepFrame -= TurnOverlap;
        }
        --Game.TurnLeft;
        return;
    }
    PlayHopFrame(path);
    --Game.StepFrame;
    if (HopComplete())
        CompleteHop(path);
}

void TPlayController::PlayHopFrame(const TMovePath& path) {
    TBoardCell& piece = Game.Board(Game.ActiveX, Game.ActiveY);
    const TPoint offset = FacingOffset(piece.Facing);
    THopFrame frame;
    if (path.Kind == MoveStep) {
        frame = FrameAt(StepTable, Game.StepFrame);
    } else {
        frame = FrameAt(JumpTable, Game.StepFrame);
        Game.InvalidateAround(Game.ActiveX + 2 * offset.X, Game.ActiveY + 2 * offset.Y);
    }
    piece.Pose = frame.Pose;
    if (offset.X != 0)
        piece.ShiftX = offset.X * frame.Shift;
    if (offset.Y != 0)
        piece.ShiftY = offset.Y * frame.Shift;
}

// The last hop plays its whole table and ends at rest; an inner hop of a
// chain stops one tick earlier, and the next hop starts at once.
bool TPlayController::HopComplete() const {
    return Game.StepFrame == 0 || (Game.StepFrame == 1 && Game.StepsLeft > 1);
}

void TPlayController::CompleteHop(const TMovePath& path) {
    --Game.StepsLeft;
    Game.StepFrame = Game.StepsLeft > 0 ? HopFrames(path.Kind) : 0;
    const TPoint destination = path.Points[path.PointCount - Game.StepsLeft];
    BookHop(destination.X, destination.Y);
    if (Game.StepsLeft == 0) {
        Game.ActiveX = 0;
        Game.ActiveY = 0;
        Game.ChosenPath = 0;
        FinishMove();
    } else {
        FaceNextHop(path);
    }
}

// Moves the piece's record from the active cell to (x, y) in the board, the
// compact board and, for a move the human made, the human's list.
void TPlayController::BookHop(int x, int y) {
    TBoardCell& from = Game.Board(Game.ActiveX, Game.ActiveY);
    TBoardCell& to = Game.Board(x, y);
    to.Dirty = true;
    to.Owner = from.Owner;
    const TCellPos active{static_cast<std::int8_t>(Game.ActiveX),
                          static_cast<std::int8_t>(Game.ActiveY)};
    for (int i = 1; i <= Game.PieceCount(); ++i)
        if (Game.HumanPieces[i] == active)
            Game.HumanPieces[i] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    Game.PieceBoard(x, y) = static_cast<std::int8_t>(to.Owner);
    to.Facing = from.Facing;
    to.Pose = from.Pose;
    to.ShiftX = 0;
    to.ShiftY = 0;
    to.Blink = BlinkNone;
    from.Owner = 0;
    Game.PieceBoard(Game.ActiveX, Game.ActiveY) = 0;
    from.Facing = 0;
    from.Pose = 0;
    Game.ActiveX = x;
    Game.ActiveY = y;
}

void TPlayController::FaceNextHop(const TMovePath& path) {
    const int reached = path.PointCount - Game.StepsLeft;
    const TPoint here = path.Points[reached];
    const TPoint next = path.Points[reached + 1];
    TBoardCell& piece = Game.Board(here.X, here.Y);
    const int direction = DirectionOf(here.X - next.X, here.Y - next.Y);
    if (direction != 0 && direction != piece.Facing) {
        PlanTurn(piece.Facing, direction);
        Game.TurnLeft = Game.TurnLength;
    }
}

// While the piece turns, the bounce holds the resting pose, the only one
// drawn with diagonal facings.
void TPlayController::AdvanceBounce() {
    if (Game.BouncePhase < 0 || Game.TurnLeft == 0)
        Game.BouncePhase = (Game.BouncePhase + 1) % static_cast<int>(BounceTable.size());
    Game.InvalidateAround(Game.ActiveX, Game.ActiveY);
    TBoardCell& piece = Game.Board(Game.ActiveX, Game.ActiveY);
    piece.Pose = BounceTable[static_cast<std::size_t>(Game.BouncePhase)];
    if (Game.TurnLeft > 0) {
        piece.Facing = Game.TurnSteps[Game.TurnLength - Game.TurnLeft + 1];
        --Game.TurnLeft;
    }
}

// All pieces close their eyes together after 1 to MaxOpenTicks quiet ticks,
// for ClosedTicks ticks: the timer counts the quiet ticks down to 0, then on
// below 0 while the eyes are shut. True when the eyes closed or opened.
bool TPlayController::AdvanceBlink() {
    int& timer = Game.BlinkTimer;
    if (timer > 0) {
        --timer;
        return false;
    }
    const bool opening = timer <= -ClosedTicks;
    const bool changed = timer == 0 || opening;
    if (changed)
        for (TBoardCell& cell : Game.Board.Cells)
            if (cell.Owner > 0)
                cell.Blink = opening ? BlinkOpen : BlinkClosed;
    if (opening)
        timer = 1 + Game.Random.PseudoRandom(MaxOpenTicks);
    else
        --timer;
    return changed;
}
