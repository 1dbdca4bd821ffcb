#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "InGameFixture.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "world/GainEvents.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/actions/WarehouseRules.h"

namespace {

template <typename T>
bool Holds(const std::vector<T>& trace, T id) {
    return std::find(trace.begin(), trace.end(), id) != trace.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The rules on a hand-made house and city, without the game running: house 0 is human in city 7 with the
// attributes 1 and 2 at 3 and 2 (a repair share of 8 %); the levels are the data set's.

class WarehouseRulesTest : public ::testing::Test {
protected:
    static constexpr uint8_t kHouse = 0;
    static constexpr int32_t kCity = 7;

    void SetUp() override {
        saved_ = {WarehouseConditionByLevel[0], WarehouseConditionByLevel[1], WarehouseConditionByLevel[2],
                  WarehouseCapacityByLevel[0],  WarehouseCapacityByLevel[1],  WarehouseCapacityByLevel[2],
                  WarehousePriceByLevel[0],     WarehousePriceByLevel[1],     WarehousePriceByLevel[2]};
        SetTables({100, 150, 200, 600, 1200, 2400, 1500, 2500, 4000});
        savedRules_ = RuleConstants;
        SetBuiltInRuleConstants();
        savedFeedback_ = OnGain;
        OnGain = nullptr;
        House() = PlayerRecord();
        House().SetIndex(kHouse);
        House().SetControl(kControlHuman);
        House().SetCurrentCity(kCity);
        House().GetAttributes()[1] = 3;
        House().GetAttributes()[2] = 2;
        City() = CityRecord();
    }
    void TearDown() override {
        SetTables(saved_);
        RuleConstants = savedRules_;
        OnGain = savedFeedback_;
    }

    static void SetTables(const std::vector<uint32_t>& t) {
        for (int l = 0; l < kWarehouseLevels; ++l) {
            WarehouseConditionByLevel[l] = t[size_t(l)];
            WarehouseCapacityByLevel[l] = t[size_t(3 + l)];
            WarehousePriceByLevel[l] = t[size_t(6 + l)];
        }
    }
    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[kCity]; }
    static WarehouseRecord& Store() { return City().warehouses[kHouse]; }
    static void OwnAtLevel(int32_t level) {
        City().FoundWarehouse(kHouse);
        for (int32_t l = 1; l <= level; ++l) City().UpgradeWarehouse(kHouse, l);
    }

    std::vector<uint32_t> saved_;
    RuleConstantTable savedRules_;
    GainListener savedFeedback_ = nullptr;
};

TEST_F(WarehouseRulesTest, FoundingTakesThePriceExactlyAndEarnsEightPoints) {
    House().SetMoney(1499);
    EXPECT_FALSE(MayFoundWarehouse(kHouse, City()));
    EXPECT_FALSE(FoundHouseWarehouse(kHouse, City()).Booked());
    EXPECT_FALSE(City().HasWarehouse(kHouse));
    EXPECT_EQ(House().money, 1499);

    House().SetMoney(1500);
    ASSERT_TRUE(FoundHouseWarehouse(kHouse, City()).Booked());
    EXPECT_EQ(House().money, 0);
    EXPECT_EQ(House().points, 8);
    EXPECT_EQ(Store().level, 0);
    EXPECT_EQ(Store().capacity, 600);
    EXPECT_EQ(Store().condition, 100);
    House().SetMoney(100000);
    EXPECT_FALSE(FoundHouseWarehouse(kHouse, City()).Booked()) << "one warehouse a city";
    EXPECT_EQ(House().money, 100000);
}

TEST_F(WarehouseRulesTest, UpgradesFollowTheRankTierAndNeedMoreMoneyThanThePrice) {
    const struct {
        const char* what;
        uint32_t rank;
        int32_t level, money;
        bool allowed;
    } cases[] = {
        {"rank 0", 0, 0, 100000, false},
        {"rank 1", 1, 0, 100000, false},
        {"rank 2 to level 1", 2, 0, 2501, true},
        {"the price exactly", 2, 0, 2500, false},
        {"rank 2 to level 2", 2, 1, 100000, false},
        {"rank 4 to level 2", 4, 1, 4001, true},
        {"at level 2", 6, 2, 100000, false},
    };
    for (const auto& c : cases) {
        City() = CityRecord();
        OwnAtLevel(c.level);
        House().SetRank(c.rank);
        House().SetMoney(c.money);
        House().SetPoints(0);
        EXPECT_EQ(MayUpgradeWarehouse(kHouse, City()), c.allowed) << c.what;
        EXPECT_EQ(UpgradeHouseWarehouse(kHouse, City()).Booked(), c.allowed) << c.what;
        EXPECT_EQ(Store().level, c.allowed ? c.level + 1 : c.level) << c.what;
        EXPECT_EQ(House().money, c.allowed ? 1 : c.money) << c.what;
        EXPECT_EQ(House().points, c.allowed ? WarehouseUpgradePoints(c.money - 1) : 0) << c.what;
    }

    City() = CityRecord();
    OwnAtLevel(0);
    Store().condition = 80;
    House().SetRank(2);
    House().SetMoney(10000);
    House().SetPoints(0);
    ASSERT_TRUE(UpgradeHouseWarehouse(kHouse, City()).Booked());
    EXPECT_EQ(House().points, 49) << "2,500 x 0.02 in double precision";
    EXPECT_EQ(Store().condition, 130);
    EXPECT_EQ(Store().maxCondition, 150);
    EXPECT_EQ(Store().capacity, 1200);
}

TEST_F(WarehouseRulesTest, ARepairTakesAsManyPointsAsTheMoneyPays) {
    const struct {
        int32_t money, repaired, paid;
    } cases[] = {
        {20, 50, 12},  // 50 points x 3 x 8 %
        {12, 50, 12},
        {6, 29, 6},  // 29 x 24 / 100 = 6; 30 points would cost 7
    };
    for (const auto& c : cases) {
        City() = CityRecord();
        OwnAtLevel(0);
        Store().condition = 50;
        House().SetMoney(c.money);
        EXPECT_EQ(WarehouseDamage(kHouse, City()), 50);
        EXPECT_EQ(WarehouseWearPercent(kHouse, City()), 50);
        EXPECT_EQ(WarehouseRepairCost(kHouse, 50), 12);
        ASSERT_TRUE(RepairHouseWarehouse(kHouse, City()).Booked()) << c.money;
        EXPECT_EQ(Store().condition, 50 + c.repaired) << c.money;
        EXPECT_EQ(House().money, c.money - c.paid) << c.money;
    }
    // Up to 4 points cost nothing: such a repair is made whole, but a part of a dearer one is never free
    // (repeated free parts would mend the whole warehouse without money).
    House().SetMoney(0);
    Store().condition = 50;
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked()) << "no money for a part of 50 points";
    EXPECT_EQ(Store().condition, 50);
    Store().condition = Store().maxCondition - 4;
    EXPECT_TRUE(RepairHouseWarehouse(kHouse, City()).Booked()) << "4 points for nothing";
    EXPECT_EQ(Store().condition, Store().maxCondition);
    EXPECT_EQ(House().money, 0);
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked()) << "undamaged";

    Store().maxCondition = 0;
    EXPECT_EQ(WarehouseDamage(kHouse, City()), 0) << "no maximum: no wear";
    EXPECT_EQ(WarehouseWearPercent(kHouse, City()), 0);
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked());

    City() = CityRecord();
    EXPECT_EQ(WarehouseDamage(kHouse, City()), 0) << "no warehouse";
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked());
    EXPECT_FALSE(UpgradeHouseWarehouse(kHouse, City()).Booked());
}

