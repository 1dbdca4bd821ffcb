/*
 * Tests the tavern's two services: the trade tip, which compares a city's prices with those of
 * another known city, and the mission, which is hired against a rival's goods or fleet. A mission
 * goes from an offer flag on the city through SettleMissionOffer, the choice of a rival and the
 * fee to HireTavernMission, and AiSufferActions then carries it out in the rival's turn. Cities,
 * Houses, the mission tables and GameRandom are global, so each fixture sets up the state its
 * tests depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "world/cities/TradeTip.h"
#include "world/computer/ComputerTurn.h"
#include "world/houses/TavernMissions.h"
#include "world_fixture.h"

namespace {
constexpr int32_t kPrag = 48, kHamburg = 51, kWien = 31, kRiga = 60;

// A city whose base prices are all `base` but for the goods a case names: (category, good, price).
struct Price {
    int32_t category, good, price;
};
// The base price goes in first and the named prices over it, so a good listed in a case wins over
// the base.
CityRecord PricedCity(int32_t base, std::initializer_list<Price> prices = {}) {
    CityRecord city;
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) city.SetBasePrice(c, g, base);
    for (const Price& p : prices) city.SetBasePrice(p.category, p.good, p.price);
    return city;
}

// The first seed from `from` on whose first Chance(90) gives `outcome`, for a tip that is or is not told.
uint32_t SeedWithChance(bool outcome, uint32_t from = 1) {
    for (uint32_t seed = from;; ++seed) {
        // The trial draw moves the generator on, so a caller has to seed it again with the
        // returned value to get the same outcome. This works as long as DrawTradeTip makes that
        // chance its first draw.
        GameRandom.Seed(seed);
        if (GameRandom.Chance(kTradeTipChance) == outcome) return seed;
    }
}

void GiveWarehouse(uint8_t house, int32_t city) { Cities[city].warehouses[house].exists = 1; }
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The trade tip.

TEST(TradeTipGoods, TiesGoToTheLaterGoodAndTheNearestLiesWithinSix) {
    // Here every price is 100; there every price is `base` but for the goods named.
    const struct {
        const char* what;
        int32_t base;
        std::initializer_list<Price> there;
        TipGood dearer, nearest;
    } cases[] = {
        {"ties on both", 150, {{1, 2, 180}, {4, 0, 180}, {0, 3, 104}, {2, 5, 96}}, {4, 0}, {2, 5}},
        {"every good cheaper there, none near", 90, {}, {0, 0}, {0, 0}},
        {"nearest at six, not seven", 150, {{2, 2, 94}, {3, 3, 107}}, {5, 5}, {2, 2}},
        {"none within six", 150, {{3, 1, 200}}, {3, 1}, {3, 1}},
    };
    // In the first case 180 is 80 dearer for two goods, and 104 and 96 are both 4 away, so the
    // later good wins each tie. A price of 94 is 6 away and counts, 107 is 7 away and does not.
    // With none near, the nearest falls back to the dearer good, and with nothing dearer there
    // that is the first good, {0, 0}.
    const CityRecord here = PricedCity(100);
    for (const auto& c : cases) {
        const TipGoods goods = ChooseTipGoods(here, PricedCity(c.base, c.there));
        EXPECT_EQ(goods.dearer, c.dearer) << c.what;
        EXPECT_EQ(goods.nearest, c.nearest) << c.what;
    }
}

class TradeTipTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetUpHouse(0, kControlHuman, 1000, kPrag);
        // The world may start with known cities, so they are cleared first; a tip given in kPrag
        // can then name just kWien or kRiga.
        for (CityRecord& city : Cities) city.ClearKnown(0);
        for (int32_t city : {kPrag, kWien, kRiga}) Cities[city].SetKnown(0);
    }
};

TEST_F(TradeTipTest, NamesAnotherKnownCityWhenTheChancePasses) {
    uint32_t seed = 0;
    for (int n = 0; n < 40; ++n) {
        // Starting one past the last seed gives forty different draws, each with the chance
        // passing.
        seed = SeedWithChance(true, seed + 1);
        GameRandom.Seed(seed);
        const TradeTip tip = DrawTradeTip(0, kPrag);
        ASSERT_TRUE(tip.found) << seed;
        EXPECT_TRUE(tip.otherCity == kWien || tip.otherCity == kRiga) << tip.otherCity;
        // The order of the arguments matters: the tip's own city comes first, and dearer means
        // dearer in the other one.
        const TipGoods expected = ChooseTipGoods(Cities[kPrag], Cities[tip.otherCity]);
        EXPECT_EQ(tip.goods.dearer, expected.dearer);
        EXPECT_EQ(tip.goods.nearest, expected.nearest);
    }
}

TEST_F(TradeTipTest, NothingWhenTheChanceFailsOrNoOtherCityIsKnown) {
    GameRandom.Seed(SeedWithChance(false));
    EXPECT_FALSE(DrawTradeTip(0, kPrag).found) << "the chance failed";

    Cities[kWien].ClearKnown(0);
    Cities[kRiga].ClearKnown(0);
    // The chance is made to pass here, so the missing tip is due to the known cities and not to
    // luck.
    GameRandom.Seed(SeedWithChance(true));
    EXPECT_FALSE(DrawTradeTip(0, kPrag).found) << "only the tip's own city is known";
    EXPECT_FALSE(DrawTradeTip(0, -1).found);
    EXPECT_FALSE(DrawTradeTip(4, kPrag).found);
}

// ---------------------------------------------------------------------------------------------------------
// The mission.

class TavernMissionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // House 0 hires, 1 and 3 are rivals in play and 2 is out of play, which makes 1 and 3 the
        // possible targets.
        SetUpHouse(0, kControlHuman, 5000, kPrag);
        SetUpHouse(1, kControlComputer, 5000, kHamburg);
        SetUpHouse(2, kControlNone, 5000, kWien);
        SetUpHouse(3, kControlComputer, 5000, kRiga);
    }
    static void Offer(int32_t city, bool goods, bool fleet) {
        Cities[city].SetCityMissionFlag(goods ? 1 : 0);
        Cities[city].SetFleetMissionFlag(fleet ? 1 : 0);
    }
    // Compares both flags at once, so an offer that was set or cleared by mistake shows as well.
    static bool Flags(int32_t city, bool goods, bool fleet) {
        return Cities[city].cityMission == (goods ? 1 : 0) && Cities[city].fleetMission == (fleet ? 1 : 0);
    }
};

TEST_F(TavernMissionTest, AnOfferAgainstGoodsWithoutARivalWarehouseTurnsIntoOneAgainstAFleet) {
    Offer(kPrag, true, false);
    EXPECT_EQ(SettleMissionOffer(0, kPrag), kMissionFleet);
    EXPECT_TRUE(Flags(kPrag, false, true));
    EXPECT_EQ(FirstMissionRival(0, kMissionFleet), 1);

    // The inactive house 2's warehouse does not count; house 3's does.
    GiveWarehouse(2, kWien);
    // The offer is put up again because the call before turned it into one against a fleet.
    Offer(kPrag, true, false);
    EXPECT_EQ(SettleMissionOffer(0, kPrag), kMissionFleet);
    GiveWarehouse(3, kRiga);
    Offer(kPrag, true, false);
    EXPECT_EQ(SettleMissionOffer(0, kPrag), kMissionCity);
    EXPECT_TRUE(Flags(kPrag, true, false));
    // House 1 comes earlier but has no warehouse, so the first rival for a mission against goods
    // is 3.
    EXPECT_EQ(FirstMissionRival(0, kMissionCity), 3);

    Offer(kPrag, false, false);
    EXPECT_EQ(SettleMissionOffer(0, kPrag), kMissionNone);
    // Alone in the game: nobody to hire against.
    Offer(kPrag, false, true);
    Houses[1].SetControl(kControlNone);
    Houses[3].SetControl(kControlNone);
    EXPECT_EQ(SettleMissionOffer(0, kPrag), kMissionNone);
    EXPECT_TRUE(Flags(kPrag, false, true)) << "the offer stays for another visit";
}

TEST_F(TavernMissionTest, FeeRunsFromFourFifthsOfTheScoreToTwiceThat) {
    Houses[0].SetMoney(0);
    Houses[0].SetPoints(2000);
    ASSERT_EQ(ComputeScore(0), 1000u);
    // Both start at the opposite end of the range, so they reach 800 and 1600 only if those very
    // fees are drawn; both ends belong to the range.
    int32_t least = 1600, most = 800;
    for (int n = 0; n < 3000; ++n) {
        const int32_t fee = DrawMissionFee(0);
        ASSERT_GE(fee, 800);
        ASSERT_LE(fee, 1600);
        least = std::min(least, fee);
        most = std::max(most, fee);
    }
    EXPECT_EQ(least, 800);
    EXPECT_EQ(most, 1600);
    Houses[0].SetPoints(0);
    EXPECT_EQ(DrawMissionFee(0), 0) << "a score of 0";
}

TEST_F(TavernMissionTest, ArrowsSkipTheHouseItselfHousesOutOfPlayAndForGoodsRivalsWithoutAWarehouse) {
    GiveWarehouse(3, kRiga);
    // The step wraps around the table. From 3 forwards it passes 0, the hiring house, and stops at
    // 1; from 1 backwards it passes 0 and comes to 3. Against goods, house 3 alone has a
    // warehouse, so the search returns to where it began.
    const struct {
        uint32_t kind, from;
        int32_t direction;
        uint32_t to;
    } cases[] = {
        {kMissionFleet, 1, 1, 3},  {kMissionFleet, 3, 1, 1}, {kMissionFleet, 1, -1, 3},
        {kMissionFleet, 3, -1, 1}, {kMissionCity, 3, 1, 3},  {kMissionCity, 3, -1, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepMissionRival(0, c.kind, c.from, c.direction), c.to)
            << c.kind << " from " << c.from << " by " << c.direction;
    Houses[3].SetControl(kControlNone);
    EXPECT_EQ(StepMissionRival(0, kMissionCity, 3, 1), 3u) << "none qualifies: the target stays";
}

TEST_F(TavernMissionTest, HiringBooksTheMissionTakesTheOffersAndChargesTheFee) {
    Offer(kPrag, false, true);
    // A countdown of 0 shows that hiring starts it anew.
    TavernMissionCountdown[0] = 0;
    const ActionResult hired = HireTavernMission(0, kPrag, 1, 1200);
    ASSERT_TRUE(hired.Booked());
    EXPECT_EQ(hired.cost, 1200);
    EXPECT_EQ(TavernMissionKind[0], kMissionFleet);
    EXPECT_EQ(TavernMissionTarget[0], 1u);
    EXPECT_EQ(TavernMissionCountdown[0], kMissionCountdownWeeks);
    EXPECT_TRUE(Flags(kPrag, false, false));
    EXPECT_EQ(Houses[0].money, 3800);

    // With both offers up, the one against goods is hired; short money pays what there is.
    GiveWarehouse(3, kRiga);
    Offer(kPrag, true, true);
    Houses[0].SetMoney(700);
    // The fee is limited to the money at hand, so 1200 becomes 700 and the house ends at 0 rather
    // than in debt. The new mission replaces the one hired above, and both offers go although one
    // was taken.
    const ActionResult shortOfMoney = HireTavernMission(0, kPrag, 3, 1200);
    ASSERT_TRUE(shortOfMoney.Booked());
    EXPECT_EQ(shortOfMoney.cost, 700) << "the cost is what was paid";
    EXPECT_EQ(TavernMissionKind[0], kMissionCity);
    EXPECT_EQ(Houses[0].money, 0);
    EXPECT_TRUE(Flags(kPrag, false, false));
}

TEST_F(TavernMissionTest, HiringRefusesWithoutAnOfferOrAFitTarget) {
    // A mission against house 3 is already in place, so a refusal that still wrote its target or
    // kind would be seen.
    TavernMissionKind[0] = kMissionFleet;
    TavernMissionTarget[0] = 3;
    const struct {
        const char* what;
        bool goods, fleet;
        uint32_t target;
        int32_t fee;
        Refusal why;
    } cases[] = {
        {"no offer", false, false, 1, 100, Refusal::NoOffer},
        {"itself", false, true, 0, 100, Refusal::NoTarget},
        {"out of play", false, true, 2, 100, Refusal::NoTarget},
        {"no warehouse for goods", true, false, 1, 100, Refusal::NoTarget},
        {"no such house", false, true, 4, 100, Refusal::NoTarget},
        {"a fee below 0", false, true, 1, -5, Refusal::NothingPicked},
    };
    for (const auto& c : cases) {
        Offer(kPrag, c.goods, c.fleet);
        EXPECT_EQ(HireTavernMission(0, kPrag, c.target, c.fee).refusal, c.why) << c.what;
        EXPECT_TRUE(Flags(kPrag, c.goods, c.fleet)) << c.what;
        EXPECT_EQ(TavernMissionKind[0], kMissionFleet) << c.what;
        EXPECT_EQ(TavernMissionTarget[0], 3u) << c.what;
        EXPECT_EQ(Houses[0].money, 5000) << c.what;
    }
    // -1 and kCitySlots lie just outside the table on either side; the city has to be checked
    // before its flags are read.
    for (int32_t city : {-1, int32_t(kCitySlots)})
        EXPECT_EQ(HireTavernMission(0, city, 1, 100).refusal, Refusal::NoOffer) << "a city outside the table";
    EXPECT_EQ(Houses[0].money, 5000);
}

TEST_F(TavernMissionTest, AHiredFleetMissionStrikesTheComputerRivalInItsTurn) {
    // The rival needs a fleet for the strike to hit. Hiring alone damages nothing: the blow falls
    // when house 1's turn is played, and the report goes to house 0, which paid for it.
    Houses[1].AddFleet(BuiltFleet({3}, kHamburg));
    Offer(kPrag, false, true);
    ASSERT_TRUE(HireTavernMission(0, kPrag, 1, 500).Booked());
    EXPECT_TRUE(AiSufferActions(1));
    EXPECT_LT(Houses[1].fleets[0].hull, Houses[1].fleets[0].maxHull);
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgMissionFleetStruck);
}
