/*
 * Checks the turn of a computer house: the list of its steps, one whole run through
 * RunComputerTurn, and then AiAdjustSkill, AiSufferActions and AutoSellCargo called on their own.
 * House 1 is the computer, and the houses set up beside it are its rivals. Data passes through
 * global tables: a case writes Houses, Cities, RuleConstants, WeeksPlayed or the TavernMission
 * arrays, calls the step and reads the outcome from the same tables or the message queues. Loops
 * over several cases therefore set again what the step has changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/computer/ComputerTurn.h"
#include "world_fixture.h"

namespace {
constexpr int32_t kPalermo = 2, kPrag = 48, kHamburg = 51;
}

// House 1 starts as a computer house without money, at home in Palermo. A skill of 75 lies between
// the floor of 25 and the top of 100, so it can be seen to move either way.
class ComputerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        computer = &SetUpHouse(1, kControlComputer, 0, kPalermo);
        RuleConstants.ComputerSkill = 75;
    }

    // Scores come from the money alone here: 25 money is one point of score.
    static void SetScore(uint8_t h, int32_t score) { Houses[h].SetMoney(score * 25); }

    PlayerRecord* computer = nullptr;
};

TEST_F(ComputerTest, TurnRunsItsStepsInOrder) {
    std::vector<std::string> names;
    for (const ComputerTurnStep& step : ComputerTurnSteps()) names.push_back(step.name);
    EXPECT_EQ(names, (std::vector<std::string>{"AiAdjustSkill", "AiSufferActions", "ClearMessageQueue", "AiMaintain",
                                               "AiTakeLoan", "AiManageFleet", "AiTrade", "AiFoundEnterprise",
                                               "AiRankNoop", "AiFoundWarehouse", "AiDonate", "AiHireSaboteurs"}));
}

TEST_F(ComputerTest, TurnTakesTheMissionThenEmptiesTheQueueThenRisesInRank) {
    SetUpHouse(0, kControlHuman, 0, kPrag);
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    SortCitiesByDistance(1);
    RevealCitiesByRank(1);
    // Gives the turn something to clear from house 1's own queue. The report of the mission goes
    // to house 0, whose queue must survive.
    PostHouseMessage(1, MakeMessage(kMsgCouncilOffer, 3, 0, -1, 0));
    TavernMissionKind[0] = kMissionFleet;
    TavernMissionTarget[0] = 1;
    computer->SetPoints(400);
    WeeksPlayed = 7;

    ASSERT_TRUE(RunComputerTurn(1));
    EXPECT_LT(computer->fleets[0].hull, computer->fleets[0].maxHull) << "the rival's mission struck";
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgMissionFleetStruck);
    EXPECT_TRUE(Messages(1).empty());
    EXPECT_EQ(MessageCounts[1], 0u);
    EXPECT_EQ(computer->GetRank(), 1u) << "one rank per turn, though the points reach two";
    EXPECT_EQ(KnownCount(1), 12);
    EXPECT_EQ(RuleConstants.ComputerSkill, 75) << "week 7 does not adjust the skill";
}

TEST_F(ComputerTest, SkillAdjustsInItsWeeksOnly) {
    SetUpHouse(0, kControlHuman, 0);
    SetScore(0, 1000);
    SetScore(1, 900);
    // The adjusting weeks do not come back after 52: weeks 0 and 3 adjust, and so do 54 and 57,
    // but 52 does not.
    const struct {
        int32_t weeksPlayed;
        bool adjusts;
    } weeks[] = {{0, true},   {3, true},  {1, false}, {2, false}, {6, false},
                 {52, false}, {54, true}, {57, true}, {60, false}};
    for (const auto& w : weeks) {
        // The step writes to the shared constant, so 75 is put back for each week. A score of 900
        // against a rival's 1000 gives 78, so an adjustment always shows.
        RuleConstants.ComputerSkill = 75;
        WeeksPlayed = w.weeksPlayed;
        EXPECT_EQ(AiAdjustSkill(1), w.adjusts) << w.weeksPlayed;
        EXPECT_EQ(RuleConstants.ComputerSkill != 75, w.adjusts) << w.weeksPlayed;
    }
}

TEST_F(ComputerTest, SkillMovesByTheBandOfTheGap) {
    // Against a mean of 1000, a score of 400 adds 15 (80 to 95) and 1600 takes 15 off (100 to 85);
    // the result is held within 25 and 100, so 90 stops at 100 and 30 at 25. An equal score still
    // loses one point, 75 to 74. Near the top some gaps change nothing: 760 leaves 95 as it is,
    // while 750 lifts it to 100.
    const struct {
        int32_t own, skill, expected;
    } cases[] = {
        {900, 75, 78},  {1100, 75, 72}, {1000, 75, 74}, {400, 90, 100},  {400, 80, 95},  {700, 93, 100},
        {700, 92, 99},  {930, 98, 98},  {960, 99, 100}, {960, 100, 100}, {1600, 30, 25}, {1600, 100, 85},
        {1040, 50, 49}, {1050, 50, 48}, {760, 95, 95},  {750, 95, 100},  {740, 93, 99},
    };
    SetUpHouse(0, kControlHuman, 0);
    SetUpHouse(3, kControlComputer, 0);
    for (const auto& c : cases) {
        SetScore(0, 800);
        SetScore(3, 1200);  // mean 1000
        SetScore(1, c.own);
        RuleConstants.ComputerSkill = c.skill;
        WeeksPlayed = 0;
        AiAdjustSkill(1);
        EXPECT_EQ(RuleConstants.ComputerSkill, c.expected) << "own " << c.own << " skill " << c.skill;
    }
}

TEST_F(ComputerTest, SkillKeepsStillWithoutRivalsToMeasure) {
    RuleConstants.ComputerSkill = 60;
    WeeksPlayed = 0;
    SetScore(1, 500);
    // The return value tells that the week was due, not that the skill moved: it is true although
    // 60 stays 60.
    EXPECT_TRUE(AiAdjustSkill(1));
    EXPECT_EQ(RuleConstants.ComputerSkill, 60) << "only one active house";
    RuleConstants.ComputerSkill = 10;
    AiAdjustSkill(1);
    EXPECT_EQ(RuleConstants.ComputerSkill, 25) << "the floor still applies";

    SetUpHouse(0, kControlHuman, 0);  // a rival that scores 0
    // House 1 still scores 500, far ahead of this rival, yet a mean of 0 leaves the skill alone.
    RuleConstants.ComputerSkill = 60;
    AiAdjustSkill(1);
    EXPECT_EQ(RuleConstants.ComputerSkill, 60);
}

TEST_F(ComputerTest, OnlyTheFirstRivalsMissionStrikes) {
    SetUpHouse(0, kControlHuman, 0);
    SetUpHouse(2, kControlHuman, 0);
    computer->AddFleet(BuiltFleet({3}, kPalermo));
    for (uint8_t r : {0, 2}) {
        TavernMissionKind[r] = kMissionFleet;
        TavernMissionTarget[r] = 1;
    }
    EXPECT_TRUE(AiSufferActions(1));
    EXPECT_EQ(Messages(0).size(), 1u);
    EXPECT_TRUE(Messages(2).empty());
    const int32_t lost = computer->fleets[0].maxHull - computer->fleets[0].hull;
    // Attribute 0 is 1 here, so the share runs from 13 % to 23 %: between 26 and 46 points of a
    // hull of 200.
    EXPECT_GE(lost, 200 * 13 / 100);  // 10 % + 3 x attribute 0 of the rival
    EXPECT_LE(lost, 200 * 23 / 100);

    TavernMissionKind[0] = kMissionNone;
    TavernMissionKind[2] = kMissionNone;
    EXPECT_FALSE(AiSufferActions(1));
    TavernMissionKind[2] = kMissionFleet;
    TavernMissionTarget[2] = 3;
    EXPECT_FALSE(AiSufferActions(1)) << "aimed at another house";
    Houses[2].SetControl(kControlNone);
    TavernMissionTarget[2] = 1;
    EXPECT_FALSE(AiSufferActions(1)) << "an inactive rival's mission does nothing";
}

TEST_F(ComputerTest, WarehouseMissionTakesItsPercentOfTheCondition) {
    PlayerRecord& rival = SetUpHouse(0, kControlHuman, 0);
    rival.attributes[0] = 30;  // always the largest share: 98 %
    WarehouseRecord& store = Cities[kHamburg].warehouses[1];
    store.exists = 1;
    store.level = 0;
    store.maxCondition = 250;
    store.condition = 250;
    TavernMissionKind[0] = kMissionCity;
    TavernMissionTarget[0] = 1;
    EXPECT_TRUE(AiSufferActions(1));
    // 98 % of 250 is 245, which leaves 5.
    EXPECT_EQ(store.condition, 5);
    ASSERT_EQ(Messages(0).size(), 1u);
    EXPECT_EQ(Messages(0)[0].kind, kMsgMissionCityStruck);
    EXPECT_EQ(Messages(0)[0].params[2], 385 + kHamburg);
    EXPECT_EQ(Messages(0)[0].params[3], -1);
}

TEST_F(ComputerTest, MissionWithNothingToHitDoesNothing) {
    SetUpHouse(0, kControlHuman, 0);
    // House 1 owns neither a warehouse nor a fleet here, so both kinds miss and the rival gets no
    // report.
    for (uint32_t kind : {kMissionCity, kMissionFleet}) {
        TavernMissionKind[0] = kind;
        TavernMissionTarget[0] = 1;
        EXPECT_FALSE(AiSufferActions(1)) << kind;
        EXPECT_TRUE(Messages(0).empty()) << kind;
    }
}

// Adds one fleet in Palermo, where good (2, 4) sells at 92. The cases differ in load, limit, flag
// and money, which decide whether AutoSellCargo sells all, a part or nothing.
class AutoSellTest : public ComputerTest {
protected:
    void SetUp() override {
        ComputerTest::SetUp();
        computer->AddFleet(BuiltFleet({5}, kPalermo));  // capacity 600
        Cities[kPalermo].SetBasePrice(2, 4, 100);       // sells at 92
        Cities[kPalermo].SetMarketStock(2, 4, 50);
    }
    FleetRecord& Fleet() { return computer->fleets[0]; }
    void Load(int32_t units, int32_t limit, uint8_t flag) {
        computer->AddFleetCargo(0, 2, 4, units);
        Fleet().sellLimits[2][4] = limit;
        Fleet().sellFlags[2][4] = flag;
    }
};

TEST_F(AutoSellTest, SellsBoughtCargoWhereThePriceBeatsTheLimit) {
    Load(9, 91, 1);
    computer->SetMoney(1000);
    ASSERT_TRUE(AutoSellCargo(1));
    EXPECT_EQ(Fleet().cargo[2][4], 0);
    EXPECT_EQ(Fleet().load, 0);
    EXPECT_EQ(Fleet().sellFlags[2][4], 0);
    EXPECT_EQ(computer->money, 1000 + 9 * 92);
    EXPECT_EQ(Cities[kPalermo].GetMarketStock(2, 4), 59);
}

TEST_F(AutoSellTest, ShortOfMoneySellsSeventyPercent) {
    // With 400 money the house is short and sells 70 %: 6 of 9 units, leaving 3. That happens even
    // where the price of 92 only equals the limit, or the flag is 0. At 401 it is no longer short,
    // and in the last row a price above the limit does not sell cargo without the flag.
    const struct {
        int32_t money, limit;
        uint8_t flag;
        int32_t left;
    } cases[] = {{400, 92, 1, 3}, {401, 92, 1, 9}, {400, 91, 0, 3}, {1000, 50, 0, 9}};
    for (const auto& c : cases) {
        // Load adds to what is aboard, so the cargo and the fleet's total are both emptied first.
        Fleet().cargo[2][4] = 0;
        Fleet().load = 0;
        Load(9, c.limit, c.flag);
        computer->SetMoney(c.money);
        AutoSellCargo(1);
        EXPECT_EQ(Fleet().cargo[2][4], c.left) << c.money << " " << c.limit;
        EXPECT_EQ(Fleet().sellFlags[2][4], c.flag) << "a partial sale keeps the flag";
    }
}

TEST_F(AutoSellTest, WellLoadedFleetsUnloadByChance) {
    int soldAt60 = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        for (int32_t units : {354, 360}) {  // 59 % and 60 % of 600
            Fleet().cargo[2][4] = 0;
            Fleet().load = 0;
            // A limit of 1000 is far above the price and 1000 money is not short, so chance is the
            // one reason left to sell. It then takes the whole load or none of it.
            Load(units, 1000, 1);
            computer->SetMoney(1000);
            GameRandom.Seed(seed);
            AutoSellCargo(1);
            const int32_t left = Fleet().cargo[2][4];
            if (units == 354) {
                EXPECT_EQ(left, 354) << "below 60 % nothing is unloaded";
            } else {
                EXPECT_TRUE(left == 0 || left == 360) << left;
                soldAt60 += left == 0 ? 1 : 0;
            }
        }
    }
    // Wide bounds over 40 seeds: unloading must be common, but not certain.
    EXPECT_GT(soldAt60, 15);
    EXPECT_LT(soldAt60, 40);
}

TEST_F(AutoSellTest, OnlyFleetsInPortThatCanCarrySell) {
    Load(9, 10, 1);
    Fleet().status = 1;
    Fleet().weeksTotal = Fleet().weeksLeft = 2;
    AutoSellCargo(1);
    EXPECT_EQ(Fleet().cargo[2][4], 9) << "a fleet with a voyage ordered sells nothing";
    Fleet().status = 0;
    Fleet().capacity = 0;
    // No money and a limit of 10 would both call for a sale, so it is the capacity that prevents
    // it.
    computer->SetMoney(0);
    AutoSellCargo(1);
    EXPECT_EQ(Fleet().cargo[2][4], 9) << "capacity 0 sells nothing";
    EXPECT_EQ(computer->money, 0);
}
