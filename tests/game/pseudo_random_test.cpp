/*
 * Pins the first eight draws below 10 from a default TPseudoRandom. It also checks that a seed at
 * the top of the 32-bit range still yields draws in 0 to n-1 for bounds up to the largest int.
 */
#include "pseudo_random.h"

#include <gtest/gtest.h>
#include <vector>

TEST(PseudoRandom, StartsTheSameSequenceInEveryRun) {
    TPseudoRandom random;
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.PseudoRandom(10));
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 8, 2, 2, 6, 3, 1}));
}

TEST(PseudoRandom, StaysWithinRangeForLargeSeedsAndBounds) {
    TPseudoRandom random;
    random.Seed = 0xFFFFFFFFu;
    for (int n : {1, 2, 4, 10, 1000, 0x7FFFFFFF}) {
        const int draw = random.PseudoRandom(n);
        EXPECT_GE(draw, 0) << n;
        EXPECT_LT(draw, n) << n;
    }
}
