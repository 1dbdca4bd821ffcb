/*
 * Covers four money steps of the computer house: taking a loan, founding a warehouse, donating,
 * and hiring saboteurs in the tavern. The loan cases strip the ships of their price so that the
 * net worth depends on money and rank alone, and then check sum, interest, term and instalment
 * together. Steps that toss a coin are run over many seeds until both outcomes have been seen, or
 * with a seed chosen for one outcome. The mission tests add a human rival in Prag and judge each
 * hiring by the money paid and the tavern's state.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "world/computer/ComputerFinance.h"

class ComputerFinanceTest : public ComputerStepTest {
protected:
    // A fleet lying in the city whose ships count nothing towards the net worth.
    void AddWorthlessFleet(int32_t city) {
        FleetRecord fleet = BuiltFleet({3}, city);
        // With their prices left in, the ships would raise the net worth and so every loan sum
        // worked out below.
        for (ShipRecord& ship : fleet.ships) ship.price = 0;
        ASSERT_TRUE(computer->AddFleet(fleet));
    }
};

// Interest is compounded by the year, one point above the city's rate, and attribute 2 lowers it
// slightly. In the first case 5000 x 1.09 x 1.09 gives 5940, cut to a whole number; spread over 24
// months that is 247. The points fit one for each full 500 of the total, here 11.
TEST_F(ComputerFinanceTest, LoanFollowsTheNetWorthAttributeAndRate) {
    const struct {
        int32_t money;
        uint32_t rank, attribute2;
        float loanRate;
        int32_t total, months, instalment, points;
    } cases[] = {
        {12500, 0, 0, 8.0f, 5940, 24, 247, 11},  // worth 10000: sum 5000 at 9 % for two years
        {12500, 0, 1, 8.0f, 6729, 36, 186, 13},  // sum 5199 (not 5200) at 8.98 % for three years
        {1000, 4, 0, 0.0f, 505, 12, 42, 1},      // worth 1000 at rank 4: sum 500 for one year at 1 %
        {0, 0, 0, 8.0f, 0, 12, 0, 0},            // no worth: a loan of 0 for one year
    };
    for (const auto& c : cases) {
        // A fresh house each time, because an open loan would make the next call refuse.
        SetUp();
        AddWorthlessFleet(kPalermo);
        computer->SetMoney(c.money);
        computer->SetRank(c.rank);
        computer->attributes[2] = c.attribute2;
        Cities[kPalermo].SetRate1(c.loanRate);
        ASSERT_TRUE(AiTakeLoan(1)) << c.money;
        const LoanRecord& loan = computer->loans[0];
        EXPECT_TRUE(loan.used);
        EXPECT_EQ(loan.city, kPalermo);
        EXPECT_EQ(loan.rest, c.total) << c.money << " " << c.attribute2;
        // Nothing has been paid back yet, so the rest still equals the total agreed on.
        EXPECT_EQ(loan.offeredTotal, c.total);
        EXPECT_EQ(loan.monthsLeft, c.months);
        EXPECT_EQ(loan.termLimit, c.months);
        EXPECT_EQ(loan.instalment, c.instalment);
        EXPECT_EQ(computer->money, c.money + c.total);
        EXPECT_EQ(computer->points, c.points);
    }
}

TEST_F(ComputerFinanceTest, LoanTermFollowsTheSum) {
    // At rank 4 the net worth is the money; the sum is half of it.
    const struct {
        int32_t money, months;
    } cases[] = {{2000, 12}, {2002, 24}, {10000, 24}, {10002, 36}, {50000, 48}, {50002, 60}};
    for (const auto& c : cases) {
        SetUp();
        AddWorthlessFleet(kPalermo);
        computer->SetRank(4);
        computer->SetMoney(c.money);
        // The fixture's value of 1 would shift the sum away from exactly half the money, and the
        // cases next to a limit would miss it.
        computer->attributes[2] = 0;
        AiTakeLoan(1);
        EXPECT_EQ(computer->loans[0].monthsLeft, c.months) << c.money;
    }
}

TEST_F(ComputerFinanceTest, NoLoanBesideAnotherOrWithoutAFleetInItsCity) {
    AddWorthlessFleet(kPalermo);
    computer->SetMoney(5000);
    computer->fleets[0].status = 1;  // under way
    computer->fleets[0].weeksTotal = 3;
    computer->fleets[0].weeksLeft = 2;
    EXPECT_FALSE(AiTakeLoan(1));
    EXPECT_EQ(computer->CountLoans(), 0);

    computer->fleets[0].weeksLeft = 3;  // ordered this turn: still lies in its city
    EXPECT_TRUE(AiTakeLoan(1));
    // Kept to show that the refused second loan leaves the money untouched.
    const int32_t money = computer->money;
    EXPECT_FALSE(AiTakeLoan(1)) << "one loan at a time";
    EXPECT_EQ(computer->CountLoans(), 1);
    EXPECT_EQ(computer->money, money);
}

TEST_F(ComputerFinanceTest, WarehouseIsFoundedInTheLastFleetsCityOnACoinToss) {
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    computer->AddFleet(BuiltFleet({3}, kPrag));
    computer->SetRank(1);
    int founded = 0, skipped = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameRandom.Seed(seed);
        computer->SetMoney(3500);
        computer->SetPoints(0);
        // The warehouse of an earlier seed has to go, or a failed toss would still find one
        // standing and be counted as a founding.
        Cities[kPrag].warehouses[1] = WarehouseRecord{};
        // The step returns true whether or not the toss passes; only the warehouse and the money
        // tell the two apart.
        ASSERT_TRUE(AiFoundWarehouse(1));
        if (Cities[kPrag].HasWarehouse(1)) {
            ++founded;
            EXPECT_EQ(computer->money, 1500);
            EXPECT_EQ(computer->points, 8);
        } else {
            ++skipped;
            EXPECT_EQ(computer->money, 3500);
        }
        EXPECT_FALSE(Cities[kPalermo].HasWarehouse(1));
    }
    // Forty seeds must show both outcomes, otherwise one branch above would have gone unchecked.
    EXPECT_GT(founded, 0);
    EXPECT_GT(skipped, 0);
}

TEST_F(ComputerFinanceTest, WarehouseNeedsRankAndMoneyAndIsFoundedAfreshOverAnOwnedOne) {
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    computer->SetMoney(100000);
    EXPECT_TRUE(AiFoundWarehouse(1)) << "rank 0 does nothing";
    EXPECT_FALSE(Cities[kPalermo].HasWarehouse(1));

    computer->SetRank(1);
    computer->SetMoney(3499);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GameRandom.Seed(seed);
        // Draws the toss in advance and then seeds again, so that the step meets the same toss.
        // This works only while the toss is the step's first draw. A failed toss returns true with
        // nothing done; a passed one runs into the missing 1 and returns false.
        const bool coin = GameRandom.Chance(50);
        GameRandom.Seed(seed);
        EXPECT_EQ(AiFoundWarehouse(1), !coin) << "short of money only when the toss passed";
    }
    EXPECT_FALSE(Cities[kPalermo].HasWarehouse(1));

    Cities[kPalermo].FoundWarehouse(1);
    // Level 1 and some stored goods give the new founding something visible to wipe out.
    Cities[kPalermo].UpgradeWarehouse(1, 1);
    Cities[kPalermo].AddWarehouseGoods(1, 2, 3, 50, 10);
    computer->SetMoney(10000);
    // Leaves the generator on a seed whose first toss passes, so the founding is certain.
    SeedWhere([] { return GameRandom.Chance(50); });
    ASSERT_TRUE(AiFoundWarehouse(1));
    EXPECT_EQ(Cities[kPalermo].GetWarehouseLevel(1), 0);
    EXPECT_EQ(Cities[kPalermo].GetWarehouseStock(1, 2, 3), 0) << "founded afresh, its goods gone";
    // The second founding costs the full 2000 again, with nothing allowed for the old warehouse.
    EXPECT_EQ(computer->money, 8000);
}

TEST_F(ComputerFinanceTest, DonationStaysBetweenTheLeastGiftAndTheCap) {
    computer->SetMoney(3000);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        GameRandom.Seed(seed);
        AiDonate(1);
        EXPECT_EQ(computer->money, 3000) << "the cap of 60 is below the least gift of 120";
    }

    int church = 0, council = 0, none = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GameRandom.Seed(seed);
        computer->SetMoney(4000);
        computer->SetPoints(0);
        // The totals keep growing from seed to seed, so each gift is measured as a difference.
        const int32_t churchBefore = ChurchDonationTotal[1], councilBefore = CouncilDonationTotal[1];
        ASSERT_TRUE(AiDonate(1));
        const int32_t amount = 4000 - computer->money;
        // A seed without a gift is normal; it is counted and skipped, as the bounds below hold
        // only for a real gift.
        if (amount == 0) {
            ++none;
            continue;
        }
        EXPECT_GE(amount, 120);
        EXPECT_LE(amount, 360);
        // Two points for each 100 given, rounded down: 120 earns 2 and 360 earns 7.
        EXPECT_EQ(computer->points, amount * 2 / 100);
        const int32_t toChurch = ChurchDonationTotal[1] - churchBefore;
        const int32_t toCouncil = CouncilDonationTotal[1] - councilBefore;
        // Everything the house paid must turn up in the two totals, with nothing lost between
        // them.
        EXPECT_EQ(toChurch + toCouncil, amount);
        ++(toChurch ? church : council);
    }
    EXPECT_GT(church, 0);
    EXPECT_GT(council, 0);
    EXPECT_GT(none, 0);

    computer->SetRank(6);
    computer->SetMoney(1000000);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        GameRandom.Seed(seed);
        EXPECT_TRUE(AiDonate(1));
    }
    EXPECT_EQ(computer->money, 1000000) << "rank 6 gives nothing";
}

// Adds what a hiring needs: a human house 0 as the one active rival, a computer fleet in Palermo,
// rank 2 and plenty of money. Each test then takes one of these away or supplies the target's
// warehouse or fleet.
class ComputerMissionTest : public ComputerFinanceTest {
protected:
    void SetUp() override {
        ComputerFinanceTest::SetUp();
        SetUpHouse(0, kControlHuman, 1000, kPrag);
        computer->AddFleet(BuiltFleet({3}, kPalermo));
        computer->SetRank(2);
        computer->SetMoney(100000);
    }

    // Hires with the tavern's flags as given; the fee the house paid, or -1 when the money did not move.
    int32_t Hire(bool cityFlag, bool fleetFlag) {
        Cities[kPalermo].SetCityMissionFlag(cityFlag);
        Cities[kPalermo].SetFleetMissionFlag(fleetFlag);
        // A marker value, so a test can tell a step that wrote kMissionNone from one that returned
        // before touching the mission.
        TavernMissionKind[1] = 9;
        const int32_t before = computer->money;
        // The score is read before the call, since the fee leaves the house's money. The fee must
        // lie between this base and twice the base.
        base = int32_t(ComputeScore(1)) * 80 / 100;
        result = AiHireSaboteurs(1);
        return computer->money == before ? -1 : before - computer->money;
    }

    int32_t base = 0;
    bool result = false;
};

TEST_F(ComputerMissionTest, CityMissionNeedsAWarehouseOfTheTarget) {
    // The fleet is written straight into its slot, so its exists mark has to be set by hand.
    Houses[0].fleets[0] = BuiltFleet({3}, kPrag);
    Houses[0].fleets[0].exists = 1;
    Houses[0].fleets[0].status = 1;  // a fleet at sea does not matter to a city mission
    // Both missions are on offer and the rival has a fleet at sea, yet nothing is hired: the city
    // mission comes first, and the step does not fall back on the fleet mission when it finds no
    // warehouse.
    EXPECT_EQ(Hire(true, true), -1);
    EXPECT_TRUE(result);
    EXPECT_EQ(TavernMissionKind[1], kMissionNone);
    EXPECT_TRUE(Cities[kPalermo].cityMission) << "nothing hired, the offer stays";

    Cities[kPrag].FoundWarehouse(0);
    const int32_t fee = Hire(true, true);
    EXPECT_TRUE(result);
    EXPECT_GE(fee, base);
    EXPECT_LE(fee, 2 * base);
    EXPECT_EQ(TavernMissionKind[1], kMissionCity);
    EXPECT_EQ(TavernMissionTarget[1], 0u);
    EXPECT_EQ(TavernMissionCountdown[1], 6u);
    // One hiring uses up both offers, though only the city mission was taken.
    EXPECT_FALSE(Cities[kPalermo].cityMission);
    EXPECT_FALSE(Cities[kPalermo].fleetMission);
}

TEST_F(ComputerMissionTest, FleetMissionNeedsAFleetOfTheTargetAtSea) {
    // This fleet lies in port, so it is no target until its status is changed below.
    Houses[0].AddFleet(BuiltFleet({3}, kPrag));
    EXPECT_EQ(Hire(false, true), -1);
    EXPECT_EQ(TavernMissionKind[1], kMissionNone);

    Houses[0].fleets[0].status = 1;
    EXPECT_GT(Hire(false, true), 0);
    EXPECT_EQ(TavernMissionKind[1], kMissionFleet);
    EXPECT_EQ(TavernMissionTarget[1], 0u);
}

TEST_F(ComputerMissionTest, NoMissionBelowRankTwoWithoutOfferRivalOrMoney) {
    Cities[kPrag].FoundWarehouse(0);
    EXPECT_EQ(Hire(false, false), -1);
    EXPECT_TRUE(result) << "the tavern offers nothing";
    EXPECT_EQ(TavernMissionKind[1], kMissionNone);

    // A rank too low ends like a tavern without offers: the step returns true and clears the
    // mission kind.
    computer->SetRank(1);
    EXPECT_EQ(Hire(true, true), -1);
    EXPECT_TRUE(result);
    EXPECT_EQ(TavernMissionKind[1], kMissionNone);

    computer->SetRank(2);
    Houses[0].SetControl(kControlNone);
    EXPECT_EQ(Hire(true, true), -1);
    EXPECT_FALSE(result) << "no active rival";
    Houses[0].SetControl(kControlHuman);

    // The fee is at least 80 % of the score; the house needs 2500 above it.
    computer->SetMoney(2500);
    EXPECT_EQ(Hire(true, true), -1);
    EXPECT_FALSE(result);
    // Lack of money is found before the mission is written, so the marker from Hire survives and
    // the offer remains open.
    EXPECT_EQ(TavernMissionKind[1], 9u) << "left as it was";
    EXPECT_TRUE(Cities[kPalermo].cityMission);
}
