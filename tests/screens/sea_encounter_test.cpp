#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "InGameFixture.h"
#include "engine/QavRandom.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameMusic.h"
#include "shell/InfoBoxes.h"
#include "shell/QuitDialog.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "world/GainEvents.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/SeaEncounters.h"
#include "world/WorldTables.h"
#include "world/actions/SeaFightRules.h"
#include "world/actions/SeaOutcomeRules.h"
#include "world/houses/FleetBuilding.h"
#include "world/records/PlayerRecord.h"
#include "worldview/PanelPosition.h"

namespace {

struct Goods {
    int32_t category, good, amount;
};

// The fleet in the slot carries exactly these goods.
void Load(PlayerRecord& house, uint32_t slot, std::initializer_list<Goods> cargo) {
    FleetRecord& fleet = *house.GetFleet(slot);
    for (auto& row : fleet.cargo) std::fill(std::begin(row), std::end(row), 0);
    for (const Goods& g : cargo) fleet.cargo[g.category][g.good] = g.amount;
    house.RefreshFleet(slot);
}

bool Has(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }
bool Has(const std::vector<uint32_t>& list, uint32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// ---------------------------------------------------------------------------------------------------------
// The rules on a small world, without the game running: every good weighs 1, ship type t holds 100 x (t + 1)
// and has a hull of 50 x (t + 1).

class SeaRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& row : GoodsWeights) std::fill(std::begin(row), std::end(row), 1);
        for (int t = 0; t < kShipTypes; ++t) {
            ShipTemplates[t] = ShipRecord{};
            ShipTemplates[t].type = t;
            ShipTemplates[t].capacity = 100 * (t + 1);
            ShipTemplates[t].maxHull = ShipTemplates[t].hull = 50 * (t + 1);
        }
        SetBuiltInRuleConstants();
        SetBuiltInFleetUnitTemplates();
        for (PlayerRecord& house : Houses) house = PlayerRecord();
        for (EncounterRecord& record : EncounterRecords) record = EncounterRecord{};
        std::fill(std::begin(ChurchCollectionPending), std::end(ChurchCollectionPending), 0);
        std::fill(std::begin(ChurchCollectionSum), std::end(ChurchCollectionSum), 0);
        std::fill(std::begin(ChurchCollectionCount), std::end(ChurchCollectionCount), 0);
        OnGain = nullptr;
        CurrentState = 0;
        PlayerRecord& house = Houses[0];
        house.SetIndex(0);
        house.SetControl(kControlHuman);
        house.SetMoney(1000);
        GameRandom.Seed(4321);
    }

    // A fleet of one ship of the type in the slot, with the hull given (its maximum when -1) and the units.
    static FleetRecord& GiveFleet(uint32_t slot, int32_t type, int32_t hull = -1,
                                  std::initializer_list<int32_t> unitKinds = {}) {
        FleetRecord fleet;
        ShipRecord ship;
        MakeShip(ship, type);
        AddShipToFleet(fleet, ship);
        RecalcFleet(fleet);
        if (hull >= 0) fleet.hull = hull;
        int u = 0;
        for (int32_t kind : unitKinds) {
            fleet.units[u] = FleetUnitTemplates[kind];
            fleet.units[u++].used = 1;
        }
        Houses[0].SetFleet(fleet, slot);
        return Houses[0].fleets[slot];
    }
};

