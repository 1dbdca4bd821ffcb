#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InGameFixture.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/trade/StockRules.h"
#include "screens/trade/StockScreen.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "world/WorldTables.h"
#include "world/houses/FleetBuilding.h"

namespace {

using Goods = std::vector<std::pair<int32_t, int32_t>>;  // (category x 6 + good, amount)

// The game started on the market's stock overview's side: house 0, human, at its home city, with no
// warehouse and no enterprise anywhere and its fleets as a test sets them.
class StockTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_MARKET));
        here = Houses[0].homeCity;
        elsewhere = here == 0 ? 1 : 0;
        for (CityRecord& city : Cities) {
            city.warehouses[0] = WarehouseRecord{};
            for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
                city.PutEnterprise(0, s, EnterpriseRecord{});
        }
        Houses[0].ClearAllFleets();
    }

    // A fleet of one ship with the cargo, lying in the city, or at sea from it (a voyage begun).
    static void AddFleet(int32_t city, bool atSea, const Goods& cargo) {
        FleetRecord fleet;
        ShipRecord ship;
        MakeShip(ship, 5);
        AddShipToFleet(fleet, ship);
        RecalcFleet(fleet);
        fleet.city = fleet.origin = city;
        ASSERT_TRUE(Houses[0].AddFleet(fleet));
        const uint32_t slot = uint32_t(Houses[0].selectedFleet);
        for (const auto& [good, amount] : cargo) Houses[0].AddFleetCargo(slot, good / 6, good % 6, amount);
        if (atSea) {
            FleetRecord& own = Houses[0].fleets[slot];
            own.status = 1;
            own.weeksTotal = 4;
            own.weeksLeft = 2;
        }
    }
    static void AddWarehouse(int32_t city, const Goods& stock) {
        Cities[city].FoundWarehouse(0);
        for (const auto& [good, amount] : stock)
            Cities[city].AddWarehouseGoods(0, good / 6, good % 6, amount, 0);
    }
    // An enterprise of kind 3 with the amount stored; its own good as category x 6 + good.
    static int32_t AddEnterprise(int32_t city, int32_t stored) {
        EXPECT_TRUE(Cities[city].FoundEnterprise(0, EnterpriseTypeTables[3][1]));
        EnterpriseRecord& e = *Cities[city].GetEnterpriseSlot(0, Cities[city].FirstEnterprise(0));
        e.storedAmount = stored;
        return e.category * 6 + e.good;
    }

    // The 36 amounts the shown view has, as a list of the goods that are not 0.
    static Goods Shown() {
        Goods shown;
        for (int32_t c = 0; c < kGoodsCategories; ++c)
            for (int32_t g = 0; g < kGoodsPerCategory; ++g)
                if (const int32_t amount = ShownStock(Trade, 0, c, g); amount != 0)
                    shown.push_back({c * 6 + g, amount});
        return shown;
    }
    static Goods Sorted(Goods goods) {
        std::sort(goods.begin(), goods.end());
        // Two entries of one good are one sum.
        Goods merged;
        for (const auto& entry : goods)
            if (!merged.empty() && merged.back().first == entry.first)
                merged.back().second += entry.second;
            else
                merged.push_back(entry);
        return merged;
    }

    void Show() {
        ASSERT_TRUE(Enter(STATE_STOCK));
        Rest();
        TakeSoundTrace();
    }
    void Rest() {
        MoveTo(ContentXAt(20), 50);
        runner_.RunFor(200);
    }
    void ClickOn(const QAV_BUTTON& button) {
        Click(button.X() + 8, button.Y() + 8);
        Rest();
    }
    // A press on a radio button, held: the view switches at once.
    void PressOn(const QAV_BUTTON& radio) {
        MoveTo(radio.X() + 16, radio.Y() + 16);
        Press(radio.X() + 16, radio.Y() + 16);
        runner_.RunFor(50);
    }
    void ReleaseOn(const QAV_BUTTON& radio) {
        Release(radio.X() + 16, radio.Y() + 16);
        Rest();
    }

    int32_t here = 0;
    int32_t elsewhere = 1;
};