// ---------------------------------------------------------------------------------------------------------
// The screen driven click by click through the main loop.

class WarehouseScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[House().currentCity]; }
    static WarehouseRecord& Store() { return City().warehouses[kHouse]; }

    // The game on the warehouse screen of house 0 in its town, with no warehouse there.
    void StartOnScreen(int32_t money) {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        City().warehouses[kHouse] = WarehouseRecord{};
        House().SetMoney(money);
        Show();
    }
    void Show() {
        ASSERT_TRUE(Enter(STATE_WAREHOUSE));
        runner_.RunFor(100);
    }
};

TEST_F(WarehouseScreenTest, FoundingShowsTheOwnedViewWithTheNextLevelAtOnce) {
    const int32_t price = int32_t(WarehousePriceByLevel[0]);
    StartOnScreen(price - 1);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 230));
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_FALSE(City().HasWarehouse(kHouse));

    House().SetMoney(price);
    const int32_t points = House().points;
    runner_.RunFor(100);
    ASSERT_TRUE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    ASSERT_TRUE(City().HasWarehouse(kHouse));
    EXPECT_EQ(House().money, 0);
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
    House().SetRank(4);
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
    const int32_t money = House().money;
    ClickOn(UpgradeButton);
    EXPECT_EQ(House().money, money);

    City().DamageWarehouse(kHouse, 60);
    runner_.RunFor(100);
    ASSERT_TRUE(RepairButton.IsEnabled());
    EXPECT_EQ(Trade.repairDamage, 60);
    const int32_t cost = WarehouseRepairCost(kHouse, 60);
    ClickOn(RepairButton);
    EXPECT_EQ(Store().condition, Store().maxCondition);
    EXPECT_EQ(Store().capacity, int32_t(WarehouseCapacityByLevel[2]));
    EXPECT_EQ(House().money, money - cost);
    runner_.RunFor(100);
    EXPECT_FALSE(RepairButton.IsEnabled());
}

TEST_F(WarehouseScreenTest, OkGoesBackToTheMarketAndStrayClicksChangeNothing) {
    StartOnScreen(0);
    TakeSoundTrace();
    for (const QAV_BUTTON* b : {&ActionButton, &UpgradeButton, &RepairButton, &PrevButton, &NextButton})
        ClickOn(*b);
    EXPECT_FALSE(Holds(TakeSoundTrace(), uint32_t(SOUND_BUTTON_PRESS)));
    EXPECT_FALSE(City().HasWarehouse(kHouse));
    EXPECT_EQ(CurrentState, uint32_t(STATE_WAREHOUSE));
    Hover(OkButton.X() + 12, OkButton.Y() + 12, 50);
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, TOOLTIP_OK));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}