TEST_F(SeaRulesTest, TheFightIsSetUpFromTheHousesRankAndStrength) {
    struct Case {
        uint32_t rank;
        int32_t hull;  // -1: no fleet
        std::initializer_list<int32_t> units;
        int32_t strength, value;
        int32_t lowest, highest;  // the opponent's strength
        StrengthLoss ownLoss;
    };
    const Case cases[] = {
        {0, 40, {}, 40, 30, 10, 52, {0, 4}},        // below rank 2: up to 130 %, equal losses
        {1, 130, {2}, 220, 80, 55, 286, {0, 4}},    // a unit adds strength 90 and value 50
        {2, 49, {}, 49, 30, 12, 49, {0, 3}},        // from rank 2 at most as strong, losses by strength
        {2, 50, {}, 50, 30, 12, 50, {1, 4}},
        {3, 99, {}, 99, 30, 24, 99, {1, 4}},
        {2, 100, {}, 100, 30, 25, 100, {2, 4}},
        {4, 149, {}, 149, 30, 37, 149, {2, 4}},
        {2, 60, {1, 0}, 180, 85, 45, 180, {1, 5}},  // two units: 70 + 50 strength, 35 + 20 value
        {6, 199, {}, 199, 30, 49, 199, {1, 5}},
        {2, 200, {}, 200, 30, 50, 200, {2, 6}},
        {2, -1, {}, 1, 30, 0, 1, {0, 3}},           // no fleet: strength 1 and the fight base
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " hull " << c.hull);
        Houses[0].ClearAllFleets();
        if (c.hull >= 0) GiveFleet(0, 5, c.hull, c.units);
        Houses[0].SetRank(c.rank);
        int32_t lowest = INT32_MAX, highest = INT32_MIN;
        std::set<int32_t> opponentMins, opponentMaxes;
        for (int i = 0; i < 3000; ++i) {
            SetUpSeaFight(0, 0);
            const int32_t o = SeaFightOpponentStrength;
            ASSERT_GE(o, c.lowest);
            ASSERT_LE(o, c.highest);
            lowest = std::min(lowest, o);
            highest = std::max(highest, o);
            ASSERT_EQ(SeaFightOwnStrength, c.strength);
            ASSERT_EQ(SeaFightOwnStartStrength, c.strength);
            ASSERT_EQ(SeaFightOwnValue, c.value);
            ASSERT_EQ(SeaFightOpponentValue, c.value * (o * 100 / c.strength) / 100);
            ASSERT_EQ(EncounterRecords[0].opponentStartStrength, o);
            ASSERT_EQ(EncounterRecords[0].opponentStrength, o);
            ASSERT_EQ(SeaFightOwnLoss, c.ownLoss);
            opponentMins.insert(SeaFightOpponentLoss.min);
            opponentMaxes.insert(SeaFightOpponentLoss.max);
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
        if (c.rank < 2) {
            EXPECT_EQ(opponentMins, std::set<int32_t>{c.ownLoss.min});
            EXPECT_EQ(opponentMaxes, std::set<int32_t>{c.ownLoss.max});
        } else {
            // Each bound the own one or one less, never below 0.
            const std::set<int32_t> mins = {std::max(c.ownLoss.min - 1, 0), c.ownLoss.min};
            EXPECT_EQ(opponentMins, mins);
            EXPECT_EQ(opponentMaxes, (std::set<int32_t>{c.ownLoss.max - 1, c.ownLoss.max}));
        }
    }
}

TEST_F(SeaRulesTest, AFightStepLowersBothSidesAndTheOpponentBelowOneWinsEvenWhenBothFell) {
    struct Case {
        int32_t own, opponent;
        StrengthLoss ownLoss, opponentLoss;
        SeaFightResult result;
    };
    const Case cases[] = {
        {1, 1, {1, 1}, {1, 1}, SeaFightResult::Won},   // both below 1 in one frame
        {1, 2, {1, 1}, {1, 1}, SeaFightResult::Lost},
        {2, 2, {1, 1}, {1, 1}, SeaFightResult::Going},
        {5, 1, {0, 0}, {1, 1}, SeaFightResult::Won},
        {3, 3, {0, 0}, {0, 0}, SeaFightResult::Going},
    };
    for (const Case& c : cases) {
        SeaFightOwnStrength = c.own;
        SeaFightOpponentStrength = c.opponent;
        SeaFightOwnLoss = c.ownLoss;
        SeaFightOpponentLoss = c.opponentLoss;
        EXPECT_EQ(StepSeaFight(0), c.result);
        EXPECT_EQ(SeaFightOwnStrength, c.own - c.ownLoss.min);
        EXPECT_EQ(SeaFightOpponentStrength, c.opponent - c.opponentLoss.min);
        EXPECT_EQ(EncounterRecords[0].opponentStrength, SeaFightOpponentStrength);  // the opponent's box
    }
}

