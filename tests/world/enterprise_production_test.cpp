/*
 * Runs one city's weekly enterprise production and checks what it leaves in the store, the market,
 * the house's money and its messages. ProduceEnterprises makes goods from workers and condition,
 * charges upkeep, sells by the player's limits and posts notices. The tests found enterprises
 * through one helper and then set single fields, so each table row isolates one rule. The last
 * test covers the points given for a table entry's value.
 */
#include <memory>

#include "house_fixture.h"
#include "world/cities/EnterpriseRules.h"
#include "world/records/CityRecord.h"

namespace {

class EnterpriseWeek : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        city = std::make_unique<CityRecord>();
        // The index shows up again in the store notice, whose third parameter is 385 + 7.
        city->SetIndex(7);
        city->SetBasePrice(1, 2, 100);
        city->saleFactor[1][2] = 1.0f;
        SetUpHouse(0, kControlHuman, 5000);
        SetUpHouse(1, kControlComputer, 5000);
    }

    // A founded level-0 enterprise of kind 1 making good (1, 2); its fields then set as a test needs.
    EnterpriseRecord& Found(uint8_t house, int32_t workers) {
        // Level 0 gives round figures: 100 units a week with 20 workers at condition 80, and a
        // store of 500.
        EnterpriseRecord t;
        t.kind = 1;
        t.category = 1;
        t.good = 2;
        t.maxCondition[0] = 80;
        t.storeCapacity[0] = 500;
        t.output[0] = 100;
        t.value[0] = 2500;
        t.maxWorkers[0] = 20;
        t.slot = -1;
        EXPECT_TRUE(city->FoundEnterprise(house, t));
        // The new enterprise is the last of its kind because the slots fill upwards and no test
        // here closes one. The reference points into the current city, so it must not be used
        // after a test replaces that city.
        EnterpriseRecord* e = city->GetEnterpriseSlot(house, city->LastEnterpriseOfKind(house, 1));
        // Written straight into the record, so it can exceed the level's maximum of 20, as the
        // debt test does with 30.
        e->workers = workers;
        return *e;
    }

    std::unique_ptr<CityRecord> city;
};

}  // namespace

TEST_F(EnterpriseWeek, OutputFollowsWorkersAndCondition) {
    // Output is 100 x workers / 20 x condition / 80, cut to whole units: 6 workers give 30, and at
    // condition 50 they give 18.75, so 18. Full staff at condition 1 gives 1.25, so 1.
    const struct {
        int32_t workers, condition, units;
    } cases[] = {{6, 80, 30}, {6, 50, 18}, {20, 80, 100}, {0, 80, 0}, {20, 1, 1}};
    for (const auto& c : cases) {
        city = std::make_unique<CityRecord>();
        city->SetBasePrice(1, 2, 100);
        EnterpriseRecord& e = Found(1, c.workers);
        e.condition = c.condition;
        city->ProduceEnterprises(1);
        EXPECT_EQ(e.storedAmount, c.units) << c.workers << " workers, condition " << c.condition;
        EXPECT_EQ(e.storedWeight, c.units);
    }
}

