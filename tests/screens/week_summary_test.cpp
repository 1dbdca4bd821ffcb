#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "TownFixture.h"
#include "platform/Rand15.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/houses/HouseMessages.h"
#include "world/records/PlayerRecord.h"

namespace {

constexpr uint32_t H = kControlHuman, C = kControlComputer, N = kControlNone;
constexpr int32_t kHamburg = 51;
constexpr int32_t kBarWidth = 180;  // the progress bar picture

void SetControls(const uint32_t (&control)[HOUSE_COUNT]) {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) Houses[h].SetControl(control[h]);
}

// The fleet's voyage from its city: under way with weeksLeft of weeksTotal weeks to go.
void SendToSea(FleetRecord& fleet, int32_t weeksTotal, int32_t weeksLeft, int32_t destination = kHamburg) {
    fleet.status = 1;
    fleet.origin = fleet.city;
    fleet.destination = destination;
    fleet.weeksTotal = weeksTotal;
    fleet.weeksLeft = weeksLeft;
}

DateRecord WeeksBefore(const DateRecord& date, int32_t weeks) {
    DateRecord d = date;
    int32_t week = int32_t(d.CurrentWeek) - weeks;
    while (week < 1) {
        week += kWeeksPerYear;
        --d.CurrentYear;
    }
    d.CurrentWeek = uint32_t(week);
    return d;
}

bool HoldsMessage(uint8_t house, uint32_t kind) {
    return std::any_of(std::begin(MessageQueues[house]), std::end(MessageQueues[house]),
                       [kind](const MessageRecord& m) { return m.used && m.kind == kind; });
}

// ---------------------------------------------------------------------------------------------------------
// The rules on hand-made houses, without the game running.

class WeekSummaryRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
            Houses[h].Reset();
            Houses[h].SetIndex(h);
            Houses[h].ClearAllFleets();
            TavernMissionKind[h] = TavernMissionTarget[h] = 0;
        }
        SetControls({H, C, N, C});
        ClearMessageQueues();
        SetGameDate(1180, 20);
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 8);
    }
    void TearDown() override {
        std::fill(std::begin(TavernMissionKind), std::end(TavernMissionKind), 0u);
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 8);
    }
};

TEST_F(WeekSummaryRulesTest, EachActiveHouseIsShownUntilItsBarIsFullAndAnInactiveOneGetsNoFrame) {
    struct Run {
        SummaryFrameKind kind;
        uint8_t house;
        int frames;
        bool operator==(const Run&) const = default;
    };
    StartWeekSummary();
    EXPECT_EQ(SummaryCursor, 0u);
    std::vector<Run> runs;
    std::vector<int32_t> widths;  // house 0's bar, frame by frame
    for (int frame = 0; frame < 1000; ++frame) {
        const SummaryFrame f = StepSummaryPass(kBarWidth);
        if (f.kind == SummaryFrameKind::House && f.house == 0) widths.push_back(f.barWidth);
        if (!runs.empty() && runs.back().kind == f.kind && runs.back().house == f.house)
            ++runs.back().frames;
        else
            runs.push_back({f.kind, f.house, 1});
        if (f.kind == SummaryFrameKind::PassOver) break;
    }
    const std::vector<Run> expected = {
        {SummaryFrameKind::House, 0, 125},  {SummaryFrameKind::House, 1, 125},
        {SummaryFrameKind::Skipped, 2, 1},  {SummaryFrameKind::House, 3, 125},
        {SummaryFrameKind::PassOver, 3, 1},
    };
    EXPECT_EQ(runs, expected);
    // Full in the frame whose whole-pixel width first exceeds the picture (181 > 180), drawn at 180 then.
    ASSERT_EQ(widths.size(), 125u);
    EXPECT_EQ(widths[0], 1);
    EXPECT_EQ(widths[123], 179);
    EXPECT_EQ(widths[124], kBarWidth);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(SummaryShownHouse, 3);
    EXPECT_EQ(SummaryWeekPending, 1);
    EXPECT_EQ(SummaryCheckPending, 1);
    EXPECT_FALSE(SummaryEncounterDue());  // a computer house's bar starts no check

    // The pass starts at the first active house.
    SetControls({N, N, H, C});
    StartWeekSummary();
    EXPECT_EQ(SummaryCursor, 2u);
}