TEST_F(SeaRulesTest, TheEncounterTakesItsOwnSlotElseTheFirstFleetAtSeaElseTheFirstFleet) {
    PlayerRecord& house = Houses[0];
    EXPECT_EQ(ChooseEncounterFleet(house, 0), -1);  // no fleet at all
    GiveFleet(1, 0);
    GiveFleet(2, 0);
    FleetRecord& atSea = GiveFleet(3, 0);
    atSea.status = 1;
    atSea.weeksTotal = 3;
    atSea.weeksLeft = 2;
    EXPECT_EQ(ChooseEncounterFleet(house, 2), 2);
    EXPECT_EQ(ChooseEncounterFleet(house, 0), 3);
    EXPECT_EQ(ChooseEncounterFleet(house, -1), 3);
    EXPECT_EQ(ChooseEncounterFleet(house, 7), 3);
    atSea.weeksLeft = 0;  // arrived: no longer at sea
    EXPECT_EQ(ChooseEncounterFleet(house, 0), 1);
}

TEST_F(SeaRulesTest, TheFirstTwoCarriedGoodsAreLostWholeBelowSixUnitsElseUpToTheOutcomesShare) {
    // The amount of one carried good: 1 to c below 6, else 1 to c x percent / 100.
    struct Case {
        int32_t carried, percent, most;
    };
    const Case cases[] = {
        {1, DEFEAT_LOSS_PERCENT, 1},   {5, DEFEAT_LOSS_PERCENT, 5},    {5, EVASION_LOSS_PERCENT, 5},
        {6, DEFEAT_LOSS_PERCENT, 4},   {6, EVASION_LOSS_PERCENT, 4},   {10, DEFEAT_LOSS_PERCENT, 8},
        {10, EVASION_LOSS_PERCENT, 7}, {50, DEFEAT_LOSS_PERCENT, 40},
    };
    FleetRecord& fleet = GiveFleet(0, 5);
    EncounterRecord& record = EncounterRecords[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carried << " carried, " << c.percent << " %");
        Load(Houses[0], 0, {{2, 3, c.carried}});
        std::set<int32_t> seen;
        for (int i = 0; i < 1000; ++i) {
            ChooseGoodsToLose(record, &fleet, c.percent);
            ASSERT_EQ(record.categoryA, 2);
            ASSERT_EQ(record.goodA, 3);
            seen.insert(record.amountA);
            ASSERT_EQ(record.amountB, 0);
        }
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), c.most);
    }

    // Category-then-good order; a third good stays out; no fleet or no goods choose nothing.
    Load(Houses[0], 0, {{4, 0, 3}, {1, 5, 2}, {1, 2, 9}});
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    EXPECT_EQ(record.categoryA, 1);
    EXPECT_EQ(record.goodA, 2);
    EXPECT_EQ(record.categoryB, 1);
    EXPECT_EQ(record.goodB, 5);
    EXPECT_GE(record.amountB, 1);
    EXPECT_LE(record.amountB, 2);
    ChooseGoodsToLose(record, nullptr, DEFEAT_LOSS_PERCENT);
    EXPECT_EQ(record, EncounterRecord{});
    Load(Houses[0], 0, {});
    record.amountA = record.categoryB = 3;
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    EXPECT_EQ(record, EncounterRecord{});
}

