/*
 * Checks glyph text drawing by reading positions back from pixels. The fixture builds a strip in
 * which each glyph has its own colour and a known width, loads the font from it, sets the metrics
 * and binds a small target image. A test then clears the target, draws, and has one pixel row
 * turned into (x, code) pairs, so expected layouts are plain pen arithmetic over the designed
 * widths. Texts given by index must be bound through the fixture first, which packs them into one
 * block of codes with a record for each.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/QavFont.h"
#include "support/QavDisplayFixture.h"
#include "support/QavPictureText.h"

namespace {

// The widest designed glyph is 7 columns, so the last column of a cell is key colour and the font
// has to measure widths instead of taking the cell width.
constexpr int32_t kCell = 8;
constexpr int32_t kGlyphs = 100;
constexpr uint8_t kEmptyCell = 98;  // all key pixels
// It also lies below 200, where the codes with a special effect in these tests begin, so it tests
// a plain glyph code that has no cell.
constexpr uint8_t kNoCell = 150;    // beyond the strip

// Pixel widths of the strip's glyphs; every other code below kGlyphs is 4 wide.
uint32_t DesignedWidth(int g) {
    // The expected digit positions below follow from these widths. For 305 drawn at 40, the 3 is 6
    // wide and puts the 0 at 46, and the 0 is 7 wide and puts the 5 at 53.
    static const uint32_t digits[10] = {7, 3, 7, 6, 5, 5, 6, 4, 7, 5};
    if (g < 10) return digits[g];
    switch (g) {
        case 10: return 6;  // A
        case 11: return 5;  // B
        case QAV_GLYPH_COMMA: return 2;
        case 72: return 2;  // !
        case QAV_GLYPH_PERCENT: return 7;
        case kEmptyCell: return 0;
        default: return 4;
    }
}

// Each glyph fills row 0 of its first width columns with its own colour; the other rows are key.
uint32_t GlyphColour(int g) { return 0x1000u + uint32_t(g); }

// Glyphs found on one row of the target, as (x, code), read back by their colours and widths.
using Layout = std::vector<std::pair<int, int>>;

// Packs both numbers low byte first, the length into bytes 4 to 7 and the offset into bytes 8 to
// 11; bytes 0 to 3 stay zero. A length of 0x0102 gives bytes[4] = 0x02 and bytes[5] = 0x01.
StringRecord Record(uint32_t length, uint32_t offset) {
    StringRecord record{};
    for (int i = 0; i < 4; ++i) {
        record.bytes[4 + i] = uint8_t(length >> (8 * i));
        record.bytes[8 + i] = uint8_t(offset >> (8 * i));
    }
    return record;
}

class QavFontTest : public QavDisplayTest {
protected:
    void SetUp() override {
        QavDisplayTest::SetUp();
        strip_ = &MakeStrip(kGlyphs, kCell, true);
        ASSERT_TRUE(font_.Load(display_, *strip_));
        // With these values a new line moves the pen from y 4 to y 9, and a blank after an A at 20
        // moves it from 27 to 30.
        const uint32_t metrics[3] = {5, 3, 2};  // line height, blank width, tab count
        font_.SetMetrics(metrics);
        target_ = &NewImage();
        ASSERT_EQ(target_->Create(display_, 240, 24, 0), QAV_OK);
        ASSERT_TRUE(font_.SetTarget(*target_));
    }

    // Works for more than 256 cells too, since widths repeat after 256. Ink is limited to the
    // cell, so with a cell width of 1 a glyph has at most one inked column.
    cQavImage& MakeStrip(int cells, int cellWidth, bool withKey) {
        cQavImage& strip = NewImage();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_EQ(strip.Create(display_, cells * cellWidth, 3, 0), QAV_OK);
        for (int g = 0; g < cells; ++g)
            for (int x = 0; x < cellWidth; ++x)
                for (int y = 0; y < 3; ++y) {
                    // Ink sits on the top row only, so a line of text drawn at y is found on row y
                    // of the target and nowhere else.
                    const bool ink = y == 0 && uint32_t(x) < DesignedWidth(g % 256);
                    strip.PutPixel(g * cellWidth + x, y, ink ? GlyphColour(g) : kPictureKey);
                }
        if (withKey) {
            EXPECT_EQ(strip.SetColorKey(kPictureKey, QAV_IMG_SRCKEY), QAV_OK);
        }
        EXPECT_EQ(strip.SetFrameWidth(cellWidth), QAV_OK);
        return strip;
    }

    // Recognises a glyph by the colour of its first pixel and then jumps over its whole designed
    // width. That keeps touching glyphs apart: two 9s at 40 and 45 without a gap come back as two
    // entries, not one.
    Layout Read(int y) const {
        Layout layout;
        for (int x = 0; x < target_->width;) {
            uint32_t pixel = 0;
            target_->GetPixel(x, y, pixel);
            const int g = int(pixel) - 0x1000;
            // Background and unknown colours advance one column. The zero width test matters
            // because a glyph of width 0 would leave x where it is and the loop would not end.
            if (pixel == 0 || g < 0 || g >= kGlyphs || DesignedWidth(g) == 0) {
                ++x;
                continue;
            }
            layout.emplace_back(x, g);
            x += int(DesignedWidth(g));
        }
        return layout;
    }

    // Sets only the rectangle and leaves the colour at the record's defaults; Read takes pixel
    // value 0 as background. Needed between cases, or glyphs of the last one would be read again.
    void Clear() {
        QavFillRecord fill;
        fill.rect = {0, 0, target_->width, target_->height};
        target_->FillRect(*target_, fill);
    }

    void BindTexts(std::vector<std::vector<uint8_t>> texts) {
        records_.clear();
        data_.clear();
        for (const auto& text : texts) {
            // The record must be added before the codes, because the size of data_ at this moment
            // is the text's offset. The texts {10} and {11, 11} get length 1 at offset 0 and
            // length 2 at offset 1.
            records_.push_back(Record(uint32_t(text.size()), uint32_t(data_.size())));
            data_.insert(data_.end(), text.begin(), text.end());
        }
        // The pointers are taken after the loop, since growing either vector can move its storage.
        font_.SetStringTable(records_.data(), uint32_t(records_.size()), data_.data(), data_.size());
    }

    QAV_FONT font_;
    cQavImage* strip_ = nullptr;
    cQavImage* target_ = nullptr;
    // Kept as members so that the storage handed to the font lives as long as the test's draw
    // calls.
    std::vector<StringRecord> records_;
    std::vector<uint8_t> data_;
};

TEST_F(QavFontTest, MeasuresEachGlyphToItsRightmostInkedColumn) {
    EXPECT_EQ(font_.GlyphCount(), uint32_t(kGlyphs));
    EXPECT_EQ(font_.CellWidth(), uint32_t(kCell));
    EXPECT_EQ(font_.CellHeight(), 3u);
    for (int g = 0; g < 256; ++g)
        EXPECT_EQ(font_.GlyphWidth(uint8_t(g)), g < kGlyphs ? DesignedWidth(g) : 0u) << g;

    // Empty columns on the left of a cell count, those on the right do not.
    cQavImage& gap = MakeStrip(2, kCell, true);
    // Wipes glyph 0 from row 0 and leaves one pixel in column 5 of the bottom row. The width must
    // come out as 5 + 1 = 6, which also shows that every row of the cell is searched.
    for (int x = 0; x < kCell; ++x) gap.PutPixel(x, 0, kPictureKey);
    gap.PutPixel(5, 2, 0x1234);
    QAV_FONT font;
    ASSERT_TRUE(font.Load(display_, gap));
    EXPECT_EQ(font.GlyphWidth(0), 6u);

    // A strip of more than 256 cells is taken for its first 256; a reload forgets codes the new strip lacks.
    ASSERT_TRUE(font.Load(display_, MakeStrip(300, 1, true)));
    EXPECT_EQ(font.GlyphCount(), 256u);
    ASSERT_TRUE(font.Load(display_, MakeStrip(3, kCell, true)));
    EXPECT_EQ(font.GlyphCount(), 3u);
    // Code 5 had a cell in the 256 glyph strip loaded before, so a width left over from that load
    // would show here.
    EXPECT_EQ(font.GlyphWidth(5), 0u);

    EXPECT_FALSE(font.Load(display_, MakeStrip(3, kCell, false))) << "no source key";
    // This display was not opened; the strip itself is the one SetUp loaded successfully, so the
    // refusal comes from the display.
    QAV_2D closed;
    EXPECT_FALSE(font.Load(closed, *strip_));
}

TEST_F(QavFontTest, PenCodesAndGlyphsWithoutCells) {
    // A glyph moves the pen by its width plus 1: A at 20 leads to 27, B there to 33. The tab moves
    // it from 36 to 52, which is 16 pixels or two cells of 8, in line with the tab count of 2.
    const struct {
        const char* name;
        std::vector<uint8_t> codes;
        Layout expected;
    } cases[] = {
        {"glyphs one pixel apart", {10, 11, 10}, {{20, 10}, {27, 11}, {33, 10}}},
        {"blank and tab", {10, 201, 11, 202, 10}, {{20, 10}, {30, 11}, {52, 10}}},
        {"an empty cell and a code without a cell advance 1",
         {10, kEmptyCell, 11, kNoCell, 10},
         {{20, 10}, {28, 11}, {35, 10}}},
        {"insert and unused codes do nothing", {10, 203, 204, 205, 255, 11}, {{20, 10}, {27, 11}}},
    };
    for (const auto& c : cases) {
        Clear();
        // The length decides where this call stops. Code 255 in the last case is passed over and
        // the B behind it is still drawn.
        font_.DrawGlyphs(20, 4, c.codes.data(), int32_t(c.codes.size()));
        EXPECT_EQ(Read(4), c.expected) << c.name;
    }
    Clear();
    const uint8_t lines[] = {10, 200, 11, 10};
    font_.DrawGlyphs(20, 4, lines, 4);
    EXPECT_EQ(Read(4), (Layout{{20, 10}}));
    EXPECT_EQ(Read(9), (Layout{{20, 11}, {26, 10}})) << "a new line returns to the start x";

    Clear();
    // Here 255 ends the text, so the last 11 must not appear. The single new line code drawn at 70
    // must leave no glyph on the row either.
    const uint8_t terminated[] = {11, 10, 255, 11};
    font_.DrawGlyphString(20, 4, terminated);
    font_.DrawGlyph(60, 4, 11);
    font_.DrawGlyph(70, 4, 200);
    EXPECT_EQ(Read(4), (Layout{{20, 11}, {26, 10}, {60, 11}}));
}

TEST_F(QavFontTest, NumbersRightAlignedAndCentred) {
    // Only the last seven digits are drawn, so 12345678 loses its 1. INT32_MIN is the hard case
    // because its magnitude 2147483648 does not fit an int32_t; it shows a minus and 7483648.
    const struct {
        int32_t value;
        Layout drawn;  // from x = 40, digits side by side
    } numbers[] = {
        {0, {{40, 0}}},
        {305, {{40, 3}, {46, 0}, {53, 5}}},
        {9999999, {{40, 9}, {45, 9}, {50, 9}, {55, 9}, {60, 9}, {65, 9}, {70, 9}}},
        {12345678, {{40, 2}, {47, 3}, {53, 4}, {58, 5}, {63, 6}, {69, 7}, {73, 8}}},
        {-45, {{40, QAV_GLYPH_MINUS}, {44, 4}, {49, 5}}},
        {INT32_MIN, {{40, QAV_GLYPH_MINUS}, {44, 7}, {48, 4}, {53, 8}, {60, 3}, {66, 6}, {72, 4}, {77, 8}}},
    };
    for (const auto& n : numbers) {
        Clear();
        font_.DrawNumber(40, 4, n.value);
        EXPECT_EQ(Read(4), n.drawn) << n.value;
    }
    // Centring starts half the total width left of x, rounded down: 225 is 19 wide, so 100 - 9 =
    // 91. Right alignment puts the left edge of the last digit on x and leaves one pixel between
    // glyphs: the 0 of 305 is at 100 - 1 - 7 = 92.
    const struct {
        const char* name;
        bool centred;
        int32_t value;
        Layout drawn;  // at x = 100
    } aligned[] = {
        {"centred 7+7+5", true, 225, {{91, 2}, {98, 2}, {105, 5}}},
        {"centred negative", true, -1, {{97, QAV_GLYPH_MINUS}, {101, 1}}},
        {"right", false, 305, {{85, 3}, {92, 0}, {100, 5}}},
        {"right negative", false, -5, {{95, QAV_GLYPH_MINUS}, {100, 5}}},
    };
    for (const auto& a : aligned) {
        Clear();
        if (a.centred)
            font_.DrawNumberCentred(100, 4, a.value);
        else
            font_.DrawNumberRight(100, 4, a.value);
        EXPECT_EQ(Read(4), a.drawn) << a.name;
    }
}

TEST_F(QavFontTest, DecimalsAndPercentRoundToTheNearestTenth) {
    enum Kind { Decimal, Percent, Right };
    // The comma follows two pixels after the units and the percent sign four after the tenth: 8.25
    // has its 8 at 40 to 46, the comma at 49, the 2 at 51 to 57 and the sign at 62. Rounding can
    // carry, as 0.96 becomes 1,0. Values too large show 999,9, and -0.01 rounds to zero and loses
    // its minus.
    const struct {
        Kind kind;
        float value;
        Layout drawn;  // at x = 40
    } cases[] = {
        {Decimal, 12.5f, {{40, 1}, {43, 2}, {52, QAV_GLYPH_COMMA}, {54, 5}}},
        {Percent,
         8.25f,
         {{40, 8}, {49, QAV_GLYPH_COMMA}, {51, 2}, {62, QAV_GLYPH_PERCENT}}},  // halves to even
        {Percent, 0.7f, {{40, 0}, {49, QAV_GLYPH_COMMA}, {51, 7}, {59, QAV_GLYPH_PERCENT}}},
        {Percent, 0.96f, {{40, 1}, {45, QAV_GLYPH_COMMA}, {47, 0}, {58, QAV_GLYPH_PERCENT}}},
        {Decimal, 1234.5f, {{40, 9}, {45, 9}, {50, 9}, {57, QAV_GLYPH_COMMA}, {59, 9}}},
        {Decimal, -2.5f, {{40, QAV_GLYPH_MINUS}, {44, 2}, {53, QAV_GLYPH_COMMA}, {55, 5}}},
        {Decimal, -0.01f, {{40, 0}, {49, QAV_GLYPH_COMMA}, {51, 0}}},
        {Right, 12.5f, {{25, 1}, {29, 2}, {37, QAV_GLYPH_COMMA}, {40, 5}}},
    };
    for (const auto& c : cases) {
        Clear();
        if (c.kind == Decimal) font_.DrawDecimal(40, 4, c.value);
        if (c.kind == Percent) font_.DrawPercent(40, 4, c.value);
        if (c.kind == Right) font_.DrawDecimalRight(40, 4, c.value);
        EXPECT_EQ(Read(4), c.drawn) << c.kind << " " << c.value;
    }
}

TEST_F(QavFontTest, CentringCountsVisibleCodesAndSharesOneLeftEdge) {
    // Each visible code counts its width plus 1, and half the sum is taken off x: A and B give (7
    // + 6) / 2 = 6, so 94. Blanks at the end do not count. An inner blank counts 1 but is drawn 3
    // wide, so A starts at 93 and B at 103. With a new line, the glyphs of both lines are summed:
    // 20 / 2 = 10 gives 90.
    const struct {
        const char* name;
        std::vector<uint8_t> codes;
        Layout line1, line2;  // centred on x = 100
    } cases[] = {
        {"one code", {10}, {{97, 10}}, {}},
        {"name padded with blanks",
         {10, 11, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201},
         {{94, 10}, {101, 11}},
         {}},
        {"all blanks start at x", {201, 201}, {}, {}},
        {"blank inside counts 1", {10, 201, 11}, {{93, 10}, {103, 11}}, {}},
        {"lines share the left edge", {10, 200, 11, 10}, {{90, 10}}, {{90, 11}, {96, 10}}},
    };
    for (const auto& c : cases) {
        Clear();
        font_.DrawGlyphsCentred(100, 4, c.codes.data(), int32_t(c.codes.size()));
        EXPECT_EQ(Read(4), c.line1) << c.name;
        EXPECT_EQ(Read(9), c.line2) << c.name;
    }
    BindTexts({{10, 11}});
    Clear();
    font_.DrawStringCentred(100, 4, 0);
    EXPECT_EQ(Read(4), (Layout{{94, 10}, {101, 11}}));
}

TEST_F(QavFontTest, TextsOutsideTheTableOrTheDataDrawNothing) {
    Clear();
    font_.DrawString(20, 4, 0);
    EXPECT_EQ(Read(4), Layout{}) << "no table bound";

    BindTexts({{10}, {11, 11}});
    // The data holds three codes, so this record starts at offset 1 and would end at 6.
    records_.push_back(Record(5, uint32_t(data_.size()) - 2));  // runs past the data
    records_.push_back(Record(0xFFFFFFFFu, 0xFFFFFFFFu));
    // Bound again because push_back changed the record count and may have moved the records.
    font_.SetStringTable(records_.data(), uint32_t(records_.size()), data_.data(), data_.size());
    // Covers a negative index, the two bad records, the first index past the four records and one
    // far beyond.
    for (int32_t id : {-1, 2, 3, 4, 1000}) {
        Clear();
        font_.DrawString(20, 4, id);
        font_.DrawStringCentred(100, 4, id);
        font_.DrawStringNumber(20, 4, 5, id);
        EXPECT_EQ(Read(4), Layout{}) << id;
    }
    Clear();
    // A good record still draws while its neighbours in the table are bad.
    font_.DrawString(20, 4, 1);
    EXPECT_EQ(Read(4), (Layout{{20, 11}, {26, 11}}));
}

TEST_F(QavFontTest, InsertsOfStringsAndNumbers) {
    // 0: "A", 1: "B B" on two lines, 2: A 203 204 B 203, 3: 204 204 204, 4: 203 203 203
    BindTexts({{10}, {11, 200, 11}, {10, 203, 204, 11, 203}, {204, 201, 204, 201, 204}, {203, 203, 203}});
    // Mind the argument order: the formatted and list calls take the outer text's index first, the
    // others take it last. After an inserted string the pen keeps its one pixel gap, after a
    // number it does not: in the first case A at 27 leads to 34, and the 7, 4 wide, leads to 38.
    const struct {
        const char* name;
        std::function<void()> draw;
        Layout drawn;
    } cases[] = {
        {"formatted: the string at the first 203 only",
         [&] { font_.DrawStringFormatted(20, 4, 2, 0, 7); },
         {{20, 10}, {27, 10}, {34, 7}, {38, 11}}},
        {"formatted without a string",
         [&] { font_.DrawStringFormatted(20, 4, 2, -1, 7); },
         {{20, 10}, {27, 7}, {31, 11}}},
        {"number at every 204", [&] { font_.DrawStringNumber(20, 4, 1, 3); }, {{20, 1}, {26, 1}, {32, 1}}},
        {"two numbers, then nothing",
         [&] { font_.DrawStringTwoNumbers(20, 4, 1, 7, 3); },
         {{20, 1}, {26, 7}}},
        {"two strings in turn", [&] { font_.DrawStringTwoStrings(20, 4, 0, 0, 4); }, {{20, 10}, {27, 10}}},
        {"string 1 of -1 lets the first 203 take string 2",
         [&] { font_.DrawStringTwoStrings(20, 4, -1, 0, 4); },
         {{20, 10}}},
        {"string and numbers at every mark",
         [&] { font_.DrawStringStringNumbers(20, 4, 0, 3, 2); },
         {{20, 10}, {27, 10}, {34, 3}, {40, 11}, {46, 10}}},
    };
    for (const auto& c : cases) {
        Clear();
        c.draw();
        EXPECT_EQ(Read(4), c.drawn) << c.name;
    }

    // The third mark meets -1 and draws nothing; the entry behind it is not moved up to take its
    // place. The text has three marks, so the fourth entry is not reached. Marks beyond the count
    // stay empty.
    const int32_t list[] = {0, 0, -1, 0};
    const struct {
        size_t count;
        Layout drawn;
    } lists[] = {{4, {{20, 10}, {27, 10}}}, {1, {{20, 10}}}, {0, {}}};
    for (const auto& l : lists) {
        Clear();
        font_.DrawStringList(20, 4, 4, list, l.count);
        EXPECT_EQ(Read(4), l.drawn) << l.count << " entries";
    }

    // An inserted text's new line returns to where the insert began; the outer text goes on from there.
    BindTexts({{11, 200, 11}, {10, 203, 10, 200, 10}});
    Clear();
    // The insert starts at x 27, so its second B is at (27, 9) and the outer A follows at (33, 9).
    // The outer new line then goes from y 4 to 9 and back to x 20, onto the same row.
    font_.DrawStringFormatted(20, 4, 1, 0, 0);
    EXPECT_EQ(Read(4), (Layout{{20, 10}, {27, 11}}));
    EXPECT_EQ(Read(9), (Layout{{20, 10}, {27, 11}, {33, 10}}));
    EXPECT_EQ(Read(14), Layout{}) << "the outer new line uses the outer text's own y";
}

TEST_F(QavFontTest, EightBitTextMaps) {
    // The high bytes are written as hex escapes, which take in every hex digit that follows. They
    // are safe to extend only with a character such as a dot or a backslash; a letter from A to F
    // would merge into the byte. Characters without a glyph, like the ones between A and B in the
    // fifth case, neither draw nor move the pen.
    const struct {
        bool centred;
        const char* text;
        Layout drawn;
    } cases[] = {
        {false, "A!", {{20, 10}, {27, 72}}},
        {true, "A!", {{96, 10}}},  // the undrawn ! counts 1
        {false, "0 1", {{20, 0}, {31, 1}}},
        {false,
         "\xE4\xF6\xFC.,:()-<>%&*",
         {{20, 62},
          {25, 63},
          {30, 64},
          {35, 70},
          {40, 73},
          {43, 75},
          {48, 76},
          {53, 77},
          {58, 83},
          {63, 85},
          {68, 86},
          {73, 91},
          {81, 92},
          {86, 97}}},
        {false, "A\xC4~\nB", {{20, 10}, {27, 11}}},
        {true, "AB  ", {{94, 10}, {101, 11}}},
        {true, "A B", {{93, 10}, {103, 11}}},
    };
    for (const auto& c : cases) {
        Clear();
        if (c.centred)
            font_.DrawTextCentred(100, 4, c.text);
        else
            font_.DrawText(20, 4, c.text);
        EXPECT_EQ(Read(4), c.drawn) << (c.centred ? "centred " : "") << c.text;
    }
}

TEST_F(QavFontTest, GlyphBuffersStayInsideTheirCapacity) {
    BindTexts({{10, 11}});
    uint8_t buffer[8];
    // The filler makes a write behind the end code visible: copy and append use seven bytes, so
    // the eighth must still be 0xEE.
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_TRUE(font_.CopyString(buffer, sizeof buffer, 0));
    ASSERT_TRUE(font_.AppendNumber(buffer, sizeof buffer, -42));
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 8),
              (std::vector<uint8_t>{10, 11, 201, 83, 4, 2, 255, 0xEE}));
    EXPECT_FALSE(font_.AppendString(buffer, sizeof buffer, 0)) << "would need 10 bytes";
    EXPECT_FALSE(font_.AppendNumber(buffer, 7, 1)) << "no room for a blank, a digit and the end";
    // The end code is still in its place, so the refused appends left the text usable.
    EXPECT_EQ(buffer[6], 255);
    EXPECT_FALSE(font_.CopyString(buffer, 2, 0));
    EXPECT_FALSE(font_.CopyString(buffer, sizeof buffer, 5));
    // With no 255 inside the capacity there is no place to append at, and the call must fail
    // without searching further.
    uint8_t unterminated[3] = {1, 2, 3};
    EXPECT_FALSE(font_.AppendNumber(unterminated, 3, 1));
    // Two codes and the end code fill the capacity of 3 exactly. The append after it has room
    // enough and fails for its index alone.
    ASSERT_TRUE(font_.CopyString(buffer, 3, 0));
    EXPECT_FALSE(font_.AppendString(buffer, 8, -1));
}

TEST_F(QavFontTest, TargetNeedsASurface) {
    cQavImage empty;
    EXPECT_FALSE(font_.SetTarget(empty));
    Clear();
    font_.DrawGlyph(20, 4, 10);
    EXPECT_EQ(Read(4), (Layout{{20, 10}})) << "the earlier target is kept";
    EXPECT_TRUE(font_.IsReady());
    font_.ClearReady();
    EXPECT_FALSE(font_.IsReady());
    // A null pointer still makes the font ready again, but the line height stays at the 5 given in
    // SetUp.
    font_.SetMetrics(nullptr);
    EXPECT_EQ(font_.LineHeight(), 5u) << "null keeps the metrics";
    EXPECT_TRUE(font_.IsReady());
}

}  // namespace
