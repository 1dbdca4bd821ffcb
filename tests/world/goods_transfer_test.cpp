/*
 * Checks moving goods between the stores a house has in one city: warehouse, fleets and
 * enterprise. A test stocks the stores, names source and target with From and To, picks amounts,
 * and passes the selection to TransferAllowed and MoveGoods. A booked move must leave stock, load
 * and ranking in step on both sides and cost no money; a refused one must change nothing. The
 * world is shared and altered by each move, so table-driven tests call Reset before every case.
 */
#include <gtest/gtest.h>

#include "trade_fixture.h"
#include "world/actions/GoodsTransfer.h"

namespace {

// A store as a test names it: the kind and the fleet slot (-1 for the warehouse or the enterprise).
struct Place {
    uint32_t kind;
    int32_t slot;
};
constexpr Place kWarehouse{STORE_WAREHOUSE, -1};
constexpr Place kEnterprise{STORE_ENTERPRISE, -1};
constexpr Place Fleet(int32_t slot) { return {STORE_FLEET, slot}; }

}  // namespace

// The fixture's house with a warehouse of 1,000 in the city and a second fleet there, each fleet carrying
// up to 100; its enterprise of category 1 there makes good 1 of category 1 and holds 12.
class GoodsTransferTest : public TradeWorldTest {
protected:
    static constexpr Good kOwnGood{1, 1};

    void SetUp() override {
        TradeWorldTest::SetUp();
        Reset();
    }
    // Rebuilds the world in the order its parts depend on: the second fleet must exist before its
    // capacity is set, and the enterprise slot is known only once the enterprise is added. Call
    // From and To after this, because it clears the selection.
    void Reset() {
        ResetWorld();
        AddFleetAt(1);
        FleetAt(0).capacity = FleetAt(1).capacity = 100;
        FoundWarehouse();
        enterpriseSlot_ = AddEnterprise(kOwnGood.category, 12);
        selection_ = TransferSelection{};
    }
    // Looks the record up on each call, so no reference from before a Reset is kept.
    EnterpriseRecord& Enterprise() { return *City().GetEnterpriseSlot(kHouse, enterpriseSlot_); }

    void From(Place p) {
        // The enterprise's slot is known only at run time, so the -1 in kEnterprise is replaced by
        // the real one here.
        selection_.source = StoreInCity(p.kind, p.kind == STORE_ENTERPRISE ? enterpriseSlot_ : p.slot);
    }
    void To(Place p) {
        selection_.targetKind = p.kind;
        selection_.targetFleet = p.slot;
    }
    // Puts goods into a store as the trade screens would.
    void Stock(Place p, Good g, int32_t amount) {
        // Only for warehouses and fleets: any kind but the warehouse is treated as a fleet slot,
        // and kEnterprise has slot -1. Warehouse goods are booked at 10 a unit, so a value of 0
        // after a transfer cannot come from here.
        if (p.kind == STORE_WAREHOUSE)
            City().AddWarehouseGoods(kHouse, g.category, g.good, amount, amount * 10);
        else
            House().AddFleetCargo(uint32_t(p.slot), g.category, g.good, amount);
    }
    int32_t StockOf(Place p, Good g) {
        if (p.kind == STORE_WAREHOUSE) return City().GetWarehouseStock(kHouse, g.category, g.good);
        if (p.kind == STORE_FLEET) return FleetAt(p.slot).cargo[g.category][g.good];
        // An enterprise stores a single good, so asking for any other gives 0.
        return g.category == kOwnGood.category && g.good == kOwnGood.good ? Enterprise().storedAmount : 0;
    }
    int32_t LoadOf(Place p) {
        return p.kind == STORE_WAREHOUSE ? City().GetWarehouseLoad2(kHouse) : FleetAt(p.slot).load;
    }
    // The largest good of a store: its amount.
    int32_t TopOf(Place p) {
        int32_t c = -1, g = -1;
        return p.kind == STORE_WAREHOUSE ? City().GetTopWarehouseGoods(kHouse, 0, c, g)
                                         : House().GetTopCargo(uint32_t(p.slot), 0, c, g);
    }
    void Pick(Good g, int32_t amount) { selection_.picked.amounts[g.category][g.good] = amount; }

