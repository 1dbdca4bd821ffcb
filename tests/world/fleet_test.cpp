/*
 * Covers fleets from the single ship up to the house that owns them: building from templates, hull
 * and capacity, cargo with its load and ranking, position in a city, and weekly upkeep. BuiltFleet
 * makes a fleet, AddFleet copies it into one of four slots, and the slot number is then the handle
 * for the house's methods. Load, capacity and hull percent are stored values, so much of what is
 * checked here is which call brings which of them up to date. The goods weights are shared global
 * data that some tests set before loading cargo.
 */
#include <gtest/gtest.h>

#include "house_fixture.h"
#include "world/houses/FleetCargo.h"

class FleetTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        house = &SetUpHouse(0, kControlHuman, 1000);
    }

    // Adds a fleet of the given ship types in city 10 and returns its slot.
    uint32_t Add(std::initializer_list<int32_t> types, int32_t city = 10) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. AddFleet selects the fleet it has added, which is how the slot is
        // found.
        EXPECT_TRUE(house->AddFleet(BuiltFleet(types, city)));
        return uint32_t(house->selectedFleet);
    }

    PlayerRecord* house = nullptr;
};

TEST_F(FleetTest, BuildingAFleetFromTemplates) {
    ShipRecord ship;
    // Ship types run from 0 to 5, so 6 and -1 are the first values outside on either side.
    EXPECT_FALSE(MakeShip(ship, 6));
    EXPECT_FALSE(MakeShip(ship, -1));
    ASSERT_TRUE(MakeShip(ship, 3));
    EXPECT_EQ(ship.used, 1);
    EXPECT_EQ(ship.capacity, 400);

    FleetRecord fleet;
    // AddShipToFleet returns the slot the ship took, or -1 once all six are full. The refused
    // seventh ship adds no capacity: 6 x 400 = 2400.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(AddShipToFleet(fleet, ship), i);
    EXPECT_EQ(AddShipToFleet(fleet, ship), -1);
    EXPECT_EQ(fleet.capacity, 2400);
    EXPECT_EQ(fleet.hull, 0) << "the hull is left for RecalcFleet";
    ASSERT_TRUE(RecalcFleet(fleet));
    EXPECT_EQ(fleet.hull, 1200);
    EXPECT_EQ(fleet.hullPercent, 100);

    FleetRecord empty;
    EXPECT_FALSE(RecalcFleet(empty)) << "no maximum hull to divide by";
}

TEST_F(FleetTest, AddFleetFillsSlotsUpToFour) {
    // The template is given cargo, a mark, a destination and a status so that the checks below can
    // show that AddFleet resets them while keeping city and capacity.
    FleetRecord given = BuiltFleet({3}, 10);
    given.cargo[1][1] = 9;
    given.contractMarks[2] = 1;
    given.destination = 40;
    given.status = 1;
    for (uint32_t s = 0; s < 4; ++s) {
        ASSERT_TRUE(house->AddFleet(given));
        EXPECT_EQ(house->selectedFleet, int32_t(s));
        const FleetRecord& f = house->fleets[s];
        EXPECT_EQ(f.slot, int32_t(s));
        EXPECT_EQ(f.cargo[1][1], 0);
        EXPECT_EQ(f.contractMarks[2], 0);
        EXPECT_EQ(f.destination, -1);
        EXPECT_EQ(f.status, 0);
        EXPECT_EQ(f.city, 10);
        EXPECT_EQ(f.capacity, 400);
    }
    const PlayerRecord before = *house;
    EXPECT_FALSE(house->AddFleet(given));
    EXPECT_EQ(house->CountFleets(), 4);
    // A refused fleet must not move the selection off the last one added.
    EXPECT_EQ(house->selectedFleet, before.selectedFleet);
}

TEST_F(FleetTest, HalfHullHalvesTheCapacityOnDamage) {
    const uint32_t s = Add({3});
    FleetRecord& f = house->fleets[s];
    f.hull = f.maxHull / 2;
    // RefreshFleet updates the hull percent but leaves the capacity alone. Damage of 0 is enough
    // to have it worked out again: 50 % of 400 is 200.
    ASSERT_TRUE(house->RefreshFleet(s));
    EXPECT_EQ(f.hullPercent, 50);
    EXPECT_EQ(f.capacity, 400);
    ASSERT_TRUE(house->DamageFleet(s, 0));
    EXPECT_EQ(f.capacity, 200);
}

TEST_F(FleetTest, DamageNeverSinksAndRepairStopsAtTheMaximum) {
    const uint32_t s = Add({3});
    FleetRecord& f = house->fleets[s];
    // Damage is a percentage while repair is in hull points. 100 % of a hull of 200 would leave 0,
    // which is held at 1; adding 150 points then gives 151, and 1000 more stop at the maximum of
    // 200.
    ASSERT_TRUE(house->DamageFleet(s, 100));
    EXPECT_EQ(f.hull, 1);
    EXPECT_EQ(f.capacity, 1) << "at least 1";
    ASSERT_TRUE(house->RepairFleet(s, 150));
    EXPECT_EQ(f.hull, 151);
    ASSERT_TRUE(house->RepairFleet(s, 1000));
    EXPECT_EQ(f.hull, f.maxHull);
    EXPECT_EQ(f.capacity, 400);
    EXPECT_FALSE(house->DamageFleet(1, 10)) << "no fleet in slot 1";
    EXPECT_FALSE(house->RepairFleet(7, 10));
}

