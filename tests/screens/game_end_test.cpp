/*
 * Plays the end of the game through the main loop with simulated mouse input and checks the
 * resulting screen, the world's tables and the high-score file on disk. One group ends a week's
 * last turn and follows the result page's OK to the high scores; the other sets winner, loser and
 * waiting house by hand and opens the high-score screen directly. Both work on global state, so
 * the table-driven tests write the controls anew and delete the save directory for each row. The
 * game-end pictures have to be loaded before the high-score screen opens, because leaving it
 * releases them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TownFixture.h"
#include "screens/summary/WeekSummaryRules.h"
#include "shell/GameAudio.h"
#include "shell/HighScores.h"
#include "shell/TurnFlow.h"
#include "world/GameState.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseServices.h"

namespace {

// One-letter forms let a row of controls read as a table: {H, C, N, C} makes house 0 human, houses
// 1 and 3 computer-played, and leaves house 2 without control.
constexpr uint32_t H = kControlHuman, C = kControlComputer, N = kControlNone;

// The pictures that the game-end group shares with the resident group, and one of its own.
constexpr uint32_t kTitleFontStrip = 7, kIcons = 47, kBackground = 239;

// Buttons: the page's OK, the summary's OK and the high-score screen's three.
constexpr int32_t kPageOkX = 770, kPageOkY = 655;
constexpr int32_t kSummaryOkX = 900, kSummaryOkY = 705;
constexpr int32_t kButtonY = 715, kQuitX = 826, kMenuX = 880, kPlayOnX = 970;

// Two of these, 66 ms, are run after a screen has opened and before its texts are read, so that
// the last frame's trace belongs to the new screen.
constexpr uint32_t kFrameMs = 33;

// The reference keeps the array's length in its type: a list with more than HOUSE_COUNT entries
// does not compile, and a shorter one would fill the remaining houses with 0.
void SetControls(const uint32_t (&control)[HOUSE_COUNT]) {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) Houses[h].SetControl(control[h]);
}

// A missing file gives an empty vector, just as an empty file does, so the tests compare with an
// empty vector to state that nothing is there. Binary mode keeps the bytes from being translated.
std::vector<uint8_t> ReadHighScoreFile(const std::string& path = HIGH_SCORE_FILE_NAME) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tells whether the picture is loaded, that is, has a surface; it does not tell whether a frame
// has drawn it.
bool Shown(uint32_t picture) { return ImageTable[picture].surface != nullptr; }

// The game in the town with the game-end pictures at hand; no high-score file yet.
class GameEndTest : public TownGameTest {
protected:
    void SetUp() override {
        TownGameTest::SetUp();
        ASSERT_TRUE(GameEndImageList.LoadAll(Display, nullptr));
        GameMode = 0;
        // Both start without a house, so a 0 found there in the first case was set by the game's
        // end itself.
        WinnerHouse = LoserHouse = NO_HOUSE;
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 0);
    }
    // GameMode and EncounterChance are globals that outlast the fixture, so they are put back
    // here. Each chance gets 8; SetUp saves no earlier values.
    void TearDown() override {
        GameMode = 0;
        std::fill(std::begin(EncounterChance), std::end(EncounterChance), 8);
        TownGameTest::TearDown();
    }

    // The button is held for 50 ms and another 50 ms follow the release. Both are longer than a 33
    // ms frame, so the main loop meets the pressed and the released button separately.
    void PressAt(int32_t x, int32_t y) {
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
        runner_.RunFor(50);
    }
    // The state's number alone is not enough: its screen may still have to be set up, so
    // ScreenNeedsInit must be 0 as well. A state not reached within maxMs gives false.
    bool RunUntilState(uint32_t state, uint32_t maxMs = 10000) {
        return runner_.RunUntil([state] { return CurrentState == state && ScreenNeedsInit == 0; }, maxMs);
    }
    // The house's one fleet under way, arriving in a few weeks.
    static void SendToSea(uint8_t house) {
        FleetRecord& fleet = Houses[house].fleets[0];
        fleet.status = 1;
        fleet.origin = fleet.city;
        fleet.destination = 51;
        // Three of four weeks left mean that the voyage has begun, so the fleet is away and not
        // waiting in port for the week's end.
        fleet.weeksTotal = 4;
        fleet.weeksLeft = 3;
    }
};

// ---------------------------------------------------------------------------------------------------------
// From the week summary's OK to the high scores.

class GameEndFromSummary : public GameEndTest {
protected:
    // House 0 ends the week's last turn; the summary runs until OK is offered, and OK is pressed.
    void PlayWeekAndPressOk() {
        // House 0 is the only human in the cases below, so the end of its turn ends the week and
        // EndTurn returns the week summary. The main loop goes there because the result is stored
        // in CurrentState.
        CurrentPlayer = 0;
        CurrentState = EndTurn();
        ASSERT_EQ(CurrentState, uint32_t(STATE_WEEK_SUMMARY));
        std::fill(std::begin(TavernMissionKind), std::end(TavernMissionKind), 0u);
        // The OK is pressed only once it is offered, which can take long while the summary runs;
        // hence the limit of 60000 ms.
        ASSERT_TRUE(runner_.RunUntil([] { return ScreenNeedsInit == 0 && SummaryOkTextShown == 1; }, 60000));
        runner_.RunFor(kFrameMs);
        PressAt(kSummaryOkX, kSummaryOkY);
    }
};

TEST_F(GameEndFromSummary, TheEndOfTheGameShowsItsPageAndOkLeadsToTheHighScores) {
    // One way for the game to end. The arrange step runs after the common reset and holds only
    // what differs; state, sound and message are what the end must then produce.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        uint32_t state;
        uint32_t sound;
        int32_t message;
        // A reference to WinnerHouse or LoserHouse, not a copy: the table is built before any case
        // has been played, and the value is wanted after the page has opened.
        const uint8_t& house;
    };
    // The first case stands one week before the limit, so the single week that is then played
    // reaches it.
    const Case cases[] = {
        {"the week limit: victory", [] { WeeksPlayed = GAME_MODE_WEEKS - 1; }, STATE_VICTORY, SOUND_WIN, 1,
         WinnerHouse},
        {"the highest rank in mode 1: victory",
         [] {
             GameMode = 1;
             Houses[0].SetRank(PlayerRecord::kMaxRank);
         },
         STATE_VICTORY, SOUND_WIN, 2, WinnerHouse},
        {"the only house left: victory, not the week limit's message",
         [] {
             // House 2 is already without control after the common reset, so taking out 1 and 3
             // leaves house 0 alone.
             Houses[1].SetControl(N);
             Houses[3].SetControl(N);
         },
         STATE_VICTORY, SOUND_WIN, 3, WinnerHouse},
        {"bankrupt: defeat",
         [] {
             // The common reset does not put back money, debt or debt periods, so a case added
             // after this one would start bankrupt.
             Houses[0].SetMoney(0);
             Houses[0].AddDebt(1000000);
             Houses[0].debtPeriods = 2;
         },
         STATE_DEFEAT, SOUND_LOSE, 121, LoserHouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetControls({H, C, N, C});
        WeeksPlayed = 10;
        GameMode = 0;
        Houses[0].SetRank(2);
        Houses[0].SetPoints(20000);  // a score for the first place
        ClearMessageQueues();
        // The trace is taken and dropped, so that a sound from an earlier case cannot satisfy this
        // one's check.
        TakeSoundTrace();
        // Without a stored file the screen starts from the built-in table, which 20000 points are
        // enough to head.
        std::filesystem::remove_all("save");
        c.arrange();
        PlayWeekAndPressOk();
        ASSERT_TRUE(RunUntilState(c.state, 2000));
        EXPECT_EQ(c.house, 0);
        EXPECT_TRUE(Holds(TakeSoundTrace(), c.sound));
        runner_.RunFor(2 * kFrameMs);
        const std::vector<int32_t>& texts = LastFrameTrace().texts;
        for (int32_t text : {c.message, 104, 100, 122, 123}) EXPECT_TRUE(Holds(texts, text)) << text;
        // The rank titles are numbered upwards from 131, so a house still at rank 2 shows text
        // 133. The rank is read after the week, so a change during it would be followed.
        EXPECT_TRUE(Holds(texts, 131 + int32_t(Houses[0].GetRank())));
        // Taken while the result page is still up, to be compared with the entry that the
        // high-score screen makes.
        const int32_t score = int32_t(ComputeScore(0));

        Hover(kPageOkX, kPageOkY, 100);
        EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 126u));
        PressAt(kPageOkX, kPageOkY);
        ASSERT_TRUE(RunUntilState(STATE_HIGH_SCORES, 2000));
        // The house's result heads the built-in table.
        const auto entered =
            std::find_if(HighScoreTable.begin(), HighScoreTable.end(), [&](const HighScoreEntry& e) {
                // The whole fixed-length name field is compared, not just the part up to the
                // string's end, so GetName has to give at least that many characters.
                return std::equal(std::begin(e.name), std::end(e.name), Houses[0].GetName());
            });
        // This also fails when the name was not found and entered is the end, so the entry is read
        // below only if there is one.
        ASSERT_EQ(entered, HighScoreTable.begin());
        EXPECT_EQ(entered->score, score);
        EXPECT_EQ(entered->date, DateBlock);
        runner_.RunFor(2 * kFrameMs);
        for (int32_t text : {114, 106}) EXPECT_TRUE(Holds(LastFrameTrace().texts, text)) << text;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The high-score screen, entered as the game-end page's OK leaves it.

class HighScoreScreenTest : public GameEndTest {
protected:
    // The week summary found the house waiting and the game over for the finished house.
    void Open(uint8_t winner, uint8_t loser, uint8_t waiting) {
        // The houses are set before the state is entered, since the screen puts the finished house
        // into the table on opening. In the calls here exactly one of winner and loser is a house.
        WinnerHouse = winner;
        LoserHouse = loser;
        WaitingHumanHouse = waiting;
        ASSERT_TRUE(GoToState(STATE_HIGH_SCORES));
        ASSERT_TRUE(RunUntilState(STATE_HIGH_SCORES, 1000));
        runner_.RunFor(2 * kFrameMs);
    }
    static void WriteFile(const std::vector<uint8_t>& bytes) {
        // Opening a stream creates no directory, and the tests have just deleted this one. The
        // stream closes when the function returns, so the file is complete before the screen reads
        // it.
        std::filesystem::create_directories("save");
        std::ofstream out(HIGH_SCORE_FILE_NAME, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> FileOf(const HighScoreList& table) {
        const auto image = PackHighScores(table);
        return {image.begin(), image.end()};
    }
    // The game-end pictures are gone, the ones the resident group shares with them are kept.
    static void ExpectGameEndPicturesReleased() {
        EXPECT_FALSE(Shown(kBackground));
        EXPECT_TRUE(Shown(kTitleFontStrip));
        EXPECT_TRUE(Shown(kIcons));
    }
};

TEST_F(HighScoreScreenTest, TheFileIsReadOnOpeningAndARefusedOneIsKeptAsideBeforeTheTableIsWritten) {
    SetControls({H, C, N, N});
    Houses[0].SetPoints(100000);  // enough for the first place
    HighScoreList stored = BuiltInHighScores();
    // House 0 takes the first place and pushes the tenth entry out, so the last score shown is the
    // former ninth: 640 from this file, 652 from the built-in table. The 100 drops out.
    stored[8].score = 640;
    stored[9].score = 100;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;  // empty: none
        int32_t lastScore;          // of the table shown
        bool refused;               // kept aside on opening
    };
    // One byte is cut from the full file of 492, leaving 491.
    std::vector<uint8_t> tooShort = FileOf(stored);
    tooShort.pop_back();
    const Case cases[] = {
        {"no file: the built-in table", {}, 652, false},
        {"a file of its own", FileOf(stored), 640, false},
        {"491 bytes: refused, the built-in table", tooShort, 652, true},
    };
    const std::string keptAside = std::string(HIGH_SCORE_FILE_NAME) + ".refused";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("save");
        if (!c.file.empty()) WriteFile(c.file);
        // The previous case left the screen and so released these pictures; each case has to load
        // them again.
        ASSERT_TRUE(GameEndImageList.LoadAll(Display, nullptr));
        Open(0, NO_HOUSE, 0);
        // Nothing written on opening; a refused file is moved aside, where the leaving write cannot reach it.
        EXPECT_EQ(ReadHighScoreFile(), c.refused ? std::vector<uint8_t>{} : c.file);
        EXPECT_EQ(ReadHighScoreFile(keptAside), c.refused ? c.file : std::vector<uint8_t>{});
        EXPECT_EQ(HighScoreTable[9].score, c.lastScore);  // the tenth dropped for house 0
        PressAt(kMenuX, kButtonY);
        ASSERT_TRUE(RunUntilState(STATE_MAIN_MENU));
        const std::vector<uint8_t> written = ReadHighScoreFile();
        ASSERT_EQ(written.size(), HIGH_SCORE_FILE_SIZE);
        HighScoreList read{};
        ASSERT_TRUE(ParseHighScores(written, read));
        // Reading the written file back must give the table in memory, house 0's new entry
        // included.
        EXPECT_EQ(read, HighScoreTable);
        EXPECT_EQ(Houses[0].GetControl(), kControlHuman);  // the main menu takes no house out
        ExpectGameEndPicturesReleased();
        EXPECT_EQ(ReadHighScoreFile(keptAside), c.refused ? c.file : std::vector<uint8_t>{});
    }
}

TEST_F(HighScoreScreenTest, QuitWritesTheTableBeforeTheQuitDialogOpens) {
    SetControls({H, C, N, N});
    Open(NO_HOUSE, 0, 0);
    Hover(kQuitX, kButtonY, 100);
    EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 75u));
    PressAt(kQuitX, kButtonY);
    EXPECT_EQ(QuitDialogOpen, 1);
    // Read while the dialog is still open, so the table is on disk whatever the player then
    // answers.
    EXPECT_EQ(ReadHighScoreFile().size(), HIGH_SCORE_FILE_SIZE);
    EXPECT_EQ(CurrentState, uint32_t(STATE_HIGH_SCORES));
    // The flag is global, and left at 1 it would reach the next test as an open dialog.
    QuitDialogOpen = 0;
}

TEST_F(HighScoreScreenTest, PlayOnTakesTheFinishedHouseOutAndHandsTheTurnOnOrEndsAtTheTitle) {
    struct Case {
        const char* name;
        uint32_t controls[HOUSE_COUNT];
        uint8_t winner, loser, waiting;
        int8_t atSea;    // a house whose fleet is under way, -1 none
        uint32_t state;  // where it ends: the town, the week summary or the title
        uint8_t player;  // whose turn it is in the town
    };
    // In {H, C, H, C} the turn passes from house 0 over the computer's house 1 to house 2. The
    // last three cases leave one, one and no house and end at the main menu, even in {H, H, N, N},
    // where the one left is human.
    const Case cases[] = {
        {"the winner was waiting: the next human house", {H, H, C, C}, 0, NO_HOUSE, 0, -1, STATE_TOWN, 1},
        {"a defeat, three houses left, one human", {H, C, H, C}, NO_HOUSE, 0, 0, -1, STATE_TOWN, 2},
        {"a computer winner: the waiting house plays", {C, H, N, C}, 0, NO_HOUSE, 1, -1, STATE_TOWN, 1},
        {"a winner after the waiting house: it keeps its turn",
         {H, H, C, N},
         1,
         NO_HOUSE,
         0,
         -1,
         STATE_TOWN,
         0},
        {"the other human's fleet at sea: the week ends",
         {H, H, C, N},
         0,
         NO_HOUSE,
         0,
         1,
         STATE_WEEK_SUMMARY,
         0},
        {"two houses left, none human", {H, C, N, N}, 0, NO_HOUSE, 0, -1, STATE_MAIN_MENU, 0},
        {"two human houses, one left", {H, H, N, N}, 0, NO_HOUSE, 0, -1, STATE_MAIN_MENU, 0},
        {"the last house standing", {H, N, N, N}, 0, NO_HOUSE, 0, -1, STATE_MAIN_MENU, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetControls(c.controls);
        if (c.atSea >= 0) SendToSea(uint8_t(c.atSea));
        const uint8_t finished = c.winner != NO_HOUSE ? c.winner : c.loser;
        std::filesystem::remove_all("save");
        ASSERT_TRUE(GameEndImageList.LoadAll(Display, nullptr));
        Open(c.winner, c.loser, c.waiting);
        Hover(kPlayOnX, kButtonY, 100);
        EXPECT_TRUE(Holds(LastFrameTrace().tooltips, 77u));
        PressAt(kPlayOnX, kButtonY);

        // These checks come before the wait for the next state: the press itself must have taken
        // the house out, written the file and released the pictures.
        EXPECT_EQ(Houses[finished].GetControl(), kControlNone);
        EXPECT_EQ(Houses[finished].active, 0);
        EXPECT_EQ(ReadHighScoreFile().size(), HIGH_SCORE_FILE_SIZE);
        ExpectGameEndPicturesReleased();
        ASSERT_TRUE(RunUntilState(c.state)) << CurrentState;
        // Only the cases that end in the town check the player; in the others the 0 is a filler.
        if (c.state == STATE_TOWN) {
            EXPECT_EQ(CurrentPlayer, c.player);
        }
        EXPECT_TRUE(Shown(kTitleFontStrip));
        EXPECT_TRUE(Shown(kIcons));
        ASSERT_TRUE(GoToState(STATE_TOWN));  // the next case starts from the town
        runner_.RunFor(100);
        // SetControls does not touch fleets, so the voyage has to be ended here or it would carry
        // over into the following cases.
        if (c.atSea >= 0) Houses[c.atSea].fleets[0].status = 0;
    }
}

}  // namespace