TEST_F(WeekSummaryRulesTest, RouteMarksStepOneWeekAtATimeWithTruncatedSteps) {
    using M = RouteMark;
    struct Case {
        const char* name;
        int32_t x0, y0, x1, y1, weeks;
        std::vector<RouteMark> marks;
    };
    const Case cases[] = {
        {"three weeks south-east", 100, 100, 160, 130, 3,
         {{M::Start, 100, 100}, {M::Dot, 106, 103}, {M::Dot, 113, 106},
          {M::Stop, 120, 110}, {M::Dot, 126, 113}, {M::Dot, 133, 116},
          {M::Stop, 140, 120}, {M::Dot, 146, 123}, {M::Dot, 153, 126},
          {M::Stop, 160, 130}}},
        {"north-west: the steps truncate towards zero", 160, 130, 100, 100, 3,
         {{M::Start, 160, 130}, {M::Dot, 154, 127}, {M::Dot, 147, 124},
          {M::Stop, 140, 120}, {M::Dot, 134, 117}, {M::Dot, 127, 114},
          {M::Stop, 120, 110}, {M::Dot, 114, 107}, {M::Dot, 107, 104},
          {M::Stop, 100, 100}}},
        {"the last stop is the destination, not a whole step", 0, 0, 7, 0, 2,
         {{M::Start, 0, 0}, {M::Dot, 1, 0}, {M::Dot, 2, 0},
          {M::Stop, 3, 0}, {M::Dot, 4, 0}, {M::Dot, 5, 0},
          {M::Stop, 7, 0}}},
        {"no weeks: the two marks only", 10, 10, 50, 60, 0, {{M::Start, 10, 10}, {M::Stop, 50, 60}}},
        {"negative weeks: the same", 10, 10, 50, 60, -1, {{M::Start, 10, 10}, {M::Stop, 50, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VoyageRouteMarks(c.x0, c.y0, c.x1, c.y1, c.weeks), c.marks);
    }
}

// Seeds the game's generator so that its next draws give the listed outcomes of Chance(percent); returns
// the value the draw after them gives, which shows how many draws were taken.
struct Draw {
    int32_t percent;
    bool outcome;
};
int ScriptDraws(const std::vector<Draw>& draws) {
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        platform::rand15::Seed(seed);
        const bool fits = std::all_of(draws.begin(), draws.end(), [](const Draw& d) {
            return (platform::rand15::Next() % 100 <= d.percent) == d.outcome;
        });
        if (!fits) continue;
        const int after = platform::rand15::Next();
        platform::rand15::Seed(seed);
        return after;
    }
    ADD_FAILURE() << "no seed gives these draws";
    return -1;
}

TEST_F(WeekSummaryRulesTest, TheEncounterCheckPicksAFleetAtSeaAndNeedsTheChanceEightWeeksAndAFleet) {
    enum Slot { Empty, Port, Sea, LastWeek, Arrived };
    constexpr int32_t kUnchanged = 7;  // EncounterFleet before the check
    struct Case {
        const char* name;
        Slot slots[PlayerRecord::kFleetSlots];
        int32_t weeksBack;
        bool rivalMission;
        std::vector<Draw> draws;
        bool starts;
        int32_t fleet;
    };
    const Case cases[] = {
        {"the first fleet whose chance comes true", {Sea, Sea, Sea, Port}, 8, false,
         {{50, true}, {8, true}}, true, 0},
        {"the scan goes on past a false chance", {Sea, Sea, Sea, Port}, 8, false,
         {{50, false}, {50, true}, {8, true}}, true, 1},
        {"none true: the last fleet at sea", {Sea, Port, Sea, Sea}, 30, false,
         {{50, false}, {50, false}, {50, false}, {8, true}}, true, 3},
        {"fleets in port, arrived or missing are no candidates", {Port, Arrived, Empty, Sea}, 8, false,
         {{50, false}, {8, true}}, true, 3},
        {"a fleet in its last week at sea is a candidate", {Arrived, LastWeek, Empty, Empty}, 8, false,
         {{50, false}, {8, true}}, true, 1},
        {"seven weeks since the last encounter: none", {Sea, Empty, Empty, Empty}, 7, false,
         {{50, true}, {8, true}}, false, 0},
        {"the encounter chance fails", {Sea, Empty, Empty, Empty}, 8, false,
         {{50, true}, {8, false}}, false, 0},
        {"no fleet at sea: the chance is drawn all the same", {Port, Empty, Empty, Empty}, 8, false,
         {{8, true}}, false, kUnchanged},
        {"a rival's mission forces one, with no draw, fleet or date", {Port, Empty, Empty, Empty}, 1, true,
         {}, true, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord& house = Houses[0];
        house.ClearAllFleets();
        FleetRecord fleet;
        fleet.city = 48;
        for (int slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) house.AddFleet(fleet);
        for (int slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
            FleetRecord& f = house.fleets[slot];
            if (c.slots[slot] == Empty) f.exists = 0;
            if (c.slots[slot] == Sea) SendToSea(f, 4, 2);
            if (c.slots[slot] == LastWeek) SendToSea(f, 4, 1);
            if (c.slots[slot] == Arrived) SendToSea(f, 4, 0);
        }
        ClearMessageQueues();
        TavernMissionKind[3] = c.rivalMission ? kMissionFleet : kMissionNone;
        TavernMissionTarget[3] = 0;
        const DateRecord last = WeeksBefore(DateBlock, c.weeksBack);
        HouseDates[0] = last;
        EncounterFleet = kUnchanged;
        CurrentPlayer = 1;
        SummaryCheckPending = 1;
        const int next = ScriptDraws(c.draws);

        EXPECT_EQ(CheckSeaEncounter(0), c.starts);
        EXPECT_EQ(platform::rand15::Next(), next);  // exactly the scripted draws were taken
        EXPECT_EQ(EncounterFleet, c.fleet);
        EXPECT_EQ(HouseDates[0], c.starts ? DateBlock : last);
        EXPECT_EQ(CurrentPlayer, 0);
        EXPECT_EQ(SummaryCheckPending, 0);
        EXPECT_EQ(HoldsMessage(3, kMsgMissionFleetStruck), c.rivalMission);  // the rival is told
    }
}

// ---------------------------------------------------------------------------------------------------------
// The screen in the running game, entered as the last turn of a week ends.

constexpr int32_t kOkX = 900, kOkY = 705;
constexpr uint32_t kFrameMs = 33;
constexpr int kFramesPerBar = 125;

uint32_t encounterVisits = 0;
// Stands in for the sea encounter: comes back to the summary at once, without its set-up.
uint32_t ReturningEncounter() {
    ++encounterVisits;
    ScreenNeedsInit = 0;
    CurrentState = STATE_WEEK_SUMMARY;
    return CurrentState;
}

class WeekSummaryGame : public TownGameTest {
protected:
    void SetUp() override {
        TownGameTest::SetUp();
        // The screens the summary leads to that are not built yet; a test puts stand-ins in.
        for (uint32_t state : {uint32_t(STATE_SEA_ENCOUNTER), uint32_t(STATE_VICTORY), uint32_t(STATE_DEFEAT)})
            StateTable[state] = nullptr;
        std::fill(std::begin(HouseTurnCounts), std::end(HouseTurnCounts), 0u);
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 8);
        encounterVisits = 0;
        SetControls({H, C, N, C});
    }
    void TearDown() override {
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 8);
        TownGameTest::TearDown();
    }

    // House 0 ends its turn, the last of the week. The computer houses' turns hire no tavern mission that
    // would force a sea encounter.
    void EndWeek() {
        CurrentPlayer = 0;
        CurrentState = EndTurn();
        ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
        std::fill(std::begin(TavernMissionKind), std::end(TavernMissionKind), 0u);
    }

    bool RunUntil(const std::function<bool()>& done, uint32_t maxMs = 60000) {
        return runner_.RunUntil(done, maxMs);
    }
    // Until OK is offered, and one frame more to show its caption.
    bool WaitForOk() {
        if (!RunUntil([] { return ScreenNeedsInit == 0 && SummaryOkTextShown == 1; })) return false;
        runner_.RunFor(kFrameMs);
        return true;
    }
    // The OK button pressed and let go; then the summary's box or the end of the game.
    void PressOk() {
        MoveTo(kOkX, kOkY);
        Press(kOkX, kOkY);
        runner_.RunFor(50);
        Release(kOkX, kOkY);
        runner_.RunFor(20);
    }
    std::vector<uint32_t> Turns() const { return {std::begin(HouseTurnCounts), std::end(HouseTurnCounts)}; }
};

