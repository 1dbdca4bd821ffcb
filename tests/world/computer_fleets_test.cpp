/*
 * Tests the step in which the computer house enlarges its fleets, through the money each rank
 * needs, the choice of ship, the points earned and the limit on fleets. At rank 0 only the first
 * fleet can get a ship; from rank 1 the step may first found a new fleet in the current city and
 * then buys a ship for the selected one. FleetShipTypes holds the highest type by house, fleet and
 * ship slot, and the points depend on it.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "world/computer/ComputerFleets.h"

// Ship type t costs 1000 x (t + 1) in the fixture: type 3 4000, type 5 6000.
using ComputerFleetTest = ComputerStepTest;

TEST_F(ComputerFleetTest, NothingIsBoughtBelowTheMoneyOfTheRank) {
    const struct {
        uint32_t rank;
        int32_t money;
    } cases[] = {{0, 2999}, {1, 2999}, {4, 2999}, {1, 4699}, {3, 4699}};
    for (const auto& c : cases) {
        SetUp();
        computer->AddFleet(BuiltFleet({3}, kPalermo));
        computer->SetRank(c.rank);
        computer->SetMoney(c.money);
        EXPECT_FALSE(AiManageFleet(1)) << c.rank << " " << c.money;
        EXPECT_EQ(computer->CountFleets(), 1);
        EXPECT_EQ(computer->fleets[0].shipCount, 1);
        EXPECT_EQ(computer->money, c.money);
    }
}

TEST_F(ComputerFleetTest, RankZeroBuysAShipForItsFirstFleetOnly) {
    // Six ships fill a fleet, so the step returns true without buying.
    computer->AddFleet(BuiltFleet({3, 3, 3, 3, 3, 3}, kPalermo));
    computer->SetMoney(3000);
    EXPECT_TRUE(AiManageFleet(1));
    EXPECT_EQ(computer->money, 3000) << "six ships already";

    SetUp();
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    // Records the ship already there, so that only the new ship's slot lacks an entry.
    FleetShipTypes[1][0][0] = 3;
    computer->SetMoney(3000);
    ASSERT_TRUE(AiManageFleet(1));
    const FleetRecord& fleet = computer->fleets[0];
    ASSERT_EQ(fleet.shipCount, 2);
    // No seed is set, so either type may come, and the checks below are written in terms of the
    // type. Type 3 gives a capacity of 800, type 5 gives 1000.
    const int32_t type = fleet.ships[1].type;
    EXPECT_TRUE(type == 3 || type == 5);
    EXPECT_EQ(fleet.capacity, 400 + 100 * (type + 1));
    EXPECT_EQ(fleet.hull, fleet.maxHull);
    EXPECT_EQ(computer->money, 0) << "the price is taken without comparing; the money floors at 0";
    EXPECT_EQ(computer->points, type + 1) << "a new type in a slot that never held one";
    EXPECT_EQ(FleetShipTypes[1][0][1], type);

    SetUp();
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    computer->fleets[0].status = 1;  // under way since last week
    computer->fleets[0].weeksTotal = 4;
    computer->fleets[0].weeksLeft = 2;
    computer->SetMoney(10000);
    EXPECT_TRUE(AiManageFleet(1));
    EXPECT_EQ(computer->fleets[0].shipCount, 1);
}

// The points are the steps by which the new type exceeds the record, with -1 for an empty record:
// type 5 earns 6 over -1, 2 over 3 and nothing over 5. A smaller ship never lowers the record.
TEST_F(ComputerFleetTest, ShipEarnsPointsOnlyAboveTheHighestTypeOfItsSlot) {
    const struct {
        int32_t recorded;
        bool bigShip;
        int32_t points, recordAfter;
    } cases[] = {{-1, true, 6, 5}, {-1, false, 4, 3}, {5, false, 0, 5}, {3, true, 2, 5}, {5, true, 0, 5}};
    for (const auto& c : cases) {
        SetUp();
        computer->AddFleet(BuiltFleet({3}, kPalermo));
        computer->SetMoney(20000);
        FleetShipTypes[1][0][1] = c.recorded;
        // The toss that picks the ship has to be the step's first draw for this to steer it:
        // passed means type 5, failed type 3.
        SeedWhere([&] { return GameRandom.Chance(50) == c.bigShip; });
        AiManageFleet(1);
        EXPECT_EQ(computer->fleets[0].ships[1].type, c.bigShip ? 5 : 3);
        EXPECT_EQ(computer->points, c.points) << c.recorded;
        EXPECT_EQ(FleetShipTypes[1][0][1], c.recordAfter);
    }
}

TEST_F(ComputerFleetTest, FromRankOneANewFleetIsFoundedAndGetsTheShip) {
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    computer->SetRank(1);
    computer->SetMoney(4700);
    // The new fleet appears in the current city, not where the existing fleet lies.
    computer->SetCurrentCity(kPrag);
    // A failed toss picks type 3, whose price of 4000 the next checks count on.
    SeedWhere([] { return !GameRandom.Chance(50); });
    ASSERT_TRUE(AiManageFleet(1));
    ASSERT_EQ(computer->CountFleets(), 2);
    const FleetRecord& fleet = computer->fleets[1];
    EXPECT_EQ(computer->money, 0) << "3500 after the new fleet, then the ship's 4000";
    EXPECT_EQ(computer->points, 15 + 4) << "type 3 in a slot that never held a ship";
    EXPECT_EQ(computer->selectedFleet, 1);
    EXPECT_EQ(fleet.city, kPrag);
    EXPECT_EQ(fleet.origin, kPrag);
    // The fleet is founded with one ship of type 0, and the bought ship joins it.
    ASSERT_EQ(fleet.shipCount, 2);
    EXPECT_EQ(fleet.ships[0].type, 0);
    EXPECT_EQ(fleet.ships[1].type, 3);
    EXPECT_EQ(fleet.capacity, 100 + 400);
    EXPECT_EQ(fleet.hull, 50 + 200) << "the founded fleet's values are reckoned before it is added";
    EXPECT_EQ(fleet.maxHull, 250);
    EXPECT_EQ(FleetShipTypes[1][1][0], 0);
    EXPECT_EQ(FleetShipTypes[1][1][1], 3);
    EXPECT_EQ(computer->fleets[0].shipCount, 1);
}

TEST_F(ComputerFleetTest, FleetLimitFollowsTheRank) {
    const struct {
        uint32_t rank;
        int fleets;
        bool founds;
    } cases[] = {{1, 2, false}, {2, 2, true}, {3, 3, false}, {4, 3, true}, {6, 4, false}};
    for (const auto& c : cases) {
        SetUp();
        for (int f = 0; f < c.fleets; ++f) computer->AddFleet(BuiltFleet({3}, kPalermo));
        // Fixes which fleet gets the ship when none is founded.
        computer->selectedFleet = 0;
        computer->SetRank(c.rank);
        computer->SetMoney(50000);
        EXPECT_TRUE(AiManageFleet(1));
        EXPECT_EQ(computer->CountFleets(), c.fleets + (c.founds ? 1 : 0)) << c.rank;
        // Two in either case: an old fleet's single ship plus the new one, or the founding ship
        // plus the new one.
        EXPECT_EQ(computer->fleets[computer->selectedFleet].shipCount, 2) << "the selected fleet gets a ship";
        EXPECT_EQ(computer->selectedFleet, c.founds ? c.fleets : 0);
    }
}
