/*
 * Checks how typed characters become glyph numbers, how the mouse position is tested against a
 * rectangle, and how a house name is typed, taken back and stored. While an entry runs, the name
 * lives in the current player's buffer with a cursor glyph at the typing place; Return or
 * EndHouseNameEntry puts its twelve glyphs into the house. The helpers work on globals, so the
 * tests set the player, the entry and the mouse before calling them.
 */
#include <gtest/gtest.h>

#include "engine/QavMouse.h"
#include "shell/GameImages.h"
#include "shell/GlyphHelpers.h"
#include "shell/HouseNameEntry.h"
#include "shell/MouseInRect.h"
#include "world/GlyphText.h"
#include "world/records/PlayerRecord.h"

namespace {

// Digits take glyphs 0 to 9, capitals 10 to 35 and small letters 36 to 61, so 'b' is 36 + 1 = 37.
// The cases sit on both ends of each range and on neighbours such as '@' and '['; 255 stands for a
// character without a glyph.
TEST(KeyCharToGlyph, MapsLettersAndDigitsAndIgnoresTheRest) {
    struct Case {
        uint32_t character;
        uint8_t glyph;
    };
    const Case cases[] = {
        {'0', 0},    {'9', 9},   {'A', 10},  {'Z', 35},  {'a', 36},  {'z', 61},  {' ', 255}, {0xDF, 255},
        {0xE4, 255}, {'.', 255}, {'@', 255}, {'[', 255}, {'`', 255}, {'{', 255}, {8, 255},   {0x20AC, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCharToGlyph(c.character), c.glyph) << "character " << c.character;
}

TEST(KeyCharToGlyph, ReturnEndsTheNameEntry) {
    // Set first so that the side effect shows: Return answers 200, apart from the 255 of an
    // ignored key, and clears the flag.
    HouseNameEntry.active = 1;
    EXPECT_EQ(KeyCharToGlyph(13), 200);
    EXPECT_EQ(HouseNameEntry.active, 0);
}

TEST(LastGlyphIndex, FindsTheLastGlyphBeforeTrailingBlanks) {
    uint8_t blanks[12];
    std::fill(std::begin(blanks), std::end(blanks), QAV_GLYPH_BLANK);
    // 0 is the answer for an all-blank name as well as for one whose last glyph is at place 0, so
    // a caller must look at the first place to tell them apart.
    EXPECT_EQ(LastGlyphIndex(blanks, 12), 0);
    uint8_t name[12];
    std::fill(std::begin(name), std::end(name), QAV_GLYPH_BLANK);
    name[0] = 10;
    // A gap inside the name: the result must be place 4, not the glyph before the gap.
    name[2] = QAV_GLYPH_BLANK;
    name[4] = 37;
    EXPECT_EQ(LastGlyphIndex(name, 12), 4);
    name[11] = 5;
    EXPECT_EQ(LastGlyphIndex(name, 12), 11);
    EXPECT_EQ(LastGlyphIndex(name, 0), 0);
}

TEST(MouseInRect, IsStrictOnEveryEdge) {
    struct Case {
        int32_t x, y;
        bool inside;
    };
    // The edge values 10, 20 and 30 themselves count as outside; one pixel further in, as at 11,21
    // and 19,29, counts as inside.
    const Case cases[] = {
        {15, 25, true},  {10, 25, false}, {20, 25, false}, {15, 20, false},
        {15, 30, false}, {11, 21, true},  {19, 29, true},
    };
    for (const Case& c : cases) {
        MouseState.MouseX = c.x;
        MouseState.MouseY = c.y;
        EXPECT_EQ(MouseInRect(10, 20, 20, 30), c.inside) << c.x << "," << c.y;
    }
}

TEST(MouseInRect, AddsTheBackBufferOrigin) {
    MouseState.MouseX = 5;
    MouseState.MouseY = 5;
    // The origin moves the mouse from 5,5 to 15,25: 15 lies between 14 and 16, and 25 between 24
    // and 26. The raw 5 would lie between 4 and 6, so the second check fails if the origin is left
    // out.
    BackBuffer.destRect = QavRect{10, 20, 1034, 788};
    EXPECT_TRUE(MouseInRect(14, 16, 24, 26));
    EXPECT_FALSE(MouseInRect(4, 6, 4, 6));
    BackBuffer.destRect = QavRect{};
}

class HouseNameTyping : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentPlayer = 1;
        Houses[1].Reset();
        HouseNameEntry = HouseNameEntryRecord{};
        std::fill(std::begin(HouseNameEntry.buffers[1]), std::end(HouseNameEntry.buffers[1]), QAV_GLYPH_BLANK);
        // An entry without text is all blanks with the cursor glyph at place 0, which agrees with
        // the cursor of the fresh record.
        HouseNameEntry.buffers[1][0] = QAV_GLYPH_TEXT_CURSOR;
        HouseNameEntry.active = 1;
    }
    void TearDown() override { CurrentPlayer = 0; }

