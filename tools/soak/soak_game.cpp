#include "soak_game.h"

#include "game_invariants.h"
#include "play_controller.h"

#include <algorithm>
#include <ctime>
#include <random>

namespace {

constexpr int HomeSizes = 4;
constexpr int Levels = 3;
// A game the computer plays to its end takes a few thousand ticks; one that
// runs this long has lost its way.
constexpr std::int64_t MaxTicks = 2'000'000;
// The random player hands the game to the computer after this many ticks.
constexpr std::int64_t RandomPlayTicks = 3'000;
// Handed back this often, the game is given up.
constexpr int HandBacksBeforeSurrender = 2;

class TQuietHost final : public TPlayHost {
public:
    void PresentFrame() override {}
    void SetCursorSlot(int) override {}
};

// The time a tick takes is measured as the processor time of this thread,
// which what else the machine runs disturbs far less than the clock.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class TSoakPlay {
public:
    TSoakPlay(const TSoakGame& soak, TSoakResult& result)
        : Random(soak.Seed * 0x9E3779B97F4A7C15u + std::uint64_t(soak.Number)), Result(result),
          Play(Game, Host, [this] { return RandomTime(); }) {
        const std::int64_t kind = soak.Number % (HomeSizes * HomeSizes * Levels);
        Result.HomeWidth = int(kind % HomeSizes) + 1;
        Result.HomeHeight = int(kind / HomeSizes % HomeSizes) + 1;
        Result.Level = int(kind / (HomeSizes * HomeSizes)) + 1;
        Result.RandomPlayer = soak.Number / (HomeSizes * HomeSizes * Levels) % 2 == 1;
    }

    void PlayToTheEnd() {
        Game.Settings = {Result.HomeWidth, Result.HomeHeight, Result.Level};
        // Sides swap with every new game; either may begin.
        if (Chance(2))
            Game.NewGame();
        Command([this] { Play.StartMenuClick(); });
        while (Result.Broken.empty() && !Over()) {
            if (Result.Ticks >= MaxTicks) {
                Result.Broken = "no end after " + std::to_string(MaxTicks) + " ticks";
                return;
            }
            if (Result.RandomPlayer && Result.Ticks < RandomPlayTicks)
                ActAtRandom();
            else if (WaitingForPlayer())
                HandToTheComputer();
            if (Result.GameResult < 0)
                return; // a new game was started
            Tick();
        }
        Result.GameResult = Game.GameResult;
    }

private:
    bool Over() const {
        return Game.GamePhase == PhaseWaitingForHuman && Game.GameResult >= ResultDraw &&
               Game.GameResult <= ResultSurrendered;
    }
    bool WaitingForPlayer() const { return Game.GamePhase == PhaseWaitingForHuman && !Over(); }

    bool Chance(int oneIn) { return Random() % std::uint64_t(oneIn) == 0; }
    int Below(int count) { return int(Random() % std::uint64_t(count)); }

    TTimeOfDay RandomTime() { return {Below(24), Below(60), Below(60), Below(1000)}; }

    template <typename TAction>
    void Command(TAction action) {
        const std::chrono::nanoseconds start = ThreadTime();
        action();
        Result.LongestCommand = std::max(Result.LongestCommand, ThreadTime() - start);
        Check("a command");
    }

    void Tick() {
        const std::chrono::nanoseconds start = ThreadTime();
        Play.MainTimerTimer();
        Result.LongestTick = std::max(Result.LongestTick, ThreadTime() - start);
        ++Result.Ticks;
        Check("tick " + std::to_string(Result.Ticks));
    }

    void Check(const std::string& when) {
        if (Result.Broken.empty())
            if (const std::string broken = BrokenInvariant(Game); !broken.empty())
                Result.Broken = "after " + when + ": " + broken;
    }

    // Finishing the game for the player, or, with the player's home full
    // and the computer's not (a piece it was made to move out of it), letting
    // the computer bring it home. A game the computer keeps handing back,
    // both sides blocking each other or the computer going round alone, is
    // given up.
    void HandToTheComputer() {
        if (Handover == THandover::Skip || (Handover == THandover::FinishForMe && !Game.AutoPlay))
            ++Result.TurnsHandedBack;
        if (Result.TurnsHandedBack >= HandBacksBeforeSurrender) {
            Command([this] { Play.GameOverMenuClick(); });
        } else if (HomeFilled(Game.HumanPieces, Game.HumanTargets, Game.PieceCount())) {
            Handover = THandover::Skip;
            Command([this] { Play.SkipMenuClick(); });
        } else {
            Handover = THandover::FinishForMe;
            Command([this] { Play.CmpGameMenuClick(); });
        }
    }

    void ActAtRandom() {
        if (Chance(3))
            Command([this] {
                Play.FormMouseMove(Below(SceneWidth + 20) - 10, Below(SceneHeight + 20) - 10);
            });
        if (!WaitingForPlayer() || !Chance(4))
            return;
        switch (Below(40)) {
        case 0:
            Command([this] { Play.SkipMenuClick(); });
            break;
        case 1:
            Command([this] { Play.CmpGameMenuClick(); });
            break;
        case 2:
            if (Chance(10))
                Command([this] { Play.GameOverMenuClick(); });
            break;
        case 3:
            if (Chance(10)) {
                Command([this] { Play.StartMenuClick(); });
                Result.GameResult = -1;
            }
            break;
        default:
            ClickSomewhere();
        }
    }

    // Mostly a piece of the player's, or a cell the selected piece can reach;
    // sometimes any point of the window.
    void ClickSomewhere() {
        TPoint cell{Below(BoardSize) + 1, Below(BoardSize) + 1};
        if (Game.ActiveX > 0 && Game.Paths.Count() > 0 && !Chance(4))
            cell = Game.Paths[Below(Game.Paths.Count()) + 1].Destination();
        else if (!Chance(4)) {
            const TCellPos piece = Game.HumanPieces[Below(Game.PieceCount()) + 1];
            cell = {piece.X, piece.Y};
        } else if (Chance(2)) {
            Command([this] { Play.FormMouseDown(Below(SceneWidth), Below(SceneHeight)); });
            return;
        }
        const int x = (cell.X - 1) * CellPitch + Below(CellPitch);
        const int y = StatusStripHeight + (cell.Y - 1) * CellPitch + Below(CellPitch);
        Command([this, x, y] { Play.FormMouseDown(x, y); });
    }

    std::mt19937_64 Random;
    TSoakResult& Result;
    TGame Game;
    TQuietHost Host;
    TPlayController Play;
    enum class THandover { None, FinishForMe, Skip };
    THandover Handover = THandover::None;
};

} // namespace

TSoakResult PlaySoakGame(const TSoakGame& soak) {
    TSoakResult result;
    result.Number = soak.Number;
    TSoakPlay(soak, result).PlayToTheEnd();
    if (result.GameResult < 0)
        result.GameResult = 0;
    return result;
}