TEST_F(SeaRulesTest, TheCollectionGrowsBy80To120PercentOfTheBaseForTheRank) {
    for (uint32_t rank : {0u, 6u}) {
        Houses[1].SetRank(rank);
        const int32_t base = 100 + 20 * int32_t(rank);
        std::set<int32_t> steps;
        for (int i = 1; i <= 2000; ++i) {
            const int32_t before = ChurchCollectionSum[1];
            AddToChurchCollection(1);
            steps.insert(ChurchCollectionSum[1] - before);
            ASSERT_EQ(ChurchCollectionCount[1], i);
        }
        EXPECT_EQ(ChurchCollectionPending[1], 1);
        EXPECT_EQ(*steps.begin(), base * 80 / 100);
        EXPECT_EQ(*steps.rbegin(), base * 120 / 100);
        ChurchCollectionSum[1] = ChurchCollectionCount[1] = 0;
    }
    EXPECT_EQ(ChurchCollectionCount[0], 0);
}

TEST_F(SeaRulesTest, AVictoryAfterADefeatOfTheSameVisitWinsTheGoodsTheDefeatTook) {
    FleetRecord& fleet = GiveFleet(0, 5);
    Load(Houses[0], 0, {{0, 4, 3}, {3, 1, 4}});
    EncounterRecord& record = EncounterRecords[0];
    record.rolled = 1;
    record.prizeMoney = 50;
    ChooseGoodsToLose(record, &fleet, DEFEAT_LOSS_PERCENT);
    const EncounterRecord lost = record;
    BookSeaOutcome(SeaOutcome::Defeat, 0, 0);
    EXPECT_EQ(fleet.cargo[0][4], 3 - lost.amountA);
    EXPECT_EQ(fleet.cargo[3][1], 4 - lost.amountB);
    EXPECT_EQ(Houses[0].money, 950);

    BookSeaOutcome(SeaOutcome::Victory, 0, 0);  // the record as the defeat left it
    EXPECT_EQ(fleet.cargo[0][4], 3);
    EXPECT_EQ(fleet.cargo[3][1], 4);
    EXPECT_EQ(Houses[0].money, 1000);
    EXPECT_EQ(ChurchCollectionCount[0], 2);
    int32_t category = -1, good = -1;
    EXPECT_EQ(Houses[0].GetTopCargo(0, 0, category, good), 4);  // the ranking follows the cargo
    EXPECT_EQ(category, 3);
}

// ---------------------------------------------------------------------------------------------------------
// The screens through the real main loop, entered as the week summary enters them: state 38 with its
// set-up requested, the summary's music playing. A probe stands in for the summary so that the return to it
// can be seen.

int summaryRuns = 0;
bool summaryAskedForInit = false;

uint32_t SummaryProbe() {
    ++summaryRuns;
    if (ScreenNeedsInit) summaryAskedForInit = true;
    return CurrentState;
}

class SeaScreensTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN));
        ASSERT_NE(Houses[0].GetFleet(0), nullptr);
        homeFleet_ = *Houses[0].GetFleet(0);
        summary_ = StateTable[STATE_WEEK_SUMMARY];
        StateTable[STATE_WEEK_SUMMARY] = SummaryProbe;
        ASSERT_EQ(MusicAvailable, 1);
        MusicCrossfade(CurrentTrack, MUSIC_WEEK_SUMMARY);
        runner_.RunFor(1500);
    }
    void TearDown() override {
        StateTable[STATE_WEEK_SUMMARY] = summary_;
        InGameTest::TearDown();
    }

    // House 0, rank 2, with 1000 money and 100 points; its fleet (unless none) in slot 0 at sea with a whole
    // hull and the cargo; its encounter rolled with these prizes.
    void Prepare(bool withFleet, std::initializer_list<Goods> cargo, Goods prizeA = {}, Goods prizeB = {}) {
        PlayerRecord& house = Houses[0];
        house.SetMoney(1000);
        house.SetPoints(100);
        house.SetRank(2);
        house.ClearAllFleets();
        if (withFleet) {
            FleetRecord fleet = homeFleet_;
            fleet.status = 1;
            fleet.destination = fleet.city == 0 ? 1 : 0;
            fleet.weeksTotal = 3;
            fleet.weeksLeft = 2;
            fleet.hull = fleet.maxHull;
            house.SetFleet(fleet, 0);
            Load(house, 0, cargo);
        }
        EncounterRecord& record = EncounterRecords[0];
        record = EncounterRecord{};
        record.rolled = 1;
        record.prizeMoney = 60;
        record.prizePoints = 8;
        record.amountA = prizeA.amount;
        record.categoryA = prizeA.category;
        record.goodA = prizeA.good;
        record.amountB = prizeB.amount;
        record.categoryB = prizeB.category;
        record.goodB = prizeB.good;
        CurrentPlayer = 0;
    }

    // As the week summary starts an encounter.
    void EnterEncounter() {
        summaryRuns = 0;
        summaryAskedForInit = false;
        CurrentState = STATE_SEA_ENCOUNTER;
        ScreenNeedsInit = 1;
        ASSERT_TRUE(RunUntilSetUp(STATE_SEA_ENCOUNTER));
        runner_.RunFor(100);
    }
    bool RunUntilSetUp(uint32_t state) {
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, 3000);
    }
    // Presses and releases a ring place of the start screen.
    void ChooseRingPlace(int place) {
        const int32_t x = RingButtons[place].X() + 12, y = RingButtons[place].Y() + 12;
        MoveTo(x, y);
        runner_.RunFor(50);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
    }
    // The fight's next frame ends it with the result asked for: both sides fall below 1 at once for a
    // victory, the own side alone for a defeat.
    static void ForceFight(bool win) {
        SeaFightOwnStrength = 1;
        SeaFightOwnLoss = {1, 1};
        SeaFightOpponentStrength = win ? 1 : 1000;
        SeaFightOpponentLoss = {1, 1};
    }
    static int32_t OkX() { return ContentXAt(566) + 12; }
    static int32_t OkY() { return 638 + 12; }

    FleetRecord homeFleet_;
    StateRoutine summary_ = nullptr;
};

