/*
 * Tests the actions a player takes on enterprises: building, upgrading, selling, repairing,
 * stepping through them and storing sale limits. The May functions answer whether an action is
 * allowed, and the acting functions return a result whose Booked says whether it took place. A
 * refused action must leave the city and the house's money as they were, so the tables compare
 * both after each try. Own founds an enterprise without charge, which sets up slots without
 * touching money or points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "house_fixture.h"
#include "world/WorldTables.h"
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/actions/SaleSettingsRules.h"

namespace {

// A type of the category making good `good` of the category of its kind, with its values by level.
EnterpriseRecord MakeType(int32_t kind, int32_t type, int32_t price0, int32_t price1, int32_t price2) {
    EnterpriseRecord t;
    t.used = 1;
    // Kind and category are the same number here, so a type's good is looked up under its own
    // kind.
    t.kind = t.category = kind;
    t.typeRow = type;
    t.good = type;
    t.slot = -1;
    const int32_t condition[] = {100, 150, 200}, store[] = {400, 700, 1100}, workers[] = {10, 16, 24};
    const int32_t price[] = {price0, price1, price2};
    for (int l = 0; l < EnterpriseRecord::kLevels; ++l) {
        t.maxCondition[l] = condition[l];
        t.storeCapacity[l] = store[l];
        t.output[l] = 30;
        t.value[l] = price[l];
        t.maxWorkers[l] = workers[l];
    }
    return t;
}

}  // namespace

// The enterprise rules on the hand-made house and city; every type of every category is priced 5,000,
// 12,345 and 10,000.
class EnterpriseRulesTest : public HouseInCityTest {
protected:
    // Filling the whole table lets a test pick any kind and type and still know its prices. It
    // runs after the base set-up so that these entries are the ones in force.
    void SetUp() override {
        HouseInCityTest::SetUp();
        for (int32_t k = 0; k < kEnterpriseKinds; ++k)
            for (int32_t n = 0; n < kEnterpriseTypesPerKind; ++n)
                EnterpriseTypeTables[k][n] = MakeType(k, n, 5000, 12345, 10000);
    }

    // Founds the type for free in the first free slot of its category; gives the slot.
    static int32_t Own(int32_t kind, int32_t type = 0) {
        EXPECT_TRUE(City().FoundEnterprise(kHouse, EnterpriseTypeTables[kind][type]));
        // Gives the new slot only while the kind has no gap below a used slot; a gap would be
        // filled first and the last slot would be an older one.
        return City().LastEnterpriseOfKind(kHouse, kind);
    }
    static EnterpriseRecord& At(int32_t slot) { return *City().GetEnterpriseSlot(kHouse, slot); }
};

TEST_F(EnterpriseRulesTest, BuildingNeedsTheUndiscountedPriceARankForTheCategoryAndAFreeSlot) {
    // Each refusal sits next to the nearest allowed case. With 4999 the 4,960 actually charged
    // would be covered, but the check uses the listed 5,000. A category holds four enterprises, so
    // three owned leave room and four do not, whatever the money.
    const struct {
        const char* what;
        int32_t kind, type, money, owned;
        uint32_t rank;
        bool allowed;
    } cases[] = {
        {"the price exactly", 0, 0, 5000, 0, 0, true},
        {"one short, though the discounted price is paid", 0, 0, 4999, 0, 0, false},
        {"three owned", 0, 3, 5000, 3, 0, true},
        {"four owned", 0, 0, 100000, 4, 0, false},
        {"a category the rank does not allow", 2, 0, 100000, 0, 0, false},
        {"the rank that allows it", 2, 0, 100000, 0, 1, true},
        {"category 4 offers two types", 4, 1, 100000, 0, 2, true},
        {"not its third", 4, 2, 100000, 0, 2, false},
    };
    for (const auto& c : cases) {
        // An empty city for each case, otherwise the slots founded earlier would count towards the
        // limit of four.
        City() = CityRecord();
        for (int32_t i = 0; i < c.owned; ++i) Own(c.kind);
        House().SetMoney(c.money);
        House().SetPoints(0);
        House().SetRank(c.rank);
        EXPECT_EQ(MayBuildEnterprise(kHouse, City(), c.kind, c.type), c.allowed) << c.what;
        // The action must reach the same verdict as the question above it, without relying on the
        // caller having asked.
        EXPECT_EQ(BuildEnterprise(kHouse, City(), c.kind, c.type).Booked(), c.allowed) << c.what;
        EXPECT_EQ(City().CountEnterprisesOfKind(kHouse, c.kind), c.owned + (c.allowed ? 1 : 0)) << c.what;
        EXPECT_EQ(House().money, c.allowed ? c.money - 4960 : c.money) << c.what;
        EXPECT_EQ(House().points, c.allowed ? 20 : 0) << c.what;  // 5,000 x 0.4 / 100
    }
    // A new enterprise: its type, full condition and 30 % of the workers.
    City() = CityRecord();
    // Relies on what the last case left: its build was refused, so the 100,000 is unspent, and
    // rank 2 still allows category 4.
    ASSERT_TRUE(BuildEnterprise(kHouse, City(), 4, 1).Booked());
    const EnterpriseRecord& e = At(City().FirstEnterpriseOfKind(kHouse, 4));
    EXPECT_EQ(e.typeRow, 1);
    EXPECT_EQ(e.condition, 100);
    // Thirty percent of the 10 workers allowed at level 0.
    EXPECT_EQ(e.workers, 3);
}

TEST_F(EnterpriseRulesTest, AnUpgradeEarnsThePriceTimesTheFactorInDoublePrecision) {
    House().SetRank(3);  // access 2 to category 0
    const int32_t slot = Own(0);
    At(slot).condition = 70;
    House().SetMoney(12345);
    ASSERT_TRUE(MayUpgradeEnterprise(kHouse, City(), 0, slot));
    ASSERT_TRUE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    EXPECT_EQ(At(slot).level, 1);
    EXPECT_EQ(At(slot).condition, 120);  // raised by 150 - 100
    EXPECT_EQ(House().money, 40);        // the discounted 12,305
    // The product is 987.6 and is cut, not rounded.
    EXPECT_EQ(House().points, 987);      // 12,345 x 0.08

    House().SetMoney(9999);
    EXPECT_FALSE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked()) << "below the undiscounted 10,000";
    House().SetMoney(10000);
    ASSERT_TRUE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    // A float 0.08 is about 0.0799999982, so in double precision 10,000 times it is just under 800
    // and is cut to 799. A float product would round up to 800 and give one point more.
    EXPECT_EQ(House().points, 987 + 799);  // not 800
    // The next level stays at 2, the highest, instead of running past the level arrays.
    EXPECT_EQ(NextEnterpriseLevel(At(slot)), 2);

    House().SetMoney(100000);
    EXPECT_FALSE(MayUpgradeEnterprise(kHouse, City(), 0, slot)) << "at level 2";
    EXPECT_FALSE(UpgradeEnterprise(kHouse, City(), 0, slot).Booked());
    EXPECT_EQ(At(slot).level, 2);

    // The first upgrade needs a higher rank than building: category 0 can be built at rank 0 but
    // upgraded only from rank 1, and category 2 at ranks 1 and 2. The 100,000 set above is still
    // there, so money decides none of these cases.
    const struct {
        uint32_t rank;
        int32_t kind;
        bool allowed;
    } access[] = {{0, 0, false}, {1, 0, true}, {1, 2, false}, {2, 2, true}, {4, 5, false}, {6, 5, true}};
    for (const auto& a : access) {
        City() = CityRecord();
        House().SetRank(a.rank);
        EXPECT_EQ(MayUpgradeEnterprise(kHouse, City(), a.kind, Own(a.kind)), a.allowed)
            << a.rank << " " << a.kind;
    }
}

TEST_F(EnterpriseRulesTest, TheArrowsRunRoundTheTypesAndTheEnterprisesOfTheCategory) {
    // Steps wrap at both ends. Category 4 has only two types, so its forward run returns to 0
    // after 1.
    const struct {
        int32_t kind, direction;
        std::vector<int32_t> types;
    } typeRuns[] = {
        {0, 1, {1, 2, 3, 0}},
        {0, -1, {3, 2, 1, 0}},
        {4, 1, {1, 0, 1}},
        {4, -1, {1, 0}},
    };
    for (const auto& run : typeRuns) {
        int32_t type = 0;
        for (int32_t expected : run.types) {
            type = StepEnterpriseType(run.kind, type, run.direction);
            EXPECT_EQ(type, expected) << run.kind << " " << run.direction;
        }
    }

    // Enterprises of category 1 in its slots 0, 1 and 3 (city slots 4, 5 and 7), and one of category 2.
    for (int i = 0; i < 4; ++i) Own(1);
    // Leaves a gap at slot 6 that the steps must jump over. The enterprise of category 2 founded
    // next takes slot 8, directly behind, and must never be reached.
    City().CloseEnterprise(kHouse, At(6));
    Own(2);
    // Positions count the used slots only, so slot 7 is at position 2, not 3. Forward from 7 wraps
    // to 4, and back from 4 wraps to 7.
    const struct {
        int32_t direction;
        std::vector<int32_t> slots, positions;
    } runs[] = {{1, {5, 7, 4, 5}, {1, 2, 0, 1}}, {-1, {7, 5, 4, 7}, {2, 1, 0, 2}}};
    for (const auto& run : runs) {
        int32_t slot = 4;
        for (size_t i = 0; i < run.slots.size(); ++i) {
            slot = StepEnterpriseOfKind(kHouse, City(), 1, slot, run.direction);
            EXPECT_EQ(slot, run.slots[i]) << run.direction << " step " << i;
            EXPECT_EQ(EnterprisePosition(kHouse, City(), 1, slot), run.positions[i])
                << run.direction << " step " << i;
        }
    }
    EXPECT_EQ(StepEnterpriseOfKind(kHouse, City(), 3, -1, 1), -1) << "none of category 3";
}

TEST_F(EnterpriseRulesTest, ClosingPaysTheSaleValueAndARepairIsPaidOrRefusedWhole) {
    // The sale pays 75 % of the value, scaled by condition: 5,000 gives 3,750 at full condition
    // and 1,875 at half. The 40 stored units add nothing.
    const struct { int32_t condition, paid; } sales[] = {{100, 3750}, {50, 1875}};
    for (const auto& s : sales) {
        const int32_t slot = Own(0);
        At(slot).condition = s.condition;
        At(slot).storedAmount = 40;  // goes with the enterprise
        House().SetMoney(0);
        ASSERT_TRUE(SellEnterprise(kHouse, City(), 0, slot).Booked());
        EXPECT_EQ(House().money, s.paid) << s.condition;
        EXPECT_EQ(House().points, 0);
        EXPECT_EQ(City().CountEnterprisesOfKind(kHouse, 0), 0);
    }
    EXPECT_FALSE(SellEnterprise(kHouse, City(), 0, 0).Booked()) << "nothing left to close";

    SetAttributes(1, 1);  // a share of 3 %
    // The cost is 3 % of the damage, cut to a whole number: 30 points come to 0.9 and are repaired
    // for nothing, 100 points cost 3. With only 2 in hand nothing is repaired or charged, and an
    // undamaged enterprise is refused.
    const struct {
        int32_t damage, money, cost;
        bool repaired;
    } repairs[] = {{30, 0, 0, true}, {100, 3, 3, true}, {100, 2, 3, false}, {0, 100, 0, false}};
    for (const auto& r : repairs) {
        const int32_t slot = Own(0);
        At(slot).condition = 100 - r.damage;
        House().SetMoney(r.money);
        EXPECT_EQ(EnterpriseDamage(At(slot)), r.damage);
        EXPECT_EQ(EnterpriseRepairCost(kHouse, At(slot)), r.cost) << r.damage;
        EXPECT_EQ(RepairHouseEnterprise(kHouse, City(), 0, slot).Booked(), r.repaired)
            << r.damage << " " << r.money;
        EXPECT_EQ(At(slot).condition, r.repaired ? 100 : 100 - r.damage);
        EXPECT_EQ(House().money, r.repaired ? r.money - r.cost : r.money);
        // Frees the slot so that the next case founds a new enterprise there.
        City().CloseEnterprise(kHouse, At(slot));
    }
}

TEST_F(EnterpriseRulesTest, SettingsArrowsStoreTheLimitsAndStopAtTheEnds) {
    const int32_t first = Own(0), second = Own(3);
    City().SetBasePrice(3, 0, 37);
    City().saleFactor[3][0] = 1.0f;
    // The limit is four times the sale price, 4 x 37.
    EXPECT_EQ(MinPriceLimit(City(), At(second)), 148);

    // The limits go into the enterprise being left, then the step moves on. These arrows cross
    // categories, here from slot 0 to slot 12, and at either end they store the values and stay
    // put.
    EXPECT_EQ(StoreAndStep(kHouse, City(), first, 1, 60, 25), second);
    EXPECT_EQ(At(first).minSellPrice, 60);
    EXPECT_EQ(At(first).sellThresholdPercent, 25);
    EXPECT_EQ(StoreAndStep(kHouse, City(), second, 1, 7, 0), second) << "no wrap";
    EXPECT_EQ(At(second).minSellPrice, 7);
    EXPECT_EQ(StoreAndStep(kHouse, City(), first, -1, 1, 2), first);
    EXPECT_EQ(StoreAndStep(kHouse, City(), 5, 1, 1, 2), -1) << "an empty slot";
}
