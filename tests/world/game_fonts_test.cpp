/*
 * Checks that the font creators cut usable fonts from the image strips, and that they stop when an
 * input is missing. Text fonts need both the loaded string table and their strips, since they are
 * bound to the game texts; small fonts need only their strips. The fonts, the image table and the
 * display are shared globals, so each test walks through its failures and successes in a fixed
 * order.
 */
#include <cstring>

#include "setup_fixture.h"
#include "text_archive_writer.h"
#include "worldview/GameFonts.h"

namespace {

class GameFontsTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        OpenArchive(SetupPictures(), {0, 1, 2, 4, 6, 7, 8, 9, 10, 11});
    }
};

struct Expected {
    // A reference, so that each row checks the global font itself as it stands after the creator
    // has run.
    QAV_FONT& font;
    int image;
    uint32_t lineHeight, blankWidth, tabCount;
};

TEST_F(GameFontsTest, TextFontsAreCutFromTheirStripsAndBoundToTheGameTexts) {
    // Without the game texts no text font is made.
    EXPECT_FALSE(CreateTextFonts());
    EXPECT_FALSE(MainFont.IsReady());

    const std::string texts = PathOf("karvel.str");
    ASSERT_TRUE(WriteTextArchive(texts, BuildTextArchive({{10, 11}, {12, 13, 14}})));
    ASSERT_TRUE(LoadStringTable(texts.c_str()));

    // A missing strip stops the creator there; the fonts after it are not touched.
    ImageTable[9].Release();
    EXPECT_FALSE(CreateTextFonts());
    EXPECT_TRUE(TextFont8.IsReady());
    EXPECT_FALSE(TextFont9.IsReady());
    EXPECT_FALSE(TextFont11.IsReady());
    ASSERT_EQ(ResourceArchive.LoadImage(Display, ImageTable[9], 9), QAV_OK);

    // Runs again over fonts that the stopped attempt already made; they must come out complete all
    // the same.
    ASSERT_TRUE(CreateTextFonts());
    const Expected fonts[] = {{TextFont7, 7, 27, 10, 6},  {MainFont, 6, 22, 6, 4},
                              {TextFont10, 10, 22, 6, 4}, {TextFont8, 8, 22, 6, 4},
                              {TextFont9, 9, 22, 6, 4},   {TextFont11, 11, 25, 7, 4}};
    for (const Expected& e : fonts) {
        EXPECT_TRUE(e.font.IsReady()) << e.image;
        EXPECT_EQ(e.font.LineHeight(), e.lineHeight) << e.image;
        EXPECT_EQ(e.font.BlankWidth(), e.blankWidth) << e.image;
        EXPECT_EQ(e.font.TabCount(), e.tabCount) << e.image;
        EXPECT_EQ(e.font.GlyphCount(), 3u) << e.image;
        EXPECT_EQ(e.font.CellWidth(), 4u) << e.image;
        // The strip of an odd image has every glyph one column wider.
        EXPECT_EQ(e.font.GlyphWidth(0), uint32_t(1 + e.image % 2)) << e.image;
        uint8_t text[8] = {};
        ASSERT_TRUE(e.font.CopyString(text, sizeof text, 1)) << e.image;
        // Text 1 is the second one in the archive, three glyph codes long, and the copy adds the
        // end mark as a fourth byte.
        EXPECT_EQ(std::vector<uint8_t>(text, text + 4), (std::vector<uint8_t>{12, 13, 14, QAV_GLYPH_END}));
    }
}

TEST_F(GameFontsTest, SmallFontsDrawWithoutTexts) {
    const std::string texts = PathOf("karvel.str");
    ASSERT_TRUE(WriteTextArchive(texts, BuildTextArchive({{10}})));
    ASSERT_TRUE(LoadStringTable(texts.c_str()));
    ASSERT_TRUE(CreateSmallFonts());
    ASSERT_TRUE(CreateFontFromImage4());
    const Expected fonts[] = {{SmallFont0, 0, 18, 8, 4},
                              {SmallFont1, 1, 18, 8, 4},
                              {SmallFont2, 2, 18, 8, 4},
                              {SmallFont4, 4, 18, 8, 4}};
    for (const Expected& e : fonts) {
        EXPECT_EQ(e.font.LineHeight(), e.lineHeight) << e.image;
        EXPECT_EQ(e.font.BlankWidth(), e.blankWidth) << e.image;
        EXPECT_EQ(e.font.TabCount(), e.tabCount) << e.image;
        // Glyph 2 is 3 columns wide, or 4 from an odd image; the cell width of 4 is the ceiling.
        EXPECT_EQ(e.font.GlyphWidth(2), uint32_t(std::min(3 + e.image % 2, 4))) << e.image;
        uint8_t text[4] = {};
        // A string table is loaded at this point, so the refusal comes from the font not being
        // bound to it.
        EXPECT_FALSE(e.font.CopyString(text, sizeof text, 0)) << e.image << " holds no texts";
    }
    // They draw into the back buffer.
    SmallFont1.DrawNumber(10, 20, 2);
    uint32_t pixel = 0;
    Display.BackBufferImage().GetPixel(10, 20, pixel);
    EXPECT_EQ(pixel, 0xFFFFu);

    ImageTable[2].Release();
    EXPECT_FALSE(CreateSmallFonts());
}

}  // namespace
