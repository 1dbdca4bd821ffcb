/*
 * Exercises the computer house's upkeep, the founding of its enterprises and the spending of its
 * attribute points. A test places fleets, enterprises or warehouses for house 1, sets its money to
 * one side of a limit, calls a single step and compares the records and the money left. Tables of
 * cases call SetUp again for each row, so that no row inherits the buildings, fleets or money of
 * the one before. Where a step draws random numbers, the tests check totals over several seeds or
 * shares over many trials.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "computer_fixture.h"
#include "world/computer/ComputerAttributes.h"
#include "world/computer/ComputerEnterprises.h"
#include "world/computer/ComputerUpkeep.h"

// Attributes are all 1 in the fixture: the attribute discount is 15, repairs cost 3 % of their value.
class ComputerEnterpriseTest : public ComputerStepTest {
protected:
    // Upkeep skips cities the house does not know, so the two cities used for enterprises and
    // warehouses are made known after the base has set up the world.
    void SetUp() override {
        ComputerStepTest::SetUp();
        Cities[kPalermo].SetKnown(1);
        Cities[kPrag].SetKnown(1);
    }

    // Founds an enterprise of house 1 from its template and returns the record held in the city,
    // so a test can damage it in place. A new enterprise has 3 of its 10 workers, which is why
    // later cases reckon with 7 missing.
    static EnterpriseRecord& Found(int32_t city, int kind, int type) {
        EXPECT_TRUE(Cities[city].FoundEnterprise(1, EnterpriseTypeTables[kind][type]));
        return *Cities[city].GetEnterpriseSlot(1, Cities[city].LastEnterpriseOfKind(1, kind));
    }
};

TEST_F(ComputerEnterpriseTest, HullIsRepairedOnlyAbove280Left) {
    const struct {
        int32_t money, moneyAfter;
        // The ten missing hull points cost 20. From 300 that would leave exactly 280, which is not
        // enough; from 301 it leaves 281 and the repair is done.
        bool repaired;
    } cases[] = {{300, 300, false}, {301, 281, true}};
    for (const auto& c : cases) {
        // Without a fresh world the next fleet would be added beside the last one, and fleets[0]
        // would still be the fleet of the former case.
        SetUp();
        computer->AddFleet(BuiltFleet({1}, kPalermo));  // hull 100
        computer->fleets[0].hull = 90;
        computer->SetMoney(c.money);
        EXPECT_TRUE(AiMaintain(1));
        EXPECT_EQ(computer->fleets[0].hull, c.repaired ? 100 : 90) << c.money;
        EXPECT_EQ(computer->money, c.moneyAfter);
    }

    SetUp();
    computer->AddFleet(BuiltFleet({1}, kPalermo));
    computer->fleets[0].hull = 90;
    computer->fleets[0].status = 1;
    computer->fleets[0].weeksTotal = 3;
    // With one of three weeks left the voyage has begun. The money of 10000 is ample, so only the
    // voyage can hold the repair back.
    computer->fleets[0].weeksLeft = 1;
    computer->SetMoney(10000);
    AiMaintain(1);
    EXPECT_EQ(computer->fleets[0].hull, 90) << "a fleet at sea is not repaired";
}

// The repair may leave exactly the reserve of 400, but hiring must leave more than it. The repair
// is paid before hiring is judged: 473 becomes 470 and fails the hiring test, though 473 itself
// would have passed it, while 474 becomes 471, passes, and ends at 401.
TEST_F(ComputerEnterpriseTest, EnterpriseRepairNeedsAtLeastAndHiringMoreThanTheReserve) {
    // Missing 100 condition points cost 3; missing 7 workers cost 70.
    const struct {
        int32_t money, condition, workers, moneyAfter;
    } cases[] = {
        {403, 100, 3, 400},   // repair at exactly 400 + 3; then 400 is not above 400 + 70
        {402, 0, 3, 402},     // short of the repair, and of the hiring
        {473, 100, 3, 470},   // repaired, then 470 is exactly 400 + 70: no hiring
        {474, 100, 10, 401},  // repaired and staffed
    };
    for (const auto& c : cases) {
        SetUp();
        EnterpriseRecord& e = Found(kPrag, 2, 0);
        // Condition 0 of 100 gives the 100 missing points that the costs above are based on.
        e.condition = 0;
        computer->SetMoney(c.money);
        ASSERT_TRUE(AiMaintain(1));
        EXPECT_EQ(e.condition, c.condition) << c.money;
        EXPECT_EQ(e.workers, c.workers) << c.money;
        EXPECT_EQ(computer->money, c.moneyAfter) << c.money;
    }
}

TEST_F(ComputerEnterpriseTest, UpkeepReachesKnownCitiesOnlyAndPaysAsItGoes) {
    EnterpriseRecord& first = Found(kPalermo, 0, 0);
    EnterpriseRecord& second = Found(kPalermo, 3, 1);
    EnterpriseRecord& unknown = Found(51, 1, 0);
    // All three are equally damaged, so the one in city 51, which was not made known, differs from
    // the others only in that.
    first.condition = second.condition = unknown.condition = 0;
    Cities[kPrag].FoundWarehouse(1);
    Cities[kPrag].DamageWarehouse(1, 200);  // 200 missing: 600 x 3 % = 18
    computer->SetMoney(100000);
    ASSERT_TRUE(AiMaintain(1));
    EXPECT_EQ(first.condition, 100);
    EXPECT_EQ(second.condition, 100);
    EXPECT_EQ(first.workers, 10);
    EXPECT_EQ(second.workers, 10);
    EXPECT_EQ(unknown.condition, 0) << "an enterprise in a city the house does not know";
    EXPECT_EQ(unknown.workers, 3);
    EXPECT_EQ(Cities[kPrag].GetWarehouseCondition(1), 250);
    // Each known enterprise costs 3 for its repair and 70 for seven workers, and the warehouse 18,
    // which leaves 99836.
    EXPECT_EQ(computer->money, 100000 - 2 * (3 + 70) - 18);

    // With 470 + 3 the first enterprise takes its repair and workers; the second only its repair.
    SetUp();
    EnterpriseRecord& a = Found(kPalermo, 0, 0);
    EnterpriseRecord& b = Found(kPalermo, 3, 1);
    a.condition = b.condition = 0;
    // Money is compared afresh before each expense. 476 less 3 is 473, above 470, so the first
    // enterprise hires and leaves 403. That is exactly enough for the second repair, and the
    // remaining 400 allows no more hiring.
    computer->SetMoney(476);
    AiMaintain(1);
    EXPECT_EQ(a.workers, 10);
    EXPECT_EQ(b.condition, 100);
    EXPECT_EQ(b.workers, 3);
    EXPECT_EQ(computer->money, 476 - 3 - 70 - 3);
}

TEST_F(ComputerEnterpriseTest, WarehouseRepairNeedsMoreThan450Left) {
    // The limit is strict: 468 would leave exactly 450 and nothing is repaired, while 469 leaves
    // 451 and the condition rises from 50 to the full 250.
    for (const int32_t money : {450 + 18, 450 + 19}) {
        SetUp();
        Cities[kPalermo].FoundWarehouse(1);
        Cities[kPalermo].DamageWarehouse(1, 200);
        computer->SetMoney(money);
        AiMaintain(1);
        const bool repaired = money > 450 + 18;
        EXPECT_EQ(Cities[kPalermo].GetWarehouseCondition(1), repaired ? 250 : 50) << money;
        EXPECT_EQ(computer->money, repaired ? money - 18 : money);
    }
}

TEST_F(ComputerEnterpriseTest, RankZeroFoundsAndStaffsItsFirstEnterprise) {
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    // One below the limit of 5500, which is itself enough, as the next call shows.
    computer->SetMoney(5499);
    EXPECT_FALSE(AiFoundEnterprise(1));
    EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 0);

    computer->SetMoney(5500);
    ASSERT_TRUE(AiFoundEnterprise(1));
    const EnterpriseRecord* e = Cities[kPalermo].GetEnterpriseSlot(1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, 0);
    EXPECT_EQ(e->typeRow, 2);
    EXPECT_EQ(e->workers, 10);
    EXPECT_EQ(e->sellThresholdPercent, 30);
    EXPECT_EQ(e->minSellPrice, 0);
    // Value 3000 less the discount of 15, then 7 workers at 10.
    EXPECT_EQ(computer->money, 5500 - 2985 - 70);
    // Points follow the full value, not the discounted price: 3000 x 4 / 10 is 1200, and a
    // hundredth of that is 12.
    EXPECT_EQ(computer->points, 3000 * 4 / 10 / 100);

    computer->SetMoney(5500);
    ASSERT_TRUE(AiFoundEnterprise(1));
    // Each kind has four slots in a row, so slot 4 is the first one of kind 1.
    const EnterpriseRecord* second = Cities[kPalermo].GetEnterpriseSlot(1, 4);
    ASSERT_NE(second, nullptr) << "with slot 0 taken, kind 1";
    EXPECT_EQ(second->typeRow, 3);
    EXPECT_EQ(second->workers, 10);

    // Ample money, so the refusal can only come from the number of enterprises in the city.
    computer->SetMoney(100000);
    EXPECT_FALSE(AiFoundEnterprise(1)) << "two enterprises in the city already";
    EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 2);
}

TEST_F(ComputerEnterpriseTest, RankNamesTheKindAndTheMoneyNeeded) {
    const struct {
        uint32_t rank;
        int32_t minMoney, kind, typeRow;
    } cases[] = {{1, 6800, 2, 1},  {2, 6800, 3, 1},  {3, 6800, 5, 2},
                 {4, 12000, 2, 3}, {5, 12000, 5, 3}, {6, 12000, 5, 2}};
    for (const auto& c : cases) {
        SetUp();
        computer->AddFleet(BuiltFleet({3}, kPalermo));
        computer->SetRank(c.rank);
        // The same house is tried with one less than the limit and then with the limit itself,
        // which shows that the limit is inclusive and that a refusal does not spoil the next try.
        computer->SetMoney(c.minMoney - 1);
        EXPECT_FALSE(AiFoundEnterprise(1)) << c.rank;
        computer->SetMoney(c.minMoney);
        EXPECT_TRUE(AiFoundEnterprise(1));
        const EnterpriseRecord* e = Cities[kPalermo].GetEnterpriseSlot(1, c.kind * 4);
        ASSERT_NE(e, nullptr) << c.rank;
        EXPECT_EQ(e->typeRow, c.typeRow);
        EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 1);

        computer->SetMoney(100000);
        // The step reports success here although it founds nothing, unlike rank 0, which returns
        // false once the city has its two enterprises. The count and the money prove that nothing
        // happened.
        EXPECT_TRUE(AiFoundEnterprise(1)) << "the kind's first slot is taken: nothing more";
        EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 1);
        EXPECT_EQ(computer->money, 100000);
    }
}

TEST_F(ComputerEnterpriseTest, EnterpriseGoesToTheFirstFleetsCity) {
    computer->AddFleet(BuiltFleet({3}, 51));
    computer->AddFleet(BuiltFleet({3}, kPrag));
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    // Fleet 0 left a week ago, so the search passes over it and takes fleet 1 in Prag. Fleet 2 in
    // Palermo also lies in port but comes later.
    FleetRecord& away = computer->fleets[0];
    away.status = 1;
    away.weeksTotal = 4;
    away.weeksLeft = 3;
    computer->SetMoney(5500);
    ASSERT_TRUE(AiFoundEnterprise(1));
    EXPECT_EQ(Cities[kPrag].CountEnterprises(1), 1);
    EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 0);
    EXPECT_EQ(Cities[51].CountEnterprises(1), 0);

    computer->ClearAllFleets();
    computer->SetMoney(100000);
    EXPECT_FALSE(AiFoundEnterprise(1)) << "no fleet lies in its city";
}

class ComputerAttributeTest : public ComputerStepTest {
protected:
    // The fixture starts all six attributes at 1, so the sum is 6 before any point is spent.
    uint32_t Sum() const {
        return std::accumulate(computer->attributes, computer->attributes + PlayerRecord::kAttributes, 0u);
    }
};

TEST_F(ComputerAttributeTest, RankUpGivesAttributeFourAndRandomPoints) {
    // Three points come with the rank and the free ones are spent along with them: 4 free points
    // add 7 in all.
    const struct { uint32_t freeBefore, added; } cases[] = {{0, 3}, {1, 4}, {4, 7}};
    for (const auto& c : cases) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            SetUp();
            GameRandom.Seed(seed);
            FreeAttributePoints[1] = c.freeBefore;
            AiSpendRankPoints(1);
            EXPECT_EQ(Sum(), 6 + c.added);
            // At least one point must go to attribute 4 for every seed, while the split of the
            // others may vary.
            EXPECT_GE(computer->attributes[4], 2u);
            EXPECT_EQ(FreeAttributePoints[1], 0u);
            EXPECT_FALSE(AiSpendAttributePoints(1)) << "nothing left to spend";
        }
    }
}

TEST_F(ComputerAttributeTest, FreePointsAreSpentAllAtOnce) {
    FreeAttributePoints[1] = 5;
    ASSERT_TRUE(AiSpendAttributePoints(1));
    EXPECT_EQ(Sum(), 11u);
    EXPECT_EQ(FreeAttributePoints[1], 0u);
}

TEST_F(ComputerAttributeTest, SinglePointFavoursAttributesFourAndFive) {
    // 50 in 101 to attribute 4 and 21 in 101 to attribute 5, besides a sixth each of the 30 random.
    int counts[PlayerRecord::kAttributes] = {};
    // A multiple of 101, so each share is a whole number: 60 trials for each part in 101, giving
    // 3300 expected for attribute 4, 1560 for attribute 5 and 300 for each of the others.
    constexpr int kTrials = 6060;
    // The fixed seed makes the trials repeatable, so the tolerances below cannot fail by chance
    // from run to run.
    GameRandom.Seed(77);
    for (int t = 0; t < kTrials; ++t) {
        // Starting from zeros, the attributes after one spent point are a 1 and five 0s, which can
        // be added straight to the counts.
        const uint32_t ones[PlayerRecord::kAttributes] = {0, 0, 0, 0, 0, 0};
        computer->SetAttributes(ones);
        FreeAttributePoints[1] = 1;
        ASSERT_TRUE(AiSpendAttributePoints(1));
        for (int a = 0; a < PlayerRecord::kAttributes; ++a) counts[a] += int(computer->attributes[a]);
    }
    EXPECT_NEAR(counts[4], kTrials * (50 + 5) / 101, 150);
    EXPECT_NEAR(counts[5], kTrials * (21 + 5) / 101, 150);
    for (int a : {0, 1, 2, 3}) EXPECT_NEAR(counts[a], kTrials * 5 / 101, 90) << a;
}
