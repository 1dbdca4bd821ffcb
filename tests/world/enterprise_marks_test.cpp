/*
 * Checks that the bit mask of a house's used enterprise slots agrees with the slots themselves.
 * Bit n stands for slot n, and a kind's four slots start at kind x 4. One city is changed step by
 * step, so each expectation builds on the slots left by the steps before it, and the packed and
 * copied cities carry that state on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enterprise_template.h"
#include "world/RuleConstants.h"
#include "world/records/CityRecord.h"

namespace {

// The slots the rules visit follow founding, closing, writing a whole slot, copying and a save game's
// unpacking.
TEST(EnterpriseMarks, FollowEveryWayASlotIsFilledOrEmptied) {
    SetBuiltInRuleConstants();
    auto city = std::make_unique<CityRecord>();
    EXPECT_EQ(city->UsedEnterpriseSlots(2), 0u);
    for (int kind : {0, 2, 2, 5}) ASSERT_TRUE(city->FoundEnterprise(2, Template(kind)));  // slots 0, 8, 9, 20
    const uint32_t founded = 1u << 0 | 1u << 8 | 1u << 9 | 1u << 20;
    EXPECT_EQ(city->UsedEnterpriseSlots(2), founded);
    EXPECT_EQ(city->UsedEnterpriseSlots(1), 0u) << "another house's slots are its own";
    EXPECT_EQ(city->UsedEnterpriseSlots(4), 0u);

    city->CloseEnterprise(2, city->EnterpriseAt(2, 8));
    EXPECT_EQ(city->UsedEnterpriseSlots(2), founded & ~(1u << 8));
    EXPECT_EQ(city->CountEnterprises(2), 3);
    EXPECT_EQ(city->NextEnterprise(2, 0), 9);

    EnterpriseRecord written = Template(1);
    written.used = 1, written.slot = 5;
    ASSERT_TRUE(city->PutEnterprise(2, 5, written));
    EXPECT_EQ(city->UsedEnterpriseSlots(2), (founded & ~(1u << 8)) | 1u << 5);
    EXPECT_EQ(city->EnterpriseAt(2, 5), written);
    ASSERT_TRUE(city->PutEnterprise(2, 5, EnterpriseRecord{}));
    EXPECT_EQ(city->UsedEnterpriseSlots(2), founded & ~(1u << 8));
    // Slots run from 0 to 23 and houses from 0 to 3, so both writes are refused; reading house 4
    // gives a blank record.
    EXPECT_FALSE(city->PutEnterprise(2, 24, written));
    EXPECT_FALSE(city->PutEnterprise(4, 5, written));
    EXPECT_EQ(city->EnterpriseAt(4, 5), EnterpriseRecord{});

    std::vector<uint8_t> bytes(CityRecord::GetPackedSize());
    ASSERT_TRUE(city->Pack(bytes));
    auto loaded = std::make_unique<CityRecord>();
    ASSERT_TRUE(loaded->Unpack(bytes));
    EXPECT_EQ(loaded->UsedEnterpriseSlots(2), founded & ~(1u << 8));
    const auto copy = std::make_unique<CityRecord>(*loaded);
    EXPECT_EQ(copy->UsedEnterpriseSlots(2), founded & ~(1u << 8));

    // No city method sees this write, yet the mask must lose bit 20.
    copy->GetEnterpriseSlot(2, 20)->used = 0;  // emptied through the record's pointer
    EXPECT_EQ(copy->UsedEnterpriseSlots(2), 1u << 0 | 1u << 9);
    EXPECT_EQ(copy->LastEnterprise(2), 9);
    // Start positions outside the slots still work: 100 searches down from the end, -5 up from
    // slot 0.
    EXPECT_EQ(copy->PrevEnterprise(2, 100), 9);
    EXPECT_EQ(copy->NextEnterprise(2, -5), 0);
    EXPECT_EQ(copy->NextEnterprise(2, 23), -1);
}

}  // namespace
