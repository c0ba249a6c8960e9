#include "soak_game.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

// Two rounds of the 48 home sizes and levels: the computer plays both sides
// in the first, a random player starts each game of the second.
TEST(Soak, PlaysEveryHomeSizeAndLevelBothWaysToTheEnd) {
    std::set<std::tuple<int, int, int, bool>> kinds;
    for (std::int64_t number = 0; number < 96; ++number) {
        const TSoakResult game = PlaySoakGame({7, number});
        ASSERT_EQ(game.Broken, "") << "game " << number;
        kinds.insert({game.HomeWidth, game.HomeHeight, game.Level, game.RandomPlayer});
        EXPECT_GT(game.Ticks, 0);
        if (!game.RandomPlayer) {
            EXPECT_GE(game.GameResult, 3) << "game " << number;
            EXPECT_LE(game.GameResult, 6) << "game " << number;
        }
    }
    EXPECT_EQ(kinds.size(), 96u);
}

TEST(Soak, AGameIsPlayedTheSameWayAgain) {
    const TSoakResult first = PlaySoakGame({3, 50});
    const TSoakResult again = PlaySoakGame({3, 50});
    EXPECT_EQ(first.Ticks, again.Ticks);
    EXPECT_EQ(first.GameResult, again.GameResult);
    EXPECT_TRUE(first.RandomPlayer);
}

} // namespace
