/*
 * Builds positions on which the game's search is tested and timed: openings, positions met while
 * the computer plays itself, positions drawn at random, and dense positions where one parity class
 * of cells is mostly left empty. Every position goes through PositionOf, which fills the board
 * from the two piece lists and takes the targets from the home the mover started in, so lists,
 * board and targets agree. Piece lists are indexed from 1 to the piece count. Random draws in
 * PositionCorpus use a TPseudoRandom seeded from the home's piece count, and self-play uses a
 * clock that is a call counter rather than the time of day.
 */
#include "search_corpus.h"

#include "computer_player.h"
#include "game_state.h"
#include "move_rules.h"

#include <array>

namespace {

TCellPos Cell(int x, int y) {
    // Board coordinates fit in a signed byte.
    return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

// The position with the board made from the two lists; the mover's targets
// are the home opposite the one it started from.
TSearchPosition PositionOf(const TCellList& mover, const TCellList& opponent, int width, int height,
                           bool moverFromTopLeft, int moverSide) {
    TSearchPosition position;
    // Each side has one piece per home cell, so a 3 by 2 home gives 6.
    position.PieceCount = width * height;
    position.MoverPieces = mover;
    position.OpponentPieces = opponent;
    position.MoverSide = moverSide;
    // Sides are 1 and 2, so 3 minus one side is the other: mover 1 gives opponent 2.
    position.OpponentSide = 3 - moverSide;
    // The mover aims at the home opposite its start: starting top-left, its targets are the
    // bottom-right cells.
    position.MoverTargets = HomeCells(width, height, !moverFromTopLeft);
    position.OpponentTargets = HomeCells(width, height, moverFromTopLeft);
    // Only the listed cells are written; every other cell keeps the board's initial value.
    for (int i = 1; i <= position.PieceCount; ++i) {
        position.Board(mover[i].X, mover[i].Y) = static_cast<std::int8_t>(moverSide);
        position.Board(opponent[i].X, opponent[i].Y) = static_cast<std::int8_t>(3 - moverSide);
    }
    return position;
}

// Distinct cells drawn at random, each kept with a chance of keepOutOf10 by
// its class; the first half for the mover, the second for the opponent.
template <typename KeepOutOf10>
TSearchPosition DrawnPosition(TPseudoRandom& random, int width, int height,
                              const KeepOutOf10& keepOutOf10) {
    const int count = width * height;
    TCellList mover;
    TCellList opponent;
    std::array<bool, BoardSize * BoardSize> taken{};
    // Draws repeat until 2 * count distinct cells are kept; with count 4, placed 1 to 4 fill
    // mover[1..4] and 5 to 8 fill opponent[1..4].
    for (int placed = 0; placed < 2 * count;) {
        const int x = 1 + random.PseudoRandom(BoardSize);
        const int y = 1 + random.PseudoRandom(BoardSize);
        // One flag per board cell, so no cell is given to two pieces.
        bool& cellTaken = taken[static_cast<std::size_t>((x - 1) * BoardSize + y - 1)];
        if (cellTaken || random.PseudoRandom(10) >= keepOutOf10(x, y))
            continue;
        cellTaken = true;
        ++placed;
        (placed <= count ? mover[placed] : opponent[placed - count]) = Cell(x, y);
    }
    // Which home the mover started in, and its side value, are drawn as well.
    const bool fromTopLeft = random.PseudoRandom(2) == 0;
    return PositionOf(mover, opponent, width, height, fromTopLeft, 1 + random.PseudoRandom(2));
}

// Plays one move of the side holding the given lists, if it can move.
bool PlayMove(TGame& game, bool computer, TPseudoRandom& random, const TTimeOfDayClock& clock) {
    // The moving side's lists go first to ChooseMove, and piece comes back as an index into that
    // side's list.
    TCellList& mover = computer ? game.ComputerPieces : game.HumanPieces;
    TMovePath path;
    int piece = 0;
    const bool moved =
        computer ? ChooseMove(game.ComputerPieces, game.HumanPieces, game.PieceBoard,
                              game.ComputerTargets, game.HumanTargets, game.ComputerSide,
                              game.HumanSide, path, piece, game.Settings, random, clock)
                 : ChooseMove(game.HumanPieces, game.ComputerPieces, game.PieceBoard,
                              game.HumanTargets, game.ComputerTargets, game.HumanSide,
                              game.ComputerSide, path, piece, game.Settings, random, clock);
    if (moved)
        ApplyMove(game.PieceBoard, mover, piece, path.Destination());
    return moved;
}

} // namespace

TCellList HomeCells(int width, int height, bool topLeft) {
    TCellList cells;
    int count = 0;
    // The bottom-right home ends at column and row 8: width 3 covers columns 6 to 8.
    const int left = topLeft ? 1 : 9 - width;
    const int top = topLeft ? 1 : 9 - height;
    // Cells are numbered column by column, top to bottom within each column.
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            cells[++count] = Cell(x, y);
    return cells;
}

TSearchPosition OpeningPosition(int width, int height, bool moverFromTopLeft, int moverSide) {
    return PositionOf(HomeCells(width, height, moverFromTopLeft),
                      HomeCells(width, height, !moverFromTopLeft), width, height, moverFromTopLeft,
                      moverSide);
}

std::vector<TSearchPosition> SelfPlayPositions(int width, int height, int games, int movesPerGame) {
    std::vector<TSearchPosition> positions;
    TGame game;
    game.Settings = {width, height, 1};
    int tick = 0;
    const TTimeOfDayClock clock = [&tick] {
        ++tick;
        // Each call advances the counter, so successive calls give different times that are the
        // same from run to run.
        return TTimeOfDay{tick % 24, tick * 7 % 60, tick * 13 % 60, tick * 37 % 1000};
    };
    for (int g = 0; g < games; ++g) {
        game.NewGame();
        const int count = game.PieceCount();
        // The side holding value 1 moves first.
        bool computer = game.ComputerSide == 1;
        int stuck = 0;
        // A game also stops once both sides in turn have been unable to move.
        for (int move = 0; move < movesPerGame && stuck < 2; ++move, computer = !computer) {
            if (HomeFilled(game.ComputerPieces, game.ComputerTargets, count) &&
                HomeFilled(game.HumanPieces, game.HumanTargets, count))
                break;
            // The position is recorded before the move, from the mover's view; the computer's home
            // is top-left and the human's bottom-right.
            positions.push_back(computer ? PositionOf(game.ComputerPieces, game.HumanPieces, width,
                                                      height, true, game.ComputerSide)
                                         : PositionOf(game.HumanPieces, game.ComputerPieces, width,
                                                      height, false, game.HumanSide));
            stuck = PlayMove(game, computer, game.Random, clock) ? 0 : stuck + 1;
        }
    }
    return positions;
}

TSearchPosition RandomPosition(TPseudoRandom& random, int width, int height) {
    return DrawnPosition(random, width, height, [](int, int) { return 10; });
}

TSearchPosition DensePosition(TPseudoRandom& random, int width, int height) {
    const int openX = random.PseudoRandom(2);
    const int openY = random.PseudoRandom(2);
    return DrawnPosition(random, width, height, [openX, openY](int x, int y) {
        // With openX 0 and openY 1, (2,3) is open and kept 1 in 10, (2,2) matches one parity and
        // is kept always, and (3,2) matches neither and is kept 3 in 10.
        const bool matchX = x % 2 == openX;
        const bool matchY = y % 2 == openY;
        if (matchX && matchY)
            return 1; // the open class: landing cells of the chains
        return matchX != matchY ? 10 : 3;
    });
}

int FirstMoveCount(const TSearchPosition& position) {
    int count = 0;
    const auto valueAt = [&position](int x, int y) { return position.Board(x, y); };
    for (int i = 1; i <= position.PieceCount; ++i) {
        const TCellPos piece = position.MoverPieces[i];
        // Each path ForEachMove reports counts once, so every chain is a separate move.
        ForEachMove(TPoint{piece.X, piece.Y}, valueAt, [&count](const TMovePath&) { ++count; });
    }
    return count;
}

std::vector<THomeSize> AllHomeSizes() {
    std::vector<THomeSize> sizes;
    for (int width = 1; width <= 4; ++width)
        for (int height = 1; height <= 4; ++height)
            sizes.push_back({width, height});
    return sizes;
}

std::vector<TSearchPosition> PositionCorpus(THomeSize home) {
    const int count = home.Width * home.Height;
    // A 2 by 2 home gets 8 games, every played position and 40 drawn; a 3 by 4 home gets 1 game,
    // every 4th position and 3 drawn; 4 by 4 keeps every 16th.
    const int games = count <= 4 ? 8 : 1;
    const int every = count <= 9 ? 1 : count <= 12 ? 4 : 16;
    const int drawn = count <= 4 ? 40 : count <= 9 ? 20 : 3;
    std::vector<TSearchPosition> corpus;
    // Four openings: each home as starting point, with each side value.
    for (const bool fromTopLeft : {true, false})
        for (const int side : {1, 2})
            corpus.push_back(OpeningPosition(home.Width, home.Height, fromTopLeft, side));
    const std::vector<TSearchPosition> played =
        SelfPlayPositions(home.Width, home.Height, games, 80);
    for (std::size_t i = 0; i < played.size(); i += static_cast<std::size_t>(every))
        corpus.push_back(played[i]);
    TPseudoRandom random;
    // Seeding from the piece count gives each home size its own fixed sequence of draws.
    random.Seed = static_cast<std::uint32_t>(count);
    for (int i = 0; i < drawn; ++i)
        corpus.push_back(RandomPosition(random, home.Width, home.Height));
    for (int kept = 0; kept < drawn;) {
        const TSearchPosition dense = DensePosition(random, home.Width, home.Height);
        // Dense positions with more than 100 first moves are drawn again; only kept ones count, so
        // exactly drawn are added.
        if (FirstMoveCount(dense) > 100)
            continue;
        corpus.push_back(dense);
        ++kept;
    }
    return corpus;
}
