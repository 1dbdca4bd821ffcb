/*
 * Works the warehouse screen by clicks in the running game: founding, upgrading, repairing and
 * going back to the market. House 0 is put in its town with a given sum of money and no warehouse,
 * and the screen is entered. The tests then change the records directly, run the loop briefly so
 * that buttons and texts catch up, click, and compare money, points and warehouse fields with
 * values noted before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "world/WorldTables.h"
#include "world/actions/WarehouseRules.h"

// ---------------------------------------------------------------------------------------------------------
// The screen driven click by click through the main loop.

class WarehouseScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    // Looked up through currentCity at every call, so it follows the house if its city changes.
    static CityRecord& City() { return Cities[House().currentCity]; }
    static WarehouseRecord& Store() { return City().warehouses[kHouse]; }

    // The game on the warehouse screen of house 0 in its town, with no warehouse there.
    void StartOnScreen(int32_t money) {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        // Removed before the screen is entered, so that its set-up already finds no warehouse.
        City().warehouses[kHouse] = WarehouseRecord{};
        House().SetMoney(money);
        Show();
    }
    // Also used to enter the screen again after a test has changed the warehouse behind its back;
    // the 100 ms let it draw and set its buttons.
    void Show() {
        ASSERT_TRUE(Enter(STATE_WAREHOUSE));
        runner_.RunFor(100);
    }
};

TEST_F(WarehouseScreenTest, FoundingShowsTheOwnedViewWithTheNextLevelAtOnce) {
    const int32_t price = int32_t(WarehousePriceByLevel[0]);
    // One coin short of the price: the button is disabled and a click on it founds nothing.
    StartOnScreen(price - 1);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 230));
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_FALSE(City().HasWarehouse(kHouse));

    // Exactly the price is enough and leaves 0. The screen is not entered again; running it is
    // what enables the button.
    House().SetMoney(price);
    const int32_t points = House().points;
    runner_.RunFor(100);
    ASSERT_TRUE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    ASSERT_TRUE(City().HasWarehouse(kHouse));
    EXPECT_EQ(House().money, 0);
    // Founding is worth 8 points.
    EXPECT_EQ(House().points, points + 8);
    EXPECT_EQ(Trade.level, 0);
    for (int32_t text : {231, 255, 13, 235, 236, 237})
        EXPECT_TRUE(Holds(LastFrameTrace().texts, text)) << text;
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 230));
    EXPECT_FALSE(UpgradeButton.IsEnabled()) << "no money, rank 0";
    EXPECT_FALSE(RepairButton.IsEnabled()) << "undamaged";
}

TEST_F(WarehouseScreenTest, UpgradeAndRepairAnswerTheirButtonsUpToTheTopLevel) {
    StartOnScreen(100000);
    // Rank and money are ample, so that the level alone can stop an upgrade.
    House().SetRank(4);
    // Founded in the record and not through the button, so the screen has to be set up again to
    // see it.
    City().FoundWarehouse(kHouse);
    Show();
    const int32_t points = House().points;
    ClickOn(UpgradeButton);
    EXPECT_EQ(Store().level, 1);
    EXPECT_EQ(Trade.level, 1) << "set up again";
    EXPECT_EQ(House().points, points + WarehouseUpgradePoints(int32_t(WarehousePriceByLevel[1])));
    ClickOn(UpgradeButton);
    EXPECT_EQ(Store().level, 2);
    runner_.RunFor(100);
    EXPECT_FALSE(UpgradeButton.IsEnabled()) << "the top level";
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 108));
    // Noted at the top level, where a further click costs nothing; the repair below is reckoned
    // from the same sum.
    const int32_t money = House().money;
    ClickOn(UpgradeButton);
    EXPECT_EQ(House().money, money);

    // The damage comes from outside the screen, which picks it up in the following run without
    // being entered again.
    City().DamageWarehouse(kHouse, 60);
    runner_.RunFor(100);
    ASSERT_TRUE(RepairButton.IsEnabled());
    EXPECT_EQ(Trade.repairDamage, 60);
    const int32_t cost = WarehouseRepairCost(kHouse, 60);
    ClickOn(RepairButton);
    EXPECT_EQ(Store().condition, Store().maxCondition);
    // Repair brings back the full capacity of level 2 along with the condition.
    EXPECT_EQ(Store().capacity, int32_t(WarehouseCapacityByLevel[2]));
    EXPECT_EQ(House().money, money - cost);
    runner_.RunFor(100);
    EXPECT_FALSE(RepairButton.IsEnabled());
}

TEST_F(WarehouseScreenTest, OkGoesBackToTheMarketAndStrayClicksChangeNothing) {
    StartOnScreen(0);
    // Drops the sounds made so far, so that the next trace holds those of the stray clicks alone.
    TakeSoundTrace();
    for (const QAV_BUTTON* b : {&ActionButton, &UpgradeButton, &RepairButton, &PrevButton, &NextButton})
        ClickOn(*b);
    EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS)));
    EXPECT_FALSE(City().HasWarehouse(kHouse));
    EXPECT_EQ(CurrentState, uint32_t(STATE_WAREHOUSE));
    // A point 12 pixels inside the button's corner, so that the pointer rests on it and its
    // tooltip appears.
    Hover(OkButton.X() + 12, OkButton.Y() + 12, 50);
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, TOOLTIP_OK));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}
