/*
 * Checks founding, upgrading and repairing a house's warehouse, including what each costs, the
 * points it earns and when it is refused. The fixture builds on the shared house and city and
 * fixes the level tables, so the expected sums can be worked out by hand. Tests put the warehouse
 * into a state directly through the city record, call the rule, and then look at the booking
 * result together with money, points and warehouse fields. A refused action must leave money and
 * warehouse unchanged.
 */
#include <gtest/gtest.h>

#include "house_fixture.h"
#include "world/WorldTables.h"
#include "world/actions/WarehouseRules.h"

// The warehouse rules on the hand-made house and city; the levels are the data set's.
class WarehouseRulesTest : public HouseInCityTest {
protected:
    void SetUp() override {
        HouseInCityTest::SetUp();
        // By level 0, 1 and 2: greatest condition, capacity and price. The numbers expected below
        // rest on these.
        SetWarehouseLevels({100, 150, 200}, {600, 1200, 2400}, {1500, 2500, 4000});
    }

    static WarehouseRecord& Store() { return City().warehouses[kHouse]; }
    // Builds through the city record and not the house rules, so the rank and money limits under
    // test do not get in the way. Level 0 is the founded warehouse without any upgrade.
    static void OwnAtLevel(int32_t level) {
        City().FoundWarehouse(kHouse);
        for (int32_t l = 1; l <= level; ++l) City().UpgradeWarehouse(kHouse, l);
    }
};

TEST_F(WarehouseRulesTest, FoundingTakesThePriceExactlyAndEarnsEightPoints) {
    House().SetMoney(1499);
    EXPECT_FALSE(MayFoundWarehouse(kHouse, City()));
    EXPECT_FALSE(FoundHouseWarehouse(kHouse, City()).Booked());
    EXPECT_FALSE(City().HasWarehouse(kHouse));
    EXPECT_EQ(House().money, 1499);

    House().SetMoney(1500);
    ASSERT_TRUE(FoundHouseWarehouse(kHouse, City()).Booked());
    EXPECT_EQ(House().money, 0);
    EXPECT_EQ(House().points, 8);
    EXPECT_EQ(Store().level, 0);
    EXPECT_EQ(Store().capacity, 600);
    EXPECT_EQ(Store().condition, 100);
    // Plenty of money leaves the existing warehouse as the only reason for the refusal.
    House().SetMoney(100000);
    EXPECT_FALSE(FoundHouseWarehouse(kHouse, City()).Booked()) << "one warehouse a city";
    EXPECT_EQ(House().money, 100000);
}

TEST_F(WarehouseRulesTest, UpgradesFollowTheRankTierAndNeedMoreMoneyThanThePrice) {
    // The price is that of the level aimed at: 2,500 for level 1, 4,000 for level 2. Unlike
    // founding, the exact price is not enough. The large sums in the refused cases show that rank
    // or the top level decides there.
    const struct {
        const char* what;
        uint32_t rank;
        int32_t level, money;
        bool allowed;
    } cases[] = {
        {"rank 0", 0, 0, 100000, false},
        {"rank 1", 1, 0, 100000, false},
        {"rank 2 to level 1", 2, 0, 2501, true},
        {"the price exactly", 2, 0, 2500, false},
        {"rank 2 to level 2", 2, 1, 100000, false},
        {"rank 4 to level 2", 4, 1, 4001, true},
        {"at level 2", 6, 2, 100000, false},
    };
    for (const auto& c : cases) {
        City() = CityRecord();
        OwnAtLevel(c.level);
        House().SetRank(c.rank);
        House().SetMoney(c.money);
        House().SetPoints(0);
        EXPECT_EQ(MayUpgradeWarehouse(kHouse, City()), c.allowed) << c.what;
        EXPECT_EQ(UpgradeHouseWarehouse(kHouse, City()).Booked(), c.allowed) << c.what;
        EXPECT_EQ(Store().level, c.allowed ? c.level + 1 : c.level) << c.what;
        // Both allowed cases hold one coin more than the price, so 1 is left and c.money - 1 below
        // is the price paid.
        EXPECT_EQ(House().money, c.allowed ? 1 : c.money) << c.what;
        EXPECT_EQ(House().points, c.allowed ? WarehouseUpgradePoints(c.money - 1) : 0) << c.what;
    }

    City() = CityRecord();
    OwnAtLevel(0);
    Store().condition = 80;
    House().SetRank(2);
    House().SetMoney(10000);
    House().SetPoints(0);
    ASSERT_TRUE(UpgradeHouseWarehouse(kHouse, City()).Booked());
    EXPECT_EQ(House().points, 49) << "2,500 x 0.02 in double precision";
    // The condition rises by the gain in its maximum, 80 + (150 - 100), so the 20 points of damage
    // remain after the upgrade.
    EXPECT_EQ(Store().condition, 130);
    EXPECT_EQ(Store().maxCondition, 150);
    EXPECT_EQ(Store().capacity, 1200);
}

TEST_F(WarehouseRulesTest, ARepairTakesAsManyPointsAsTheMoneyPays) {
    // A point costs 0.24, and the total is cut to whole coins. With 6 coins, 29 points come to
    // 6.96 and cost 6, while 30 come to 7.2 and cost 7.
    const struct {
        int32_t money, repaired, paid;
    } cases[] = {
        {20, 50, 12},  // 50 points x 3 x 8 %
        {12, 50, 12},
        {6, 29, 6},  // 29 x 24 / 100 = 6; 30 points would cost 7
    };
    for (const auto& c : cases) {
        City() = CityRecord();
        OwnAtLevel(0);
        Store().condition = 50;
        House().SetMoney(c.money);
        EXPECT_EQ(WarehouseDamage(kHouse, City()), 50);
        EXPECT_EQ(WarehouseWearPercent(kHouse, City()), 50);
        EXPECT_EQ(WarehouseRepairCost(kHouse, 50), 12);
        ASSERT_TRUE(RepairHouseWarehouse(kHouse, City()).Booked()) << c.money;
        EXPECT_EQ(Store().condition, 50 + c.repaired) << c.money;
        EXPECT_EQ(House().money, c.money - c.paid) << c.money;
    }
    // Up to 4 points cost nothing: such a repair is made whole, but a part of a dearer one is never free
    // (repeated free parts would mend the whole warehouse without money).
    House().SetMoney(0);
    Store().condition = 50;
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked()) << "no money for a part of 50 points";
    EXPECT_EQ(Store().condition, 50);
    // 4 x 24 / 100 = 0.96 is cut to 0; a fifth point would bring the cost to 1.
    Store().condition = Store().maxCondition - 4;
    EXPECT_TRUE(RepairHouseWarehouse(kHouse, City()).Booked()) << "4 points for nothing";
    EXPECT_EQ(Store().condition, Store().maxCondition);
    EXPECT_EQ(House().money, 0);
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked()) << "undamaged";

    // The condition now lies above its maximum, yet the damage must be 0 and not negative, and the
    // percentage has no maximum to divide by.
    Store().maxCondition = 0;
    EXPECT_EQ(WarehouseDamage(kHouse, City()), 0) << "no maximum: no wear";
    EXPECT_EQ(WarehouseWearPercent(kHouse, City()), 0);
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked());

    City() = CityRecord();
    EXPECT_EQ(WarehouseDamage(kHouse, City()), 0) << "no warehouse";
    EXPECT_FALSE(RepairHouseWarehouse(kHouse, City()).Booked());
    EXPECT_FALSE(UpgradeHouseWarehouse(kHouse, City()).Booked());
}