    static void Type(const char* text) {
        // A plain char may be signed, and a code above 127 would then widen to a huge number.
        for (const char* c = text; *c != '\0'; ++c) TypeHouseNameCharacter(static_cast<unsigned char>(*c));
    }
    static std::vector<uint8_t> Name() { return {Houses[1].name, Houses[1].name + 12}; }
};

TEST_F(HouseNameTyping, ReturnGivesTheTypedGlyphsAndBlanks) {
    Type("Ab1\r");
    // A is 10, b is 37 and 1 is 1. The fourth place held the cursor glyph and must be stored as a
    // blank.
    const std::vector<uint8_t> expected = {10, 37, 1, 201, 201, 201, 201, 201, 201, 201, 201, 201};
    EXPECT_EQ(Name(), expected);
    EXPECT_EQ(HouseNameEntry.active, 0);
}

TEST_F(HouseNameTyping, KeepsTwelveGlyphs) {
    Type("ABCDEFGHIJKLMN");
    EXPECT_EQ(HouseNameEntry.cursor, 12u);
    // The buffer has a thirteenth place, so the cursor still stands behind a full name. M and N
    // find no room and are dropped.
    EXPECT_EQ(HouseNameEntry.buffers[1][12], QAV_GLYPH_TEXT_CURSOR);
    Type("\r");
    const std::vector<uint8_t> expected = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(Name(), expected);
}

TEST_F(HouseNameTyping, IgnoresBlanksUmlautsAndPunctuation) {
    Type("a b.");
    TypeHouseNameCharacter(0xE4);
    Type("\r");
    // The ignored characters leave no gap: b follows a directly.
    const std::vector<uint8_t> expected = {36, 37, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201};
    EXPECT_EQ(Name(), expected);
}

TEST_F(HouseNameTyping, BackspaceStepsBackAndStopsAtTheStart) {
    HouseNameBackspace();
    EXPECT_EQ(HouseNameEntry.cursor, 0u);
    EXPECT_EQ(HouseNameEntry.buffers[1][0], QAV_GLYPH_TEXT_CURSOR);
    Type("xy");
    HouseNameBackspace();
    EXPECT_EQ(HouseNameEntry.cursor, 1u);
    EXPECT_EQ(HouseNameEntry.buffers[1][1], QAV_GLYPH_TEXT_CURSOR);
    // The place the cursor left is blanked, or two cursor glyphs would stand in the buffer.
    EXPECT_EQ(HouseNameEntry.buffers[1][2], QAV_GLYPH_BLANK);
    Type("z\r");
    EXPECT_EQ(Name()[0], 59);
    EXPECT_EQ(Name()[1], 61);
    EXPECT_EQ(Name()[2], QAV_GLYPH_BLANK);
}

// An entry begun on a name types behind its last glyph; ending it stores what was typed, as Return does.
TEST_F(HouseNameTyping, BeginsBehindTheNameAndEndsAsReturnDoes) {
    HouseNameEntry.active = 0;
    Houses[1].SetName("Abc");
    BeginHouseNameEntry();
    EXPECT_EQ(HouseNameEntry.active, 1);
    EXPECT_EQ(HouseNameEntry.cursor, 3u);
    EXPECT_EQ(HouseNameEntry.buffers[1][3], QAV_GLYPH_TEXT_CURSOR);
    Type("d");
    BeginHouseNameEntry();  // a running entry goes on
    EXPECT_EQ(HouseNameEntry.cursor, 4u);
    EndHouseNameEntry();
    EXPECT_EQ(HouseNameEntry.active, 0);
    const std::vector<uint8_t> expected = {10, 37, 38, 39, 201, 201, 201, 201, 201, 201, 201, 201};
    EXPECT_EQ(Name(), expected);
    EndHouseNameEntry();
    EXPECT_EQ(Name(), expected);

    // A blank name is typed from its first place.
    Houses[1].SetName("");
    BeginHouseNameEntry();
    EXPECT_EQ(HouseNameEntry.cursor, 0u);
    Type("Q\r");
    EXPECT_EQ(Name()[0], 26);
}

TEST_F(HouseNameTyping, BuffersLoadFromTheNames) {
    Houses[1].SetName("Zed");
    // Loading also ends the entry begun in SetUp. The thirteenth place has no counterpart in the
    // name and becomes a blank.
    LoadHouseNameBuffers();
    EXPECT_EQ(HouseNameEntry.active, 0);
    EXPECT_EQ(HouseNameEntry.cursor, 0u);
    EXPECT_TRUE(std::equal(Houses[1].name, Houses[1].name + 12, HouseNameEntry.buffers[1]));
    EXPECT_EQ(HouseNameEntry.buffers[1][12], QAV_GLYPH_BLANK);
}

TEST_F(HouseNameTyping, NothingHappensWithoutAnEntry) {
    HouseNameEntry.active = 0;
    Type("Q\r");
    HouseNameBackspace();
    EXPECT_EQ(HouseNameEntry.cursor, 0u);
    // Reset left glyph 0 here; storing the buffer without a running entry would replace it.
    EXPECT_EQ(Name()[0], 0);
}

}  // namespace