TEST_F(SeaScreensTest, EachOutcomeBooksItsPrizeGoodsDamageAndCollectionAndReturnsToTheSummaryAsItStands) {
    // Fish and oil weigh 2, timber 5, spices 1, cloth 2, stone 5, iron 4, honey 1.
    const Goods fish{0, 1, 0}, oil{1, 2, 0}, timber{2, 0, 0}, spices{4, 0, 0}, cloth{3, 0, 0}, stone{5, 0, 0};
    const Goods iron{2, 1, 0}, honey{0, 5, 0};
    auto with = [](Goods g, int32_t amount) { return Goods{g.category, g.good, amount}; };
    struct Case {
        const char* name;
        SeaOutcome outcome;
        bool fleet;
        std::initializer_list<Goods> cargo;
        Goods prizeA, prizeB;
        int32_t encounterSlot;  // EncounterFleet as the summary left it
    };
    const Case cases[] = {
        // A victory loads what fits of the prizes: the second prize, or the first, only in part.
        {"victory, empty", SeaOutcome::Victory, true, {}, with(cloth, 5), with(stone, 200), 0},
        {"victory, one good", SeaOutcome::Victory, true, {with(fish, 4)}, with(spices, 14), {}, 0},
        {"victory, three goods", SeaOutcome::Victory, true, {with(fish, 60), with(oil, 40), with(timber, 10)},
         with(iron, 300), with(honey, 10), 3},
        {"victory, no fleet", SeaOutcome::Victory, false, {}, with(cloth, 5), {}, 0},
        // Defeat and evasion lose part of the first two goods carried.
        {"defeat, empty", SeaOutcome::Defeat, true, {}, with(cloth, 5), {}, 0},
        {"defeat, one good", SeaOutcome::Defeat, true, {with(fish, 4)}, {}, {}, 0},
        {"defeat, three goods", SeaOutcome::Defeat, true, {with(fish, 5), with(oil, 8), with(spices, 3)}, {}, {},
         2},
        {"defeat, no fleet", SeaOutcome::Defeat, false, {}, with(cloth, 5), {}, 0},
        {"evasion, empty", SeaOutcome::Evasion, true, {}, with(cloth, 5), {}, 0},
        {"evasion, one good", SeaOutcome::Evasion, true, {with(oil, 10)}, {}, {}, 0},
        {"evasion, three goods", SeaOutcome::Evasion, true, {with(fish, 5), with(oil, 8), with(spices, 3)}, {}, {},
         1},
        {"evasion, no fleet", SeaOutcome::Evasion, false, {}, with(cloth, 5), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.fleet, c.cargo, c.prizeA, c.prizeB);
        EncounterFleet = c.encounterSlot;
        const FleetRecord before = c.fleet ? *Houses[0].GetFleet(0) : FleetRecord{};
        const int32_t countBefore = ChurchCollectionCount[0], sumBefore = ChurchCollectionSum[0];
        TakeSoundTrace();

        EnterEncounter();
        EXPECT_TRUE(Has(TakeSoundTrace(), SOUND_ENCOUNTER));
        EXPECT_TRUE(Has(LastFrameTrace().texts, 127));
        if (c.fleet) {
            EXPECT_EQ(EncounterFleet, 0);  // a slot without a fleet gives way to the fleet at sea
        }

        uint32_t outcomeState = STATE_SEA_EVADE;
        if (c.outcome == SeaOutcome::Evasion) {
            ChooseRingPlace(0);
        } else {
            ChooseRingPlace(1);
            ASSERT_TRUE(RunUntilSetUp(STATE_SEA_FIGHT));
            EXPECT_TRUE(SoundPlaying(SOUND_STORM_LOOP));
            EXPECT_TRUE(Has(TakeSoundTrace(), SOUND_FIGHT));
            const bool win = c.outcome == SeaOutcome::Victory;
            ForceFight(win);
            outcomeState = win ? STATE_SEA_VICTORY : STATE_SEA_DEFEAT;
        }
        ASSERT_TRUE(RunUntilSetUp(outcomeState));
        runner_.RunFor(100);
        const EncounterRecord booked = EncounterRecords[0];
        const int32_t title = c.outcome == SeaOutcome::Victory ? 129 : c.outcome == SeaOutcome::Defeat ? 130 : 24;
        EXPECT_TRUE(Has(LastFrameTrace().texts, title));
        EXPECT_EQ(Has(LastFrameTrace().texts, 105), booked.amountA > 0);

        if (c.outcome != SeaOutcome::Victory) {
            // The goods to lose: the first two carried, in order, each within its bound.
            std::vector<Goods> carried(c.cargo);
            std::sort(carried.begin(), carried.end(), [](const Goods& a, const Goods& b) {
                return a.category * 6 + a.good < b.category * 6 + b.good;
            });
            const int32_t percent = c.outcome == SeaOutcome::Defeat ? 80 : 70;
            const int32_t* amounts[2] = {&booked.amountA, &booked.amountB};
            const int32_t* categories[2] = {&booked.categoryA, &booked.categoryB};
            const int32_t* goods[2] = {&booked.goodA, &booked.goodB};
            for (size_t i = 0; i < 2; ++i) {
                if (!c.fleet || i >= carried.size()) {
                    EXPECT_EQ(*amounts[i], 0);
                    continue;
                }
                const int32_t have = carried[i].amount;
                EXPECT_EQ(*categories[i], carried[i].category);
                EXPECT_EQ(*goods[i], carried[i].good);
                EXPECT_GE(*amounts[i], 1);
                EXPECT_LE(*amounts[i], have < 6 ? have : have * percent / 100);
            }
        }

        Click(OkX(), OkY());
        ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
        runner_.RunFor(50);
        EXPECT_GT(summaryRuns, 0);
        EXPECT_FALSE(summaryAskedForInit);
        EXPECT_FALSE(SoundPlaying(SOUND_STORM_LOOP));
        EXPECT_EQ(MusicFade.outTrack, MUSIC_SEA_ENCOUNTER);
        EXPECT_EQ(MusicFade.inTrack, MUSIC_WEEK_SUMMARY);

        const PlayerRecord& house = Houses[0];
        const bool won = c.outcome == SeaOutcome::Victory;
        EXPECT_EQ(house.money, won ? 1060 : 940);
        EXPECT_EQ(house.points, won ? 108 : 100);
        EXPECT_EQ(ChurchCollectionCount[0], countBefore + 1);
        EXPECT_EQ(ChurchCollectionPending[0], 1);
        EXPECT_GE(ChurchCollectionSum[0] - sumBefore, 140 * 80 / 100);
        EXPECT_LE(ChurchCollectionSum[0] - sumBefore, 140 * 120 / 100);
        if (!c.fleet) {
            EXPECT_EQ(house.CountFleets(), 0);
            continue;
        }

        const FleetRecord& after = house.fleets[0];
        const int32_t loss = before.hull - after.hull;
        const int32_t lowPercent = won ? 2 : c.outcome == SeaOutcome::Defeat ? 20 : EvadeDamage;
        const int32_t highPercent = won ? 12 : c.outcome == SeaOutcome::Defeat ? 75 : EvadeDamage;
        EXPECT_GE(loss, lowPercent * before.maxHull / 100);
        EXPECT_LE(loss, highPercent * before.maxHull / 100);
        if (c.outcome == SeaOutcome::Evasion) {
            EXPECT_GE(EvadeDamage, 3);
            EXPECT_LE(EvadeDamage, 25);
        }
        ASSERT_LE(after.load, after.capacity);

        int32_t expected[kGoodsCategories][kGoodsPerCategory];
        std::copy(&before.cargo[0][0], &before.cargo[0][0] + kGoodsCount, &expected[0][0]);
        if (won) {
            // What fits into the capacity the damage left, the first prize first.
            int64_t load = before.load;
            for (const Goods& prize : {c.prizeA, c.prizeB}) {
                if (prize.amount <= 0) continue;
                const int32_t weight = GoodsWeights[prize.category][prize.good];
                const int64_t fits = std::max<int64_t>((after.capacity - load) / weight, 0);
                const int32_t added = int32_t(std::min<int64_t>(fits, prize.amount));
                expected[prize.category][prize.good] += added;
                load += int64_t(added) * weight;
            }
        } else {
            if (booked.amountA > 0) expected[booked.categoryA][booked.goodA] -= booked.amountA;
            if (booked.amountB > 0) expected[booked.categoryB][booked.goodB] -= booked.amountB;
        }
        for (int cat = 0; cat < kGoodsCategories; ++cat)
            for (int g = 0; g < kGoodsPerCategory; ++g)
                EXPECT_EQ(after.cargo[cat][g], expected[cat][g]) << "good " << cat << "," << g;
    }

    // The summary's music takes over again.
    runner_.RunFor(2000);
    EXPECT_TRUE(MusicTracks[MUSIC_WEEK_SUMMARY].IsPlaying());
    EXPECT_FALSE(MusicTracks[MUSIC_SEA_ENCOUNTER].IsPlaying());
}