TEST_F(StockTest, TheViewsShowTheCityTheHouseAndOneStore) {
    const int32_t grain = 0 * 6 + 1, salt = 1 * 6 + 2, wood = 2 * 6 + 0;
    AddWarehouse(here, {{grain, 10}});
    AddFleet(here, false, {{salt, 5}});
    AddFleet(here, true, {{salt, 7}, {wood, 3}});  // at sea, its city still this one
    AddWarehouse(elsewhere, {{grain, 20}});
    const int32_t own = AddEnterprise(here, 9);
    Show();

    EXPECT_EQ(ShownStockView(Trade), StockView::Local);
    EXPECT_EQ(StockLocalRadio.State(), QAV_BUTTON::kPressed);
    EXPECT_EQ(Shown(), Sorted({{grain, 10}, {salt, 12}, {wood, 3}})) << "no enterprise in the local view";

    PressOn(StockGlobalRadio);
    EXPECT_EQ(ShownStockView(Trade), StockView::Global) << "the view switches on the press";
    ReleaseOn(StockGlobalRadio);
    EXPECT_EQ(Shown(), Sorted({{grain, 30}, {salt, 12}, {wood, 3}, {own, 9}}));
    EXPECT_EQ(StockLocalRadio.State(), QAV_BUTTON::kNormal);

    // The arrows answer in the selection view only.
    EXPECT_FALSE(NextButton.IsEnabled());
    ClickOn(NextButton);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_WAREHOUSE));

    PressOn(StockSelectionRadio);
    ReleaseOn(StockSelectionRadio);
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_BUTTON_PRESS), 0)
        << "the radio buttons make no sound";
    ASSERT_EQ(ShownStockView(Trade), StockView::Selection);
    EXPECT_TRUE(NextButton.IsEnabled());
    EXPECT_EQ(Shown(), Sorted({{grain, 10}}));
    const struct {
        uint32_t kind;
        Goods shown;
    } steps[] = {
        {STORE_FLEET, {{salt, 5}}},  // the fleet at sea is not a store here
        {STORE_ENTERPRISE, {{own, 9}}},
        {STORE_WAREHOUSE, {{grain, 10}}},
    };
    for (const auto& step : steps) {
        ClickOn(NextButton);
        EXPECT_EQ(Trade.selection, step.kind);
        EXPECT_EQ(Shown(), Sorted(step.shown)) << step.kind;
    }
    ClickOn(PrevButton);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_ENTERPRISE));

    // The chosen radio button does nothing.
    PressOn(StockSelectionRadio);
    ReleaseOn(StockSelectionRadio);
    EXPECT_EQ(ShownStockView(Trade), StockView::Selection);
    EXPECT_EQ(StockSelectionRadio.State(), QAV_BUTTON::kPressed);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_ENTERPRISE));
    EXPECT_EQ(Cities[here].GetWarehouseStock(0, 0, 1), 10) << "the overview changes nothing";

    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}

TEST_F(StockTest, WithoutAStoreTheSelectionShowsZerosAndTheArrowsSkipTheFleets) {
    AddFleet(elsewhere, false, {{3, 4}});
    Show();
    EXPECT_TRUE(Shown().empty());
    PressOn(StockSelectionRadio);
    ReleaseOn(StockSelectionRadio);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_FLEET));
    EXPECT_EQ(Trade.fleet, -1);
    EXPECT_TRUE(Shown().empty()) << "36 zeros";
    ClickOn(NextButton);
    ClickOn(PrevButton);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_FLEET));
    EXPECT_EQ(Trade.fleet, -1) << "no step onto a missing fleet";

    const int32_t own = AddEnterprise(here, 4);
    Show();
    PressOn(StockSelectionRadio);
    ReleaseOn(StockSelectionRadio);
    ClickOn(NextButton);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_ENTERPRISE));
    EXPECT_EQ(Shown(), Sorted({{own, 4}}));
    ClickOn(NextButton);
    EXPECT_EQ(Trade.selection, uint32_t(STORE_ENTERPRISE)) << "the only store stays";
}

}  // namespace
