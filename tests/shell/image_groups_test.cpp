/*
 * Checks which video memory tier a memory size falls into and what each tier does to the image
 * groups. The tier is a global that RegisterImageGroups reads while it fills the groups, so it has
 * to be set before registering. The fixture keeps the old tier and puts it back after each test.
 */
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "shell/GameImages.h"
#include "shell/ImageGroups.h"
#include "shell/ProgramState.h"

namespace {

// The tiers begin at 6000000, 14000000 and 30000000 bytes, each limit belonging to the higher
// tier. They are decimal millions, not powers of two.
TEST(VideoMemoryTier, ByTotalVideoMemory) {
    const struct {
        uint32_t bytes;
        uint32_t tier;
    } cases[] = {
        {0, 0},        {3000000, 0},  {5999999, 0},  {6000000, 1},          {13999999, 1},
        {14000000, 2}, {29999999, 2}, {30000000, 3}, {64u * 1024 * 1024, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(VideoMemoryTierOf(c.bytes), c.tier) << c.bytes;
}

// The groups filled afresh for each tier: only the resident and the world-map groups differ, by the
// eleven world-map frames 188 to 198.
class ImageGroupTiers : public TitleMenuTest {
protected:
    void TearDown() override {
        VideoMemoryTier = keptTier_;
        TitleMenuTest::TearDown();
    }
    void Register(uint32_t tier) {
        // The groups are emptied first, so that the counts belong to this tier alone.
        for (uint32_t group = 0; group < IMAGE_GROUP_COUNT; ++group) ImageGroup(group)->Clear();
        VideoMemoryTier = tier;
        ASSERT_TRUE(RegisterImageGroups());
    }
    uint32_t keptTier_ = VideoMemoryTier;
};

TEST_F(ImageGroupTiers, WorldMapFramesAreResidentOnlyInTierThree) {
    const struct {
        uint32_t tier;
        uint32_t resident;
        uint32_t worldMap;
    } cases[] = {{0, 71, 19}, {1, 71, 19}, {2, 71, 19}, {3, 82, 8}};
    const uint32_t sameInEveryTier[] = {11, 135, 12, 8, 9, 5};  // groups 1, 2 and 4 to 7
    for (const auto& c : cases) {
        Register(c.tier);
        EXPECT_EQ(ResidentImageList.Count(), c.resident) << "tier " << c.tier;
        EXPECT_EQ(WorldMapImageList.Count(), c.worldMap) << "tier " << c.tier;
        // Runs parallel to sameInEveryTier: the two arrays must keep the same order.
        const uint32_t others[] = {1, 2, 4, 5, 6, 7};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ImageGroup(others[i])->Count(), sameInEveryTier[i]) << "tier " << c.tier;

        // Loading the resident group brings the frames only in tier 3; the world-map group brings them in
        // the others.
        ResidentImageList.FreeImages(Display, QAV_FREE_ALL);
        WorldMapImageList.FreeImages(Display, QAV_FREE_ALL);
        ASSERT_TRUE(ResidentImageList.LoadAll(Display, nullptr));
        for (uint32_t frame = 188; frame <= 198; ++frame)
            EXPECT_EQ(ImageTable[frame].surface != nullptr, c.tier == 3) << "tier " << c.tier << " " << frame;
        ASSERT_TRUE(WorldMapImageList.LoadAll(Display, nullptr));
        EXPECT_NE(ImageTable[188].surface, nullptr) << "tier " << c.tier;
        EXPECT_NE(ImageTable[139].surface, nullptr) << "tier " << c.tier;
    }
}

}  // namespace