TEST_F(SeaScreensTest, OnlyTheTwoChoicesAndOkAnswerAndAPressHeldFromTheFightDoesNotReachOk) {
    Prepare(true, {{0, 1, 5}});
    EncounterFleet = 0;
    EnterEncounter();
    const int32_t countBefore = ChurchCollectionCount[0];

    // The choices show their tooltips; a press taken off a choice before the release does nothing.
    Hover(RingButtons[0].X() + 12, RingButtons[0].Y() + 12, 100);
    EXPECT_TRUE(Has(LastFrameTrace().tooltips, 28u));
    Hover(ContentXAt(300), 300, 300);
    Hover(RingButtons[1].X() + 12, RingButtons[1].Y() + 12, 100);
    EXPECT_TRUE(Has(LastFrameTrace().tooltips, 27u));
    Press(RingButtons[1].X() + 12, RingButtons[1].Y() + 12);
    runner_.RunFor(50);
    MoveTo(ContentXAt(300), 300);
    Release(ContentXAt(300), 300);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_ENCOUNTER));

    // The side panel's other buttons, the fleet slots, the main view and the hub keys do nothing here.
    for (const QAV_BUTTON* button : {&EndTurnButton, &PanelSaveButton, &PanelLoadButton, &PanelOptionsButton,
                                     &PanelStatisticsButton, &RingButtons[4]})
        Click(button->X() + 8, button->Y() + 8);
    Click(PanelXAt(60) + 8, 740 + 8);
    Click(ContentXAt(300), 300);
    for (uint8_t key : {Digit(1), Digit(7), kF1, kReturn}) {
        KeyDown(key);
        runner_.RunFor(200);
        KeyUp(key);
    }
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_ENCOUNTER));
    EXPECT_EQ(ReturnState, uint32_t(STATE_SEA_ENCOUNTER));
    EXPECT_EQ(Houses[0].money, 1000);

    // Escape opens the quit dialog over the screen; its no goes back to the choice.
    Key(kEscape);
    EXPECT_EQ(QuitDialogOpen, 1);
    Click(QuitNoButton.X() + 8, QuitNoButton.Y() + 8);
    EXPECT_EQ(QuitDialogOpen, 0);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_ENCOUNTER));

    // Clicks during the fight change nothing; a press held into the outcome and let go over OK books
    // nothing.
    ChooseRingPlace(1);
    ASSERT_TRUE(RunUntilSetUp(STATE_SEA_FIGHT));
    Click(ContentXAt(300), 300);
    Click(OkX(), OkY());
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_FIGHT));
    Press(OkX(), OkY());
    ForceFight(false);
    ASSERT_TRUE(RunUntilSetUp(STATE_SEA_DEFEAT));
    runner_.RunFor(100);
    Release(OkX(), OkY());
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_DEFEAT));
    EXPECT_EQ(ChurchCollectionCount[0], countBefore);

    // Off OK nothing is booked; OK shows its tooltip and books once.
    Click(ContentXAt(300), 300);
    Click(PanelXAt(92) + 8, 341 + 8);
    EXPECT_EQ(CurrentState, uint32_t(STATE_SEA_DEFEAT));
    Hover(OkX(), OkY(), 100);
    EXPECT_TRUE(Has(LastFrameTrace().tooltips, 118u));
    TakeSoundTrace();
    Click(OkX(), OkY());
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(ChurchCollectionCount[0], countBefore + 1);
    EXPECT_EQ(Houses[0].money, 940);
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_BUTTON_PRESS), 1);
    EXPECT_FALSE(summaryAskedForInit);
}

