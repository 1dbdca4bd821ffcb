/*
 * Drives the statistics and chronicle pages of a running game with simulated clicks and keys, then
 * checks the screen state, the recorded texts and sounds, and the drawn pixels. A test first sets
 * the date, money or history, then opens a page through Open, which parks the pointer and lets
 * frames run before anything is read. ChronicleGame builds on StatisticsGame and swaps in its own
 * button positions. The tests of the way back put CountingScreen into StateTable, so that
 * standInInits tells a fresh set-up from a plain return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "BackBufferProbe.h"
#include "InGameFixture.h"
#include "screens/common/ScreenIds.h"
#include "screens/summary/ChronicleBrowsing.h"
#include "screens/summary/StatisticsWindow.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/SidePanel.h"
#include "shell/StateTable.h"
#include "world/Calendar.h"
#include "world/Chronicle.h"
#include "world/GameState.h"
#include "world/WeeklySimulation.h"
#include "world/houses/HouseServices.h"
#include "worldview/GameFonts.h"

namespace {

constexpr HouseControl H = kControlHuman, C = kControlComputer;

// Stands in for the screens the statistics and the chronicle return to, counting its set-ups.
int standInInits = 0;
uint32_t CountingScreen() {
    if (ScreenNeedsInit) {
        ScreenNeedsInit = 0;
        ++standInInits;
    }
    return CurrentState;
}

// House 0 human against three computer houses, in the town of a started game.
class StatisticsGame : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        ASSERT_TRUE(StartGame(STATE_TOWN, {{H, C, C, C}}));
    }

    // A new game begun at the date, played until WeeksPlayed is `weeks`.
    static void PlayFrom(uint32_t year, uint32_t week, int32_t weeks) {
        // The date has to stand before the history is reset, because week index 0 is labelled with
        // the date the game began: from week 3 of 1180, ten weeks end at week 12.
        ASSERT_TRUE(SetGameDate(year, week));
        ResetGameHistory();
        while (WeeksPlayed < weeks) AdvanceWeek();
    }

    // Enters the screen with the pointer resting where nothing answers or is drawn over.
    void Open(uint32_t state) {
        ASSERT_TRUE(Enter(state));
        MoveTo(ContentXAt(660), 160);
        runner_.RunFor(100);
    }

    void ClickView(int32_t viewX, int32_t y) {
        // Positions name a button's corner in view coordinates; the 10 added pixels bring the
        // click inside it. Moving the pointer away afterwards keeps a hover from changing the
        // frame that is read next.
        Click(ContentXAt(viewX) + 10, y + 10);
        MoveTo(ContentXAt(660), 160);
        runner_.RunFor(100);
    }
    void ClickOk() { ClickView(583, 640); }
    void ClickBack() { ClickView(454, 300); }
    void ClickForward() { ClickView(482, 300); }

    // The end index is exclusive: (0, 10) stands for the ten weeks 0 to 9.
    static std::pair<int32_t, int32_t> Window() { return {WindowFirstIndex(), WindowEndIndex()}; }

    // The heights of the points and money bars of the k-th week shown.
    static int32_t PointsBar(int32_t k) { return RunUp(ContentXAt(138 + 17 * k), 582, Rgb565(16, 130, 16)); }
    // Weeks stand 17 pixels apart, with the money bar 7 to the right of the points bar. For week
    // 25, the last of a full window, that is 145 + 17 * 25 = 570.
    static int32_t MoneyBar(int32_t k) { return RunUp(ContentXAt(145 + 17 * k), 582, Rgb565(140, 130, 0)); }
};

// ---------------------------------------------------------------------------------------------------------
// Statistics.

TEST_F(StatisticsGame, InWeekTenTheGraphShowsTenWeeksWithoutScrolling) {
    PlayFrom(1180, 3, 10);
    Open(STATE_STATISTICS);
    EXPECT_EQ(Window(), std::make_pair(0, 10));
    EXPECT_FALSE(WindowScrolls());
    for (int32_t k = 0; k < 10; ++k) EXPECT_GT(MoneyBar(k), 0) << k;
    // Index 10 is the first place after the running week, so no bar may stand there.
    EXPECT_EQ(MoneyBar(10), 0);
    EXPECT_EQ(FirstWeekShown(), (CalendarWeek{1180, 3}));
    EXPECT_EQ(LastWeekShown(), (CalendarWeek{1180, 12}));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 6));
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 7));

    // Where the scroll buttons would be nothing answers.
    TakeSoundTrace();
    ClickBack();
    EXPECT_FALSE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));
    EXPECT_EQ(Window(), std::make_pair(0, 10));
}

TEST_F(StatisticsGame, FortyWeeksScrollTwelveWeeksAtATimeWithinThePlayedWeeks) {
    // The window holds 26 weeks and opens at the newest, hence 40 - 26 = 14 as its first index.
    // Steps of 12 are cut off at both ends: 14 to 2, then 0 instead of -10; forward 0 to 12, then
    // 14 instead of 24. A click that meets the limit still makes the button sound.
    PlayFrom(1180, 3, 40);
    Open(STATE_STATISTICS);
    EXPECT_EQ(Window(), std::make_pair(14, 40));
    const std::pair<int32_t, int32_t> steps[] = {
        {-1, 2}, {-1, 0}, {-1, 0}, {1, 12}, {1, 14}, {1, 14},
    };
    for (const auto& [direction, first] : steps) {
        // Taking the trace beforehand discards older sounds, so the check below hears just this
        // click.
        TakeSoundTrace();
        direction < 0 ? ClickBack() : ClickForward();
        EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));
        EXPECT_EQ(Window(), std::make_pair(first, first + 26)) << direction;
    }
}

TEST_F(StatisticsGame, LabelsNameTheFirstAndLastWeeksShownFromTheGamesStart) {
    // The expected labels count on from the start date in years of 52 weeks. From week 40 of 1190,
    // weeks 40 to 52 take indices 0 to 12, so index 19, the last of 20 weeks, is week 7 of 1191.
    // From week 30 of 1195, a window opening at index 14 starts in week 44; one step back opens it
    // at index 2, week 32, and closes it at index 27, week 5 of 1196.
    const struct {
        const char* what;
        uint32_t year, week;
        int32_t weeks, backSteps;
        CalendarWeek first, last;
    } cases[] = {
        {"the first game of a run", 1180, 3, 10, 0, {1180, 3}, {1180, 12}},
        {"a later game across a year end", 1190, 40, 20, 0, {1190, 40}, {1191, 7}},
        {"ending in week 52", 1200, 45, 8, 0, {1200, 45}, {1200, 52}},
        {"the latest 26 of 40 weeks", 1195, 30, 40, 0, {1195, 44}, {1196, 17}},
        {"scrolled back", 1195, 30, 40, 1, {1195, 32}, {1196, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFrom(c.year, c.week, c.weeks);
        Open(STATE_STATISTICS);
        for (int32_t i = 0; i < c.backSteps; ++i) ClickBack();
        EXPECT_EQ(FirstWeekShown(), c.first);
        EXPECT_EQ(LastWeekShown(), c.last);
    }
}

TEST_F(StatisticsGame, TheLabelsAreDrawnWithTheirYearAndWeek) {
    PlayFrom(1190, 40, 20);
    Open(STATE_STATISTICS);
    const int32_t x = ContentXAt(220), y = 306, w = 230, h = 22;
    // The region is copied before the blit, which paints over the same back buffer. Drawing the
    // page and both labels by hand then has to give identical pixels.
    const std::vector<uint32_t> shown = Region(x, y, w, h);
    ImageTable[15].Blit(BackBuffer, -1, -1);  // the page without the labels
    MainFont.DrawStringTwoNumbers(x, y, 1190, 40, 6);
    MainFont.DrawStringTwoNumbers(ContentXAt(338), y, 1191, 7, 7);
    EXPECT_EQ(Region(x, y, w, h), shown);
}

TEST_F(StatisticsGame, EveryWeekShowsTheValuesItWasRecordedWith) {
    // The first week's run records the start of week 2; the graph shows it as the second bar.
    Houses[0].SetMoney(1200);
    AdvanceWeek();
    // Read after AdvanceWeek because the week's run may itself change the money; the 1200 set
    // above need not be what was recorded.
    const uint32_t secondWeek = uint32_t(Houses[0].money);
    ASSERT_GT(secondWeek, 0u);
    // Changing the money after the record was made shows that the second bar comes from the
    // history and not from the house's present money.
    Houses[0].SetMoney(2400);
    AdvanceWeek();
    EXPECT_EQ(HistoryMoney[0][1], secondWeek);
    Open(STATE_STATISTICS);
    ASSERT_EQ(Window(), std::make_pair(0, 3));
    ASSERT_GT(GraphMoneyMax, 0);
    // Bars scale to 240 pixels at the graph's maximum, rounded down: 1200 under a maximum of 2400
    // would give 120. The product is formed in 64 bits because large sums times 240 exceed 32
    // bits.
    EXPECT_EQ(MoneyBar(1), int32_t(int64_t(secondWeek) * 240 / GraphMoneyMax));
    EXPECT_EQ(MoneyBar(2), int32_t(int64_t(Houses[0].money) * 240 / GraphMoneyMax)) << "the running week";
}

TEST_F(StatisticsGame, TheHighestValuesReachTheFullHeight) {
    Houses[0].SetMoney(PlayerRecord::kMaxMoney);
    Houses[0].SetPoints(PlayerRecord::kMaxPoints);
    Open(STATE_STATISTICS);
    EXPECT_EQ(GraphMoneyMax, PlayerRecord::kMaxMoney);
    EXPECT_EQ(MoneyBar(0), 240);
    EXPECT_EQ(PointsBar(0), 240);
}

TEST_F(StatisticsGame, PastTheHistoriesEndTheWindowStopsAtTheirLastWeek) {
    // The history ends before this week, so the window stops at 5200 instead of 5300. Its 26th
    // bar, k = 25, is index 5174 + 25 = 5199, the slot filled below, and one step back opens at
    // 5162.
    WeeksPlayed = 5300;
    HistoryMoney[0][HISTORY_WEEKS - 1] = 5000000;
    HistoryPoints[0][HISTORY_WEEKS - 1] = 400;
    Open(STATE_STATISTICS);
    EXPECT_EQ(Window(), std::make_pair(5174, 5200));
    EXPECT_EQ(GraphMoneyMax, 5000000);
    EXPECT_EQ(GraphPointsMax, 400);
    EXPECT_EQ(MoneyBar(25), 240) << "the last recorded week";
    EXPECT_EQ(LastWeekShown(), WeekOfIndex(HISTORY_WEEKS - 1));
    ClickForward();
    EXPECT_EQ(Window(), std::make_pair(5174, 5200));
    ClickBack();
    EXPECT_EQ(Window(), std::make_pair(5162, 5188));
}

TEST_F(StatisticsGame, ShowsTheRivalsInHouseOrder) {
    // Each rival gets a picture of its own, 2 to 4 for houses 1 to 3, so arms drawn in the wrong
    // order would be noticed. The arms stand 208 pixels apart, at 90, 298 and 506.
    for (uint8_t h = 1; h < HOUSE_COUNT; ++h) Houses[h].SetPicture(uint8_t(h + 1));
    Open(STATE_STATISTICS);
    for (uint8_t h = 1; h < HOUSE_COUNT; ++h) {
        EXPECT_EQ(HouseScores[h], ComputeScore(h)) << int(h);
        EXPECT_TRUE(CellShownAt(PICTURE_HOUSE_ARMS, h + 1, 0, ContentXAt(208 * (h - 1) + 90), 103)) << int(h);
    }
    EXPECT_TRUE(Holds(LastFrameTrace().texts, 106));
}

// Where OK leads: the screen that opened the statistics, set up afresh; the town instead of the
// statistics or the chronicle themselves, the week summary, the promotion or a state without a screen.
TEST_F(StatisticsGame, OkReturnsToTheOpeningScreenAndNeverToItself) {
    StateTable[STATE_TOWN] = CountingScreen;
    StateTable[STATE_BANK] = CountingScreen;
    const struct {
        uint32_t returnState, target;
    } cases[] = {
        {STATE_TOWN, STATE_TOWN},
        {STATE_BANK, STATE_BANK},
        {STATE_STATISTICS, STATE_TOWN},
        {STATE_CHRONICLE, STATE_TOWN},
        {STATE_WEEK_SUMMARY, STATE_TOWN},
        {STATE_PROMOTION, STATE_TOWN},
        {56, STATE_TOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnState);
        ReturnState = c.returnState;
        Open(STATE_STATISTICS);
        EXPECT_EQ(ReturnState, c.returnState) << "the statistics keep it";
        // The page must be loaded here, or finding it gone after OK would prove nothing.
        ASSERT_NE(ImageTable[15].surface, nullptr);
        // Taken after Open, so that the difference counts just the set-ups caused by OK.
        const int inits = standInInits;
        ClickOk();
        EXPECT_EQ(CurrentState, c.target);
        EXPECT_EQ(standInInits, inits + 1);
        EXPECT_EQ(ImageTable[15].surface, nullptr) << "the page is released";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Chronicle.

class ChronicleGame : public StatisticsGame {
protected:
    // Hides the base class's method of the same name. It is not virtual, so the test bodies of
    // this class get the chronicle's OK button through their static type.
    void ClickOk() { ClickView(345, 624); }
    void ClickPrevious() { ClickView(230, 628); }
    void ClickNext() { ClickView(290, 628); }
    static bool Shows(uint32_t entry) {
        return Holds(LastFrameTrace().texts, int32_t(HistoryEvents[entry].text));
    }
};

TEST_F(ChronicleGame, OpensAtTheNewestEntryWhoseDateHasCome) {
    // Entry 38 appears between weeks 41 and 42 of 1237, which pins the comparison to the exact
    // week; in 1250 it is still the newest.
    const struct {
        uint32_t year, week, entry;
    } cases[] = {
        {1180, 3, 0}, {1200, 40, 19}, {1237, 41, 37}, {1237, 42, 38}, {1250, 1, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(SetGameDate(c.year, c.week));
        UpdateChronicle();
        // Raised by hand so that its clearing on opening can be seen, whatever the update did.
        ChronicleNewFlag = 1;
        TakeSoundTrace();
        Open(STATE_CHRONICLE);
        EXPECT_TRUE(Holds(TakeSoundTrace(), SOUND_CHRONICLE));
        EXPECT_EQ(ChronicleNewFlag, 0) << "the news has been seen";
        EXPECT_EQ(ChronicleEntry, c.entry);
        EXPECT_TRUE(Shows(c.entry));

        // The newest is the limit; back is open above entry 0.
        ClickNext();
        EXPECT_EQ(ChronicleEntry, c.entry);
        ClickPrevious();
        // Entry 0 is treated apart because the numbers are unsigned and 0 - 1 would wrap round to
        // a huge value.
        EXPECT_EQ(ChronicleEntry, c.entry == 0 ? 0 : c.entry - 1);
        EXPECT_TRUE(Shows(ChronicleEntry));
        ClickNext();
        EXPECT_EQ(ChronicleEntry, c.entry);
    }
}

TEST_F(ChronicleGame, WithOnlyTheFirstEntryNeitherArrowAnswers) {
    Open(STATE_CHRONICLE);
    ASSERT_EQ(ChronicleEntry, 0u);
    TakeSoundTrace();
    ClickPrevious();
    ClickNext();
    EXPECT_FALSE(Holds(TakeSoundTrace(), SOUND_BUTTON_PRESS));
    EXPECT_TRUE(Shows(0));
}

// OK goes back without setting the screen up again, unless that would lead to the chronicle itself, the
// statistics, the week summary, the promotion or a state without a screen: then to a fresh town.
TEST_F(ChronicleGame, OkReturnsWithoutSettingTheScreenUpAgain) {
    StateTable[STATE_TOWN] = CountingScreen;
    StateTable[STATE_BANK] = CountingScreen;
    const struct {
        uint32_t returnState, target;
        int inits;
    } cases[] = {
        {STATE_TOWN, STATE_TOWN, 0},
        {STATE_BANK, STATE_BANK, 0},
        {STATE_CHRONICLE, STATE_TOWN, 1},
        {STATE_STATISTICS, STATE_TOWN, 1},
        {STATE_WEEK_SUMMARY, STATE_TOWN, 1},
        {STATE_PROMOTION, STATE_TOWN, 1},
        {56, STATE_TOWN, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnState);
        ReturnState = c.returnState;
        Open(STATE_CHRONICLE);
        const int inits = standInInits;
        ClickOk();
        EXPECT_EQ(CurrentState, c.target);
        EXPECT_EQ(standInInits, inits + c.inits);
    }
}

TEST_F(ChronicleGame, ThePanelAndTheHotkeysSwitchBetweenBothAndKeepTheWayBack) {
    Click(PanelChronicleButton.X() + 10, PanelChronicleButton.Y() + 10);
    runner_.RunFor(100);
    ASSERT_EQ(CurrentState, uint32_t(STATE_CHRONICLE));
    EXPECT_EQ(ReturnState, uint32_t(STATE_TOWN));
    Key(Digit(9));
    runner_.RunFor(100);
    ASSERT_EQ(CurrentState, uint32_t(STATE_STATISTICS));
    // Switching between the two pages must not record the other page as the way back. ReturnState
    // stays the town through both hotkeys, so OK at the end leads there.
    EXPECT_EQ(ReturnState, uint32_t(STATE_TOWN));
    Key(Digit(8));
    runner_.RunFor(100);
    ASSERT_EQ(CurrentState, uint32_t(STATE_CHRONICLE));
    EXPECT_EQ(ImageTable[15].surface, nullptr) << "the statistics page is released";

    // The statistics and chronicle buttons do not answer on either screen.
    Click(PanelStatisticsButton.X() + 10, PanelStatisticsButton.Y() + 10);
    EXPECT_EQ(CurrentState, uint32_t(STATE_CHRONICLE));

    ClickOk();
    EXPECT_EQ(CurrentState, uint32_t(STATE_TOWN));
    EXPECT_EQ(ScreenNeedsInit, 0);
}

}  // namespace
