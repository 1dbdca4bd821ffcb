/*
 * Tests the step that loads the computer house's fleets in port and sends them to known cities.
 * The fixture makes the chance to trade and the chance to pick the best margin pass, and forgets
 * all known cities, so a test that makes one city known has fixed the destination. Prices then
 * decide which good is bought, while free capacity and money decide how much. Later tests vary the
 * random reach, which chooses between destinations, and the conditions under which a fleet stays
 * where it is.
 */
#include <gtest/gtest.h>

#include <set>

#include "computer_fixture.h"
#include "world/computer/ComputerTrade.h"

// Trade with every chance but the reach's passing: each fleet in port trades and buys its best margin.
class ComputerTradeTest : public ComputerStepTest {
protected:
    void SetUp() override {
        ComputerStepTest::SetUp();
        RuleConstants.ComputerTradeChance = 100;
        RuleConstants.ComputerSkill = 100;
        // Each test names its own destinations; a city left known would be another place to sail
        // to.
        for (CityRecord& city : Cities) city.ClearKnown(1);
    }

    // The known city slots other than `from`, nearest first, ties lower slot first.
    static std::vector<int32_t> ByDistance(int32_t from) {
        // Takes every existing city slot, whether or not a house knows it. The slots are gathered
        // in rising order and the sort is stable, so equal distances keep the lower slot first.
        std::vector<int32_t> out;
        for (int32_t c = 0; c < kCitySlots; ++c)
            if (c != from && Cities[c].exists) out.push_back(c);
        std::stable_sort(out.begin(), out.end(), [from](int32_t a, int32_t b) {
            return TravelTable[from][a] < TravelTable[from][b];
        });
        return out;
    }

    FleetRecord& FleetInPort(std::initializer_list<int32_t> types, int32_t city) {
        EXPECT_TRUE(computer->AddFleet(BuiltFleet(types, city)));
        // Relies on AddFleet leaving the new fleet selected.
        return computer->fleets[computer->selectedFleet];
    }

    // A fleet that has just been ordered out keeps its old city as both city and origin, with all
    // its weeks still ahead.
    static void ExpectSailing(const FleetRecord& fleet, int32_t from, int32_t to) {
        EXPECT_EQ(fleet.status, 1);
        EXPECT_EQ(fleet.origin, from);
        EXPECT_EQ(fleet.city, from);
        EXPECT_EQ(fleet.destination, to);
        EXPECT_EQ(fleet.weeksTotal, TravelTime(from, to, 1));
        EXPECT_EQ(fleet.weeksLeft, fleet.weeksTotal);
    }

    // Adds up units of all goods without regard to their weights.
    static int32_t CargoUnits(const FleetRecord& fleet) {
        int32_t n = 0;
        for (const auto& row : fleet.cargo)
            for (int32_t amount : row) n += amount;
        return n;
    }
};

TEST_F(ComputerTradeTest, BestMarginFillsTheHoldUpToTheSpendingLimit) {
    const int32_t destination = ByDistance(kPalermo)[0];
    Cities[destination].SetKnown(1);
    SetPrice(kPalermo, 2, 3, 20);
    SetPrice(destination, 2, 3, 50);
    Cities[kPalermo].stock[2][3] = 100;
    // The hold would take 700 units, 70 % of the 1000. The money pays for only 416 at 20, which
    // comes to 8320, so here the money sets the limit.
    FleetInPort({5, 3}, kPalermo);  // capacity 1000, empty
    computer->SetMoney(10000);

    ASSERT_TRUE(AiTrade(1));
    const FleetRecord& fleet = computer->fleets[0];
    // 700 units wanted; (10000 - 200) x 85 % = 8330 pays for 416 at 20.
    EXPECT_EQ(fleet.cargo[2][3], 416);
    EXPECT_EQ(fleet.load, 416);
    EXPECT_EQ(computer->money, 10000 - 8320);
    // The price paid becomes the lowest price at which the cargo may be sold, and selling is
    // switched on.
    EXPECT_EQ(fleet.sellLimits[2][3], 20);
    EXPECT_EQ(fleet.sellFlags[2][3], 1);
    EXPECT_EQ(Cities[kPalermo].stock[2][3], 100 - 416) << "the market's stock is not consulted";
    EXPECT_EQ(Cities[kPalermo].turnover, 8320);
    ExpectSailing(fleet, kPalermo, destination);
}