TEST_F(SeaScreensTest, TheWeekSummaryStartsAForcedEncounterAndGoesOnWithTheNextHouseAfterIt) {
    StateTable[STATE_WEEK_SUMMARY] = summary_;
    Prepare(true, {{0, 1, 5}});
    EncounterFleet = 3;  // a forced encounter chooses no fleet: the one at sea meets the opponent
    TavernMissionKind[1] = kMissionFleet;
    TavernMissionTarget[1] = 0;
    const int32_t countBefore = ChurchCollectionCount[0];

    // As the end of the turns enters the summary.
    ASSERT_TRUE(RollEncounters());
    ASSERT_TRUE(WeekSummaryImageList.LoadAll(Display, nullptr));
    ASSERT_TRUE(GoToState(STATE_WEEK_SUMMARY));
    ASSERT_TRUE(runner_.RunUntil([] { return CurrentState == STATE_SEA_ENCOUNTER && ScreenNeedsInit == 0; }, 20000));
    EXPECT_EQ(EncounterFleet, 0);
    EXPECT_EQ(SummaryCursor, 1u);

    ChooseRingPlace(0);
    ASSERT_TRUE(RunUntilSetUp(STATE_SEA_EVADE));
    Click(OkX(), OkY());
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(ChurchCollectionCount[0], countBefore + 1);
    runner_.RunFor(200);
    // Not set up again: the pass goes on with the next house's bar.
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(SummaryCursor, 1u);
    EXPECT_GT(SummaryBarWidth, 0.0f);
    EXPECT_LT(SummaryBarWidth, 20.0f);
}

}  // namespace
