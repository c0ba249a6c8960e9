/*
 * Checks PlanTurn's plan of the facings a piece passes while turning from one facing to another,
 * read back from TurnSteps.
 */
#include "play_fixture.h"

#include <vector>

namespace {

// Steps lists every facing passed, ending on To; it is empty when From equals To.
struct TTurnCase {
    int From;
    int To;
    std::vector<int> Steps;
};

// Names a failing case by its two facings.
void PrintTo(const TTurnCase& c, std::ostream* os) {
    *os << c.From << " to " << c.To;
}

class PlanTurnTest : public TPlayTest, public testing::WithParamInterface<TTurnCase> {};

TEST_P(PlanTurnTest, PassesTheFacingsBetween) {
    const TTurnCase& c = GetParam();
    // PlanTurn is called straight on the fixture's game; the plan is read back from TurnSteps and
    // TurnLength.
    Play.PlanTurn(c.From, c.To);
    std::vector<int> steps;
    // TurnSteps is 1-based: entries 1 to TurnLength.
    for (int i = 1; i <= Game.TurnLength; ++i)
        steps.push_back(Game.TurnSteps[i]);
    EXPECT_EQ(steps, c.Steps);
}

// Half turns go round the top or the right; shorter turns take the short way,
// also from a diagonal facing reached by a turn cut short.
INSTANTIATE_TEST_SUITE_P(Turns, PlanTurnTest,
                         testing::Values(TTurnCase{FacingRight, FacingLeft, {8, 4, 7, 3}},
                                         TTurnCase{FacingLeft, FacingRight, {7, 4, 8, 1}},
                                         TTurnCase{FacingDown, FacingUp, {5, 1, 8, 4}},
                                         TTurnCase{FacingUp, FacingDown, {8, 1, 5, 2}},
                                         TTurnCase{FacingRight, FacingDown, {5, 2}},
                                         TTurnCase{FacingDown, FacingRight, {5, 1}},
                                         TTurnCase{FacingRight, FacingUp, {8, 4}},
                                         TTurnCase{FacingUp, FacingRight, {8, 1}},
                                         TTurnCase{FacingLeft, FacingUp, {7, 4}},
                                         TTurnCase{FacingUpLeft, FacingRight, {4, 8, 1}},
                                         TTurnCase{FacingDownRight, FacingLeft, {2, 6, 3}},
                                         TTurnCase{FacingUpRight, FacingDown, {1, 5, 2}},
                                         TTurnCase{FacingRight, FacingRight, {}}));

} // namespace
