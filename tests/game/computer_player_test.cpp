/*
 * Tests the computer player from search to chosen move. The game's search and the reference search
 * run the same worked examples through one parameterized suite, with each candidate and kept best
 * move checked exactly. The pieces are then checked alone: the distance a candidate is scored by,
 * the ten-entry best list, the per-level tolerance, the placing of a random value, and the
 * time-of-day random value. ChooseMove ties them together under a fixed clock, with the generator
 * reset between choices.
 */
#include "computer_player.h"
#include "move_search.h"
#include "path_points.h"
#include "reference_search.h"
#include "search_corpus.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TSearchUnderTest {
    const char* Name;
    TSearchResult (*Search)(const TSearchPosition&);
};

std::ostream& operator<<(std::ostream& os, const TSearchUnderTest& search) {
    return os << search.Name;
}

struct TExpectedCandidate {
    int PieceIndex;
    int Kind;
    std::vector<TPoint> Path;
    double Score;
};

// Candidates are 1-based while the expected list is 0-based; scores are compared exactly, and each
// candidate's destination must equal the last point of its path.
void ExpectCandidates(const TCandidateList& candidates,
                      const std::vector<TExpectedCandidate>& expected) {
    ASSERT_EQ(candidates.Count(), static_cast<int>(expected.size()));
    for (int c = 1; c <= candidates.Count(); ++c) {
        const TMoveCandidate& candidate = candidates[c];
        const TExpectedCandidate& want = expected[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(candidate.PieceIndex, want.PieceIndex) << "candidate " << c;
        EXPECT_EQ(candidate.Path.Kind, want.Kind) << "candidate " << c;
        EXPECT_EQ(PointsOf(candidate.Path), want.Path) << "candidate " << c;
        EXPECT_EQ((TPoint{candidate.DestX, candidate.DestY}), want.Path.back())
            << "candidate " << c;
        EXPECT_EQ(candidate.Score, want.Score) << "candidate " << c;
    }
}

std::vector<TBestMove> EntriesOf(const TBestMoves& bestMoves) {
    std::vector<TBestMove> entries;
    for (int i = 1; i <= bestMoves.Count; ++i)
        entries.push_back(bestMoves.Entries[i]);
    return entries;
}

TTimeOfDayClock FixedClock(TTimeOfDay time) {
    return [time] { return time; };
}

// The first draw of a fresh generator is 0, so only the time moves r.
constexpr TTimeOfDay Midnight{0, 0, 0, 0};
constexpr TTimeOfDay LateEvening{23, 59, 59, 0}; // r = 0.6457, above 0.5

// The mover fills the top-left 4 by 4 corner, walled in two deep.
TSearchPosition BlockedPosition() {
    TSearchPosition position = OpeningPosition(4, 4, true, 1);
    // The opponent's pieces stand in columns 5 and 6 of rows 1 to 4 and in rows 5 and 6 of columns
    // 1 to 4, so a hop over the first wall would land on the second.
    for (int i = 1; i <= 4; ++i) {
        const auto edge = static_cast<std::int8_t>(i);
        position.OpponentPieces[i] = {5, edge};
        position.OpponentPieces[4 + i] = {6, edge};
        position.OpponentPieces[8 + i] = {edge, 5};
        position.OpponentPieces[12 + i] = {edge, 6};
    }
    // The board is cleared and refilled from both piece lists, so the cells the opponent held in
    // the opening no longer count as occupied.
    position.Board = {};
    for (int i = 1; i <= 16; ++i) {
        position.Board(position.MoverPieces[i].X, position.MoverPieces[i].Y) = 1;
        position.Board(position.OpponentPieces[i].X, position.OpponentPieces[i].Y) = 2;
    }
    return position;
}

} // namespace

// Lets gtest print best-move entries in failure messages as candidate and rating.
void PrintTo(const TBestMove& entry, std::ostream* os) {
    *os << "{candidate " << entry.CandidateIndex << ", rating " << entry.Rating << "}";
}

class WorkedExamples : public testing::TestWithParam<TSearchUnderTest> {};

