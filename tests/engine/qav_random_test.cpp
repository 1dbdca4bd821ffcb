/*
 * Checks the shared GameRandom by drawing many values and comparing extremes, counts or sequences
 * with what the ranges promise. Each test seeds the generator first, so its results repeat and do
 * not depend on the order of the tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/QavRandom.h"

TEST(QavRandom, RangesIncludeBothEnds) {
    GameRandom.Seed(7);
    const struct {
        int lo, hi;
    } ranges[] = {{5, 5}, {0, 1}, {-3, 3}, {1, 6}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = GameRandom.RandomRange(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LE(v, r.hi);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), r.hi - r.lo + 1);
    }
}

TEST(QavRandom, AroundTruncatesBothBounds) {
    GameRandom.Seed(11);
    // The bounds themselves are truncated: 50 percent either side of 7 gives 3.5 and 10.5, hence 3
    // and 10. Truncating the offset to 3 first would give a low end of 4.
    const struct {
        int below, above, base, low, high;
    } cases[] = {{10, 20, 1000, 900, 1200}, {50, 50, 7, 3, 10}, {0, 0, 42, 42, 42}};
    for (const auto& c : cases) {
        int minSeen = 1 << 30, maxSeen = -(1 << 30);
        for (int i = 0; i < 5000; ++i) {
            int v = GameRandom.RandomAround(c.below, c.above, c.base);
            minSeen = std::min(minSeen, v);
            maxSeen = std::max(maxSeen, v);
        }
        EXPECT_EQ(minSeen, c.low);
        EXPECT_EQ(maxSeen, c.high);
    }
}

TEST(QavRandom, ChanceIsTruePPlusOneTimesInHundred) {
    GameRandom.Seed(3);
    const int draws = 100000;
    // p = 0 still hits once in a hundred, p = 99 is already certain, and -1 cannot hit.
    const struct {
        int p;
        double expected;
    } cases[] = {{0, 0.01}, {50, 0.51}, {98, 0.99}, {99, 1.0}, {100, 1.0}, {-1, 0.0}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < draws; ++i) hits += GameRandom.Chance(c.p);
        EXPECT_NEAR(hits / double(draws), c.expected, 0.006) << "p=" << c.p;
    }
}

TEST(QavRandom, SameSeedSameCourse) {
    GameRandom.Seed(99);
    int a[16];
    for (int& v : a) v = GameRandom.RandomRange(0, 1000);
    GameRandom.Seed(99);
    for (int v : a) EXPECT_EQ(GameRandom.RandomRange(0, 1000), v);
}
