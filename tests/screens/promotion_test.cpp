#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "InGameFixture.h"
#include "screens/game/NextPlayerScreen.h"
#include "shell/GameAudio.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "shell/TurnFlow.h"
#include "world/GameState.h"

namespace {

using Attributes = std::array<uint32_t, PlayerRecord::kAttributes>;

Attributes AttributesOf(uint8_t house) {
    Attributes values{};
    std::copy_n(Houses[house].GetAttributes(), values.size(), values.begin());
    return values;
}

// House 0 human with a computer rival, in the town of a started game.
class PromotionTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
    }

    // Opens the promotion for house 0 with these attributes and points left from earlier.
    void Open(const Attributes& attributes, uint32_t unspent) {
        Houses[0].SetAttributes(attributes.data());
        FreeAttributePoints[0] = unspent;
        TakeSoundTrace();
        ASSERT_TRUE(Enter(STATE_PROMOTION));
        runner_.RunFor(100);
    }

    // The attribute buttons, from the main view's left edge.
    void ClickPlus(int attribute) { ClickButton(411, kRowY[attribute]); }
    void ClickMinus(int attribute) { ClickButton(336, kRowY[attribute]); }
    void ClickOk() { ClickButton(480, 523); }
    void ClickButton(int32_t viewX, int32_t y) { Click(ContentXAt(viewX) + 10, y + 10); }

    static constexpr int32_t kRowY[PlayerRecord::kAttributes] = {265, 309, 354, 398, 442, 486};
};

TEST_F(PromotionTest, OpensWithThreePointsMoreThanWereLeft) {
    Open({1, 2, 1, 1, 3, 1}, 2);
    EXPECT_EQ(FreeAttributePoints[0], 5u);
    EXPECT_EQ(ReturnState, uint32_t(STATE_TOWN)) << "the panel is set up for the town";
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), uint32_t(SOUND_PROMOTION)), sounds.end());
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 4));
}

TEST_F(PromotionTest, StepsStayWithinTheOpeningValuesAndThePointsAndOkStoresThem) {
    const Attributes opening = {2, 1, 1, 1, 1, 1};
    Open(opening, 0);
    ASSERT_EQ(FreeAttributePoints[0], 3u);

    ClickMinus(0);  // at the value it opened with, although above 1
    EXPECT_EQ(EditedAttributes[0][0], 2u);
    EXPECT_EQ(FreeAttributePoints[0], 3u);
    for (int i = 0; i < 3; ++i) ClickPlus(1);
    EXPECT_EQ(EditedAttributes[0][1], 4u);
    EXPECT_EQ(FreeAttributePoints[0], 0u);
    ClickPlus(2);  // no point left
    EXPECT_EQ(EditedAttributes[0][2], 1u);
    ClickMinus(0);  // points spent elsewhere do not lower the floor
    EXPECT_EQ(EditedAttributes[0][0], 2u);
    ClickMinus(1);
    EXPECT_EQ(EditedAttributes[0][1], 3u);
    EXPECT_EQ(FreeAttributePoints[0], 1u);
    EXPECT_EQ(AttributesOf(0), opening) << "nothing is stored before OK";

    // The side panel does not answer here: its end-of-turn button leaves the turn as it is.
    Click(EndTurnButton.X() + 20, EndTurnButton.Y() + 20);
    EXPECT_EQ(CurrentState, uint32_t(STATE_PROMOTION));

    ClickOk();
    EXPECT_EQ(AttributesOf(0), (Attributes{2, 3, 1, 1, 1, 1}));
    EXPECT_EQ(FreeAttributePoints[0], 1u) << "the point not spent stays for later";
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

TEST_F(PromotionTest, TheNextRanksPointsAreShownBelowTheHighestRank) {
    for (const uint32_t rank : {0u, 5u, 6u}) {
        Houses[0].SetRank(rank);
        Open({1, 1, 1, 1, 1, 1}, 0);
        EXPECT_EQ(Holds(LastFrameTrace().texts, 5), rank < PlayerRecord::kMaxRank) << "rank " << rank;
    }
}

TEST_F(PromotionTest, TheTurnOpensItWhenTheHousesRankIsDue) {
    // Houses 0 and 1 human: house 0 ends its turn, and the hand-over gives house 1 its turn.
    for (const bool due : {false, true}) {
        SCOPED_TRACE(due ? "rank due" : "no rank due");
        Houses[1].SetControl(kControlHuman);
        Houses[1].SetRank(0);
        Houses[1].SetPoints(int32_t(Houses[1].GetRankThreshold(0)) - (due ? 0 : 1));
        FreeAttributePoints[1] = 0;
        CurrentPlayer = 0;
        CurrentState = EndTurn();
        ASSERT_EQ(CurrentState, uint32_t(STATE_NEXT_PLAYER));
        runner_.RunFor(HAND_OVER_DELAY_MS + 200);
        EXPECT_EQ(CurrentPlayer, 1);
        EXPECT_EQ(CurrentState, due ? uint32_t(STATE_PROMOTION) : uint32_t(STATE_TOWN));
        EXPECT_EQ(Houses[1].GetRank(), due ? 1u : 0u);
        EXPECT_EQ(FreeAttributePoints[1], due ? 3u : 0u);
        if (due) ClickOk();
        EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    }
}

}  // namespace
