/*
 * Checks how goods move between warehouse, enterprise and fleets, at two levels.
 * TransferArrowsTest calls the stepping rules directly on its own TradeScreenState, which fixes
 * the order of the stores without a running game. TransferScreenTest clicks through the real
 * screen and compares the global Trade and the stock in the world records before and after a move.
 * Both read source and target through SourceOf and TargetOf, so that stores compare by kind and,
 * for fleets, by slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "InGameFixture.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/trade/TransferRules.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "trade_fixture.h"
#include "world/GainEvents.h"
#include "world/WorldTables.h"

namespace {

// A store as the transfer names it: the kind and the fleet slot (-1 for the warehouse or the enterprise).
struct Store {
    uint32_t kind;
    int32_t slot;
    // Compares both fields, so a store that is not a fleet must carry -1 to equal the constants
    // below.
    bool operator==(const Store&) const = default;
};
constexpr Store kWarehouse{STORE_WAREHOUSE, -1};
constexpr Store kEnterprise{STORE_ENTERPRISE, -1};
constexpr Store Fleet(int32_t slot) { return {STORE_FLEET, slot}; }

// The fleet field can still hold a slot from an earlier choice, so it counts only when the kind is
// a fleet. With the warehouse selected and fleet at 1, the result is {warehouse, -1} and equals
// kWarehouse.
Store SourceOf(const TradeScreenState& t) { return {t.selection, t.selection == STORE_FLEET ? t.fleet : -1}; }
Store TargetOf(const TradeScreenState& t) {
    return {t.transferTargetKind, t.transferTargetKind == STORE_FLEET ? t.targetFleet : -1};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The store arrows on the fixture's hand-made house and city, without the game running: house 0 has a
// warehouse in city 7, its fleets in slots 0 and 1 lie there, and it has an enterprise there.

class TransferArrowsTest : public TradeWorldTest {
protected:
    // Builds one store of each kind and a second fleet. The flags in the state are set by hand to
    // match, as no screen runs here to fill them.
    void SetUp() override {
        TradeWorldTest::SetUp();
        AddFleetAt(1);
        FoundWarehouse();
        trade_ = TradeScreenState{};
        trade_.shownCity = kCity;
        trade_.warehouseOwned = 1;
        trade_.hasEnterprises = 1;
        trade_.enterprise = AddEnterprise(1, 12);
    }

    // Sets both fields that name the source kind, so they agree before a step. The fleet slot is
    // left alone for other kinds.
    void From(Store s) {
        trade_.selection = trade_.transferSourceKind = s.kind;
        if (s.kind == STORE_FLEET) trade_.fleet = s.slot;
    }
    void To(Store s) {
        trade_.transferTargetKind = s.kind;
        if (s.kind == STORE_FLEET) trade_.targetFleet = s.slot;
    }

    TradeScreenState trade_;
};

// Targets go round through fleet 0, fleet 1 and the warehouse; the enterprise is passed over
// although it exists, because it only gives goods. Sources have the same round with the enterprise
// between the last fleet and the warehouse.
TEST_F(TransferArrowsTest, TheArrowsRunThroughTheTargetsAndTheSources) {
    // Starting on the warehouse makes the forward round end where it began, which is also the
    // right start for the backward one.
    To(kWarehouse);
    const std::vector<Store> forward = {Fleet(0), Fleet(1), kWarehouse},
                             backward = {Fleet(1), Fleet(0), kWarehouse};
    for (const Store& s : forward) {
        EXPECT_TRUE(StepTransferTarget(trade_, kHouse, 1));
        EXPECT_EQ(TargetOf(trade_), s);
    }
    for (const Store& s : backward) {
        EXPECT_TRUE(StepTransferTarget(trade_, kHouse, -1));
        EXPECT_EQ(TargetOf(trade_), s);
    }
    From(kWarehouse);
    for (const Store& s : {Fleet(0), Fleet(1), kEnterprise, kWarehouse}) {
        EXPECT_TRUE(StepTransferSource(trade_, kHouse, 1));
        EXPECT_EQ(SourceOf(trade_), s);
        // A step must update the second kind field too, or the two would disagree about the
        // source.
        EXPECT_EQ(trade_.transferSourceKind, s.kind);
    }

    // No warehouse, one fleet in port: the target stays on it; no fleet either: it never lands on one.
    trade_.warehouseOwned = 0;
    To(Fleet(0));
    FleetAt(1).exists = 0;
    // False means that no other store was found. The enterprise is still there, but does not count
    // as a target.
    EXPECT_FALSE(StepTransferTarget(trade_, kHouse, 1));
    EXPECT_EQ(TargetOf(trade_), Fleet(0));
    FleetAt(0).exists = 0;
    To(Fleet(-1));
    // A fleet kind with slot -1 stands for no store at all, and stepping must leave it so.
    EXPECT_FALSE(StepTransferTarget(trade_, kHouse, -1));
    EXPECT_EQ(TargetOf(trade_), Fleet(-1));
}

// ---------------------------------------------------------------------------------------------------------
// The screen driven click by click through the main loop.

class TransferScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    // Looked up through the current city on each call, so it follows the house if that city
    // changes.
    static CityRecord& City() { return Cities[House().currentCity]; }
    static FleetRecord& FleetAt(int32_t slot) { return House().fleets[slot]; }

    // The game in the town of house 0, where its first fleet lies, empty; no warehouse or enterprise there.
    void StartInTown() {
        // A failed ASSERT in a helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(StartGame(STATE_TOWN));
        // Clears whatever the started game may have placed here, since an extra store would change
        // the order the arrows run through.
        City().warehouses[kHouse] = WarehouseRecord{};
        for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
            City().PutEnterprise(kHouse, s, EnterpriseRecord{});
        // The cargo is written directly, so RefreshFleet follows, as it does after the other cargo
        // changes made by hand here.
        for (auto& row : FleetAt(0).cargo) std::fill(std::begin(row), std::end(row), 0);
        House().RefreshFleet(0);
    }
    void Show() {
        ASSERT_TRUE(Enter(STATE_GOODS_TRANSFER));
        runner_.RunFor(100);
    }
    // Drags the good's slider from its knob to the track's right end: the whole stock.
    void SlideToEnd(int32_t good) {
        SlideTo(GoodsSliders[good], ContentXAt(329) + 20);
    }
    // A second fleet lying in the town, a copy of the first without its cargo, in the slot.
    static void AddFleetAt(int32_t slot) {
        // The copy takes over city and status, so the new fleet lies in port only if the first one
        // does.
        FleetRecord copy = FleetAt(0);
        for (auto& row : copy.cargo) std::fill(std::begin(row), std::end(row), 0);
        ASSERT_TRUE(House().SetFleet(copy, uint32_t(slot)));
        House().RefreshFleet(uint32_t(slot));
    }
};

TEST_F(TransferScreenTest, OneFleetAloneIsSourceAndTargetUntilTheTargetArrowsFindAnother) {
    StartInTown();
    House().AddFleetCargo(0, 0, 0, 5);
    House().RefreshFleet(0);
    Show();
    EXPECT_EQ(SourceOf(Trade), Fleet(0));
    EXPECT_EQ(TargetOf(Trade), Fleet(0));
    // Source and target are the same fleet, so there is nothing to move.
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(TargetNextButton);
    EXPECT_EQ(TargetOf(Trade), Fleet(0)) << "no other store";

    // Added while the screen is open: the arrow searches the fleets at the click and finds slot 2
    // across the empty slot 1.
    AddFleetAt(2);
    ClickOn(TargetNextButton);
    EXPECT_EQ(TargetOf(Trade), Fleet(2));
    SlideToEnd(0);
    EXPECT_EQ(Trade.amounts[0][0], 5);
    ASSERT_TRUE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_EQ(FleetAt(0).cargo[0][0], 0);
    EXPECT_EQ(FleetAt(2).cargo[0][0], 5);
    // The load follows the cargo: 5 units times the weight of this good.
    EXPECT_EQ(FleetAt(2).load, 5 * GoodsWeights[0][0]);
    EXPECT_EQ(Trade.amounts[0][0], 0);
    EXPECT_EQ(Trade.total, 0) << "a move costs nothing";
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 239));
}

TEST_F(TransferScreenTest, AmountsOfTwoCategoriesMoveTogetherIntoTheWarehouse) {
    StartInTown();
    City().FoundWarehouse(kHouse);
    House().AddFleetCargo(0, 0, 2, 6);
    House().AddFleetCargo(0, 3, 1, 4);
    House().RefreshFleet(0);
    Show();
    ASSERT_EQ(SourceOf(Trade), kWarehouse);
    // With a warehouse the source starts there; the next store is the fleet.
    ClickOn(NextButton);
    ASSERT_EQ(SourceOf(Trade), Fleet(0));
    ClickOn(TargetPrevButton);
    ASSERT_EQ(TargetOf(Trade), kWarehouse);
    // Each amount is stored under its category and good, so changing the category must not lose
    // it. Good 2 of category 0 and good 1 of category 3 then leave with a single click.
    SlideToEnd(2);
    ClickOn(CategoryButtons[3]);
    SlideToEnd(1);
    ClickOn(CategoryButtons[0]);
    EXPECT_EQ(GoodsSliders[2].Value(), 6) << "the amount picked shows again";
    ClickOn(ActionButton);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 2), 6);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 3, 1), 4);
    // Goods that were moved and not bought enter the warehouse at a unit value of zero.
    EXPECT_EQ(City().warehouses[kHouse].unitValue[0][2], 0.0);
    EXPECT_EQ(FleetAt(0).load, 0);
}

TEST_F(TransferScreenTest, AnEnterpriseSourceOffersItsOwnGoodOnly) {
    StartInTown();
    ASSERT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[2][0]));
    // A reference into the city's own record, so the checks after the move see the live stock.
    EnterpriseRecord& e = *City().GetEnterpriseSlot(kHouse, City().FirstEnterprise(kHouse));
    e.storedAmount = 9;
    Show();
    ClickOn(NextButton);  // from the fleet to the enterprise
    ASSERT_EQ(SourceOf(Trade), kEnterprise);
    // Choosing the enterprise turns the screen to the category of its good.
    EXPECT_EQ(Trade.category, uint32_t(e.category));
    // The next category, going back to 0 after the last. The slider with the same good number
    // there must find no stock.
    ClickOn(CategoryButtons[(e.category + 1) % kGoodsCategories]);
    SlideToEnd(e.good);
    EXPECT_EQ(Trade.amounts[(e.category + 1) % kGoodsCategories][e.good], 0) << "another category: nothing";
    ClickOn(CategoryButtons[e.category]);
    SlideToEnd(e.good);
    EXPECT_EQ(Trade.amounts[e.category][e.good], 9);
    ClickOn(ActionButton);
    EXPECT_EQ(e.storedAmount, 0);
    EXPECT_EQ(FleetAt(0).cargo[e.category][e.good], 9);
}

TEST_F(TransferScreenTest, WithoutAWarehouseOrAFleetInPortNothingMoves) {
    StartInTown();
    // The only fleet is put at sea with a destination other than its city, so neither side has a
    // store.
    FleetAt(0).status = 1;
    FleetAt(0).destination = (FleetAt(0).city + 1) % CityCount;
    FleetAt(0).weeksTotal = 4;
    FleetAt(0).weeksLeft = 2;
    Show();
    EXPECT_FALSE(ActionButton.IsEnabled());
    // Each control is clicked although nothing can move, to show that none of them picks a store
    // or leaves the screen.
    for (const QAV_BUTTON* b :
         {&ActionButton, &PrevButton, &NextButton, &TargetPrevButton, &TargetNextButton})
        ClickOn(*b);
    SlideToEnd(0);
    EXPECT_EQ(Trade.amounts[0][0], 0);
    // The kind stays a fleet, but without a slot. OK must still lead back to the market from here.
    EXPECT_EQ(SourceOf(Trade), Fleet(-1));
    EXPECT_EQ(CurrentState, uint32_t(STATE_GOODS_TRANSFER));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}
