/*
 * Tests the enterprise slots of a city record directly, below the rules on ranks and prices. A
 * house has 24 slots, four for each of six kinds, so number n of a kind is slot kind x 4 + n. Some
 * methods take that slot and others take kind and number, and the tests mix both to show they
 * reach the same record. Calls on a bad house, kind, level or slot must fail or give 0, -1 or null
 * without changing anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "enterprise_template.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "world/records/CityRecord.h"

namespace {

class Enterprises : public ::testing::Test {
protected:
    void SetUp() override {
        SetBuiltInRuleConstants();
        // The weights are a global table. With 2 for every good, weight and amount differ, so a
        // mix-up of the two shows.
        for (auto& row : GoodsWeights)
            for (int32_t& w : row) w = 2;
        city = std::make_unique<CityRecord>();
        city->SetBasePrice(4, 3, 50);  // sale price 46 with the constructor's factor
    }
    std::unique_ptr<CityRecord> city;
};

}  // namespace

TEST_F(Enterprises, FoundingStartsFullWithAnEmptyStoreAndThirtyPercentWorkers) {
    ASSERT_TRUE(city->FoundEnterprise(1, Template(2)));
    // The arguments are house, kind and number within the kind; number 0 of kind 2 is slot 8.
    const EnterpriseRecord* e = city->GetEnterprise(1, 2, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->used, 1);
    EXPECT_EQ(e->slot, 8);
    // Condition comes from level 0's maximum and workers from 30 % of 20, replacing the template's
    // stray 5 and 99.
    EXPECT_EQ(e->condition, 80);
    EXPECT_EQ(e->storedWeight, 0);
    EXPECT_EQ(e->storedAmount, 0);
    EXPECT_EQ(e->workers, 6);
    EXPECT_EQ(e->typeRow, 1);
    EXPECT_EQ(e->value[2], 6000);
    EXPECT_EQ(city->CountEnterprisesOfKind(1, 2), 1);
    EXPECT_EQ(city->CountEnterprises(0), 0);
}

TEST_F(Enterprises, AFifthOfAKindOrABadTemplateIsRefused) {
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(city->FoundEnterprise(0, Template(5)));
    // Copied once the kind is full, so the loop at the end can prove that no refused founding
    // touched a slot.
    const auto before = std::make_unique<CityRecord>(*city);
    EXPECT_FALSE(city->FoundEnterprise(0, Template(5)));

    // Each template breaks one bound: kinds end at 5, levels at 2 and goods at 5, and a type row
    // may not be negative. The last call uses a good template with a house that does not exist.
    EnterpriseRecord bad = Template(6);
    EXPECT_FALSE(city->FoundEnterprise(0, bad));
    bad = Template(1), bad.level = 3;
    EXPECT_FALSE(city->FoundEnterprise(0, bad));
    bad = Template(1), bad.good = 6;
    EXPECT_FALSE(city->FoundEnterprise(0, bad));
    bad = Template(1), bad.typeRow = -1;
    EXPECT_FALSE(city->FoundEnterprise(0, bad));
    EXPECT_FALSE(city->FoundEnterprise(4, Template(1)));
    for (int s = 0; s < 24; ++s) EXPECT_EQ(city->EnterpriseAt(0, s), before->EnterpriseAt(0, s)) << s;
}

TEST_F(Enterprises, UpgradeAddsTheDifferenceOfMaximumConditions) {
    city->FoundEnterprise(0, Template(1));
    city->DamageEnterpriseSlot(0, 4, 30);
    ASSERT_EQ(city->GetEnterpriseSlot(0, 4)->condition, 50);
    // The arguments are house, level and slot. Level 3 does not exist, and level 0 is the one it
    // already has.
    EXPECT_FALSE(city->SetEnterpriseLevel(0, 3, 4));
    EXPECT_FALSE(city->SetEnterpriseLevel(0, 0, 4));
    EXPECT_FALSE(city->SetEnterpriseLevel(0, 1, 5)) << "unused slot";
    EXPECT_FALSE(city->SetEnterpriseLevel(0, 1, 24));
    // Damage survives an upgrade: 50 gains 100 - 80 and becomes 70, then gains 130 - 100 and
    // becomes 100, so the enterprise stays 30 below its maximum.
    ASSERT_TRUE(city->SetEnterpriseLevel(0, 1, 4));
    EXPECT_EQ(city->GetEnterpriseSlot(0, 4)->condition, 70);
    ASSERT_TRUE(city->SetEnterpriseLevel(0, 2, 4));
    EXPECT_EQ(city->GetEnterpriseSlot(0, 4)->condition, 100);
    EXPECT_EQ(city->GetEnterpriseSlot(0, 4)->level, 2);
}

TEST_F(Enterprises, WorkersConditionAndOutput) {
    city->FoundEnterprise(2, Template(0));
    EnterpriseRecord* e = city->GetEnterpriseSlot(2, 0);
    EXPECT_FALSE(city->AddEnterpriseWorkers(2, nullptr, 3));
    EXPECT_TRUE(city->AddEnterpriseWorkers(2, e, 10));
    // Founding gave 6 workers, so 10 more make 16. Another 10 would make 26 and stop at 20, and
    // taking away 25 stops at 0.
    EXPECT_EQ(e->workers, 16);
    city->AddEnterpriseWorkers(2, e, 10);
    EXPECT_EQ(e->workers, 20) << "capped at the level's maximum";
    city->RemoveEnterpriseWorkers(2, e, 25);
    EXPECT_EQ(e->workers, 0);

    // Repair stops at the level's maximum of 80, however much is given. After that, 20 damage and
    // 5 repair leave 65.
    city->RepairEnterpriseSlot(2, 0, 500);
    EXPECT_EQ(e->condition, 80);
    EXPECT_FALSE(city->RepairEnterpriseSlot(2, 1, 5));
    city->DamageEnterpriseSlot(2, 0, 20);
    city->RepairEnterprise(2, 0, 0, 5);
    EXPECT_EQ(e->condition, 65);

    // The store is filled first because a condition of 0 must also destroy the goods, in both
    // amount and weight.
    e->storedAmount = 6, e->storedWeight = 12;
    city->DamageEnterprise(2, 0, 0, 65);
    EXPECT_EQ(e->condition, 0) << "80 / 100";
    EXPECT_EQ(e->storedAmount, 0);
    EXPECT_EQ(e->storedWeight, 0);
    EXPECT_FALSE(city->DamageEnterprise(2, 0, 1, 1));

    // Asking for more than is stored takes what is there and still succeeds. The weight must fall
    // with the amount, 2 for each unit.
    const struct {
        int stored, taken, left;
    } takes[] = {{6, 10, 0}, {6, 6, 0}, {6, 4, 2}};
    for (const auto& t : takes) {
        e->storedAmount = t.stored, e->storedWeight = t.stored * 2;
        ASSERT_TRUE(city->TakeEnterpriseOutput(2, 0, t.taken));
        EXPECT_EQ(e->storedAmount, t.left);
        EXPECT_EQ(e->storedWeight, t.left * 2);
    }
    EXPECT_FALSE(city->TakeEnterpriseOutput(2, 23, 1));

    // The slot comes last here, after house, minimum price and threshold.
    EXPECT_TRUE(city->SetEnterpriseSellLimits(2, 50, 30, 0));
    EXPECT_EQ(e->minSellPrice, 50);
    EXPECT_EQ(e->sellThresholdPercent, 30);
    EXPECT_FALSE(city->SetEnterpriseSellLimits(2, 50, 30, -1));
}

TEST_F(Enterprises, ValuesShownAndCounted) {
    city->FoundEnterprise(0, Template(3));  // slot 12
    EnterpriseRecord* e = city->GetEnterprise(0, 3, 0);
    e->condition = 40;  // 50 % of 80
    e->storedAmount = 10;
    // Cut at each step: 2500 x 75 / 100 is 1875, and half of that is 937.
    EXPECT_EQ(city->GetEnterpriseSaleValue(0, 3, 0), 2500 * 75 / 100 * 50 / 100);
    EXPECT_EQ(city->GetEnterpriseStockValue(0, 3, 0), 46 * 10);
    EXPECT_EQ(city->GetEnterpriseWages(0, 3, 0), 6 * 2);
    // The full value adds 20 x 2 = 40, not the 12 that its 6 workers earn.
    EXPECT_EQ(city->GetEnterpriseValue(0, 3, 0), 937 + 460 + 20 * 2);
    // The worth counts less of each part: 20 % of the value is 500 and 80 % of the stock is 368,
    // together 868.
    EXPECT_EQ(city->GetEnterprisesWorth(0), 2500 * 20 / 100 + 46 * 10 * 80 / 100);
    // Number 1 is an empty slot. Number 4 is outside the kind and must not run on into slot 16,
    // which belongs to kind 4.
    for (int n : {1, 4}) {
        EXPECT_EQ(city->GetEnterpriseSaleValue(0, 3, n), 0);
        EXPECT_EQ(city->GetEnterpriseValue(0, 3, n), 0);
        EXPECT_EQ(city->GetEnterpriseWages(0, 3, n), 0);
    }
    // Condition is taken as a share of this maximum, so 0 would otherwise be a division by zero.
    e->maxCondition[0] = 0;  // a level without a maximum counts as full condition
    EXPECT_EQ(city->GetEnterpriseSaleValue(0, 3, 0), 1875);
}

TEST_F(Enterprises, ClosingClearsTheSlot) {
    city->FoundEnterprise(1, Template(4));
    city->FoundEnterprise(1, Template(4));
    // Closing goes by the slot written in the record passed in, so a copy with a wrong slot tests
    // that check.
    EnterpriseRecord copy = *city->GetEnterpriseSlot(1, 17);
    copy.slot = 3;  // a slot outside its kind's four: ignored
    city->CloseEnterprise(1, copy);
    EXPECT_NE(city->GetEnterpriseSlot(1, 17), nullptr);
    city->CloseEnterprise(1, *city->GetEnterpriseSlot(1, 17));
    EXPECT_EQ(city->GetEnterpriseSlot(1, 17), nullptr);
    EXPECT_EQ(city->EnterpriseAt(1, 17), EnterpriseRecord{});
    EXPECT_EQ(city->CountEnterprisesOfKind(1, 4), 1);
    ASSERT_TRUE(city->FoundEnterprise(1, Template(4)));
    // Slot 16 is still in use, which makes 17 the first free slot of kind 4.
    EXPECT_NE(city->GetEnterpriseSlot(1, 17), nullptr) << "the freed slot is taken first";
}

TEST_F(Enterprises, SlotNavigation) {
    for (int kind : {0, 2, 2, 5}) city->FoundEnterprise(3, Template(kind));  // slots 0, 8, 9, 20
    // Searches within a kind give -1 when the starting slot is not one of its own: kind 2 has
    // slots 8 to 11, so 12 and 20 find nothing even though slot 20 is used. Being past the last or
    // before the first gives -1 as well, with no wrap.
    const struct {
        const char* what;
        int32_t got, expected;
    } cases[] = {
        {"first", city->FirstEnterprise(3), 0},
        {"last", city->LastEnterprise(3), 20},
        {"next of 0", city->NextEnterprise(3, 0), 8},
        {"next of 20", city->NextEnterprise(3, 20), -1},
        {"prev of 8", city->PrevEnterprise(3, 8), 0},
        {"prev of 0", city->PrevEnterprise(3, 0), -1},
        {"first of kind 2", city->FirstEnterpriseOfKind(3, 2), 8},
        {"last of kind 2", city->LastEnterpriseOfKind(3, 2), 9},
        {"next of kind 2 from 8", city->NextEnterpriseOfKind(3, 2, 8), 9},
        {"next of kind 2 from 9", city->NextEnterpriseOfKind(3, 2, 9), -1},
        {"next of kind 2 from 12", city->NextEnterpriseOfKind(3, 2, 12), -1},
        {"prev of kind 2 from 9", city->PrevEnterpriseOfKind(3, 2, 9), 8},
        {"prev of kind 2 from 8", city->PrevEnterpriseOfKind(3, 2, 8), -1},
        {"prev of kind 2 from 20", city->PrevEnterpriseOfKind(3, 2, 20), -1},
        {"first of kind 1", city->FirstEnterpriseOfKind(3, 1), -1},
        {"first of house 4", city->FirstEnterprise(4), -1},
        {"kinds of house 4", city->CountEnterprisesOfKind(4, 2), 0},
        {"kind 6", city->CountEnterprisesOfKind(3, 6), 0},
        {"used 2/1", city->IsEnterpriseUsed(3, 2, 1), 1},
        {"used 6/0", city->IsEnterpriseUsed(3, 6, 0), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // Number 4 is outside the kind, number 2 is only unused; both give null.
    EXPECT_EQ(city->GetEnterprise(3, 2, 4), nullptr);
    EXPECT_EQ(city->GetEnterprise(3, 2, 2), nullptr);
    EXPECT_NE(city->GetEnterprise(3, 5, 0), nullptr);
}

TEST_F(Enterprises, ValidationCorrectsLevelAndOverfullStores) {
    city->FoundEnterprise(0, Template(0));
    city->FoundEnterprise(0, Template(1));
    city->GetEnterpriseSlot(0, 0)->level = 3;
    // 700 exceeds level 0's store but exactly fills level 2's. It is kept only because the level
    // is corrected to 2 before the store is checked.
    city->GetEnterpriseSlot(0, 0)->storedWeight = 700;
    EXPECT_TRUE(city->ValidateEnterprises(0));
    EXPECT_EQ(city->GetEnterpriseSlot(0, 0)->level, 2);
    EXPECT_EQ(city->GetEnterpriseSlot(0, 0)->storedWeight, 700);

    EnterpriseRecord* e = city->GetEnterpriseSlot(0, 4);
    // One over the 500 allowed. The store is emptied rather than trimmed, and the false result
    // reports it, while the level correction above still returned true.
    e->storedWeight = 501;
    e->storedAmount = 250;
    EXPECT_FALSE(city->ValidateEnterprises(0));
    EXPECT_EQ(e->storedWeight, 0);
    EXPECT_EQ(e->storedAmount, 0);
}
