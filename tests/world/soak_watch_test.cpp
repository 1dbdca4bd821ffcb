/*
 * Runs the simulated world for 520 weeks and checks what SoakWatch records of each house's trading
 * and rise, and how it names a house that got stuck. The first test takes the watch from a
 * finished RunWorld; the second sets up the world and feeds the watch week by week through
 * RunWeek, so that it can cripple one house beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldRunner.h"
#include "world/records/PlayerRecord.h"

namespace {

using worldrunner::HouseLife;
using worldrunner::SoakWatch;

TEST(SoakWatch, HousesOfANormalGameLiveAndRise) {
    const worldrunner::RunResult run = worldrunner::RunWorld(KARVEL_GAME_DATA_DIR, 5, 520);
    ASSERT_TRUE(run.setUp) << run.error;
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(run.stuck, "");
    // The house number is cast to int in the messages because a uint8_t would be printed as a
    // character.
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        const HouseLife& life = run.watch.Life(h);
        EXPECT_GT(life.unitsBought, 0) << int(h);
        EXPECT_GT(life.unitsSold, 0) << int(h);
        EXPECT_GE(life.firstPurchase, 1);
        EXPECT_LE(life.firstPurchase, life.lastPurchase);
        EXPECT_GE(life.firstEnterprise, 1) << int(h);
        EXPECT_GE(life.loansTaken, 1);
        EXPECT_GT(life.moneyMoved, 260);
        EXPECT_GT(life.rankWeek[1], 0) << "house " << int(h) << " rose to rank 1";
        for (uint32_t r = 2; r <= PlayerRecord::kMaxRank; ++r) {
            // A negative week means the rank was not reached. Two ranks may share a week, but a
            // higher one must not come before the one below it.
            if (life.rankWeek[r] >= 0) {
                EXPECT_GE(life.rankWeek[r], life.rankWeek[r - 1]);
            }
        }
    }
    const std::string table = run.watch.Table();
    EXPECT_NE(table.find("weeks to rank"), std::string::npos);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + HOUSE_COUNT);
}

TEST(SoakWatch, AHouseThatCannotTradeIsNamed) {
    std::string error;
    ASSERT_TRUE(worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 5, error)) << error;
    Houses[2].ClearAllFleets();  // nothing to trade with, and at rank 0 no way to found a fleet
    SoakWatch watch;
    for (int32_t w = 1; w <= 520; ++w) {
        worldrunner::RunWeek(&watch, w);
        EXPECT_EQ(worldrunner::FindBrokenInvariant(), "") << w;
    }
    // The same records are judged twice: at week 519 the watch stays silent, at 520 it names the
    // house.
    EXPECT_EQ(watch.FindStuckHouse(519), "") << "a run this short is not judged";
    const std::string stuck = watch.FindStuckHouse(520);
    EXPECT_NE(stuck.find("house 2 never both bought and sold"), std::string::npos) << stuck;

    Houses[2].SetControl(kControlNone);  // out of the game: no longer judged
    EXPECT_EQ(watch.FindStuckHouse(520), "");
}

}  // namespace
