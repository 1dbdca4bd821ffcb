/*
 * Checks that a seeded world run can be repeated, that set-up leaves the expected starting state,
 * and that damage to that state is reported by name. The tests drive the worldrunner functions,
 * which work on the global Houses and Cities, so a test sets the world up again before it relies
 * on them.
 */
#include <gtest/gtest.h>

#include "WorldRunner.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"

namespace {

TEST(WorldRunner, OneSeedGivesOneCourse) {
    const worldrunner::RunResult first = worldrunner::RunWorld(KARVEL_GAME_DATA_DIR, 7, 200);
    ASSERT_TRUE(first.setUp) << first.error;
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(first.weeksRun, 200);
    const worldrunner::RunResult again = worldrunner::RunWorld(KARVEL_GAME_DATA_DIR, 7, 200);
    EXPECT_EQ(again.hash, first.hash) << "a second run in the same process starts from the same world";
    // Without a differing seed, a hash that ignored the seed would pass the check above.
    const worldrunner::RunResult other = worldrunner::RunWorld(KARVEL_GAME_DATA_DIR, 8, 200);
    EXPECT_NE(other.hash, first.hash);
}

TEST(WorldRunner, SetUpGivesFourComputerHousesTheirCities) {
    std::string error;
    ASSERT_TRUE(worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 1, error)) << error;
    EXPECT_EQ(CityCount, 98);
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        const PlayerRecord& house = Houses[h];
        EXPECT_EQ(house.control, uint32_t(kControlComputer));
        EXPECT_EQ(house.active, 1);
        EXPECT_EQ(house.money, 3000);
        ASSERT_TRUE(house.fleets[0].exists);
        EXPECT_EQ(house.fleets[0].city, house.homeCity);
        EXPECT_EQ(house.fleets[0].ships[0].type, 3);
        int known = 0;
        for (const CityRecord& c : Cities) known += c.IsKnown(h);
        EXPECT_EQ(known, 5) << "rank 0 knows the five nearest cities";
        EXPECT_TRUE(Cities[house.homeCity].IsVisited(h));
    }
    EXPECT_EQ(worldrunner::FindBrokenInvariant(), "");
}

TEST(WorldRunner, BrokenInvariantsAreNamed) {
    std::string error;
    ASSERT_TRUE(worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 1, error)) << error;
    // Only the cargo changes, so the fleet's recorded load no longer agrees with it.
    Houses[2].fleets[0].cargo[1][1] = 5;
    EXPECT_NE(worldrunner::FindBrokenInvariant().find("fleet load equals cargo"), std::string::npos);
    // Set-up clears the cargo damage, which could otherwise be reported in place of the price.
    ASSERT_TRUE(worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 1, error));
    // This needs a reference price other than zero, since doubling zero would change nothing.
    Cities[40].price[3][3] = Cities[40].referencePrice[3][3] * 2;
    EXPECT_NE(worldrunner::FindBrokenInvariant().find("price in band"), std::string::npos);
    EXPECT_FALSE(worldrunner::SetUpWorld("/nonexistent", 1, error));
    EXPECT_NE(error.find("world data"), std::string::npos);
}

}  // namespace