    TransferSelection selection_;
    int32_t enterpriseSlot_ = -1;
};

TEST_F(GoodsTransferTest, EveryPairMovesThePickedGoodsAndBringsLoadsAndRankingsUpToDate) {
    constexpr Good kSalt{0, 3}, kIron{2, 1};
    const struct {
        const char* what;
        Place source, target;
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
        // The enterprise can give only its own good, so those pairs move 7 of its 12 units. The
        // others move 7 of 10 salt and all 8 iron, 15 units together.
        const Good first = fromEnterprise ? kOwnGood : kSalt;
        Pick(first, 7);
        if (!fromEnterprise) Pick(kIron, 8);
        const int32_t moved = fromEnterprise ? 7 : 15;
        ASSERT_TRUE(TransferAllowed(selection_)) << p.what;
        const ActionResult result = MoveGoods(selection_);
        ASSERT_TRUE(result.Booked()) << p.what;
        EXPECT_EQ(result.cost, 0) << p.what;
        EXPECT_EQ(House().money, 10000) << p.what;
        EXPECT_EQ(StockOf(p.source, first), fromEnterprise ? 5 : 3) << p.what;
        EXPECT_EQ(StockOf(p.target, first), 7) << p.what;
        if (!fromEnterprise) {
            EXPECT_EQ(StockOf(p.source, kIron), 0) << p.what;
            EXPECT_EQ(StockOf(p.target, kIron), 8) << p.what;
            EXPECT_EQ(LoadOf(p.source), 3 * kWeight) << p.what;
            // The source keeps 3 salt and no iron, so its top good must fall to 3. The target gets
            // 7 salt and 8 iron, so there iron leads with 8.
            EXPECT_EQ(TopOf(p.source), 3) << p.what;
        } else {
            EXPECT_EQ(Enterprise().storedWeight, 5 * kWeight) << p.what;
        }
        EXPECT_EQ(LoadOf(p.target), moved * kWeight) << p.what;
        EXPECT_EQ(TopOf(p.target), fromEnterprise ? 7 : 8) << p.what;
        if (p.target.kind == STORE_WAREHOUSE) {
            // The target held none of this good before, so its unit value is that of the moved
            // goods alone, and a transfer pays nothing.
            EXPECT_EQ(City().warehouses[kHouse].unitValue[first.category][first.good], 0.0)
                << p.what << ": paid 0";
        }
    }
}

TEST_F(GoodsTransferTest, TheMoveTakesNoMoreThanTheSourceHolds) {
    constexpr Good kGrain{0, 0}, kFish{0, 1};
    Stock(Fleet(0), kGrain, 4);
    From(Fleet(0));
    To(Fleet(1));
    // 9 are picked but 4 are aboard, so 4 move. Picking more than there is cuts the amount down;
    // it is no reason for a refusal.
    Pick(kGrain, 9);
    Pick(kFish, 3);  // none aboard
    ASSERT_TRUE(MoveGoods(selection_).Booked());
    EXPECT_EQ(FleetAt(0).cargo[0][0], 0);
    EXPECT_EQ(FleetAt(0).cargo[0][1], 0);
    EXPECT_EQ(FleetAt(1).cargo[0][0], 4);
    EXPECT_EQ(FleetAt(1).cargo[0][1], 0);
    EXPECT_EQ(FleetAt(0).load, 0);

    // From the enterprise only its own good, and no more than it stores.
    From(kEnterprise);
    To(kWarehouse);
    // The 30 are cut to the 12 in store, and the fish is passed over because the enterprise does
    // not make it.
    Pick(kOwnGood, 30);
    Pick(kFish, 5);
    ASSERT_TRUE(MoveGoods(selection_).Booked());
    EXPECT_EQ(Enterprise().storedAmount, 0);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, kOwnGood.category, kOwnGood.good), 12);
    EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 1), 0);

    // An enterprise whose good is outside the goods table (a damaged record) gives nothing.
    Reset();
    // One past the last category. The move is still booked, but it must neither index the goods
    // table with this value nor touch the store.
    Enterprise().category = kGoodsCategories;
    From(kEnterprise);
    To(kWarehouse);
    Pick(kOwnGood, 5);
    ASSERT_TRUE(MoveGoods(selection_).Booked());
    EXPECT_EQ(Enterprise().storedAmount, 12);
    EXPECT_EQ(City().GetWarehouseLoad2(kHouse), 0);
}

