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
#include "world/GainEvents.h"
#include "world/WorldTables.h"

namespace {

template <typename T>
bool Holds(const std::vector<T>& trace, T id) {
    return std::find(trace.begin(), trace.end(), id) != trace.end();
}

struct Good {
    int32_t category, good;
};

// A store as the transfer names it: the kind and the fleet slot (-1 for the warehouse or the enterprise).
struct Store {
    uint32_t kind;
    int32_t slot;
    bool operator==(const Store&) const = default;
};
constexpr Store kWarehouse{STORE_WAREHOUSE, -1};
constexpr Store kEnterprise{STORE_ENTERPRISE, -1};
constexpr Store Fleet(int32_t slot) { return {STORE_FLEET, slot}; }

Store SourceOf(const TradeScreenState& t) { return {t.selection, t.selection == STORE_FLEET ? t.fleet : -1}; }
Store TargetOf(const TradeScreenState& t) {
    return {t.transferTargetKind, t.transferTargetKind == STORE_FLEET ? t.targetFleet : -1};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The rules on a hand-made house and city, without the game running: every good weighs 2; house 0 has a
// warehouse of 1,000 in city 7 and its fleets in slots 0 and 1 lie there, each carrying up to 100; its
// enterprise of category 1 there makes good 1 of category 1.

class TransferRulesTest : public ::testing::Test {
protected:
    static constexpr uint8_t kHouse = 0;
    static constexpr int32_t kCity = 7;
    static constexpr int32_t kWeight = 2;
    static constexpr Good kOwnGood{1, 1};

    void SetUp() override {
        std::copy(&GoodsWeights[0][0], &GoodsWeights[0][0] + kGoodsCount, &savedWeights_[0][0]);
        for (auto& row : GoodsWeights) std::fill(std::begin(row), std::end(row), kWeight);
        savedFeedback_ = OnGain;
        OnGain = nullptr;
        Reset();
    }
    // The house, the city and the trade state as described above.
    void Reset() {
        House() = PlayerRecord();
        House().SetIndex(kHouse);
        House().SetControl(kControlHuman);
        House().SetCurrentCity(kCity);
        for (int32_t slot = 0; slot < 2; ++slot) {
            FleetRecord fleet;
            fleet.city = kCity;
            ASSERT_TRUE(House().AddFleet(fleet));
            House().fleets[slot].capacity = 100;
        }
        City() = CityRecord();
        City().FoundWarehouse(kHouse);
        City().warehouses[kHouse].capacity = 1000;
        EnterpriseRecord type;
        type.kind = type.category = kOwnGood.category;
        type.good = kOwnGood.good;
        ASSERT_TRUE(City().FoundEnterprise(kHouse, type));
        enterpriseSlot_ = City().FirstEnterprise(kHouse);
        Enterprise().storedAmount = 12;
        Enterprise().storedWeight = 12 * kWeight;
        trade_ = TradeScreenState{};
        trade_.shownCity = kCity;
        trade_.warehouseOwned = 1;
        trade_.hasEnterprises = 1;
        trade_.enterprise = enterpriseSlot_;
    }
    void TearDown() override {
        std::copy(&savedWeights_[0][0], &savedWeights_[0][0] + kGoodsCount, &GoodsWeights[0][0]);
        OnGain = savedFeedback_;
    }

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[kCity]; }
    static FleetRecord& FleetAt(int32_t slot) { return House().fleets[slot]; }
    EnterpriseRecord& Enterprise() { return *City().GetEnterpriseSlot(kHouse, enterpriseSlot_); }

    void From(Store s) {
        trade_.selection = trade_.transferSourceKind = s.kind;
        if (s.kind == STORE_FLEET) trade_.fleet = s.slot;
    }
    void To(Store s) {
        trade_.transferTargetKind = s.kind;
        if (s.kind == STORE_FLEET) trade_.targetFleet = s.slot;
    }
    // Puts goods into a store as the trade screens would.
    void Stock(Store s, Good g, int32_t amount) {
        if (s.kind == STORE_WAREHOUSE) {
            City().AddWarehouseGoods(kHouse, g.category, g.good, amount, amount * 10);
        } else {
            House().AddFleetCargo(uint32_t(s.slot), g.category, g.good, amount);
        }
    }
    int32_t StockOf(Store s, Good g) {
        if (s.kind == STORE_WAREHOUSE) return City().GetWarehouseStock(kHouse, g.category, g.good);
        if (s.kind == STORE_FLEET) return FleetAt(s.slot).cargo[g.category][g.good];
        return g.category == kOwnGood.category && g.good == kOwnGood.good ? Enterprise().storedAmount : 0;
    }
    int32_t LoadOf(Store s) {
        return s.kind == STORE_WAREHOUSE ? City().GetWarehouseLoad2(kHouse) : FleetAt(s.slot).load;
    }
    // The largest good of a store: its amount.
    int32_t TopOf(Store s) {
        int32_t c = -1, g = -1;
        return s.kind == STORE_WAREHOUSE ? City().GetTopWarehouseGoods(kHouse, 0, c, g)
                                         : House().GetTopCargo(uint32_t(s.slot), 0, c, g);
    }
    void Pick(Good g, int32_t amount) { trade_.amounts[g.category][g.good] = amount; }
    bool AllowedWithWeight() {
        trade_.weight = 0;
        for (int32_t c = 0; c < kGoodsCategories; ++c)
            for (int32_t g = 0; g < kGoodsPerCategory; ++g) trade_.weight += trade_.amounts[c][g] * kWeight;
        return TransferAllowed(trade_, kHouse);
    }

    TradeScreenState trade_;
    int32_t enterpriseSlot_ = -1;
    int32_t savedWeights_[kGoodsCategories][kGoodsPerCategory] = {};
    GainListener savedFeedback_ = nullptr;
};

TEST_F(TransferRulesTest, EveryPairMovesThePickedGoodsAndBringsLoadsAndRankingsUpToDate) {
    constexpr Good kSalt{0, 3}, kIron{2, 1};
    const struct {
        const char* what;
        Store source, target;
    } pairs[] = {
        {"warehouse to fleet", kWarehouse, Fleet(1)},
        {"fleet to warehouse", Fleet(0), kWarehouse},
        {"fleet to fleet", Fleet(0), Fleet(1)},
        {"enterprise to fleet", kEnterprise, Fleet(0)},
        {"enterprise to warehouse", kEnterprise, kWarehouse},
    };
    for (const auto& p : pairs) {
        Reset();
        const bool fromEnterprise = p.source.kind == STORE_ENTERPRISE;
        if (!fromEnterprise) {
            Stock(p.source, kSalt, 10);
            Stock(p.source, kIron, 8);
        }
        From(p.source);
        To(p.target);
        const Good first = fromEnterprise ? kOwnGood : kSalt;
        Pick(first, 7);
        if (!fromEnterprise) Pick(kIron, 8);
        const int32_t moved = fromEnterprise ? 7 : 15;
        ASSERT_TRUE(AllowedWithWeight()) << p.what;
        ASSERT_TRUE(MoveGoods(trade_, kHouse)) << p.what;
        EXPECT_EQ(StockOf(p.source, first), fromEnterprise ? 5 : 3) << p.what;
        EXPECT_EQ(StockOf(p.target, first), 7) << p.what;
        if (!fromEnterprise) {
            EXPECT_EQ(StockOf(p.source, kIron), 0) << p.what;
            EXPECT_EQ(StockOf(p.target, kIron), 8) << p.what;
            EXPECT_EQ(LoadOf(p.source), 3 * kWeight) << p.what;
            EXPECT_EQ(TopOf(p.source), 3) << p.what;
        } else {
            EXPECT_EQ(Enterprise().storedWeight, 5 * kWeight) << p.what;
        }
        EXPECT_EQ(LoadOf(p.target), moved * kWeight) << p.what;
        EXPECT_EQ(TopOf(p.target), fromEnterprise ? 7 : 8) << p.what;
        if (p.target.kind == STORE_WAREHOUSE) {
            EXPECT_EQ(City().warehouses[kHouse].unitValue[first.category][first.good], 0.0)
                << p.what << ": paid 0";
        }
        EXPECT_EQ(trade_.amounts[first.category][first.good], 0) << p.what;
        EXPECT_EQ(trade_.weight, 0) << p.what;
    }
}

TEST_F(TransferRulesTest, NoMoveIntoTheSameStoreOrBeyondTheFreeSpace) {
    constexpr Good kGrain{0, 0};
    Stock(kWarehouse, kGrain, 100);
    Stock(Fleet(0), kGrain, 100);
    const struct {
        const char* what;
        Store source, target;
        int32_t amount;
        bool allowed;
    } cases[] = {
        {"warehouse to warehouse", kWarehouse, kWarehouse, 1, false},
        {"one fleet to itself", Fleet(0), Fleet(0), 1, false},
        {"exactly the free space", kWarehouse, Fleet(1), 50, true},
        {"one unit more", kWarehouse, Fleet(1), 51, false},
        {"nothing picked", kWarehouse, Fleet(1), 0, true},
    };
    for (const auto& c : cases) {
        From(c.source);
        To(c.target);
        Pick(kGrain, c.amount);
        EXPECT_EQ(AllowedWithWeight(), c.allowed) << c.what;
    }
    Pick(kGrain, 51);
    From(kWarehouse);
    To(Fleet(1));
    EXPECT_FALSE(MoveGoods(trade_, kHouse)) << "tested again at the click";
    EXPECT_EQ(FleetAt(1).cargo[0][0], 0);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 0), 100);
}

