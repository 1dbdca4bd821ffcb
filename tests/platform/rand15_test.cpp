/*
 * Checks a seeded generator of 15-bit values for repeatability, range and a known sequence, and
 * checks that drawing two values at once equals two single draws. The generator's state is shared
 * by all calls, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "platform/Rand15.h"

TEST(Rand15, SameSeedSameSequenceWithinFifteenBits) {
    platform::rand15::Seed(42);
    int first[8];
    for (int& v : first) v = platform::rand15::Next();
    platform::rand15::Seed(42);
    int seen = 0;
    for (int v : first) EXPECT_EQ(platform::rand15::Next(), v);
    for (int i = 0; i < 100000; ++i) {
        int v = platform::rand15::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, platform::rand15::kMax);
        seen |= v;
    }
    EXPECT_EQ(seen, 32767);  // all fifteen bits occur
}

// The other tests compare the generator with itself; these fixed values tie it to the sample rand
// of the C standard.
TEST(Rand15, StandardExampleSequence) {
    platform::rand15::Seed(1);
    EXPECT_EQ(platform::rand15::Next(), 16838);
    EXPECT_EQ(platform::rand15::Next(), 5758);
    EXPECT_EQ(platform::rand15::Next(), 10113);
}

// Two values at once leave the generator where two single steps leave it, from any state: the boundary
// states, then a long run through the sequence.
TEST(Rand15, TwoValuesAtOnceAreTheNextTwo) {
    for (uint32_t seed : {0u, 1u, 12345u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        platform::rand15::Seed(seed);
        const int first = platform::rand15::Next(), second = platform::rand15::Next(),
                  after = platform::rand15::Next();
        platform::rand15::Seed(seed);
        const platform::rand15::TwoValues two = platform::rand15::NextTwo();
        EXPECT_EQ(two.first, first) << seed;
        EXPECT_EQ(two.second, second) << seed;
        // The third draw checks the state left behind, which could be wrong even when both values
        // are right.
        EXPECT_EQ(platform::rand15::Next(), after) << seed;
    }
    platform::rand15::Seed(7);
    uint64_t singles = 0;
    // Multiplying by 31 before each addition makes the sum depend on order as well as on the
    // values; it wraps modulo 2^64 the same way on both sides. The 100000 pairs below fold in the
    // same 200000 values.
    for (int i = 0; i < 200000; ++i) singles = singles * 31 + uint64_t(platform::rand15::Next());
    platform::rand15::Seed(7);
    uint64_t pairs = 0;
    for (int i = 0; i < 100000; ++i) {
        const platform::rand15::TwoValues two = platform::rand15::NextTwo();
        pairs = (pairs * 31 + uint64_t(two.first)) * 31 + uint64_t(two.second);
    }
    EXPECT_EQ(pairs, singles);
}
