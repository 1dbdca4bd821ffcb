#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "InGameFixture.h"
#include "cargo_fixture.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/GameMusic.h"
#include "shell/InfoBoxes.h"
#include "shell/QuitDialog.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "world/GameState.h"
#include "world/SeaEncounters.h"
#include "world/WorldTables.h"
#include "world/actions/SeaFightRules.h"
#include "world/actions/SeaOutcomeRules.h"
#include "world/records/PlayerRecord.h"
#include "worldview/PanelPosition.h"

namespace {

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
        EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_ENCOUNTER));
        EXPECT_TRUE(Holds(LastFrameTrace().texts, 127));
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
            EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_FIGHT));
            const bool win = c.outcome == SeaOutcome::Victory;
            ForceFight(win);
            outcomeState = win ? STATE_SEA_VICTORY : STATE_SEA_DEFEAT;
        }
        ASSERT_TRUE(RunUntilSetUp(outcomeState));
        runner_.RunFor(100);
        const EncounterRecord booked = EncounterRecords[0];
        const int32_t title = c.outcome == SeaOutcome::Victory ? 129 : c.outcome == SeaOutcome::Defeat ? 130 : 24;
        EXPECT_TRUE(Holds(LastFrameTrace().texts, title));
        EXPECT_EQ(Holds(LastFrameTrace().texts, 105), booked.amountA > 0);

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
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 28u));
    Hover(ContentXAt(300), 300, 300);
    Hover(RingButtons[1].X() + 12, RingButtons[1].Y() + 12, 100);
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 27u));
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
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 118u));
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
    RollEncounters();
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
