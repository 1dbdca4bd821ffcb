/*
 * Checks how a city's warehouses keep condition, capacity, load and stocks in step while they are
 * founded, upgraded, damaged, repaired, filled and emptied. The fixture lays down small level
 * tables and one unusual weight and gives each test a fresh city, so the expected numbers can be
 * worked out by hand. The tests go through the city's calls and write record fields directly where
 * a state must be out of step. Damage and repair reckon the capacity from the condition, and
 * damage sheds goods that no longer fit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "house_fixture.h"
#include "world/WorldTables.h"
#include "world/records/CityRecord.h"

namespace {

class Warehouses : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // The lists are maximum condition, capacity and price by level. Levels 1 and 2 each add 50
        // to the maximum condition, which the upgrade test counts on.
        SetWarehouseLevels({100, 150, 200}, {1000, 2000, 3000}, {500, 900, 1400});
        // With one good at weight 3, a load counted in units instead of weight comes out wrong.
        // The expected loads take other goods as weight 1 unless a test sets their weight.
        GoodsWeights[0][1] = 3;
        city = std::make_unique<CityRecord>();
    }
    std::unique_ptr<CityRecord> city;
};

}  // namespace

TEST_F(Warehouses, FoundingSetsUpLevelZeroAndKeepsUnitValues) {
    // Leftovers from before the founding: the stock and the ranking must be reset, while the unit
    // value of 7 must survive.
    city->warehouses[1].unitValue[2][2] = 7.0;
    city->warehouses[1].stock[2][2] = 9;
    city->topCategory[0][1] = 2;
    city->topGood[0][1] = 2;
    EXPECT_EQ(city->FoundWarehouse(1), 500u);
    const WarehouseRecord* store = city->GetWarehouse(1);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->level, 0);
    EXPECT_EQ(store->condition, 100);
    EXPECT_EQ(store->maxCondition, 100);
    EXPECT_EQ(store->capacity, 1000);
    EXPECT_EQ(store->load, 0);
    EXPECT_EQ(store->stock[2][2], 0);
    EXPECT_EQ(store->unitValue[2][2], 7.0);
    EXPECT_EQ(city->topCategory[0][1], -1);
    EXPECT_EQ(city->GetWarehouse(0), nullptr);
    EXPECT_EQ(city->HasWarehouse(4), 0);
    EXPECT_EQ(city->GetWarehouseLevel(4), -1);
    EXPECT_EQ(city->GetWarehouseLevel(0), -1);
}

// An upgrade adds the difference of the maximum conditions, so earlier damage stays: 100 - 30 =
// 70, then 70 + 50 = 120 of 150. The capacity becomes the new level's full 2000 and is not scaled
// by 120 / 150.
TEST_F(Warehouses, UpgradeRaisesConditionByTheLevelDifference) {
    EXPECT_FALSE(city->UpgradeWarehouse(0, 1)) << "no warehouse";
    city->FoundWarehouse(0);
    city->DamageWarehouse(0, 30);
    // 0 is the current level, 3 lies past the three levels and -1 below them.
    for (int refused : {0, 3, -1}) EXPECT_FALSE(city->UpgradeWarehouse(0, refused)) << refused;
    ASSERT_TRUE(city->UpgradeWarehouse(0, 1));
    EXPECT_EQ(city->GetWarehouseCondition(0), 120);
    EXPECT_EQ(city->GetWarehouseMaxCondition(0), 150);
    EXPECT_EQ(city->GetWarehouseCapacity(0), 2000);
    EXPECT_FALSE(city->UpgradeWarehouse(0, 1)) << "the current level";
    EXPECT_TRUE(city->UpgradeWarehouse(0, 2));
    EXPECT_EQ(city->GetWarehouseLevel(0), 2);
    EXPECT_EQ(city->GetWarehouseCondition(0), 170);
}

// Condition 70 of 100 cuts the capacity to 700 against a load of 900. Shedding takes the goods in
// index order: the 150 units of good (0, 0) leave 750, then 17 units of weight 3 leave 699, and
// good (4, 0) is not reached.
TEST_F(Warehouses, DamageShedsFirstGoodsUntilTheLoadFits) {
    city->FoundWarehouse(2);
    city->AddWarehouseGoods(2, 0, 0, 150, 0);
    city->AddWarehouseGoods(2, 0, 1, 200, 0);  // weight 3: 600
    city->AddWarehouseGoods(2, 4, 0, 150, 0);
    ASSERT_EQ(city->GetWarehouseLoad2(2), 900);
    ASSERT_TRUE(city->DamageWarehouse(2, 30));
    EXPECT_EQ(city->GetWarehouseCondition(2), 70);
    EXPECT_EQ(city->GetWarehouseCapacity(2), 700);
    EXPECT_EQ(city->GetWarehouseStock(2, 0, 0), 0);
    EXPECT_EQ(city->GetWarehouseStock(2, 0, 1), 183);  // 16 units leave 702, the 17th 699
    EXPECT_EQ(city->GetWarehouseStock(2, 0, 1) * 3 + 150, city->GetWarehouseLoad2(2));
    EXPECT_EQ(city->GetWarehouseLoad2(2), city->GetWarehouseLoad(2));
    EXPECT_EQ(city->GetWarehouseStock(2, 4, 0), 150);
    EXPECT_EQ(city->GetWarehouseFree(2), 1);
}

TEST_F(Warehouses, DamageNeverLeavesConditionOrCapacityAtZero) {
    WarehouseCapacityByLevel[0] = 50;
    city->FoundWarehouse(0);
    city->AddWarehouseGoods(0, 5, 5, 30, 0);
    // The condition stops at 1 instead of going below zero. The capacity would be 50 * 1 / 100,
    // cut to 0, so it is held at 1 and 29 of the 30 units go.
    ASSERT_TRUE(city->DamageWarehouse(0, 500));
    EXPECT_EQ(city->GetWarehouseCondition(0), 1);
    EXPECT_EQ(city->GetWarehouseCapacity(0), 1);
    EXPECT_EQ(city->GetWarehouseLoad2(0), 1);
    EXPECT_FALSE(city->DamageWarehouse(1, 5)) << "no warehouse";
}

TEST_F(Warehouses, DamageEndsWhenNoGoodIsLeftAndLoadNeverNegative) {
    city->FoundWarehouse(0);
    city->warehouses[0].load = 5000;  // load out of step with the stocks
    city->warehouses[0].stock[1][1] = 2;
    // The capacity falls to 900, but the two units held bring the load down only to 4998. Shedding
    // has to end when the stocks are empty, or it would wait forever for the load to fit.
    ASSERT_TRUE(city->DamageWarehouse(0, 10));
    EXPECT_EQ(city->GetWarehouseStock(0, 1, 1), 0);
    EXPECT_EQ(city->GetWarehouseLoad2(0), 4998);

    GoodsWeights[1][1] = 100;
    city->warehouses[0].load = 50;
    city->warehouses[0].stock[1][1] = 1;
    // This 10 does not last: damage reckons the capacity anew from the level's 1000 and the
    // condition left, 1000 * 4 / 100.
    city->warehouses[0].capacity = 10;
    city->warehouses[0].condition = 5;
    city->DamageWarehouse(0, 1);  // capacity 40: the unit of weight 100 goes, load 50 - 100 -> 0
    EXPECT_EQ(city->GetWarehouseLoad2(0), 0);
}

// A maximum of 0 gives no share to scale by, so damage and repair both leave the capacity at the
// level's value.
TEST_F(Warehouses, ZeroMaximumConditionDividesNothing) {
    WarehouseConditionByLevel[0] = 0;
    city->FoundWarehouse(0);
    EXPECT_TRUE(city->DamageWarehouse(0, 3));
    EXPECT_EQ(city->GetWarehouseCapacity(0), 1000);
    EXPECT_TRUE(city->RepairWarehouse(0, 3));
    EXPECT_EQ(city->GetWarehouseCapacity(0), 1000);
}

TEST_F(Warehouses, RepairStopsAtTheMaximumAndRestoresCapacityNotGoods) {
    city->FoundWarehouse(0);
    city->AddWarehouseGoods(0, 0, 0, 900, 0);
    // Condition 50 halves the capacity to 500, so 400 of the 900 units are lost for good.
    city->DamageWarehouse(0, 50);
    ASSERT_EQ(city->GetWarehouseStock(0, 0, 0), 500);
    city->RepairWarehouse(0, 20);
    EXPECT_EQ(city->GetWarehouseCondition(0), 70);
    EXPECT_EQ(city->GetWarehouseCapacity(0), 700);
    city->RepairWarehouse(0, 1000);
    EXPECT_EQ(city->GetWarehouseCondition(0), 100);
    EXPECT_EQ(city->GetWarehouseCapacity(0), 1000);
    EXPECT_EQ(city->GetWarehouseStock(0, 0, 0), 500);
    EXPECT_EQ(city->GetWarehouseLoad2(0), 500);
    EXPECT_FALSE(city->RepairWarehouse(3, 1));
}

TEST_F(Warehouses, GoodsInAndOutKeepLoadAndValues) {
    city->FoundWarehouse(0);
    // The last argument is the sum for the whole lot: 55 / 10 is cut to a unit value of 5. The
    // load grows by 10 * 3.
    city->AddWarehouseGoods(0, 0, 1, 10, 55);
    EXPECT_EQ(city->warehouses[0].unitValue[0][1], 5.0);
    EXPECT_EQ(city->GetWarehouseLoad2(0), 30);
    // Amounts of 0 and below change neither stock nor value, whatever sum comes with them.
    city->AddWarehouseGoods(0, 0, 1, 0, 1000);
    city->AddWarehouseGoods(0, 0, 1, -2, 1000);
    EXPECT_EQ(city->GetWarehouseStock(0, 0, 1), 10);
    EXPECT_EQ(city->warehouses[0].unitValue[0][1], 5.0);
    city->AddWarehouseGoods(0, 3, 3, 4, 0);  // moved in from a fleet: counts 0
    EXPECT_EQ(city->GetWarehouseValue(0), 50);

    city->RemoveWarehouseGoods(0, 0, 1, 4, 0);
    EXPECT_EQ(city->GetWarehouseStock(0, 0, 1), 6);
    city->RemoveWarehouseGoods(0, 0, 1, 50, 0);  // more than held
    EXPECT_EQ(city->GetWarehouseStock(0, 0, 1), 0);
    // Only the 6 units held could leave, so the load left is the 4 units of good (3, 3).
    EXPECT_EQ(city->GetWarehouseLoad2(0), 4);
    EXPECT_EQ(city->GetWarehouseLoad2(0), city->GetWarehouseLoad(0));
    EXPECT_EQ(city->GetWarehouseStock(1, 0, 1), 0) << "no warehouse";
}

// The ranking holds four entries. The two stocks of 70 keep index order, so (0, 3) comes before
// (2, 1), and the fifth stock of 5 drops out.
TEST_F(Warehouses, TopGoodsRankTheLargestStocksFirstOfEqualsWinning) {
    city->FoundWarehouse(3);
    EXPECT_FALSE(city->RankWarehouseGoods(3));
    city->AddWarehouseGoods(3, 0, 0, 40, 0);
    city->AddWarehouseGoods(3, 0, 3, 70, 0);
    city->AddWarehouseGoods(3, 2, 1, 70, 0);
    city->AddWarehouseGoods(3, 5, 5, 10, 0);
    city->AddWarehouseGoods(3, 4, 4, 5, 0);
    ASSERT_TRUE(city->RankWarehouseGoods(3));
    const int expected[4][3] = {{0, 3, 70}, {2, 1, 70}, {0, 0, 40}, {5, 5, 10}};
    for (int n = 0; n < 4; ++n) {
        int32_t c = -9, g = -9;
        EXPECT_EQ(city->GetTopWarehouseGoods(3, n, c, g), expected[n][2]);
        EXPECT_EQ(c, expected[n][0]);
        EXPECT_EQ(g, expected[n][1]);
    }

    city->RemoveWarehouseGoods(3, 0, 3, 70, 0);
    city->RemoveWarehouseGoods(3, 2, 1, 70, 0);
    // Two stocks remain after this; left in, these 5 units would fill the third entry, which is
    // expected empty.
    city->RemoveWarehouseGoods(3, 4, 4, 5, 0);
    ASSERT_TRUE(city->RankWarehouseGoods(3));
    int32_t c = -9, g = -9;
    EXPECT_EQ(city->GetTopWarehouseGoods(3, 2, c, g), 0);
    EXPECT_EQ(city->GetTopWarehouseGoods(3, 3, c, g), 0);
    EXPECT_EQ(city->GetTopWarehouseGoods(3, 4, c, g), 0);
    EXPECT_EQ(c, -9) << "outs untouched for an empty entry";
    EXPECT_EQ(city->topCategory[2][3], -1);
}
