#include <gtest/gtest.h>

#include <numeric>

#include "computer_fixture.h"

using ComputerWholeTurnTest = ComputerStepTest;

// One turn of a computer house that has money, a damaged fleet in its home port, a market with a margin
// and the points for rank 1: every step leaves its mark, in the turn's order.
TEST_F(ComputerWholeTurnTest, EveryStepTakesItsTurn) {
    RuleConstants.ComputerTradeChance = 100;
    RuleConstants.ComputerSkill = 100;
    ASSERT_TRUE(SortCitiesByDistance(1));
    ASSERT_TRUE(RevealCitiesByRank(1));
    for (int32_t c = 0; c < kCitySlots; ++c)
        if (Cities[c].IsKnown(1) && c != kPalermo) SetPrice(c, 0, 1, 60);
    SetPrice(kPalermo, 0, 1, 10);
    Cities[kPalermo].SetRate1(5.0f);
    ASSERT_TRUE(computer->AddFleet(BuiltFleet({3}, kPalermo)));
    computer->fleets[0].hull = 100;
    computer->SetMoney(20000);
    computer->SetPoints(200);
    WeeksPlayed = 7;

    ASSERT_TRUE(RunComputerTurn(1));
    const FleetRecord& fleet = computer->fleets[0];
    EXPECT_EQ(computer->CountLoans(), 1) << "AiTakeLoan";
    EXPECT_EQ(fleet.shipCount, 2) << "AiManageFleet at rank 0";
    EXPECT_EQ(fleet.hull, fleet.maxHull);
    EXPECT_EQ(fleet.status, 1) << "AiTrade";
    EXPECT_GT(fleet.cargo[0][1], 0);
    EXPECT_EQ(fleet.sellFlags[0][1], 1);
    EXPECT_EQ(Cities[kPalermo].CountEnterprises(1), 1)
        << "AiFoundEnterprise, in the city the fleet sails from";
    EXPECT_FALSE(Cities[kPalermo].HasWarehouse(1)) << "still rank 0 when AiFoundWarehouse ran";
    EXPECT_EQ(computer->GetRank(), 1u);
    EXPECT_EQ(std::accumulate(computer->attributes, computer->attributes + 6, 0u), 6u + 3u)
        << "AiSpendRankPoints";
    EXPECT_EQ(KnownCount(1), 12);
    EXPECT_GE(computer->money, 0);
}