TEST_F(TransferRulesTest, TheMoveTakesNoMoreThanTheSourceHolds) {
    constexpr Good kGrain{0, 0}, kFish{0, 1};
    Stock(Fleet(0), kGrain, 4);
    From(Fleet(0));
    To(Fleet(1));
    Pick(kGrain, 9);
    Pick(kFish, 3);  // none aboard
    ASSERT_TRUE(MoveGoods(trade_, kHouse));
    EXPECT_EQ(FleetAt(0).cargo[0][0], 0);
    EXPECT_EQ(FleetAt(0).cargo[0][1], 0);
    EXPECT_EQ(FleetAt(1).cargo[0][0], 4);
    EXPECT_EQ(FleetAt(1).cargo[0][1], 0);
    EXPECT_EQ(FleetAt(0).load, 0);

    // From the enterprise only its own good, and no more than it stores.
    From(kEnterprise);
    To(kWarehouse);
    Pick(kOwnGood, 30);
    Pick(kFish, 5);
    ASSERT_TRUE(MoveGoods(trade_, kHouse));
    EXPECT_EQ(Enterprise().storedAmount, 0);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, kOwnGood.category, kOwnGood.good), 12);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 1), 0);
}

TEST_F(TransferRulesTest, AMissingStoreTakesPartInNoMove) {
    constexpr Good kGrain{0, 0};
    Stock(kWarehouse, kGrain, 10);
    FleetAt(1).status = 1;  // sailed
    FleetAt(1).weeksTotal = 3;
    FleetAt(1).weeksLeft = 2;
    From(kWarehouse);
    To(Fleet(1));
    Pick(kGrain, 5);
    EXPECT_FALSE(AllowedWithWeight());
    EXPECT_FALSE(MoveGoods(trade_, kHouse));
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 0), 10);
    EXPECT_EQ(FleetAt(1).cargo[0][0], 0);

    To(Fleet(-1));
    EXPECT_EQ(TransferTargetFree(trade_, kHouse), 0);
    EXPECT_FALSE(AllowedWithWeight());
    From(Fleet(3));  // no fleet in the slot
    To(kWarehouse);
    EXPECT_FALSE(MoveGoods(trade_, kHouse));
    City().warehouses[kHouse].exists = 0;
    trade_.warehouseOwned = 0;
    From(kEnterprise);
    EXPECT_FALSE(AllowedWithWeight()) << "no warehouse to go into";
}

