/*
 * Checks that StartGame builds the game it is asked for: controls, current player, city and state
 * come from its arguments, and a refused start leaves the main menu as the current state.
 */
#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "world/GameState.h"
#include "world/houses/HouseMessages.h"

namespace {

using InGame = InGameTest;

TEST_F(InGame, StartsTheGameWithTheControlsTheTurnAndTheFleetGivenAndEntersTheState) {
    ASSERT_TRUE(
        StartGame(STATE_TOWN, {{kControlHuman, kControlHuman, kControlNone, kControlComputer}, 1, 5}));
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    EXPECT_EQ(ScreenNeedsInit, 0);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_EQ(Houses[1].currentCity, 5);
    EXPECT_EQ(Houses[1].GetFleet(0)->city, 5);
    // The city given applies to the current player, house 1; house 0 and its first fleet stay at
    // home.
    EXPECT_EQ(Houses[0].currentCity, Houses[0].homeCity);
    EXPECT_EQ(Houses[0].GetFleet(0)->city, Houses[0].homeCity);
    const uint8_t active[HOUSE_COUNT] = {1, 1, 0, 1};
    for (int h = 0; h < HOUSE_COUNT; ++h) {
        EXPECT_EQ(Houses[h].active, active[h]) << h;
        EXPECT_EQ(MessageCounts[h], 0u) << h;
    }
    EXPECT_EQ(WeeksPlayed, 1);
}

TEST_F(InGame, RefusesAGameWithoutAHumanHouse) {
    EXPECT_FALSE(StartGame(STATE_TOWN, {{kControlComputer, kControlComputer, kControlNone, kControlNone}}));
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
}

}  // namespace