// A week's output of 10 units of weight 3 into a store of 500: what fits is stored, the rest is lost, and a
// store left with room for at most one unit after an overflow posts its notice. Output that fills the store
// exactly overflows nothing.
TEST_F(EnterpriseWeek, AFullStoreKeepsWhatFitsAndPostsItsNotice) {
    // Only whole units are stored. From 471 there is room for 29, which takes 9 units of 3 and
    // ends at 498; from 480 there is room for 20, which takes 6 units and also ends at 498. From
    // 470 all 30 fit and the store is exactly full without a notice.
    const struct {
        const char* what;
        int32_t weightBefore, weightAfter;
        bool notice;
    } cases[] = {
        {"output with room to spare", 469, 499, false},
        {"output that fills the store exactly", 470, 500, false},
        {"output one unit too many", 471, 498, true},
        {"output of which 6 units fit", 480, 498, true},
        {"output into a full store", 500, 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, since a notice left from the case before would spoil the
        // message count.
        SetUp();
        GoodsWeights[1][2] = 3;
        EnterpriseRecord& e = Found(0, 2);  // 10 units a week
        e.storedWeight = c.weightBefore;
        e.storedAmount = c.weightBefore / 3;
        city->ProduceEnterprises(0);
        EXPECT_EQ(e.storedWeight, c.weightAfter);
        EXPECT_EQ(e.storedAmount, c.weightBefore / 3 + (c.weightAfter - c.weightBefore) / 3);
        const std::vector<MessageRecord> m = Messages(0);
        ASSERT_EQ(m.size(), c.notice ? 1u : 0u) << "the store full notice";
        if (!c.notice) continue;
        EXPECT_EQ(m[0].kind, 53u);
        EXPECT_EQ(m[0].params[0], -1);
        EXPECT_EQ(m[0].params[1], 0);
        EXPECT_EQ(m[0].params[2], 385 + 7);
        EXPECT_EQ(m[0].params[3], -1) << "no second text inserted";
    }

    SetUp();
    GoodsWeights[1][2] = 3;
    EnterpriseRecord& e = Found(0, 2);
    e.storedWeight = 480;
    e.storedAmount = 160;
    // Production lifts the store to 498, well past 50 % of 500, and everything is sold. The notice
    // must therefore be decided after the sale, not when the output overflows.
    e.sellThresholdPercent = 50;  // the sale empties the store: no notice
    city->ProduceEnterprises(0);
    EXPECT_EQ(e.storedAmount, 0);
    EXPECT_TRUE(Messages(0).empty());
}

TEST_F(EnterpriseWeek, AutomaticSalesByPriceOrByFilling) {
    // Either limit alone triggers a sale. A price equal to the minimum sells, even with 10 of 500
    // stored against a threshold of 99 %. By filling, 150 of 500 is exactly 30 % and sells, while
    // 149 does not. A limit of 0 is switched off, so with both at 0 even a full store is kept.
    const struct {
        int32_t price, minPrice, threshold, storedWeight;
        bool sold;
    } cases[] = {
        {49, 50, 0, 100, false}, {50, 50, 0, 100, true},  {50, 50, 99, 10, true},
        {99, 0, 30, 150, true},  {99, 0, 30, 149, false}, {99, 0, 0, 500, false},
    };
    for (const auto& c : cases) {
        city = std::make_unique<CityRecord>();
        city->SetIndex(7);
        city->SetBasePrice(1, 2, c.price);
        city->saleFactor[1][2] = 1.0f;
        city->SetMarketStock(1, 2, 1000);
        // Money is set anew for each case because the houses, unlike the city, outlive the loop
        // pass.
        Houses[1].SetMoney(5000);
        EnterpriseRecord& e = Found(1, 0);  // no workers: no output, no upkeep
        e.minSellPrice = c.minPrice;
        e.sellThresholdPercent = c.threshold;
        e.storedWeight = e.storedAmount = c.storedWeight;
        city->ProduceEnterprises(1);
        // With a sale factor of 1 the base price is the sale price, so 150 units at 99 bring
        // 14,850.
        const int32_t takings = c.sold ? c.price * c.storedWeight : 0;
        EXPECT_EQ(e.storedAmount, c.sold ? 0 : c.storedWeight) << c.price << "/" << c.minPrice << "/" << c.threshold;
        EXPECT_EQ(e.storedWeight, c.sold ? 0 : c.storedWeight);
        EXPECT_EQ(Houses[1].money, 5000 + takings);
        EXPECT_EQ(city->turnover, takings);
        EXPECT_EQ(city->GetMarketStock(1, 2), 1000 + (c.sold ? c.storedWeight : 0));
    }
}

TEST_F(EnterpriseWeek, UpkeepFallsWithAttributeOne) {
    // Full staff costs 20 x 4 = 80. Each point above 1 takes 4 off, so attribute 4 gives 80 - 3 x
    // 4 = 68. The reduction ends at 10 points, which makes 25 cost the same 44, and 0 counts as 1.
    const struct {
        int32_t attribute, upkeep;
    } cases[] = {{1, 80}, {2, 76}, {4, 68}, {9, 48}, {10, 44}, {25, 44}, {0, 80}};
    for (const auto& c : cases) {
        city = std::make_unique<CityRecord>();
        Houses[0].attributes[1] = uint32_t(c.attribute);
        Houses[0].SetMoney(1000);
        Found(0, 20);
        EXPECT_EQ(city->GetEnterpriseUpkeep(0, 1, 0), c.upkeep) << "attribute " << c.attribute;
        city->ProduceEnterprises(0);
        EXPECT_EQ(Houses[0].money, 1000 - c.upkeep) << "attribute " << c.attribute;
    }
    // The kind's second slot is empty and costs nothing.
    EXPECT_EQ(city->GetEnterpriseUpkeep(0, 1, 1), 0);

    city = std::make_unique<CityRecord>();
    // One percent of the level's value of 2500 adds 25 to the 80 for the workers.
    RuleConstants.EnterpriseValueUpkeepPercent = 1.0f;  // 1 % of the level's value on top
    Houses[0].attributes[1] = 1;
    Houses[0].SetMoney(1000);
    Found(0, 20);
    city->ProduceEnterprises(0);
    EXPECT_EQ(Houses[0].money, 1000 - 80 - 25);
}

TEST_F(EnterpriseWeek, UnpaidUpkeepBecomesDebtAndSendsTheWorkersAway) {
    Houses[0].SetMoney(80);  // exactly the first upkeep: counts as unable to pay
    EnterpriseRecord& first = Found(0, 20);
    EnterpriseRecord& second = Found(0, 30);  // upkeep 120 against the 40 left
    // The first upkeep of 80 equals the money, so nothing is short, but the workers leave and the
    // running money becomes their wages, 20 x 2 = 40. The second needs 120 and falls 80 short,
    // which becomes the debt; the running money is then 30 x 2 = 60.
    city->ProduceEnterprises(0);
    EXPECT_EQ(first.workers, 0);
    EXPECT_EQ(second.workers, 0);
    EXPECT_EQ(Houses[0].debt, 80);
    EXPECT_EQ(Houses[0].money, 60) << "the running money becomes the last one's wages";
    const std::vector<MessageRecord> m = Messages(0);
    ASSERT_EQ(m.size(), 1u) << "one notice per city and week";
    EXPECT_EQ(m[0].kind, 54u);
    EXPECT_EQ(m[0].params[0], -1);
    EXPECT_EQ(m[0].params[2], -1);
    EXPECT_EQ(city->upkeepNotice[0], 1);
}

TEST_F(EnterpriseWeek, FoundingPointsByControl) {
    // Points are the value x 0.4 / 100, cut to a whole number: 2500 gives 10, while 100 gives 0.4
    // and so 0.
    EnterpriseTypeTables[3][2].value[1] = 2500;
    EnterpriseTypeTables[3][2].value[2] = 100;
    SetUpHouse(2, kControlNone, 0);
    // Human and computer houses earn alike, a house without control earns nothing, and categories
    // 6 and -1 lie outside the table.
    const struct {
        uint8_t house;
        int32_t category, level, points;
    } cases[] = {{0, 3, 1, 10}, {1, 3, 1, 10}, {1, 3, 2, 0}, {2, 3, 1, 0}, {0, 6, 1, 0}, {0, -1, 1, 0}};
    for (const auto& c : cases) {
        // Houses 0 and 1 appear in several cases and keep their points, so only the difference is
        // compared.
        const int32_t before = Houses[c.house].points;
        ApplyEnterpriseTablePoints(c.house, c.category, 2, c.level);
        EXPECT_EQ(Houses[c.house].points - before, c.points) << int(c.house) << " " << c.category << " " << c.level;
    }
}