// Each suite test runs once per search, suffixed by its Name, so the game's search and the
// reference must agree to the exact score.
INSTANTIATE_TEST_SUITE_P(BothSearches, WorkedExamples,
                         testing::Values(TSearchUnderTest{"Game", SearchMoves},
                                         TSearchUnderTest{"Reference", ReferenceSearchMoves}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Both steps score 85 and rate 72 alike, so every level's tolerance admits both and K is 2 at
// each.
TEST_P(WorkedExamples, OneByOneOpeningHasTwoEqualSteps) {
    const TSearchResult result = GetParam().Search(OpeningPosition(1, 1, true, 1));
    ExpectCandidates(result.Candidates,
                     {{1, MoveStep, {{1, 1}, {2, 1}}, 85}, {1, MoveStep, {{1, 1}, {1, 2}}, 85}});
    EXPECT_EQ(EntriesOf(result.BestMoves), (std::vector<TBestMove>{{1, 72}, {2, 72}}));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(ChoiceForLevel(result.BestMoves, level).K, 2) << "level " << level;
}

// Best moves come out in ascending rating, lowest first; the ChoiceForLevel test below reuses
// these ten ratings.
TEST_P(WorkedExamples, FourByTwoOpeningListsTwelveMovesAndKeepsTheTenBest) {
    const TSearchResult result = GetParam().Search(OpeningPosition(4, 2, true, 1));
    ExpectCandidates(result.Candidates, {{1, MoveJumps, {{1, 1}, {1, 3}}, 3344},
                                         {2, MoveStep, {{1, 2}, {1, 3}}, 3440},
                                         {3, MoveJumps, {{2, 1}, {2, 3}}, 3344},
                                         {4, MoveStep, {{2, 2}, {2, 3}}, 3440},
                                         {5, MoveJumps, {{3, 1}, {5, 1}}, 3440},
                                         {5, MoveJumps, {{3, 1}, {3, 3}}, 3344},
                                         {6, MoveJumps, {{3, 2}, {5, 2}}, 3440},
                                         {6, MoveStep, {{3, 2}, {3, 3}}, 3440},
                                         {7, MoveStep, {{4, 1}, {5, 1}}, 3488},
                                         {7, MoveJumps, {{4, 1}, {4, 3}}, 3344},
                                         {8, MoveStep, {{4, 2}, {5, 2}}, 3488},
                                         {8, MoveStep, {{4, 2}, {4, 3}}, 3440}});
    // Candidate 2 (3360) is kept at first and pushed out later; 11 (3376) never.
    EXPECT_EQ(EntriesOf(result.BestMoves), (std::vector<TBestMove>{{3, 3024},
                                                                   {6, 3056},
                                                                   {10, 3088},
                                                                   {1, 3168},
                                                                   {4, 3216},
                                                                   {5, 3216},
                                                                   {8, 3248},
                                                                   {7, 3280},
                                                                   {12, 3280},
                                                                   {9, 3344}}));
}

TEST_P(WorkedExamples, BlockedMoverHasNoCandidates) {
    const TSearchResult result = GetParam().Search(BlockedPosition());
    EXPECT_EQ(result.Candidates.Count(), 0);
    EXPECT_EQ(result.BestMoves.Count, 0);
}

// The sums fit squared distances. From (1, 1), target (7, 8) is 6² + 7² = 85 away, while (8, 8),
// held by side 1, is skipped. Once side 2 holds it, it adds 7² + 7² = 98. A piece standing on a
// target gives 0.125 outright.
TEST(PieceDistance, SkipsTargetsTheSideHoldsAndCountsAnEighthOnATarget) {
    TCellList targets;
    targets[1] = {7, 8};
    targets[2] = {8, 8};
    TPieceBoard board;
    board(8, 8) = 1;
    EXPECT_EQ(PieceDistance(8, 8, targets, 2, board, 1), 0.125);
    EXPECT_EQ(PieceDistance(1, 1, targets, 2, board, 1), 85);
    // An opponent's piece on a target does not fill it for the side.
    board(8, 8) = 2;
    EXPECT_EQ(PieceDistance(1, 1, targets, 2, board, 1), 85 + 98);
}

// The list stays sorted by rating, ascending, with a new entry going after any equal ones, and it
// is capped at ten. An entry that merely ties the tenth is dropped, not swapped in.
TEST(BestMoves, InsertsAfterEqualRatingsAndDropsPastTheTenth) {
    struct TCase {
        const char* Name;
        std::vector<double> Ratings; // inserted as candidates 1, 2, ...
        std::vector<TBestMove> Expected;
    };
    const std::vector<TCase> cases = {
        {"equal ratings keep generation order", {5, 3, 5, 3}, {{2, 3}, {4, 3}, {1, 5}, {3, 5}}},
        {"a better entry pushes the tenth out",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
         {{11, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {"an entry no better than the tenth is not kept",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
        {"negative ratings sort first", {0, -0.125, -8}, {{3, -8}, {2, -0.125}, {1, 0}}},
    };
    for (const TCase& test : cases) {
        TBestMoves bestMoves;
        for (std::size_t i = 0; i < test.Ratings.size(); ++i)
            bestMoves.Insert(static_cast<int>(i + 1), test.Ratings[i]);
        EXPECT_EQ(EntriesOf(bestMoves), test.Expected) << test.Name;
    }
}

// The thresholds are the best rating, 3024, times 1.01, 1.02 and 1.05 for levels 3, 2 and 1, and K
// counts the entries at or below them. Level 1 therefore takes 3024, 3056, 3088 and 3168 but not
// 3216. Levels outside 1 to 3 get the level 3 tolerance.
TEST(ChoiceForLevel, WidensTheToleranceByLevel) {
    TBestMoves fourByTwo;
    for (const double rating : {3024, 3056, 3088, 3168, 3216, 3216, 3248, 3280, 3280, 3344})
        fourByTwo.Insert(fourByTwo.Count + 1, rating);
    struct TCase {
        int Level;
        double Threshold;
        int K;
    };
    for (const TCase test : {TCase{3, 3054.24, 1}, TCase{2, 3084.48, 2}, TCase{1, 3175.2, 4},
                             TCase{0, 3054.24, 1}, TCase{7, 3054.24, 1}}) {
        const TLevelChoice choice = ChoiceForLevel(fourByTwo, test.Level);
        EXPECT_DOUBLE_EQ(choice.Threshold, test.Threshold) << "level " << test.Level;
        EXPECT_EQ(choice.K, test.K) << "level " << test.Level;
    }
}

// Scaled as in the test above, a best of -8 gives -8.08 at level 3, below every entry, yet K stays
// 1. A best of 0 gives a threshold of 0, which lets the second 0 through but not 0.125.
TEST(ChoiceForLevel, LetsOnlyTheBestThroughWhenItIsRatedBelowZero) {
    struct TCase {
        const char* Name;
        std::vector<double> Ratings;
        int K;
    };
    const std::vector<TCase> cases = {
        {"negative best", {-8, -8, -7.5}, 1},
        {"zero best counts only zeros", {0, 0, 0.125}, 2},
        {"one entry", {100}, 1},
    };
    for (const TCase& test : cases)
        for (int level = 1; level <= 3; ++level) {
            TBestMoves bestMoves;
            for (const double rating : test.Ratings)
                bestMoves.Insert(bestMoves.Count + 1, rating);
            EXPECT_EQ(ChoiceForLevel(bestMoves, level).K, test.K)
                << test.Name << ", level " << level;
        }
}

TEST(PickPlace, RoundsHalvesToEven) {
    struct TCase {
        double R;
        int K;
        int Place;
    };
    for (const TCase test :
         {TCase{0.5, 2, 1}, TCase{0.5000001, 2, 2}, TCase{0.25, 3, 1}, TCase{0.75, 3, 3},
          TCase{0.5, 4, 3}, TCase{2.5 / 3, 4, 3}, TCase{0, 10, 1}, TCase{0.916, 10, 9},
          TCase{0.9, 1, 1}, TCase{-0.3, 3, 1}, TCase{1.7, 3, 3}})
        EXPECT_EQ(PickPlace(test.R, test.K), test.Place) << "r " << test.R << ", k " << test.K;
}

// Worked by hand: at 12:30:45.500 the angle is 0.54 (sin 0.5141) plus 0.024
// per unit of the draw; the third draw, 8, makes it 0.732 (sin 0.6684).
TEST(TimeRandom, DrawsOnceAndMixesTheDrawWithTheTimeOfDay) {
    TPseudoRandom random; // draws 0, 0, 8, ...
    const TTimeOfDayClock clock = FixedClock({12, 30, 45, 500});
    EXPECT_NEAR(TimeRandom(random, clock), 0.5141360, 1e-7);
    EXPECT_NEAR(TimeRandom(random, clock), 0.5141360, 1e-7);
    EXPECT_NEAR(TimeRandom(random, clock), 0.6683586, 1e-7);
    EXPECT_EQ(random.PseudoRandom(10), 2);
}

TEST(TimeRandom, NeverReachesTheTenthBestMove) {
    TPseudoRandom random;
    random.Seed = 0xFFFFFFFFu; // the next draw is 9
    const double r = TimeRandom(random, FixedClock({23, 59, 59, 999}));
    EXPECT_NEAR(r, 0.9159063, 1e-7); // the largest angle there is: 1.15776
    EXPECT_EQ(PickPlace(r, 10), 9);
}

// Passes the search position's fields to ChooseMove with a fixed clock. The generator, path and
// piece persist across calls within a test, so tests reset random when a choice must start from a
// fresh generator.
class ChooseMoveTest : public testing::Test {
protected:
    bool Choose(const TSearchPosition& position, int level, TTimeOfDay time) {
        const TGameSettings settings{position.PieceCount, 1, level};
        return ChooseMove(position.MoverPieces, position.OpponentPieces, position.Board,
                          position.MoverTargets, position.OpponentTargets, position.MoverSide,
                          position.OpponentSide, path, piece, settings, random, FixedClock(time));
    }
    TPseudoRandom random;
    TMovePath path;
    int piece = 0;
};

// Midnight picks place 1, the step to (2, 1). Late evening's r of 0.6457 rounds up at k 2 to place
// 2, the step to (1, 2).
TEST_F(ChooseMoveTest, PicksAmongEqualStepsByTheTimeOfDay) {
    ASSERT_TRUE(Choose(OpeningPosition(1, 1, true, 1), 3, Midnight));
    EXPECT_EQ(PointsOf(path), (std::vector<TPoint>{{1, 1}, {2, 1}}));
    EXPECT_EQ(path.Kind, MoveStep);
    EXPECT_EQ(piece, 1);
    random = {};
    ASSERT_TRUE(Choose(OpeningPosition(1, 1, true, 1), 3, LateEvening));
    EXPECT_EQ(PointsOf(path), (std::vector<TPoint>{{1, 1}, {1, 2}}));
}

// Level 3 admits only entry {3, 3024}, so at every time it plays candidate 3, piece 3's jump. At
// level 2, K is 2, and late evening's 0.6457 gives place 2, entry {6, 3056}, piece 5's jump down.
// The generator is not reset for that call, but its second draw is also 0, so r is unchanged.
TEST_F(ChooseMoveTest, ProfessionalAlwaysPlaysTheBestFourByTwoOpening) {
    TPseudoRandom drawnOnce;
    drawnOnce.PseudoRandom(10);
    for (const TTimeOfDay time : {Midnight, LateEvening}) {
        random = {};
        ASSERT_TRUE(Choose(OpeningPosition(4, 2, true, 1), 3, time));
        EXPECT_EQ(random.Seed, drawnOnce.Seed) << "one draw per chosen move";
        EXPECT_EQ(PointsOf(path), (std::vector<TPoint>{{2, 1}, {2, 3}}));
        EXPECT_EQ(path.Kind, MoveJumps);
        EXPECT_EQ(piece, 3);
    }
    ASSERT_TRUE(Choose(OpeningPosition(4, 2, true, 1), 2, LateEvening));
    EXPECT_EQ(PointsOf(path), (std::vector<TPoint>{{3, 1}, {3, 3}}));
    EXPECT_EQ(piece, 5);
}

// Side 2's lone piece starts at (8, 8), and at midnight its choice is the step to (7, 8).
TEST_F(ChooseMoveTest, SearchesForTheHumanSideWithInputsExchanged) {
    ASSERT_TRUE(Choose(OpeningPosition(1, 1, false, 2), 3, Midnight));
    EXPECT_EQ(PointsOf(path), (std::vector<TPoint>{{8, 8}, {7, 8}}));
}

// The path and piece are preset to expose leftovers. A failed choice clears the path to no points
// and MoveNone but leaves the piece unchanged, and it draws nothing, so the seed stays 0.
TEST_F(ChooseMoveTest, BlockedMoverGetsAnEmptyPathAndNoDraw) {
    path.PointCount = 5;
    path.Kind = MoveJumps;
    piece = 7;
    EXPECT_FALSE(Choose(BlockedPosition(), 3, Midnight));
    EXPECT_EQ(path.PointCount, 0);
    EXPECT_EQ(path.Kind, MoveNone);
    EXPECT_EQ(piece, 7);
    EXPECT_EQ(random.Seed, 0u);
}