TEST_F(TransferRulesTest, TheArrowsRunThroughTheTargetsAndTheSources) {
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
        EXPECT_EQ(trade_.transferSourceKind, s.kind);
    }

    // No warehouse, one fleet in port: the target stays on it; no fleet either: it never lands on one.
    trade_.warehouseOwned = 0;
    To(Fleet(0));
    FleetAt(1).exists = 0;
    EXPECT_FALSE(StepTransferTarget(trade_, kHouse, 1));
    EXPECT_EQ(TargetOf(trade_), Fleet(0));
    FleetAt(0).exists = 0;
    To(Fleet(-1));
    EXPECT_FALSE(StepTransferTarget(trade_, kHouse, -1));
    EXPECT_EQ(TargetOf(trade_), Fleet(-1));
}

// ---------------------------------------------------------------------------------------------------------
// The screen driven click by click through the main loop.

class TransferScreenTest : public InGameTest {
protected:
    static constexpr uint8_t kHouse = 0;

    static PlayerRecord& House() { return Houses[kHouse]; }
    static CityRecord& City() { return Cities[House().currentCity]; }
    static FleetRecord& FleetAt(int32_t slot) { return House().fleets[slot]; }

    // The game in the town of house 0, where its first fleet lies, empty; no warehouse or enterprise there.
    void StartInTown() {
        ASSERT_TRUE(StartGame(STATE_TOWN));
        City().warehouses[kHouse] = WarehouseRecord{};
        for (int32_t s = 0; s < CityRecord::kEnterpriseSlots; ++s)
            City().PutEnterprise(kHouse, s, EnterpriseRecord{});
        for (auto& row : FleetAt(0).cargo) std::fill(std::begin(row), std::end(row), 0);
        House().RefreshFleet(0);
    }
    void Show() {
        ASSERT_TRUE(Enter(STATE_GOODS_TRANSFER));
        runner_.RunFor(100);
    }
    void ClickOn(const QAV_BUTTON& button) { Click(button.X() + 12, button.Y() + 12); }
    // Drags the good's slider from its knob to the track's right end: the whole stock.
    void SlideToEnd(int32_t good) {
        const QAV_SLIDER& slider = GoodsSliders[good];
        const int32_t x = slider.KnobX() + 4, y = slider.KnobY() + 12;
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(60);
        MoveTo(ContentXAt(329) + 20, y);
        runner_.RunFor(100);
        Release(ContentXAt(329) + 20, y);
        runner_.RunFor(60);
    }
    // A second fleet lying in the town, a copy of the first without its cargo, in the slot.
    static void AddFleetAt(int32_t slot) {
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
    EXPECT_FALSE(ActionButton.IsEnabled());
    ClickOn(TargetNextButton);
    EXPECT_EQ(TargetOf(Trade), Fleet(0)) << "no other store";

    AddFleetAt(2);
    ClickOn(TargetNextButton);
    EXPECT_EQ(TargetOf(Trade), Fleet(2));
    SlideToEnd(0);
    EXPECT_EQ(Trade.amounts[0][0], 5);
    ASSERT_TRUE(ActionButton.IsEnabled());
    ClickOn(ActionButton);
    EXPECT_EQ(FleetAt(0).cargo[0][0], 0);
    EXPECT_EQ(FleetAt(2).cargo[0][0], 5);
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
    ClickOn(NextButton);
    ASSERT_EQ(SourceOf(Trade), Fleet(0));
    ClickOn(TargetPrevButton);
    ASSERT_EQ(TargetOf(Trade), kWarehouse);
    SlideToEnd(2);
    ClickOn(CategoryButtons[3]);
    SlideToEnd(1);
    ClickOn(CategoryButtons[0]);
    EXPECT_EQ(GoodsSliders[2].Value(), 6) << "the amount picked shows again";
    ClickOn(ActionButton);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 2), 6);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 3, 1), 4);
    EXPECT_EQ(City().warehouses[kHouse].unitValue[0][2], 0.0);
    EXPECT_EQ(FleetAt(0).load, 0);
}

