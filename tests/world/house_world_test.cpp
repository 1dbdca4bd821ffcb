/*
 * Checks the rules that need houses and cities together: a fleet's voyage week by week, the score
 * and the net worth. Each test sets up house 0 in Prag, changes the global records and reads the
 * result back, with expected sums written out term by term.
 */
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {
constexpr int32_t kPrag = 48, kHamburg = 51, kWien = 31;
}

TEST_F(WorldTest, VoyageCountsDownAndLandsWithAFirstVisit) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0, kPrag);
    h.AddFleet(BuiltFleet({3}, kPrag));
    const struct {
        int32_t destination;
        bool visitedBefore;
        int32_t newCities;
    } cases[] = {{kHamburg, false, 1}, {kHamburg, true, 0}, {kPrag, false, 0}};
    // The fleet is put back to sea from Wien for each row, and the visit marks are cleared because
    // a landing sets them.
    for (const auto& c : cases) {
        for (CityRecord& city : Cities) city.visited[0] = 0;
        if (c.visitedBefore) Cities[c.destination].MarkVisited(0);
        h.newCities = 0;
        FleetRecord& f = h.fleets[0];
        f.status = 1;
        f.origin = kWien;
        f.city = kWien;
        f.destination = c.destination;
        f.weeksTotal = 2;
        f.weeksLeft = 2;
        // Two weeks need two calls: the first takes the count from 2 to 1 and leaves the fleet in
        // Wien, the second lands it.
        EXPECT_TRUE(h.UpdateFleetVoyage(0));
        EXPECT_EQ(f.weeksLeft, 1);
        EXPECT_EQ(f.city, kWien);
        EXPECT_TRUE(h.UpdateFleetVoyage(0));
        EXPECT_EQ(f.status, 0);
        EXPECT_EQ(f.city, c.destination);
        EXPECT_EQ(f.origin, c.destination);
        EXPECT_EQ(f.destination, -1);
        EXPECT_EQ(f.weeksTotal, -1);
        EXPECT_EQ(f.weeksLeft, -1);
        EXPECT_EQ(h.newCities, c.newCities) << c.destination;
        // Landing in the home city, Prag, neither marks it visited nor counts as a new city.
        EXPECT_EQ(Cities[c.destination].IsVisited(0), c.destination != kPrag || c.visitedBefore ? 1 : 0);
        EXPECT_FALSE(h.UpdateFleetVoyage(0)) << "a fleet in port does not move";
    }
    EXPECT_FALSE(h.UpdateFleetVoyage(1));
}

TEST_F(WorldTest, ScoreOfANewHouseAndWhatAddsToIt) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 3000, kPrag);
    h.AddFleet(BuiltFleet({3}, kPrag));
    Cities[kPrag].MarkVisited(0);
    EXPECT_EQ(ComputeScore(0), 131u);

    WeeksPlayed = 10;
    h.SetPoints(101);
    h.SetRank(2);
    h.AddFleet(BuiltFleet({5, 0}, kPrag));
    Cities[kHamburg].warehouses[0].exists = 1;
    Cities[kHamburg].warehouses[0].level = 1;
    EnterpriseRecord filled;
    filled.used = 1;
    filled.level = 2;
    Cities[kWien].PutEnterprise(0, 4, filled);
    filled.level = 0;
    Cities[kWien].PutEnterprise(0, 9, filled);
    EXPECT_EQ(ComputeScore(0), 131u + 50 + 10 + 16 + 2 + 15 + 41 + 21 + 10);
    // 10 weeks give 10 points even to a house with nothing, while index 4 has no house and scores
    // 0.
    EXPECT_EQ(ComputeScore(1), 10u) << "an empty house scores the weeks played";
    EXPECT_EQ(ComputeScore(4), 0u);
}

TEST_F(WorldTest, NetWorthWeighsOwnedLessOwedByRank) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 1000, kPrag);
    h.AddFleet(BuiltFleet({3}, kPrag));  // price 4000, half counts
    LoanRecord loan;
    loan.city = kPrag;
    loan.rest = 1500;
    loan.instalment = 100;
    h.AddLoan(loan);
    InvestmentRecord investment;
    investment.city = kHamburg;
    investment.sum = 2000;
    h.AddInvestment(investment);
    // Money of 1000 less the 1500 owed counts as 0. Half the ship's 4000 and the 2000 invested
    // make 4000, and rank 0 weighs that by 0.8 to 3200.
    EXPECT_EQ(h.GetNetWorth(), int32_t((0 + 2000 + 2000) * 0.8))
        << "the loan takes the money to 0, not below";

    h.SetMoney(2500);
    EXPECT_EQ(h.GetNetWorth(), int32_t((1000 + 2000 + 2000) * 0.8));

    Cities[kPrag].SetBasePrice(1, 2, 100);  // sells at 92
    // Ten units at 92 add 920. Rank 3 raises the weight by 0.05 a rank to 0.95.
    h.AddFleetCargo(0, 1, 2, 10);
    h.SetRank(3);
    EXPECT_EQ(h.GetNetWorth(), int32_t((5000 + 920) * (3 * 0.05 + 0.8)));

    // Cargo is valued in the house's current city, so without one the 920 drops out.
    h.SetCurrentCity(-1);
    EXPECT_EQ(h.GetNetWorth(), int32_t(5000 * (3 * 0.05 + 0.8)))
        << "no current city: the cargo has no market";
}
