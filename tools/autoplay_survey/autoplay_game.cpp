#include "autoplay_game.h"

#include "play_controller.h"

#include <algorithm>
#include <map>

namespace {

class TQuietHost : public TPlayHost {
public:
    void PresentFrame() override {}
    void SetCursorSlot(int) override {}
};

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;
constexpr std::int64_t TickMilliseconds = 40;

// Seeds spread over the whole day, down to the millisecond.
std::int64_t StartOfRun(std::uint32_t seed) {
    return (static_cast<std::int64_t>(seed) * 2'654'435'761LL) % MillisecondsPerDay;
}

TTimeOfDay TimeOfDayAt(std::int64_t milliseconds) {
    const std::int64_t ms = milliseconds % MillisecondsPerDay;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

// Whether the coming tick ends the running move: the last frame of its last
// hop, with no turn left to play first.
bool LastTickOfMove(const TGame& game) {
    return game.StepsLeft == 1 && game.TurnLeft == 0 && game.StepFrame == 1;
}

bool WaitingForHuman(const TGame& game) {
    return game.GamePhase == PhaseWaitingForHuman && game.StepsLeft == 0;
}

// Once a side has finished, the computer moves without the player between
// its moves: after the player's win, or when made to move after its own.
bool ComputerAlone(const TGame& game) {
    return game.GameResult > ResultNone && game.GamePhase == PhaseComputerMoving;
}

// A game driven tick by tick as the frame timer drives it, on a clock that
// runs 40 ms a tick. Counts the moves, and how often a position recurs
// while the computer moves alone.
class TTickedGame {
public:
    explicit TTickedGame(std::uint32_t clockSeed)
        : Now(StartOfRun(clockSeed)), Play(Game, Host, [this] { return TimeOfDayAt(Now); }) {}

    void TickUntilTheTurnComesBack(int maxMoves) {
        while (!WaitingForHuman(Game) && Moves < maxMoves) {
            const bool moveEnds = LastTickOfMove(Game);
            Play.MainTimerTimer();
            Now += TickMilliseconds;
            if (moveEnds)
                CountMove();
        }
    }

    std::int64_t Now;
    TGame Game;
    TQuietHost Host;
    TPlayController Play;
    int Moves = 0;
    int LoneMoves = 0;
    int LoneRepeats = 0;

private:
    // The compact board already holds a move the computer has just chosen,
    // so a recurring board here is a recurring position one move later.
    void CountMove() {
        ++Moves;
        if (!ComputerAlone(Game))
            return;
        ++LoneMoves;
        LoneRepeats = std::max(LoneRepeats, ++LonePositions[Game.PieceBoard.Cells]);
    }

    std::map<decltype(TGame::PieceBoard.Cells), int> LonePositions;
};

void PlacePiece(TGame& game, TCellList& pieces, int index, int x, int y, int side) {
    pieces[index] = {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    game.PieceBoard(x, y) = static_cast<std::int8_t>(side);
    TBoardCell& cell = game.Board(x, y);
    cell.Owner = side;
    cell.Facing = 1 + game.Random.PseudoRandom(4);
    cell.Pose = RestingPose;
}

struct TSide {
    TCellList& Pieces;
    const TCellList& Targets;
    int Value;
};

// The winner's pieces on its whole home; the loser's on distinct cells drawn
// outside it, never all of them at home.
void PlaceAfterWin(TGame& game, const TSide& winner, const TSide& loser) {
    const int count = game.PieceCount();
    do {
        for (TBoardCell& cell : game.Board.Cells)
            cell = {.TileKind = cell.TileKind, .HomeBorder = cell.HomeBorder, .Dirty = true};
        game.PieceBoard = {};
        for (int i = 1; i <= count; ++i)
            PlacePiece(game, winner.Pieces, i, winner.Targets[i].X, winner.Targets[i].Y,
                       winner.Value);
        for (int i = 1; i <= count;) {
            const int x = 1 + game.Random.PseudoRandom(BoardSize);
            const int y = 1 + game.Random.PseudoRandom(BoardSize);
            if (game.PieceBoard(x, y) == 0)
                PlacePiece(game, loser.Pieces, i++, x, y, loser.Value);
        }
    } while (HomeFilled(loser.Pieces, loser.Targets, count));
    game.ExtraMoves = 1;
}

TTickedGame& StartLonePlay(TTickedGame& run, const TLonePlayCase& setup) {
    TGame& game = run.Game;
    game.Settings = {setup.HomeWidth, setup.HomeHeight, setup.Level};
    game.Random.Seed = setup.Seed;
    game.NewGame();
    return run;
}

} // namespace

TAutoPlayOutcome PlayAutoPlayGame(const TAutoPlayCase& setup) {
    TTickedGame run(setup.ClockSeed);
    TGame& game = run.Game;
    game.Settings = {setup.HomeWidth, setup.HomeHeight, setup.Level};
    do
        game.NewGame();
    while (game.HumanSide != setup.HumanSide);
    if (game.HumanSide == 2) {
        run.Play.ComputerMove();
        run.TickUntilTheTurnComesBack(setup.MaxMoves);
    }
    run.Play.CmpGameMenuClick();
    run.TickUntilTheTurnComesBack(setup.MaxMoves);
    TAutoPlayOutcome outcome;
    outcome.Result = game.GameResult;
    outcome.Endless = !WaitingForHuman(game);
    outcome.HandedBack =
        !outcome.Endless && (game.GameResult < ResultDraw || game.GameResult > ResultSurrendered);
    outcome.Moves = run.Moves;
    outcome.LoneMoves = run.LoneMoves;
    outcome.LoneRepeats = run.LoneRepeats;
    return outcome;
}

namespace {

// The computer moves alone from a position after a win until its home is
// full or the turn comes back: after the player's win it simply plays on;
// after its own, "Пропустить ход" sends it out of its full home.
TLonePlayOutcome PlayLone(const TLonePlayCase& setup, bool playerWon) {
    TTickedGame run(setup.Seed);
    TGame& game = StartLonePlay(run, setup).Game;
    const TSide player{game.HumanPieces, game.HumanTargets, game.HumanSide};
    const TSide computer{game.ComputerPieces, game.ComputerTargets, game.ComputerSide};
    PlaceAfterWin(game, playerWon ? player : computer, playerWon ? computer : player);
    game.GameResult = playerWon ? ResultWon : ResultLost;
    if (playerWon)
        run.Play.ComputerMove();
    else
        run.Play.SkipMenuClick();
    run.TickUntilTheTurnComesBack(setup.MaxMoves);
    const bool finished = HomeFilled(game.ComputerPieces, game.ComputerTargets, game.PieceCount());
    return {finished, !finished && WaitingForHuman(game), run.Moves, run.LoneRepeats};
}

} // namespace

TLonePlayOutcome PlayComputerAlone(const TLonePlayCase& setup) {
    return PlayLone(setup, true);
}

TLonePlayOutcome PlaySkipAfterComputersWin(const TLonePlayCase& setup) {
    return PlayLone(setup, false);
}