TEST_F(WeekSummaryGame, OnePassAdvancesTheWeekOnceThenOkAndTheBoxGiveTheTurnToTheWaitingHouse) {
    PlaySound(SOUND_CITY_LOOP, 1);
    const int32_t weeks = WeeksPlayed;
    const DateRecord date = DateBlock;
    EndWeek();
    EXPECT_EQ(Turns(), (std::vector<uint32_t>{0, 1, 0, 1}));
    const uint32_t start = runner_.ElapsedMs();
    runner_.RunFor(100);
    EXPECT_FALSE(SoundPlaying(SOUND_CITY_LOOP));
    EXPECT_EQ(ReturnState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 148));  // the fleet lying in Prag
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 98));

    ASSERT_TRUE(RunUntil([] { return SummaryOkTextShown == 1; }));
    // Three bars, the inactive house passed over and the frame after the pass.
    const uint32_t frames = (runner_.ElapsedMs() - start) / kFrameMs;
    EXPECT_GE(frames, 3u * kFramesPerBar + 1);
    EXPECT_LE(frames, 3u * kFramesPerBar + 3);
    EXPECT_EQ(WeeksPlayed, weeks + 1);
    EXPECT_EQ(WeeksBetween(date, DateBlock), 1);
    EXPECT_EQ(WaitingHumanHouse, 0);
    EXPECT_EQ(Turns(), (std::vector<uint32_t>{1, 1, 0, 1}));  // house 0 is first: no computer acted yet
    runner_.RunFor(kFrameMs);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 98));
    // It waits: no week passes without OK.
    runner_.RunFor(10000);
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(WeeksPlayed, weeks + 1);

    CurrentPlayer = 3;  // the turn is given by the hand-over, whoever was current
    PressOk();
    const uint32_t pressed = runner_.ElapsedMs();
    EXPECT_EQ(SummaryBoxShown, 1);
    runner_.RunFor(2 * kFrameMs);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 99));
    EXPECT_FALSE(Holds(LastFrameTrace().texts, 98));
    // A second press while the box is shown changes nothing.
    PressOk();
    ASSERT_TRUE(RunUntil([] { return CurrentState == STATE_TOWN; }, 5000));
    const uint32_t boxFrames = (runner_.ElapsedMs() - pressed) / kFrameMs;
    EXPECT_GE(boxFrames, 49u);
    EXPECT_LE(boxFrames, 51u);
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(SummaryBoxShown, 0);
    runner_.RunFor(100);
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
}

