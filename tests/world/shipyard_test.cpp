/*
 * Tests buying a ship for an existing fleet and founding a new fleet. Both change the fleet record
 * and FleetShipTypes, the table of the highest ship type each ship slot of a fleet has held, from
 * which the points of a purchase follow. Neither books money or points: BuyShip reports price and
 * points in a ShipPurchase for its caller. A refusal has to leave the fleets and the table as they
 * were.
 */
#include <gtest/gtest.h>

#include "house_fixture.h"

// Ship type t costs 1000 x (t + 1), holds 100 x (t + 1) and has a hull of 50 x (t + 1) in the fixture.
class ShipyardWorldTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        house = &SetUpHouse(0, kControlHuman, 10000, 10);
        // The table is global and outlives a test. -1 means that a ship slot has held no ship yet,
        // so even type 0 earns a point.
        for (auto& fleets : FleetShipTypes)
            for (auto& slots : fleets)
                for (int32_t& type : slots) type = -1;
    }

    // Adds a fleet of the given ship types in city 10 and returns its slot.
    uint32_t Add(std::initializer_list<int32_t> types) {
        EXPECT_TRUE(house->AddFleet(BuiltFleet(types, 10)));
        // Relies on AddFleet selecting the fleet it has just added.
        return uint32_t(house->selectedFleet);
    }

    PlayerRecord* house = nullptr;
};

TEST_F(ShipyardWorldTest, AShipEarnsTheTypesAboveTheHighestItsSlotHeld) {
    // The points are the type less the highest so far, and 0 when that is not positive: 3 - 1
    // gives 2, 2 - 5 gives 0. A value below -1 counts as -1, so -7 and type 2 give 3, not 9.
    const struct {
        int32_t highest, type;
        int32_t points, highestAfter;
    } cases[] = {{-1, 0, 1, 0}, {-1, 5, 6, 5}, {1, 3, 2, 3}, {5, 5, 0, 5}, {5, 2, 0, 5}, {-7, 2, 3, 2}};
    for (const auto& c : cases) {
        // Each case needs a new house and table, since a purchase changes both. The fleet's one
        // ship takes ship slot 0, so the bought ship goes to slot 1.
        SetUp();
        const uint32_t slot = Add({3});
        FleetShipTypes[0][slot][1] = c.highest;
        ShipPurchase purchase;
        ASSERT_TRUE(BuyShip(0, slot, c.type, purchase)) << c.highest << " " << c.type;
        EXPECT_EQ(purchase.shipSlot, 1);
        EXPECT_EQ(purchase.price, 1000 * (c.type + 1));
        EXPECT_EQ(purchase.points, c.points) << c.highest << " " << c.type;
        EXPECT_EQ(FleetShipTypes[0][slot][1], c.highestAfter);
        EXPECT_EQ(house->money, 10000) << "the caller books the money";
        EXPECT_EQ(house->points, 0) << "and the points";
    }
}

TEST_F(ShipyardWorldTest, ABoughtShipFillsTheFirstFreeSlotAndRestoresTheHull) {
    const uint32_t slot = Add({3, 1, 2});
    ASSERT_TRUE(house->DamageFleet(slot, 40));
    // Removal leaves a gap instead of closing up the ships; otherwise the first free slot would be
    // 2, not 1.
    RemoveShipFromFleet(house->fleets[slot], 1);
    RecalcFleet(house->fleets[slot]);

    ShipPurchase purchase;
    ASSERT_TRUE(BuyShip(0, slot, 4, purchase));
    EXPECT_EQ(purchase.shipSlot, 1) << "the freed slot";
    const FleetRecord& fleet = house->fleets[slot];
    EXPECT_EQ(fleet.shipCount, 3);
    EXPECT_EQ(fleet.ships[1].type, 4);
    EXPECT_EQ(fleet.capacity, 400 + 500 + 300);
    EXPECT_EQ(fleet.maxHull, 200 + 250 + 150);
    EXPECT_EQ(fleet.hull, fleet.maxHull) << "the ships' own hull values stand";
    EXPECT_EQ(fleet.slot, int32_t(slot));
    EXPECT_EQ(fleet.city, 10);
}

TEST_F(ShipyardWorldTest, NoShipForAFullOrMissingFleetOrAnUnknownType) {
    // A fleet holds six ships, the types run from 0 to 5 and a house has fleet slots 0 to 3. The
    // refusals below step just past each of these limits.
    const uint32_t full = Add({0, 0, 0, 0, 0, 0});
    const uint32_t small = Add({0});
    const FleetRecord fullBefore = house->fleets[full], smallBefore = house->fleets[small];
    ShipPurchase purchase;
    EXPECT_FALSE(BuyShip(0, full, 1, purchase));
    EXPECT_FALSE(BuyShip(0, small, 6, purchase));
    EXPECT_FALSE(BuyShip(0, small, -1, purchase));
    EXPECT_FALSE(BuyShip(0, 3, 1, purchase)) << "an empty fleet slot";
    EXPECT_FALSE(BuyShip(0, 4, 1, purchase)) << "a slot outside the house";
    EXPECT_FALSE(BuyShip(HOUSE_COUNT, small, 1, purchase));
    EXPECT_EQ(house->fleets[full], fullBefore);
    EXPECT_EQ(house->fleets[small], smallBefore);
    EXPECT_EQ(house->fleets[3].exists, 0);
    // A refused purchase that still raised a highest type would take away points from a later,
    // real one.
    for (const auto& slots : FleetShipTypes[0])
        for (int32_t type : slots) EXPECT_EQ(type, -1);
}

TEST_F(ShipyardWorldTest, AFoundedFleetIsOneSmallShipInPortInTheCurrentCity) {
    Add({3});
    house->SetCurrentCity(48);
    // Founding overwrites the entry of ship slot 0 even though 5 is higher, so the new fleet can
    // earn there again. Ship slot 1 keeps its 4, so a type 5 bought there would bring just 1
    // point.
    FleetShipTypes[0][1][0] = 5;  // what an earlier fleet of that slot held
    FleetShipTypes[0][1][1] = 4;
    EXPECT_EQ(FoundFleet(0), 1);
    const FleetRecord& fleet = house->fleets[1];
    EXPECT_EQ(fleet.exists, 1);
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.city, 48);
    EXPECT_EQ(fleet.origin, 48);
    EXPECT_EQ(fleet.destination, -1);
    EXPECT_EQ(fleet.shipCount, 1);
    EXPECT_EQ(fleet.ships[0].type, kNewFleetShipType);
    EXPECT_EQ(fleet.capacity, 100);
    EXPECT_EQ(fleet.hull, 50);
    EXPECT_EQ(fleet.maxHull, 50);
    EXPECT_EQ(fleet.hullPercent, 100);
    EXPECT_EQ(house->selectedFleet, 1);
    EXPECT_EQ(FleetShipTypes[0][1][0], kNewFleetShipType);
    EXPECT_EQ(FleetShipTypes[0][1][1], 4) << "the other ship slots keep their highest types";
    EXPECT_EQ(house->money, 10000);
    EXPECT_EQ(house->points, 0);

    EXPECT_EQ(FoundFleet(0), 2);
    EXPECT_EQ(FoundFleet(0), 3);
    // The selection is moved off the last founded fleet so that a failed founding that changed it
    // would show.
    house->selectedFleet = 0;
    EXPECT_EQ(FoundFleet(0), -1) << "all four slots taken";
    EXPECT_EQ(house->selectedFleet, 0);
    EXPECT_EQ(FoundFleet(HOUSE_COUNT), -1);
}
