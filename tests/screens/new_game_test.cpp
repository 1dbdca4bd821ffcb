/*
 * Drives the new game screen of a running game with simulated clicks and typed text, then compares
 * the game's global state, sounds and drawn texts with what the screen should have done. The
 * fixture enters the screen from the title menu before each of its tests, and the tests work on
 * the house that CurrentPlayer names. Choices collect in the house records and in separate arrays
 * of edited attributes and free points until OK starts the game. Sounds gather in a trace that is
 * emptied when taken, so a test drops the old ones before the click it wants to hear. The last
 * test needs no running screen and calls the stepping rule directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/QavGlyphCodes.h"
#include "screens/common/ScreenIds.h"
#include "screens/game/NewGameSetup.h"
#include "shell/FrameTrace.h"
#include "shell/GameAudio.h"
#include "shell/HouseNameEntry.h"
#include "shell/ImageGroups.h"
#include "shell/LoaderThread.h"
#include "shell/TurnFlow.h"
#include "world/Calendar.h"
#include "world/GameState.h"
#include "world/houses/HouseMessages.h"
#include "world/houses/HouseServices.h"
#include "world/records/CityRecord.h"

namespace {

struct Place {
    int32_t x, y;
};

// The screen's controls (top left); a click lands 10 pixels inside.
constexpr Place kOk{734, 608}, kCancel{734, 532};
constexpr Place kPrevHouse{235, 162}, kNextHouse{318, 162};
constexpr Place kPrevControl{356, 163}, kNextControl{438, 163};
constexpr Place kPrevHome{226, 325}, kNextHome{446, 325};
constexpr Place kPrevPicture{248, 428}, kNextPicture{426, 429};
constexpr Place kPrevColour{280, 577}, kNextColour{396, 577};
constexpr Place kMode{674, 475};
constexpr int32_t kAttributeY[PlayerRecord::kAttributes] = {159, 203, 248, 293, 338, 383};
// The click offset is added later, so Plus(2) gives {737, 248} and the press lands at 747, 258.
constexpr Place Plus(int a) { return {737, kAttributeY[a]}; }
constexpr Place Minus(int a) { return {662, kAttributeY[a]}; }
constexpr Place kNameField{290, 522};  // the click lands at 300, 532
constexpr Place kNewGameEntry{540, 250};

// Turns text into name glyphs: digits become 0 to 9, capitals 10 to 35 and small letters 36 to 61,
// so "Ab1" is 10, 37, 1. The rest is filled with blanks up to the full name length, because NameOf
// returns the whole field and the two vectors must match in size. The text may hold only digits
// and ASCII letters and must fit the field.
std::vector<uint8_t> Glyphs(const char* text) {
    std::vector<uint8_t> glyphs(PlayerRecord::kNameGlyphs, QAV_GLYPH_BLANK);
    for (size_t i = 0; text[i] != '\0'; ++i) {
        const char c = text[i];
        glyphs[i] = c <= '9' ? uint8_t(c - '0') : c <= 'Z' ? uint8_t(10 + c - 'A') : uint8_t(36 + c - 'a');
    }
    return glyphs;
}
std::vector<uint8_t> NameOf(uint8_t house) {
    return {Houses[house].name, Houses[house].name + PlayerRecord::kNameGlyphs};
}
bool Played(const std::vector<uint32_t>& sounds, uint32_t sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// The game at its new game screen, entered from the title menu.
class NewGameScreen : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        EnterNewGame();
    }

    // Needs the title menu on screen; SetUp calls it, and a test that has cancelled back to the
    // menu can call it again. A failed ASSERT in here leaves only this helper, not the test that
    // called it.
    void EnterNewGame() {
        Click(kNewGameEntry);
        ASSERT_TRUE(runner_.RunUntilState(STATE_NEW_GAME, 1000));
        runner_.RunFor(100);
        // Drops the sounds of the entry itself, so that a later check hears only the test's own
        // clicks.
        TakeSoundTrace();
    }
    // Declaring Click here hides the inherited one that takes two coordinates. The game runs for
    // 50 ms with the button down and again after the release, so what the click changed can be
    // checked on return.
    void Click(Place p) {
        const int32_t x = p.x + 10, y = p.y + 10;
        MoveTo(x, y);
        Press(x, y);
        runner_.RunFor(50);
        Release(x, y);
        runner_.RunFor(50);
    }
    void Click(Place p, int times) {
        for (int i = 0; i < times; ++i) Click(p);
    }
    void Type(const std::string& text) {
        for (char c : text) {
            platform::input::Event e;
            e.type = platform::input::EventType::Text;
            // The cast through unsigned char keeps a character above 127 from becoming a huge code
            // point where char is signed.
            e.codepoint = static_cast<unsigned char>(c);
            platform::input::Push(e);
        }
        // The whole text is queued before the game runs, so its characters arrive in order within
        // one stretch of 50 ms.
        runner_.RunFor(50);
    }
    // The house shown goes from its control to `control` through the next-control button.
    void SetControl(uint32_t control) {
        while (Houses[CurrentPlayer].GetControl() != control) Click(kNextControl);
    }
    // Looks only at the last finished frame, so the game must have run on after a change before
    // its text can be found here.
    static bool Drawn(int32_t text) {
        const std::vector<int32_t>& texts = LastFrameTrace().texts;
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(NewGameScreen, StartsWithTheDefaultHousesAndThreeFreePoints) {
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(GameMode, 0u);
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        EXPECT_EQ(FreeAttributePoints[h], 3u);
        for (int a = 0; a < PlayerRecord::kAttributes; ++a) EXPECT_EQ(EditedAttributes[h][a], 1u);
    }
    EXPECT_TRUE(Drawn(TEXT_FIRST_CITY_NAME + 48));  // house 0's home
    EXPECT_TRUE(Drawn(0));
    // Text 145 belongs to mode 0 and 146 to mode 1, which the click on the mode button below
    // brings up.
    EXPECT_TRUE(Drawn(145));
    Click(kMode);
    EXPECT_EQ(GameMode, 1u);
    runner_.RunFor(50);
    EXPECT_TRUE(Drawn(146));
}

TEST_F(NewGameScreen, HousesWrapAndControlsCycle) {
    // Stepping back from house 0 wraps to 3; the two steps forward then pass 0 and stop at 1.
    Click(kPrevHouse);
    EXPECT_EQ(CurrentPlayer, 3);
    Click(kNextHouse, 2);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_EQ(Houses[1].GetControl(), uint32_t(kControlComputer));
    Click(kNextControl);
    EXPECT_EQ(Houses[1].GetControl(), uint32_t(kControlNone));
    EXPECT_EQ(Houses[1].active, 0);
    Click(kNextControl);
    EXPECT_EQ(Houses[1].GetControl(), uint32_t(kControlHuman));
    Click(kPrevControl);
    EXPECT_EQ(Houses[1].GetControl(), uint32_t(kControlNone));
    Click(kPrevPicture);
    EXPECT_EQ(Houses[1].picture, 2) << "a house taking no part keeps its arms";
    Click(kPrevControl);
    EXPECT_EQ(Houses[1].GetControl(), uint32_t(kControlComputer));
    // The picture is still 2 here, so three steps back go 1, 0, 5: the pictures run from 0 to 5
    // and wrap both ways.
    Click(kPrevPicture, 3);
    EXPECT_EQ(Houses[1].picture, 5);
    Click(kNextPicture);
    EXPECT_EQ(Houses[1].picture, 0);
}

// With four active houses one colour is free: either step lands on it. The home step passes over the homes
// of the other three houses.
TEST_F(NewGameScreen, ColourAndHomeStepsSkipWhatActiveHousesHold) {
    // Brings houses 2 and 3 in as computer houses, so that all four hold a colour and a home.
    for (uint8_t h : {2, 3}) {
        while (CurrentPlayer != h) Click(kNextHouse);
        SetControl(kControlComputer);
    }
    uint32_t colours[HOUSE_COUNT];
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) colours[h] = Houses[h].colour;
    std::sort(std::begin(colours), std::end(colours));
    // std::unique compares neighbours only, hence the sort before it. Getting the end back means
    // no two houses share a colour, which the search for the free one relies on.
    ASSERT_EQ(std::unique(std::begin(colours), std::end(colours)), std::end(colours));
    // Finds the lowest colour number that no house holds: with 0, 1, 3 and 4 taken it stops at 2.
    uint32_t free = 0;
    while (std::binary_search(std::begin(colours), std::end(colours), free)) ++free;

    // House 3 is shown after the loop above, so two steps lead over 0 to 1.
    Click(kNextHouse, 2);
    ASSERT_EQ(CurrentPlayer, 1);
    const uint32_t own = Houses[1].colour;
    Click(kNextColour);
    EXPECT_EQ(Houses[1].colour, free);
    // Taking the free colour released the house's own, which is now the only one the next step can
    // land on.
    Click(kNextColour);
    EXPECT_EQ(Houses[1].colour, own);
    Click(kPrevColour);
    EXPECT_EQ(Houses[1].colour, free);

    // The homes are set side by side so that the skipping shows: from 2 the step forward passes 3,
    // 4 and 5 to reach 6, and the step back passes them again to reach 2.
    Houses[1].homeCity = 2;
    Houses[0].homeCity = 3;
    Houses[2].homeCity = 4;
    Houses[3].homeCity = 5;
    Click(kNextHome);
    EXPECT_EQ(Houses[1].homeCity, 6);
    Click(kPrevHome);
    EXPECT_EQ(Houses[1].homeCity, 2);
    Houses[1].homeCity = 0;
    Click(kPrevHome);
    EXPECT_EQ(Houses[1].homeCity, CityCount - 1) << "the step wraps";
}

TEST_F(NewGameScreen, AHouseTakingPartAgainStepsOffAHeldHomeAndColour) {
    Click(kNextHouse, 2);
    // While house 2 takes no part it may share a home and colour with others; the clash has to be
    // resolved at the moment its control changes to human. The checks against both other houses
    // make sure that stepping off one held value does not land on another.
    Houses[2].homeCity = Houses[0].homeCity;
    Houses[2].colour = Houses[1].colour;
    Click(kNextControl);
    ASSERT_EQ(Houses[2].GetControl(), uint32_t(kControlHuman));
    EXPECT_NE(Houses[2].homeCity, Houses[0].homeCity);
    EXPECT_NE(Houses[2].homeCity, Houses[1].homeCity);
    EXPECT_NE(Houses[2].colour, Houses[0].colour);
    EXPECT_NE(Houses[2].colour, Houses[1].colour);
}

// A house taking no part: its home, arms, colour and attribute buttons do not answer (no click, no change),
// and neither its city nor its attributes are drawn. A computer house shows them but cannot edit attributes.
TEST_F(NewGameScreen, AHouseOfNoneDisablesItsControls) {
    SetControl(kControlNone);
    runner_.RunFor(50);
    // Empties the trace of the clicks that changed the control, otherwise the check for silence
    // below would find them.
    TakeSoundTrace();
    // A copy, not a reference, so the clicks cannot change the values compared against.
    const PlayerRecord before = Houses[0];
    for (Place p :
         {kPrevHome, kNextHome, kPrevPicture, kNextPicture, kPrevColour, kNextColour, Plus(0), Minus(0)})
        Click(p);
    EXPECT_TRUE(TakeSoundTrace().empty());
    EXPECT_EQ(Houses[0].homeCity, before.homeCity);
    EXPECT_EQ(Houses[0].picture, before.picture);
    EXPECT_EQ(Houses[0].colour, before.colour);
    EXPECT_EQ(FreeAttributePoints[0], 3u);
    EXPECT_FALSE(Drawn(TEXT_FIRST_CITY_NAME + before.homeCity));

    Click(kNextControl);  // human again: the buttons answer
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
    Click(kNextColour);
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
    EXPECT_NE(Houses[0].colour, before.colour);

    Click(kNextControl);  // computer: arms and home answer, the attributes do not
    TakeSoundTrace();
    Click(Plus(2));
    EXPECT_TRUE(TakeSoundTrace().empty());
    EXPECT_EQ(EditedAttributes[0][2], 1u);
    Click(kNextPicture);
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_BUTTON_PRESS));
    EXPECT_TRUE(Drawn(TEXT_FIRST_CITY_NAME + Houses[0].homeCity));
}

TEST_F(NewGameScreen, AttributesStayBetweenTheirFloorAndTheFreePoints) {
    Click(Minus(3));
    EXPECT_EQ(EditedAttributes[0][3], 1u);
    EXPECT_EQ(FreeAttributePoints[0], 3u);
    // Two points go to attribute 3 and one to attribute 5, which uses up the three free ones; the
    // next plus therefore changes nothing.
    Click(Plus(3), 2);
    Click(Plus(5));
    EXPECT_EQ(EditedAttributes[0][3], 3u);
    EXPECT_EQ(EditedAttributes[0][5], 2u);
    EXPECT_EQ(FreeAttributePoints[0], 0u);
    Click(Plus(1));
    EXPECT_EQ(EditedAttributes[0][1], 1u);
    // Attribute 3 goes from 3 to 2 to 1 and the third click stops at the floor, so only two points
    // come back; the third is still in attribute 5.
    Click(Minus(3), 3);
    EXPECT_EQ(EditedAttributes[0][3], 1u);
    EXPECT_EQ(FreeAttributePoints[0], 2u);
    EXPECT_EQ(Houses[0].attributes[5], 1u) << "the house gets its attributes only at the start";
    EXPECT_EQ(FreeAttributePoints[1], 3u);
}

TEST_F(NewGameScreen, OkWithoutAHumanHouseKeepsTheScreenButClearsHistoriesAndMessages) {
    SetControl(kControlComputer);
    // Leftovers of an earlier game, planted for a house that plays and for one that does not,
    // since both must be cleared.
    HistoryPoints[1][7] = 50;
    HistoryMoney[3][9] = 70;
    WeeksPlayed = 12;
    PostHouseMessage(1, MakeMessage(76, 1, 2, 3, 4));
    ASSERT_EQ(MessageCounts[1], 1u);
    TakeSoundTrace();
    Click(kOk);
    runner_.RunFor(200);
    EXPECT_EQ(CurrentState, uint32_t(STATE_NEW_GAME));
    // Taking the trace empties it, so it is kept in a variable for the two checks.
    const std::vector<uint32_t> sounds = TakeSoundTrace();
    EXPECT_TRUE(Played(sounds, SOUND_BUTTON_PRESS));
    EXPECT_FALSE(Played(sounds, SOUND_MENU_LAUNCH));
    EXPECT_EQ(HistoryPoints[1][7], 0u);
    EXPECT_EQ(HistoryMoney[3][9], 0u);
    // The history of a house taking part begins with its starting money, 3000, in the first entry.
    EXPECT_EQ(HistoryMoney[0][0], 3000u);
    EXPECT_EQ(HistoryMoney[2][0], 0u) << "a house taking no part has no history";
    EXPECT_EQ(WeeksPlayed, 1);
    EXPECT_EQ(MessageCounts[1], 0u);
    EXPECT_EQ(CurrentPlayer, 0);
}

// House 0 takes no part and house 1 is played: house 1 gets the turn, starts in the home it chose (visited,
// the default home not) with its attributes, and the game loads its pictures on the way to the panel.
TEST_F(NewGameScreen, OkStartsTheGameForTheFirstHumanHouse) {
    SetControl(kControlNone);
    Click(kNextHouse);
    SetControl(kControlHuman);
    // Remembered before the step, because the default home must later turn out not to be visited.
    const int32_t defaultHome = Houses[1].homeCity;
    Click(kNextHome);
    const int32_t home = Houses[1].homeCity;
    ASSERT_NE(home, defaultHome);
    // All three free points go into attribute 4, which makes it 1 + 3 = 4 once the game has
    // started.
    Click(Plus(4), 3);
    Click(kPrevHouse);  // the house shown does not matter
    HistoryPoints[1][3] = 9;
    TakeSoundTrace();

    Click(kOk);
    EXPECT_TRUE(Played(TakeSoundTrace(), SOUND_MENU_LAUNCH));
    // The transition is checked straight after the click, before the test waits for the load to
    // end and the panel to slide in.
    EXPECT_EQ(AfterLoadState, uint32_t(STATE_PANEL_SLIDE_IN));
    EXPECT_EQ(LoadFromState, uint32_t(STATE_NEW_GAME));
    EXPECT_EQ(ReturnState, uint32_t(STATE_NEW_GAME));
    EXPECT_EQ(LoadList, &GameImageList);
    EXPECT_EQ(LoadList2, nullptr);
    EXPECT_EQ(SwitchFromList, &TitleImageList);
    EXPECT_EQ(ListFreeMode, 1u) << "as the last transition left it";
    ASSERT_TRUE(runner_.RunUntilState(STATE_PANEL_SLIDE_IN, 20000));

    EXPECT_EQ(CurrentPlayer, 1);
    const PlayerRecord& house = Houses[1];
    // The house's city and its first fleet must all follow the chosen home, not the default one.
    EXPECT_EQ(house.currentCity, home);
    EXPECT_EQ(house.fleets[0].city, home);
    EXPECT_EQ(house.fleets[0].origin, home);
    EXPECT_TRUE(Cities[home].IsVisited(1));
    EXPECT_FALSE(Cities[defaultHome].IsVisited(1));
    EXPECT_TRUE(Cities[home].IsKnown(1));
    EXPECT_EQ(house.attributes[4], 4u);
    EXPECT_FLOAT_EQ(TradeFactor[1], 0.8f);
    EXPECT_EQ(HistoryPoints[1][3], 0u);
    EXPECT_EQ(HistoryMoney[1][0], 3000u);
    EXPECT_EQ(WeeksPlayed, 1);
}

TEST_F(NewGameScreen, ATypedNameEndsWithReturn) {
    Click(kNameField);
    EXPECT_EQ(HouseNameEntry.active, 1);
    EXPECT_EQ(HouseNameEntry.buffers[0][8], QAV_GLYPH_TEXT_CURSOR) << "behind the default name";
    // The default name has eight glyphs, which is also why the cursor stood at index 8; eight
    // backspaces empty the buffer.
    for (int i = 0; i < 8; ++i) Key(platform::input::scan::kBackspace);
    // Goes into the entry's buffer only; the house's record takes the name when Return arrives,
    // which is typed as an ordinary text character.
    Type("Ab1");
    EXPECT_EQ(NameOf(0), Glyphs("Albrecht")) << "not before Return";
    Type("\r");
    EXPECT_EQ(NameOf(0), Glyphs("Ab1"));
    EXPECT_EQ(HouseNameEntry.active, 0);
    Type("Zz\r");
    EXPECT_EQ(NameOf(0), Glyphs("Ab1")) << "typing outside an entry changes nothing";
}

// An entry also ends at another control, at OK and at cancel, as Return would end it.
TEST_F(NewGameScreen, ANameEntryEndsAtAnyOtherControl) {
    Click(kNameField);
    Type("X");
    Click(kNextHouse);
    EXPECT_EQ(HouseNameEntry.active, 0);
    EXPECT_EQ(NameOf(0), Glyphs("AlbrechtX"));
    Type("Q");
    EXPECT_EQ(NameOf(1), Glyphs("Benedetti")) << "the next house's name is not being typed";

    // House 1 is shown now, so this entry edits its name and the 7 lands behind "Benedetti".
    Click(kNameField);
    Type("7");
    Click(kOk);
    EXPECT_EQ(NameOf(1), Glyphs("Benedetti7"));
    ASSERT_TRUE(runner_.RunUntilState(STATE_PANEL_SLIDE_IN, 20000));
    Type("W\r");
    EXPECT_EQ(NameOf(0), Glyphs("AlbrechtX")) << "typing in play renames no house";
}

TEST_F(NewGameScreen, CancelKeepsTheTypedNameAndLeavesForTheMenu) {
    Click(kNameField);
    Type("Y");
    Click(kCancel);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    EXPECT_EQ(HouseNameEntry.active, 0);
    EXPECT_EQ(NameOf(0), Glyphs("AlbrechtY"));
}

// The new-game entry sets the world up anew: what a game changed is gone, the date is the boot's again.
TEST_F(NewGameScreen, ASecondNewGameStartsFromAFreshWorld) {
    Click(kCancel);
    ASSERT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    // Stands in for a played game: date, warehouse, visit, mission, donation and money are changed
    // by hand, and each is checked after the second entry.
    SetGameDate(1183, 40);
    Cities[48].FoundWarehouse(0);
    ASSERT_TRUE(Cities[48].HasWarehouse(0));
    Cities[20].MarkVisited(0);
    TavernMissionKind[1] = kMissionCity;
    ChurchDonationTotal[0] = 500;
    Houses[0].SetMoney(99999);
    runner_.RunFor(200);

    EnterNewGame();
    EXPECT_EQ(DateBlock.CurrentYear, 1180u);
    EXPECT_EQ(DateBlock.CurrentWeek, 3u);
    for (int32_t c = 0; c < CityCount; ++c)
        for (uint8_t h = 0; h < HOUSE_COUNT; ++h) EXPECT_FALSE(Cities[c].HasWarehouse(h)) << c;
    EXPECT_FALSE(Cities[20].IsVisited(0));
    // City 48 is house 0's home and so counts as visited again in the fresh world, while the mark
    // on city 20 is gone.
    EXPECT_TRUE(Cities[48].IsVisited(0));
    EXPECT_EQ(TavernMissionKind[1], uint32_t(kMissionNone));
    EXPECT_EQ(ChurchDonationTotal[0], 0);
    EXPECT_EQ(Houses[0].money, 3000);
    EXPECT_EQ(CityCount, 98);
}

TEST_F(NewGameScreen, WithoutItsWorldDataTheMenuStays) {
    Click(kCancel);
    // The file is removed after the game has booted, so the test shows that the menu entry itself
    // depends on it at the click.
    Remove("resource/karvel.gkf");
    runner_.RunFor(200);
    TakeSoundTrace();
    Click(kNewGameEntry);
    runner_.RunFor(200);
    EXPECT_EQ(CurrentState, uint32_t(STATE_MAIN_MENU));
    EXPECT_FALSE(Played(TakeSoundTrace(), SOUND_MENU_LAUNCH));
}

// The rules alone, on a world of four cities that four active houses fill.
TEST(NewGameRules, AStepWithNothingFreeKeepsTheValue) {
    // CityCount is shared by all tests in the program, so it is put back at the end.
    const int32_t cities = CityCount;
    CityCount = 4;
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) {
        Houses[h].SetControl(kControlComputer);
        // House h lives in city h, which leaves none of the four cities free; a step then returns
        // false and changes nothing.
        Houses[h].homeCity = h;
    }
    EXPECT_FALSE(StepHomeCity(2, 1));
    EXPECT_FALSE(StepHomeCity(2, -1));
    EXPECT_EQ(Houses[2].homeCity, 2);
    Houses[3].SetControl(kControlNone);
    // Going down from 2, cities 1 and 0 are held, the step wraps to 3, and that one is free now
    // that house 3 takes no part.
    EXPECT_TRUE(StepHomeCity(2, -1));
    EXPECT_EQ(Houses[2].homeCity, 3) << "a house taking no part holds nothing";
    CityCount = cities;
}

}  // namespace
