/*
 * Checks the rules of a sea encounter: how strong the two sides are, how a fight goes step by
 * step, which fleet is met, which goods are lost and how the outcome is booked. The rules work on
 * global state, the fight's strengths and losses and one encounter record per house, which the
 * fixture resets before each test. Goods are chosen into the record first and booked from it
 * afterwards, so that order matters. Where a rule draws at random, the tests repeat it many times
 * and compare the lowest and highest results with the exact limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>

#include "cargo_fixture.h"
#include "house_fixture.h"
#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/WorldTables.h"
#include "world/actions/SeaFightRules.h"
#include "world/actions/SeaOutcomeRules.h"

// The sea encounter's rules on the small world, with house 0 human and 1,000 in money.
class SeaRulesTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // GiveFleet copies its units from these templates, so they have to be filled before any
        // test asks for a unit.
        SetBuiltInFleetUnitTemplates();
        for (EncounterRecord& record : EncounterRecords) record = EncounterRecord{};
        std::fill(std::begin(ChurchCollectionPending), std::end(ChurchCollectionPending), 0);
        std::fill(std::begin(ChurchCollectionSum), std::end(ChurchCollectionSum), 0);
        std::fill(std::begin(ChurchCollectionCount), std::end(ChurchCollectionCount), 0);
        PlayerRecord& house = Houses[0];
        house.SetIndex(0);
        house.SetControl(kControlHuman);
        house.SetMoney(1000);
        // A fixed seed gives the same draws on each run. The tests that expect both ends of a
        // range to turn up rely on this.
        GameRandom.Seed(4321);
    }

    // A fleet of one ship of the type in the slot, with the hull given (its maximum when -1) and the units.
    static FleetRecord& GiveFleet(uint32_t slot, int32_t type, int32_t hull = -1,
                                  std::initializer_list<int32_t> unitKinds = {}) {
        // The fleet is put together in a local record and handed to the house at the end. The
        // reference returned is to the house's own slot, so a test can go on changing the fleet
        // through it.
        FleetRecord fleet;
        ShipRecord ship;
        MakeShip(ship, type);
        AddShipToFleet(fleet, ship);
        RecalcFleet(fleet);
        // Set after RecalcFleet, so that the hull asked for is the one that stands.
        if (hull >= 0) fleet.hull = hull;
        int u = 0;
        for (int32_t kind : unitKinds) {
            fleet.units[u] = FleetUnitTemplates[kind];
            fleet.units[u++].used = 1;
        }
        Houses[0].SetFleet(fleet, slot);
        return Houses[0].fleets[slot];
    }
};

TEST_F(SeaRulesTest, TheFightIsSetUpFromTheHousesRankAndStrength) {
    struct Case {
        uint32_t rank;
        int32_t hull;  // -1: no fleet
        std::initializer_list<int32_t> units;
        int32_t strength, value;
        int32_t lowest, highest;  // the opponent's strength
        StrengthLoss ownLoss;
    };
    // The lowest opponent is a quarter of the own strength, rounded down: 49 gives 12 and 1 gives
    // 0. The rows at 49 and 50, 99 and 100, 149 and 180, 199 and 200 stand on either side of the
    // strengths where the own losses change.
    const Case cases[] = {
        {0, 40, {}, 40, 30, 10, 52, {0, 4}},        // below rank 2: up to 130 %, equal losses
        {1, 130, {2}, 220, 80, 55, 286, {0, 4}},    // a unit adds strength 90 and value 50
        {2, 49, {}, 49, 30, 12, 49, {0, 3}},        // from rank 2 at most as strong, losses by strength
        {2, 50, {}, 50, 30, 12, 50, {1, 4}},
        {3, 99, {}, 99, 30, 24, 99, {1, 4}},
        {2, 100, {}, 100, 30, 25, 100, {2, 4}},
        {4, 149, {}, 149, 30, 37, 149, {2, 4}},
        {2, 60, {1, 0}, 180, 85, 45, 180, {1, 5}},  // two units: 70 + 50 strength, 35 + 20 value
        {6, 199, {}, 199, 30, 49, 199, {1, 5}},
        {2, 200, {}, 200, 30, 50, 200, {2, 6}},
        {2, -1, {}, 1, 30, 0, 1, {0, 3}},           // no fleet: strength 1 and the fight base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " hull " << c.hull);
        // Also removes the fleet of the case before, which the row without a fleet depends on.
        Houses[0].ClearAllFleets();
        if (c.hull >= 0) GiveFleet(0, 5, c.hull, c.units);
        Houses[0].SetRank(c.rank);
        int32_t lowest = INT32_MAX, highest = INT32_MIN;
        std::set<int32_t> opponentMins, opponentMaxes;
        for (int i = 0; i < 3000; ++i) {
            SetUpSeaFight(0, 0);
            const int32_t o = SeaFightOpponentStrength;
            ASSERT_GE(o, c.lowest);
            ASSERT_LE(o, c.highest);
            lowest = std::min(lowest, o);
            highest = std::max(highest, o);
            ASSERT_EQ(SeaFightOwnStrength, c.strength);
            ASSERT_EQ(SeaFightOwnStartStrength, c.strength);
            ASSERT_EQ(SeaFightOwnValue, c.value);
            // Rounded down twice, the percentage first. With strength 220, value 80 and an
            // opponent of 100, the share is 45 % and the opponent's value 36.
            ASSERT_EQ(SeaFightOpponentValue, c.value * (o * 100 / c.strength) / 100);
            ASSERT_EQ(EncounterRecords[0].opponentStartStrength, o);
            ASSERT_EQ(EncounterRecords[0].opponentStrength, o);
            ASSERT_EQ(SeaFightOwnLoss, c.ownLoss);
            opponentMins.insert(SeaFightOpponentLoss.min);
            opponentMaxes.insert(SeaFightOpponentLoss.max);
        }
        // The limits must not only hold but be reached within the 3000 draws, so a range that is
        // too narrow fails as well.
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
        if (c.rank < 2) {
            EXPECT_EQ(opponentMins, std::set<int32_t>{c.ownLoss.min});
            EXPECT_EQ(opponentMaxes, std::set<int32_t>{c.ownLoss.max});
        } else {
            // Each bound the own one or one less, never below 0.
            const std::set<int32_t> mins = {std::max(c.ownLoss.min - 1, 0), c.ownLoss.min};
            // Both choices have to turn up for each bound. Own losses of {1, 4} give minimums 0
            // and 1 and maximums 3 and 4; with {0, 3} the two minimums fall together at 0.
            EXPECT_EQ(opponentMins, mins);
            EXPECT_EQ(opponentMaxes, (std::set<int32_t>{c.ownLoss.max - 1, c.ownLoss.max}));
        }
    }
}

TEST_F(SeaRulesTest, AFightStepLowersBothSidesAndTheOpponentBelowOneWinsEvenWhenBothFell) {
    struct Case {
        int32_t own, opponent;
        StrengthLoss ownLoss, opponentLoss;
        SeaFightResult result;
    };
    // Each loss has equal bounds, which leaves nothing to chance: the step takes exactly that
    // amount. In the second row the own side falls to 0 while the opponent keeps 1, so the fight
    // is lost.
    const Case cases[] = {
        {1, 1, {1, 1}, {1, 1}, SeaFightResult::Won},   // both below 1 in one frame
        {1, 2, {1, 1}, {1, 1}, SeaFightResult::Lost},
        {2, 2, {1, 1}, {1, 1}, SeaFightResult::Going},
        {5, 1, {0, 0}, {1, 1}, SeaFightResult::Won},
        {3, 3, {0, 0}, {0, 0}, SeaFightResult::Going},
    };
    for (const Case& c : cases) {
        SeaFightOwnStrength = c.own;
        SeaFightOpponentStrength = c.opponent;
        SeaFightOwnLoss = c.ownLoss;
        SeaFightOpponentLoss = c.opponentLoss;
        EXPECT_EQ(StepSeaFight(0), c.result);
        EXPECT_EQ(SeaFightOwnStrength, c.own - c.ownLoss.min);
        EXPECT_EQ(SeaFightOpponentStrength, c.opponent - c.opponentLoss.min);
        EXPECT_EQ(EncounterRecords[0].opponentStrength, SeaFightOpponentStrength);  // the opponent's box
    }
}

TEST_F(SeaRulesTest, TheEncounterTakesItsOwnSlotElseTheFirstFleetAtSeaElseTheFirstFleet) {
    PlayerRecord& house = Houses[0];
    EXPECT_EQ(ChooseEncounterFleet(house, 0), -1);  // no fleet at all
    // Slot 0 stays empty, so the first fleet is the one in slot 1.
    GiveFleet(1, 0);
    GiveFleet(2, 0);
    FleetRecord& atSea = GiveFleet(3, 0);
    atSea.status = 1;
    atSea.weeksTotal = 3;
    atSea.weeksLeft = 2;
    // The fleet in the slot asked for is taken even though it is in port and another is at sea.
    // The three calls after it name no fleet and fall back on the one at sea.
    EXPECT_EQ(ChooseEncounterFleet(house, 2), 2);
    EXPECT_EQ(ChooseEncounterFleet(house, 0), 3);
    EXPECT_EQ(ChooseEncounterFleet(house, -1), 3);
    EXPECT_EQ(ChooseEncounterFleet(house, 7), 3);
    atSea.weeksLeft = 0;  // arrived: no longer at sea
    EXPECT_EQ(ChooseEncounterFleet(house, 0), 1);
}

TEST_F(SeaRulesTest, TheFirstTwoCarriedGoodsAreLostWholeBelowSixUnitsElseUpToTheOutcomesShare) {
    // The amount of one carried good: 1 to c below 6, else 1 to c x percent / 100.
    struct Case {
        int32_t carried, percent, most;
    };
    // The share is rounded down: 6 carried can lose 4 at either percentage, while 10 tells the two
    // apart with 8 and 7. Below 6 the percentage plays no part, so 5 can be lost whole under both
    // outcomes.
    const Case cases[] = {
        {1, DEFEAT_LOSS_PERCENT, 1},   {5, DEFEAT_LOSS_PERCENT, 5},    {5, EVASION_LOSS_PERCENT, 5},
        {6, DEFEAT_LOSS_PERCENT, 4},   {6, EVASION_LOSS_PERCENT, 4},   {10, DEFEAT_LOSS_PERCENT, 8},
        {10, EVASION_LOSS_PERCENT, 7}, {50, DEFEAT_LOSS_PERCENT, 40},
    };
    FleetRecord& fleet = GiveFleet(0, 5);
    EncounterRecord& record = EncounterRecords[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carried << " carried, " << c.percent << " %");
        // Each entry is a category, a good and an amount, here good 3 of category 2.
        Load(Houses[0], 0, {{2, 3, c.carried}});
        std::set<int32_t> seen;
        for (int i = 0; i < 1000; ++i) {
            ChooseGoodsToLose(record, &fleet, c.percent);
            ASSERT_EQ(record.categoryA, 2);
            ASSERT_EQ(record.goodA, 3);
            seen.insert(record.amountA);
            // With a single good on board the second choice has to stay empty.
            ASSERT_EQ(record.amountB, 0);
        }
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), c.most);
    }

    // Category-then-good order; a third good stays out; no fleet or no goods choose nothing.
    Load(Houses[0], 0, {{4, 0, 3}, {1, 5, 2}, {1, 2, 9}});
    // The goods were loaded in another order on purpose: category 4 comes first in the list but
    // third in the ranking, so it is left out. Good 2 of category 1 goes ahead of good 5.
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    EXPECT_EQ(record.categoryA, 1);
    EXPECT_EQ(record.goodA, 2);
    EXPECT_EQ(record.categoryB, 1);
    EXPECT_EQ(record.goodB, 5);
    EXPECT_GE(record.amountB, 1);
    EXPECT_LE(record.amountB, 2);
    ChooseGoodsToLose(record, nullptr, DEFEAT_LOSS_PERCENT);
    // The choice made just before is wiped, so a fleet that is gone cannot leave old losses behind
    // to be booked.
    EXPECT_EQ(record, EncounterRecord{});
    Load(Houses[0], 0, {});
    // Old values are put in first, since the record is already empty here and the check would
    // otherwise prove nothing.
    record.amountA = record.categoryB = 3;
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    EXPECT_EQ(record, EncounterRecord{});
}

TEST_F(SeaRulesTest, TheCollectionGrowsBy80To120PercentOfTheBaseForTheRank) {
    for (uint32_t rank : {0u, 6u}) {
        Houses[1].SetRank(rank);
        // Rank 0 has a base of 100 and steps of 80 to 120; rank 6 has 220 and steps of 176 to 264.
        const int32_t base = 100 + 20 * int32_t(rank);
        std::set<int32_t> steps;
        for (int i = 1; i <= 2000; ++i) {
            // The collection adds up, so a single step is the difference between the sums before
            // and after the call.
            const int32_t before = ChurchCollectionSum[1];
            AddToChurchCollection(1);
            steps.insert(ChurchCollectionSum[1] - before);
            ASSERT_EQ(ChurchCollectionCount[1], i);
        }
        EXPECT_EQ(ChurchCollectionPending[1], 1);
        EXPECT_EQ(*steps.begin(), base * 80 / 100);
        EXPECT_EQ(*steps.rbegin(), base * 120 / 100);
        // The next rank counts from 1 again, and its count is compared with the loop's i.
        ChurchCollectionSum[1] = ChurchCollectionCount[1] = 0;
    }
    // House 0 never collected, so its count shows that the calls touched house 1 alone.
    EXPECT_EQ(ChurchCollectionCount[0], 0);
}

TEST_F(SeaRulesTest, AVictoryAfterADefeatOfTheSameVisitWinsTheGoodsTheDefeatTook) {
    FleetRecord& fleet = GiveFleet(0, 5);
    // Both amounts are below 6, so the defeat can take any part of them, up to the whole.
    Load(Houses[0], 0, {{0, 4, 3}, {3, 1, 4}});
    EncounterRecord& record = EncounterRecords[0];
    record.rolled = 1;
    record.prizeMoney = 50;
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    // The amounts are drawn at random, so the expected cargo is worked out from this copy, taken
    // before anything is booked.
    const EncounterRecord lost = record;
    BookSeaOutcome(SeaOutcome::Defeat, 0, 0);
    EXPECT_EQ(fleet.cargo[0][4], 3 - lost.amountA);
    EXPECT_EQ(fleet.cargo[3][1], 4 - lost.amountB);
    // The prize money of 50 is paid on a defeat and comes back with the victory below.
    EXPECT_EQ(Houses[0].money, 950);

    BookSeaOutcome(SeaOutcome::Victory, 0, 0);  // the record as the defeat left it
    EXPECT_EQ(fleet.cargo[0][4], 3);
    EXPECT_EQ(fleet.cargo[3][1], 4);
    EXPECT_EQ(Houses[0].money, 1000);
    // Each booking adds once to the collection, whether the fight was lost or won.
    EXPECT_EQ(ChurchCollectionCount[0], 2);
    int32_t category = -1, good = -1;
    EXPECT_EQ(Houses[0].GetTopCargo(0, 0, category, good), 4);  // the ranking follows the cargo
    EXPECT_EQ(category, 3);
}
