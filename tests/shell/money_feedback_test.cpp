#include <gtest/gtest.h>

#include <vector>

#include "ScreenTestSupport.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/StateNumbers.h"
#include "world/GameState.h"
#include "world/houses/HouseMoney.h"
#include "world/houses/HouseServices.h"

namespace {

using Sounds = std::vector<uint32_t>;

// The money and points services in the running game: their sounds go through the game's audio layer.
class MoneyFeedback : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        TakeSoundTrace();
    }
    void TearDown() override {
        CurrentState = STATE_MAIN_MENU;
        TitleMenuTest::TearDown();
    }
};

TEST_F(MoneyFeedback, GainsSoundOutsideTheWeekSummaryLossesNever) {
    const struct {
        uint32_t control, state;
        bool money;
        int32_t start, amount, result;
        Sounds sounds;
    } cases[] = {
        {kControlComputer, STATE_MAIN_MENU, true, 500, 50, 550, {SOUND_MONEY_GAIN}},
        {kControlComputer, STATE_MAIN_MENU, false, 500, 50, 550, {SOUND_POINTS_GAIN}},
        {kControlHuman, STATE_WEEK_SUMMARY, true, 500, 50, 550, {}},
        {kControlComputer, STATE_WEEK_SUMMARY, false, 500, 50, 550, {}},
        {kControlHuman, STATE_MAIN_MENU, true, 100, -250, 0, {}},
        {kControlHuman, STATE_MAIN_MENU, false, 100, -250, 0, {}},
        {kControlHuman, STATE_MAIN_MENU, true, 9999990, 50, 9999999, {SOUND_MONEY_GAIN}},
    };
    for (const auto& c : cases) {
        PlayerRecord& house = Houses[1];
        house.SetControl(c.control);
        c.money ? house.SetMoney(c.start) : house.SetPoints(c.start);
        CurrentState = c.state;
        EXPECT_TRUE(c.money ? AddMoney(1, c.amount) : AddPoints(1, c.amount));
        CurrentState = STATE_MAIN_MENU;
        EXPECT_EQ(c.money ? house.money : house.points, c.result) << c.start << " + " << c.amount;
        EXPECT_EQ(TakeSoundTrace(), c.sounds) << c.control << " in state " << c.state << ": " << c.amount;
    }
    EXPECT_TRUE(SoundSlots[SOUND_MONEY_GAIN].sample.PlayingFlag());
    EXPECT_TRUE(SoundSlots[SOUND_POINTS_GAIN].sample.PlayingFlag());

    // An inactive house is refused without a sound; an amount of 0 does nothing either way.
    Houses[2].SetControl(kControlNone);
    Houses[2].SetMoney(40);
    EXPECT_FALSE(AddMoney(2, 10));
    EXPECT_TRUE(AddMoney(2, 0));
    EXPECT_EQ(Houses[2].money, 40);
    EXPECT_EQ(TakeSoundTrace(), Sounds{});
}

TEST_F(MoneyFeedback, TheNewGamesFirstHouseScores131) {
    // 3000 money, no points, rank 0, one ship of type 3, its home city visited, no week played yet.
    ASSERT_EQ(WeeksPlayed, 0);
    EXPECT_EQ(ComputeScore(0), 0u + 0 + 120 + 10 + 1);
}

}  // namespace