TEST_F(FleetTest, DamageShedsTheFirstGoodsUntilTheLoadFits) {
    GoodsWeights[0][2] = 20;
    GoodsWeights[1][0] = 20;
    // Both goods weigh 20, so 5 + 5 units make a load of 200. At 60 % hull the capacity is 120;
    // four units of the first good go, and 1 + 5 units weigh exactly 120.
    const uint32_t s = Add({0});  // capacity 100, hull 50
    house->AddFleetCargo(s, 0, 2, 5);
    house->AddFleetCargo(s, 1, 0, 5);
    FleetRecord& f = house->fleets[s];
    f.capacity = 200;
    f.load = 200;
    f.ships[0].capacity = 200;  // capacity 200 at full hull, 120 (six units) at 60 %
    ASSERT_TRUE(house->DamageFleet(s, 40));
    EXPECT_EQ(f.capacity, 120);
    EXPECT_EQ(f.cargo[0][2], 1);
    EXPECT_EQ(f.cargo[1][0], 5);
    EXPECT_EQ(f.load, 120);
}

TEST_F(FleetTest, SheddingEndsWhenNothingIsLeftToShed) {
    const uint32_t s = Add({0});
    FleetRecord& f = house->fleets[s];
    // Shedding a unit is what lowers the load, so with no cargo a loop that waited only for the
    // load to fit would never end.
    f.load = 5000;  // a load the cargo does not explain
    ASSERT_TRUE(house->DamageFleet(s, 10));
    EXPECT_EQ(f.load, 5000) << "the shedding stops with nothing carried";

    RemoveShipFromFleet(f, 0);
    EXPECT_EQ(f.ships[0].used, 0);
    EXPECT_EQ(f.load, f.capacity) << "the load is cut to what is left, and the shedding stops";
}

TEST_F(FleetTest, RemovingAShipShedsOnlyWhatNoLongerFits) {
    const struct {
        int32_t units;
        int32_t remainingCargo;
    } cases[] = {{100, 100}, {101, 100}, {150, 100}};
    // With two ships of 100, removing one leaves room for 100. A load of exactly 100 stays whole,
    // and 101 loses a single unit.
    for (const auto& c : cases) {
        FleetRecord f = BuiltFleet({0, 0}, 10);  // 200 capacity, 100 per ship
        f.cargo[2][2] = c.units;
        f.load = c.units;
        RemoveShipFromFleet(f, 1);
        EXPECT_EQ(f.ships[1].used, 0);
        EXPECT_EQ(f.capacity, 100);
        EXPECT_EQ(f.cargo[2][2], c.remainingCargo) << c.units;
        EXPECT_EQ(f.load, 100) << c.units;
        EXPECT_EQ(f.maxHull, c.units <= 100 ? 50 : 100) << c.units;
    }
    FleetRecord f = BuiltFleet({0}, 10);
    const FleetRecord before = f;
    // Slot 4 is empty, 6 is past the last slot and -1 is before the first; each call must leave
    // the fleet as it was.
    RemoveShipFromFleet(f, 4);
    RemoveShipFromFleet(f, 6);
    RemoveShipFromFleet(f, -1);
    EXPECT_EQ(f, before);
}

TEST_F(FleetTest, TopCargoRanksLargestFirstWithTiesInGoodsOrder) {
    const uint32_t s = Add({5});
    house->AddFleetCargo(s, 3, 1, 40);
    house->AddFleetCargo(s, 1, 4, 40);
    house->AddFleetCargo(s, 0, 0, 10);
    house->AddFleetCargo(s, 5, 5, 60);
    house->AddFleetCargo(s, 2, 2, 5);
    ASSERT_TRUE(house->RankFleetCargo(s));
    // Five goods are loaded but only four ranks exist, so the 5 units of 2/2 drop out. The tie at
    // 40 goes to category 1, although category 3 was loaded first.
    const int32_t expected[4][3] = {{5, 5, 60}, {1, 4, 40}, {3, 1, 40}, {0, 0, 10}};
    for (uint32_t n = 0; n < 4; ++n) {
        int32_t c = -9, g = -9;
        EXPECT_EQ(house->GetTopCargo(s, n, c, g), expected[n][2]) << n;
        EXPECT_EQ(c, expected[n][0]) << n;
        EXPECT_EQ(g, expected[n][1]) << n;
    }

    house->RemoveFleetCargo(s, 3, 1, 40);
    house->RemoveFleetCargo(s, 1, 4, 40);
    house->RemoveFleetCargo(s, 0, 0, 10);
    house->RemoveFleetCargo(s, 2, 2, 5);
    ASSERT_TRUE(house->RankFleetCargo(s));
    int32_t c = -9, g = -9;
    EXPECT_EQ(house->GetTopCargo(s, 0, c, g), 60);
    for (uint32_t n = 1; n < 4; ++n) {
        // An unused rank holds -1 in both of its rows, n and 4 + n, with the fleet slot as the
        // column. GetTopCargo then returns 0 and leaves its output arguments untouched, which the
        // -9 makes visible.
        EXPECT_EQ(house->topCargo[n][s], -1);
        EXPECT_EQ(house->topCargo[4 + n][s], -1);
        int32_t c2 = -9, g2 = -9;
        EXPECT_EQ(house->GetTopCargo(s, n, c2, g2), 0);
        EXPECT_EQ(c2, -9);
    }
    EXPECT_EQ(house->GetTopCargo(s, 4, c, g), 0);

    house->RemoveFleetCargo(s, 5, 5, 60);
    // An empty fleet gives false, but the old ranks are still cleared.
    EXPECT_FALSE(house->RankFleetCargo(s));
    EXPECT_EQ(house->topCargo[0][s], -1);
}

