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

TEST(Rand15, StandardExampleSequence) {
    platform::rand15::Seed(1);
    EXPECT_EQ(platform::rand15::Next(), 16838);
    EXPECT_EQ(platform::rand15::Next(), 5758);
    EXPECT_EQ(platform::rand15::Next(), 10113);
}
