/*
 * Checks that the rule constants and fleet unit templates stay empty until their two setters are
 * called, and then hold the built-in values.
 */
#include <gtest/gtest.h>

#include "world/RuleConstants.h"
#include "world/WorldTables.h"

TEST(WorldTables, BuiltInValuesAreSetOnlyWhenAsked) {
    // Nothing in this test binary loads the world before this point.
    EXPECT_EQ(RuleConstants, RuleConstantTable{});
    EXPECT_EQ(FleetUnitTemplates[2], FleetUnitRecord{});

    SetBuiltInRuleConstants();
    SetBuiltInFleetUnitTemplates();

    EXPECT_EQ(RuleConstants.ComputerSkill, 75);
    EXPECT_EQ(RuleConstants.NewFleetPrice, 1200);
    // Each literal has to match its field's type: 0.4f and 0.4 differ, so an exact comparison
    // across types would fail.
    EXPECT_EQ(RuleConstants.EnterpriseFoundPointsFactor, 0.4f);
    EXPECT_EQ(RuleConstants.NetWorthRankFactor, 0.05);
    EXPECT_EQ(RuleConstants.CouncilRateMax, 25.0f);

    // The row number is the unit kind. Strength is expected in two fields, strength and
    // furtherValue1.
    const struct {
        int price, strength, fight, further3;
    } units[] = {{250, 50, 20, 3}, {600, 70, 35, 8}, {850, 90, 50, 12}};
    for (int kind = 0; kind < kFleetUnitKinds; ++kind) {
        const FleetUnitRecord& t = FleetUnitTemplates[kind];
        EXPECT_EQ(t.kind, kind);
        EXPECT_EQ(t.used, 1);
        EXPECT_EQ(t.price, units[kind].price);
        EXPECT_EQ(t.strength, units[kind].strength);
        EXPECT_EQ(t.furtherValue1, units[kind].strength);
        EXPECT_EQ(t.fightValue, units[kind].fight);
        EXPECT_EQ(t.furtherValue3, units[kind].further3);
    }
}