TEST_F(GoodsTransferTest, EveryRefusalMovesNothing) {
    constexpr Good kGrain{0, 0};
    // The two space cases mark the limit: a unit weighs 2, so 50 units fill the fleet's 100
    // exactly and 51 would need 102. Picking nothing counts as a booked move of 0. The two flags
    // default to false, so only the cases that need them name them.
    const struct {
        const char* what;
        Place source, target;
        int32_t amount;
        Refusal refusal;  // None: the move is booked
        bool sailed = false, noWarehouse = false;
    } cases[] = {
        {"warehouse to warehouse", kWarehouse, kWarehouse, 1, Refusal::SameStore},
        {"one fleet to itself", Fleet(0), Fleet(0), 1, Refusal::SameStore},
        {"exactly the free space", kWarehouse, Fleet(1), 50, Refusal::None},
        {"one unit more", kWarehouse, Fleet(1), 51, Refusal::TooLittleSpace},
        {"nothing picked", kWarehouse, Fleet(1), 0, Refusal::None},
        {"a target fleet that sailed", kWarehouse, Fleet(1), 5, Refusal::NoStore, true},
        {"no target fleet", kWarehouse, Fleet(-1), 5, Refusal::NoStore},
        {"no source fleet in the slot", Fleet(3), kWarehouse, 5, Refusal::NoStore},
        {"into an enterprise", Fleet(0), kEnterprise, 5, Refusal::NoStore},
        {"no warehouse to go into", kEnterprise, kWarehouse, 5, Refusal::NoStore, false, true},
    };
    for (const auto& c : cases) {
        Reset();
        Stock(kWarehouse, kGrain, 100);
        Stock(Fleet(0), kGrain, 100);
        if (c.sailed) {
            // Two of three weeks left means the fleet has set out and no longer lies in the city.
            FleetAt(1).status = 1;
            FleetAt(1).weeksTotal = 3;
            FleetAt(1).weeksLeft = 2;
        }
        if (c.noWarehouse) City().warehouses[kHouse].exists = 0;
        From(c.source);
        To(c.target);
        Pick(kGrain, c.amount);
        const bool booked = c.refusal == Refusal::None;
        // The check and the move have to agree in every case, so that whatever the check allows is
        // also booked.
        EXPECT_EQ(TransferAllowed(selection_), booked) << c.what;
        EXPECT_EQ(MoveGoods(selection_).refusal, c.refusal) << c.what;
        EXPECT_EQ(FleetAt(1).cargo[0][0], booked ? c.amount : 0) << c.what;
        // Without a warehouse there is no stock to compare, so this check is left out for that
        // case.
        if (!c.noWarehouse) {
            EXPECT_EQ(City().GetWarehouseStock(kHouse, 0, 0), 100 - (booked ? c.amount : 0)) << c.what;
        }
        EXPECT_EQ(FleetAt(0).cargo[0][0], 100) << c.what;
        EXPECT_EQ(Enterprise().storedAmount, 12) << c.what;
    }
    // The last case has left the house without a warehouse, yet the answer is NoHouse: control of
    // the house is looked at before the stores.
    House().SetControl(kControlNone);
    From(kWarehouse);
    To(Fleet(1));
    EXPECT_EQ(MoveGoods(selection_).refusal, Refusal::NoHouse);
}