TEST_F(WeekSummaryGame, WeeksPassWithoutInputWhileTheComputersPlayUntilAHumanFleetArrives) {
    SetControls({C, H, N, C});
    SendToSea(Houses[1].fleets[0], 4, 3);
    const int32_t weeks = WeeksPlayed;
    CurrentPlayer = 1;
    CurrentState = EndTurn();
    ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(Turns(), (std::vector<uint32_t>{0, 0, 0, 1}));

    // Every pass advances a week and runs the week's computer turns; OK stays disabled.
    for (int32_t pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(RunUntil([&] { return WeeksPlayed == weeks + pass && SummaryCursor == 0; }));
        EXPECT_EQ(Turns(), (std::vector<uint32_t>{uint32_t(pass), 0, 0, uint32_t(1 + pass)}));
        EXPECT_EQ(SummaryOkTextShown, 0);
        EXPECT_EQ(SummaryIdleCheckPending, 1);
    }
    // The third week brings the fleet home: house 0 plays its turn at once, house 1 waits for OK.
    ASSERT_TRUE(WaitForOk());
    EXPECT_EQ(WeeksPlayed, weeks + 3);
    EXPECT_EQ(Turns(), (std::vector<uint32_t>{3, 1, 0, 3}));
    EXPECT_EQ(Houses[1].fleets[0].status, 0);
    EXPECT_EQ(Houses[1].fleets[0].city, kHamburg);
    EXPECT_EQ(WaitingHumanHouse, 1);
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 98));

    PressOk();
    ASSERT_TRUE(RunUntil([] { return CurrentState == STATE_TOWN; }, 5000));
    EXPECT_EQ(CurrentPlayer, 1);
}

// House 0 with a second fleet under way in slot 1, its last encounter eight weeks back and a sure chance.
class WeekSummaryEncounter : public WeekSummaryGame {
protected:
    void SetUp() override {
        WeekSummaryGame::SetUp();
        FleetRecord second = Houses[0].fleets[0];
        ASSERT_TRUE(Houses[0].AddFleet(second));
        SendToSea(Houses[0].fleets[1], 3, 2);
        HouseDates[0] = WeeksBefore(DateBlock, 8);
        EncounterChance[0] = 100;
        EncounterFleet = 0;
    }
};