// The margin is the destination's price less the sale price in port, though the house buys at the
// full price. Both goods come to 30, 50 - 20 and 40 - 10, and the later one wins.
TEST_F(ComputerTradeTest, LaterGoodWinsATieAndTheBuyerPaysThePortsPrice) {
    const int32_t destination = ByDistance(kPalermo)[0];
    Cities[destination].SetKnown(1);
    SetPrice(kPalermo, 1, 0, 40, 0.5f);  // sells for 20, costs 40
    SetPrice(destination, 1, 0, 50);
    SetPrice(kPalermo, 4, 5, 10);
    SetPrice(destination, 4, 5, 40);
    FleetInPort({0}, kPalermo);
    computer->SetMoney(100000);
    ASSERT_TRUE(AiTrade(1));
    const FleetRecord& fleet = computer->fleets[0];
    EXPECT_EQ(fleet.cargo[1][0], 0);
    EXPECT_EQ(fleet.cargo[4][5], 70);
    EXPECT_EQ(computer->money, 100000 - 700);

    // Now the first good's margin is the larger one; it is bought at its full price of 40.
    SetUp();
    Cities[destination].SetKnown(1);
    SetPrice(kPalermo, 1, 0, 40, 0.5f);
    // One more at the destination makes this margin 31 against 30, so the choice no longer depends
    // on the order.
    SetPrice(destination, 1, 0, 51);
    SetPrice(kPalermo, 4, 5, 10);
    SetPrice(destination, 4, 5, 40);
    FleetInPort({0}, kPalermo);
    computer->SetMoney(100000);
    AiTrade(1);
    EXPECT_EQ(computer->fleets[0].cargo[1][0], 70);
    EXPECT_EQ(computer->fleets[0].sellLimits[1][0], 40);
    EXPECT_EQ(computer->money, 100000 - 70 * 40);
}

TEST_F(ComputerTradeTest, FleetSailsEmptyWhenNothingPaysOrFits) {
    const int32_t destination = ByDistance(kPalermo)[0];
    Cities[destination].SetKnown(1);
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) {
            SetPrice(kPalermo, c, g, 100);
            // One below the price in port, so every margin is -1. The fleet still sails, only
            // without cargo.
            SetPrice(destination, c, g, 99);
        }
    FleetInPort({5}, kPalermo);
    computer->SetMoney(10000);
    ASSERT_TRUE(AiTrade(1));
    EXPECT_EQ(CargoUnits(computer->fleets[0]), 0) << "every margin negative: nothing bought";
    EXPECT_EQ(computer->money, 10000);
    ExpectSailing(computer->fleets[0], kPalermo, destination);

    // Free capacity 70 and a good of weight 10: four units are too few to buy.
    SetUp();
    Cities[destination].SetKnown(1);
    // Filling 70 % of the free 70 gives 49, which holds four whole units of weight 10.
    GoodsWeights[3][3] = 10;
    SetPrice(kPalermo, 3, 3, 10);
    SetPrice(destination, 3, 3, 90);
    FleetRecord& fleet = FleetInPort({0}, kPalermo);
    fleet.cargo[0][0] = 30;
    // The load is set along with the cargo, so that the free capacity comes to 70.
    fleet.load = 30;
    computer->SetMoney(10000);
    AiTrade(1);
    EXPECT_EQ(computer->fleets[0].cargo[3][3], 0);
    EXPECT_EQ(computer->money, 10000);
    ExpectSailing(computer->fleets[0], kPalermo, destination);
}

TEST_F(ComputerTradeTest, RandomGoodFillsLessAndSpendsLess) {
    RuleConstants.ComputerSkill = -1;  // the best-margin chance never passes
    const int32_t destination = ByDistance(kPalermo)[0];
    Cities[destination].SetKnown(1);
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) SetPrice(kPalermo, c, g, 10);
    FleetInPort({5, 3}, kPalermo);
    computer->SetMoney(1000);
    AiTrade(1);
    EXPECT_EQ(CargoUnits(computer->fleets[0]), 70) << "650 wanted, 70 % of 1000 pays for 70";
    EXPECT_EQ(computer->money, 300);

    SetUp();
    RuleConstants.ComputerSkill = -1;
    Cities[destination].SetKnown(1);
    for (int c = 0; c < kGoodsCategories; ++c)
        for (int g = 0; g < kGoodsPerCategory; ++g) SetPrice(kPalermo, c, g, 1);
    FleetInPort({5, 3}, kPalermo);
    computer->SetMoney(100000);
    AiTrade(1);
    EXPECT_EQ(CargoUnits(computer->fleets[0]), 650);
}

TEST_F(ComputerTradeTest, ShortReachDrawsAmongTheCitiesWithinIt) {
    const std::vector<int32_t> cities = ByDistance(kPalermo);
    std::vector<int32_t> near, far;
    for (int32_t c : cities) (TravelTable[kPalermo][c] <= 2 ? near : far).push_back(c);
    ASSERT_GE(near.size(), 2u);
    ASSERT_FALSE(far.empty());
    // Two cities within two weeks and the farthest of all are known; the short reach must never
    // choose the last.
    for (int32_t c : {near[0], near[1], far.back()}) Cities[c].SetKnown(1);
    FleetInPort({0}, kPalermo);

    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        GameRandom.Seed(seed);
        // Repeats the step's first two draws in their order, the chance to trade and then the
        // short reach. Seeds that lead to the long reach are passed over.
        const bool shortReach = GameRandom.Chance(100) && GameRandom.Chance(50);
        if (!shortReach) continue;
        GameRandom.Seed(seed);
        // The fleet sailed in the previous round; status 0 puts it back in port, and its city is
        // still Palermo.
        computer->fleets[0].status = 0;
        computer->SetMoney(100);
        AiTrade(1);
        seen.insert(computer->fleets[0].destination);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{near[0], near[1]}));
}