TEST_F(TransferScreenTest, AnEnterpriseSourceOffersItsOwnGoodOnly) {
    StartInTown();
    ASSERT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[2][0]));
    EnterpriseRecord& e = *City().GetEnterpriseSlot(kHouse, City().FirstEnterprise(kHouse));
    e.storedAmount = 9;
    Show();
    ClickOn(NextButton);  // from the fleet to the enterprise
    ASSERT_EQ(SourceOf(Trade), kEnterprise);
    EXPECT_EQ(Trade.category, uint32_t(e.category));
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
    FleetAt(0).status = 1;
    FleetAt(0).destination = (FleetAt(0).city + 1) % CityCount;
    FleetAt(0).weeksTotal = 4;
    FleetAt(0).weeksLeft = 2;
    Show();
    EXPECT_FALSE(ActionButton.IsEnabled());
    for (const QAV_BUTTON* b :
         {&ActionButton, &PrevButton, &NextButton, &TargetPrevButton, &TargetNextButton})
        ClickOn(*b);
    SlideToEnd(0);
    EXPECT_EQ(Trade.amounts[0][0], 0);
    EXPECT_EQ(SourceOf(Trade), Fleet(-1));
    EXPECT_EQ(CurrentState, uint32_t(STATE_GOODS_TRANSFER));
    ClickOn(OkButton);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MARKET));
}
