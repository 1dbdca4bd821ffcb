#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "WorldRunner.h"

namespace {

// Whole games of four computer houses whose course is pinned: any change to the rules' arithmetic or to
// the order of their random draws changes one of these hashes.
struct PinnedRun {
    uint32_t seed;
    int32_t weeks;
    uint64_t hash;
};

constexpr PinnedRun kPinnedRuns[] = {
    {1, 300, 0xa16ca8f30f16535eull},
    {2, 520, 0x007dd6e8ef9f5d7aull},
    {3, 1040, 0xbb41423bf63980b7ull},
};

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

TEST(PinnedHashes, SeedsKeepTheirCourse) {
    for (const PinnedRun& run : kPinnedRuns) {
        const worldrunner::RunResult result =
            worldrunner::RunWorld(KARVEL_GAME_DATA_DIR, run.seed, run.weeks);
        ASSERT_TRUE(result.setUp) << result.error;
        EXPECT_EQ(result.error, "") << "seed " << run.seed;
        EXPECT_EQ(result.weeksRun, run.weeks) << "seed " << run.seed;
        EXPECT_EQ(Hex(result.hash), Hex(run.hash))
            << "seed " << run.seed << " after " << run.weeks << " weeks";
    }
}

}  // namespace