// A house at home in Moskau at rank 0 knows its five nearest cities; its fleet lies where none of them is
// within two weeks. The short reach then takes the nearest known city; the long one draws among all.
TEST_F(ComputerTradeTest, ShortReachWithNothingWithinItTakesTheNearestKnownCity) {
    constexpr int32_t kMoskau = 55;
    SetUpHouse(3, kControlComputer, 100, kMoskau);
    ASSERT_TRUE(SortCitiesByDistance(3));
    ASSERT_TRUE(RevealCitiesByRank(3));
    std::vector<int32_t> known;
    for (int32_t c = 0; c < kCitySlots; ++c)
        if (Cities[c].IsKnown(3)) known.push_back(c);
    ASSERT_EQ(known.size(), 5u);

    int32_t lies = -1;
    // Looks for the city closest to Moskau that house 3 does not know and from which no known city
    // can be reached within two weeks.
    for (int32_t c : ByDistance(kMoskau)) {
        bool anyWithin = false;
        for (int32_t k : known) anyWithin |= TravelTable[c][k] <= 2;
        if (!anyWithin && !Cities[c].IsKnown(3)) {
            lies = c;
            break;
        }
    }
    ASSERT_GE(lies, 0);
    int32_t nearest = known[0];
    for (int32_t k : known)
        if (TravelTable[lies][k] < TravelTable[lies][nearest]) nearest = k;

    PlayerRecord& house = Houses[3];
    ASSERT_TRUE(house.AddFleet(BuiltFleet({3}, lies)));
    // Also leaves the generator on this seed, so the trade that follows takes the short reach.
    const uint32_t shortSeed = SeedWhere([] { return GameRandom.Chance(100) && GameRandom.Chance(50); });
    ASSERT_TRUE(AiTrade(3));
    EXPECT_EQ(house.fleets[0].destination, nearest);

    // Over 200 seeds both reaches occur. The short one adds only the nearest city, so the other
    // four must come from the long one.
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        GameRandom.Seed(seed);
        house.fleets[0].status = 0;
        AiTrade(3);
        ASSERT_EQ(house.fleets[0].status, 1);
        seen.insert(house.fleets[0].destination);
    }
    EXPECT_EQ(seen, std::set<int32_t>(known.begin(), known.end()))
        << "the long reach covers every known city";

    // One seed, one course: the same draws give the same voyage and leave the generator in one place.
    GameRandom.Seed(shortSeed);
    house.fleets[0].status = 0;
    AiTrade(3);
    // One more draw after the step shows where the generator stopped; the same number on the
    // second run means that the same draws were used up.
    const int32_t next = GameRandom.RandomRange(0, 32767);
    GameRandom.Seed(shortSeed);
    house.fleets[0].status = 0;
    AiTrade(3);
    EXPECT_EQ(house.fleets[0].destination, nearest);
    EXPECT_EQ(GameRandom.RandomRange(0, 32767), next);
}

TEST_F(ComputerTradeTest, OnlyFleetsInPortSailAndEachOnItsOwn) {
    const int32_t destination = ByDistance(kPalermo)[0];
    Cities[destination].SetKnown(1);
    FleetInPort({0}, kPalermo);
    FleetInPort({0}, kPalermo);
    FleetRecord& ordered = FleetInPort({0}, kPalermo);
    ordered.status = 1;  // ordered this turn, not begun: lies in its city but is not in port
    ordered.destination = kPrag;
    // All weeks still ahead mean the voyage has not begun, yet the status alone keeps the fleet
    // from being sent elsewhere.
    ordered.weeksTotal = ordered.weeksLeft = 5;
    computer->SetMoney(100);
    ASSERT_TRUE(AiTrade(1));
    ExpectSailing(computer->fleets[0], kPalermo, destination);
    ExpectSailing(computer->fleets[1], kPalermo, destination);
    EXPECT_EQ(computer->fleets[2].destination, kPrag);
    EXPECT_EQ(computer->fleets[2].weeksLeft, 5);
}

TEST_F(ComputerTradeTest, FleetStaysWithoutMoneyOrAKnownCity) {
    FleetInPort({0}, kPalermo);
    Cities[kPalermo].SetKnown(1);  // its own city is no destination
    computer->SetMoney(100);
    // Having nowhere to go is no failure: the step returns true and the voyage fields keep their
    // -1.
    ASSERT_TRUE(AiTrade(1));
    const FleetRecord& fleet = computer->fleets[0];
    EXPECT_EQ(fleet.status, 0);
    EXPECT_EQ(fleet.destination, -1);
    EXPECT_EQ(fleet.weeksTotal, -1);
    EXPECT_EQ(fleet.weeksLeft, -1);

    Cities[kPrag].SetKnown(1);
    // Prag is now a possible destination, so only the lack of money can cause the refusal.
    computer->SetMoney(9);
    EXPECT_FALSE(AiTrade(1));
    EXPECT_EQ(computer->fleets[0].status, 0);
}