TEST_F(FleetTest, CargoChangesTheLoadWithoutChecks) {
    GoodsWeights[4][1] = 3;
    const uint32_t s = Add({1});
    ASSERT_TRUE(house->AddFleetCargo(s, 4, 1, 10));
    EXPECT_EQ(house->fleets[s].load, 30);
    // Taking 12 from 10 goes through: the stock becomes -2 and the load -2 x 3 = -6. Callers have
    // to check the amount themselves.
    ASSERT_TRUE(house->RemoveFleetCargo(s, 4, 1, 12));
    EXPECT_EQ(house->fleets[s].cargo[4][1], -2);
    EXPECT_EQ(house->fleets[s].load, -6);
    EXPECT_FALSE(house->AddFleetCargo(4, 0, 0, 1));
    EXPECT_FALSE(house->AddFleetCargo(s, 6, 0, 1));
    ASSERT_TRUE(house->RefreshFleet(s));
    EXPECT_EQ(house->fleets[s].load, -6);
    EXPECT_TRUE(RecalcFleet(house->fleets[s]));
    EXPECT_EQ(house->fleets[s].load, 0) << "RecalcFleet counts only goods above 0";
}

TEST_F(FleetTest, FleetsInACityAndInPort) {
    const uint32_t a = Add({0}, 10);
    const uint32_t b = Add({0}, 10);
    const uint32_t c = Add({0}, 20);
    FleetRecord& ordered = house->fleets[b];
    ordered.status = 1;
    // Weeks left equal to weeks total means ordered but not yet sailed. Such a fleet still counts
    // as in the city, but no longer as in port.
    ordered.weeksTotal = 3;
    ordered.weeksLeft = 3;
    ordered.destination = 20;

    EXPECT_EQ(house->CountFleetsInCity(10), 2);
    EXPECT_EQ(house->FindFleetInCity(10), &house->fleets[a]);
    EXPECT_EQ(house->FindLastFleetInPort(10), &house->fleets[a]);
    EXPECT_EQ(house->NextFleetInPort(10, a), &house->fleets[a]) << "no other fleet in port there";
    EXPECT_EQ(house->PrevFleetInPort(10, a), &house->fleets[a]);
    EXPECT_EQ(house->NextFleet(a), &house->fleets[b]);
    // Stepping back from slot 0 wraps round to the last fleet, in slot 2, and skips the empty slot
    // 3.
    EXPECT_EQ(house->PrevFleet(a), &house->fleets[c]);

    house->fleets[a].status = 1;  // under way: lies in the city no longer
    house->fleets[a].weeksTotal = 3;
    house->fleets[a].weeksLeft = 2;
    EXPECT_EQ(house->CountFleetsInCity(10), 1);
    EXPECT_EQ(house->FindFleetInCity(10), &house->fleets[b]);
    EXPECT_EQ(house->FindLastFleetInPort(10), nullptr);

    house->SetMoney(10);
    house->PayFleetUpkeep();
    EXPECT_EQ(house->money, 8) << "one ship a week for each fleet with a voyage, ordered or under way";
}

TEST_F(FleetTest, UpkeepShortfallBecomesDebt) {
    const struct {
        int32_t money, moneyAfter, debt;
        uint8_t inDebt;
    } cases[] = {{10, 7, 0, 0}, {3, 0, 0, 0}, {2, 0, 1, 1}, {0, 0, 3, 1}};
    for (const auto& c : cases) {
        // A fresh record keeps the fleet of the case before from being charged as well.
        Houses[0] = PlayerRecord();
        house = &SetUpHouse(0, kControlHuman, c.money);
        // Three ships cost 3 a week whatever their type. With 2 in hand, money goes to 0 and the
        // missing 1 becomes debt.
        const uint32_t s = Add({0, 1, 2});
        house->fleets[s].status = 1;
        house->PayFleetUpkeep();
        EXPECT_EQ(house->money, c.moneyAfter) << c.money;
        EXPECT_EQ(house->GetDebt(), c.debt) << c.money;
        EXPECT_EQ(house->inDebt, c.inDebt) << c.money;
    }
}