TEST_F(WeekSummaryEncounter, AFullBarOfAHumanHouseStartsItsEncounterWhichReturnsToTheNextHouse) {
    StateTable[STATE_SEA_ENCOUNTER] = ReturningEncounter;
    const int32_t weeks = WeeksPlayed;
    EndWeek();
    ASSERT_TRUE(RunUntil([] { return encounterVisits == 1; }));
    EXPECT_EQ(EncounterFleet, 1);
    EXPECT_EQ(HouseDates[0], DateBlock);
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(WeeksPlayed, weeks);  // the week advances after the pass
    // Back without a new set-up: the next house's bar starts from nothing.
    EXPECT_EQ(SummaryCursor, 1u);
    runner_.RunFor(kFrameMs);
    EXPECT_EQ(SummaryCursor, 1u);
    EXPECT_LT(SummaryBarWidth, 3.0f);

    ASSERT_TRUE(WaitForOk());
    EXPECT_EQ(encounterVisits, 1u);
    EXPECT_EQ(WeeksPlayed, weeks + 1);
}

TEST_F(WeekSummaryEncounter, WithoutTheEncounterScreenTheSummaryGoesOn) {
    EndWeek();
    ASSERT_TRUE(RunUntil([] { return SummaryCursor == 1; }));
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_EQ(EncounterFleet, 1);
    EXPECT_EQ(HouseDates[0], DateBlock);
    ASSERT_TRUE(WaitForOk());
}

TEST_F(WeekSummaryGame, OkLeadsToTheGameEndOnlyWhileItsScreenExistsAndElseToTheNextTurn) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        uint32_t endState;
        bool endScreen;
        uint8_t winner, loser;
    };
    const auto weekLimit = [] { WeeksPlayed = GAME_MODE_WEEKS - 1; };
    const auto bankrupt = [] {
        WeeksPlayed = 10;
        Houses[0].SetMoney(0);
        Houses[0].AddDebt(1000000);
        Houses[0].debtPeriods = 2;
    };
    const Case cases[] = {
        {"the week limit, with the victory screen", weekLimit, STATE_VICTORY, true, 0, NO_HOUSE},
        {"the week limit, without it", weekLimit, STATE_VICTORY, false, 0, NO_HOUSE},
        {"house 0 bankrupt, with the defeat screen", bankrupt, STATE_DEFEAT, true, NO_HOUSE, 0},
        {"house 0 bankrupt, without it", bankrupt, STATE_DEFEAT, false, NO_HOUSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateTable[c.endState] = c.endScreen ? StayingScreen : nullptr;
        ClearMessageQueues();
        c.arrange();
        WinnerHouse = LoserHouse = 9;
        EndWeek();
        ASSERT_TRUE(WaitForOk());
        PressOk();
        EXPECT_EQ(WinnerHouse, c.winner);
        if (c.winner == NO_HOUSE) {
            EXPECT_EQ(LoserHouse, c.loser);
            EXPECT_TRUE(HoldsMessage(1, kMsgBankrupt));  // the other houses are told all the same
        }
        if (c.endScreen) {
            EXPECT_EQ(CurrentState, c.endState);
            EXPECT_NE(ImageTable[239].surface, nullptr);  // the game-end pictures
        } else {
            ASSERT_TRUE(RunUntil([] { return CurrentState == STATE_TOWN; }, 5000));
        }
        StateTable[c.endState] = nullptr;
    }
}

TEST_F(WeekSummaryGame, AVoyageOfNoWeeksDrawsItsMarksWithoutAStep) {
    SendToSea(Houses[0].fleets[0], 0, 0);
    EndWeek();
    runner_.RunFor(500);
    EXPECT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 149));  // "sails to"
}

// A fleet in Nowgorod, the town at the map's top edge (y 26): its flag waves under the map's frame, which
// stands above the map as the background shows it.
TEST_F(WeekSummaryGame, AFlagAtTheMapsTopEdgeStaysUnderTheFrame) {
    constexpr int32_t kNowgorod = 57, kFrameRight = 826, kMapTop = 26;
    Houses[0].fleets[0].city = kNowgorod;
    Houses[0].currentCity = kNowgorod;
    MoveTo(600, 400);  // the pointer away from the frame
    EndWeek();
    runner_.RunFor(500);
    ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
    const cQavImage& background = ImageTable[227];
    int32_t differing = 0;
    for (int32_t y = 0; y < kMapTop; ++y)
        for (int32_t x = 0; x < kFrameRight; ++x) {
            uint32_t drawn = 0, frame = 0;
            BackBuffer.GetPixel(x, y, drawn);
            background.GetPixel(x, y, frame);
            differing += drawn != frame;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
