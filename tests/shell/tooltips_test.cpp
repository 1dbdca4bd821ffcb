#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "BackBufferProbe.h"
#include "ScreenTestSupport.h"
#include "shell/FrameTrace.h"
#include "shell/Settings.h"
#include "shell/SidePanel.h"
#include "shell/Tooltips.h"
#include "world/TextArchive.h"
#include "world/WorldTables.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"

namespace {

using Ids = std::vector<uint32_t>;

// The game at its title menu (which asks for no tooltips of its own), with no tooltip shown.
class Tooltips : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        SettingsBlock.TooltipsOn = 1;
        TooltipTimerProc(nullptr);
        CurrentPlayer = 0;
    }
    void TearDown() override {
        SettingsBlock.TooltipsOn = 1;
        TitleMenuTest::TearDown();
    }
    static void Hide() { TooltipTimerProc(nullptr); }
};

TEST_F(Tooltips, ShowsAtOnceAndStaysAtItsFirstPlaceUntil220MsAfterTheLastRequest) {
    EXPECT_TRUE(ShowTooltip(10, 100, 200));
    EXPECT_EQ(TooltipVisible, 1);
    EXPECT_EQ(TooltipId, 10u);
    EXPECT_EQ(TooltipX, 112);
    EXPECT_EQ(TooltipY, 190);
    runner_.RunFor(50);
    EXPECT_EQ(LastFrameTrace().tooltips, Ids{10});

    // Asked for again and again, elsewhere: kept where it first appeared, well past its first 220 ms.
    for (int i = 0; i < 5; ++i) {
        runner_.RunFor(150);
        EXPECT_EQ(TooltipVisible, 1) << i;
        EXPECT_TRUE(ShowTooltip(10, 300 + i, 400));
    }
    EXPECT_EQ(TooltipX, 112);
    EXPECT_EQ(TooltipY, 190);

    // Another number while one shows is ignored and does not keep the shown one.
    EXPECT_TRUE(ShowTooltip(11, 500, 500));
    EXPECT_EQ(TooltipId, 10u);
    runner_.RunFor(215);
    EXPECT_EQ(TooltipVisible, 1);
    runner_.RunFor(10);
    EXPECT_EQ(TooltipVisible, 0);
    EXPECT_FALSE(TooltipTimer.IsRunning());
    runner_.RunFor(50);
    EXPECT_EQ(LastFrameTrace().tooltips, Ids{});

    // Once it has gone, the next one shows where it is asked for.
    EXPECT_TRUE(ShowTooltip(11, 500, 500));
    EXPECT_EQ(TooltipId, 11u);
    EXPECT_EQ(TooltipX, 512);
    EXPECT_EQ(TooltipY, 490);
}

TEST_F(Tooltips, SwitchedOffNoneEverShows) {
    SettingsBlock.TooltipsOn = 0;
    EXPECT_FALSE(ShowTooltip(10, 100, 200));
    EXPECT_EQ(TooltipVisible, 0);
    EXPECT_FALSE(TooltipTimer.IsRunning());
    runner_.RunFor(50);
    EXPECT_EQ(LastFrameTrace().tooltips, Ids{});
}

// DrawTooltip against the same text drawn straight from the tooltip archive.
TEST_F(Tooltips, DynamicNumbersShowTheGoodsWeightAndWhereAFleetLies) {
    constexpr int32_t x = 100, y = 300, refX = 100, refY = 500, w = 400, h = 24;
    const auto reference = [](const std::function<void()>& draw) {
        ClearRect(refX, refY, w, h);
        TextFont10.SetStringTable(TooltipTable, TooltipCount, TooltipData, TooltipDataSize);
        draw();
        TextFont10.SetStringTable(TextTable, TextCount, TextData, TextDataSize);
        return Region(refX, refY, w, h);
    };
    // The tooltip's text without its ground: the ground's face and rim (read left of the text) read as clear.
    const auto drawn = [&](uint32_t id) {
        ClearRect(x - 8, y - 4, w + 8, h + 4);
        TooltipId = id;
        TooltipX = x;
        TooltipY = y;
        DrawTooltip();
        std::vector<uint32_t> text = Region(x, y, w, h);
        const uint32_t face = PixelAt(x - 1, y), rim = PixelAt(x - 5, y);
        for (uint32_t& pixel : text)
            if (pixel == face || pixel == rim) pixel = 0;
        return text;
    };
    ClearRect(refX, refY + 100, w, h);
    TextFont10.DrawString(refX, refY + 100, 115);
    const std::vector<uint32_t> gameText = Region(refX, refY + 100, w, h);

    GoodsWeights[2][4] = 7;
    EXPECT_EQ(drawn(94), reference([] { TextFont10.DrawStringTwoNumbers(refX, refY, 7, 0, 94); }));
    EXPECT_NE(drawn(94), reference([] { TextFont10.DrawStringTwoNumbers(refX, refY, 8, 0, 94); }));

    FleetRecord& fleet = Houses[0].fleets[1];
    fleet = FleetRecord{};
    EXPECT_EQ(drawn(115), std::vector<uint32_t>(size_t(w * h), 0u)) << "an empty slot shows nothing";
    fleet.exists = 1;
    fleet.city = 3;
    fleet.status = 1;
    const std::vector<uint32_t> atSea = drawn(115);
    EXPECT_EQ(atSea, reference([] { TextFont10.DrawStringTwoStrings(refX, refY, 25, -1, 115); }));
    fleet.status = 0;
    const std::vector<uint32_t> inPort = drawn(115);
    EXPECT_EQ(inPort, reference([] { TextFont10.DrawStringTwoStrings(refX, refY, 131, -1, 115); }));
    EXPECT_NE(atSea, inPort);

    EXPECT_EQ(drawn(118), reference([] { TextFont10.DrawString(refX, refY, 118); }));

    // The font is back on the game texts, and the tooltip's strings were not taken as game texts.
    FinishFrameTrace();
    TooltipId = 118;
    DrawTooltip();
    FinishFrameTrace();
    EXPECT_EQ(LastFrameTrace().texts, std::vector<int32_t>{});
    EXPECT_EQ(LastFrameTrace().tooltips, Ids{118});
    ClearRect(refX, refY + 100, w, h);
    TextFont10.DrawString(refX, refY + 100, 115);
    EXPECT_EQ(Region(refX, refY + 100, w, h), gameText);
}

TEST_F(Tooltips, GoodsRowsAskForTheirGoodsTooltip) {
    ContentX = 291;
    const struct {
        int32_t x, y, category;
        bool onRow;
        uint32_t tooltip;  // 0: none
    } cases[] = {
        {80, 582, 2, true, 94}, {48, 265, 0, true, 78},  {110, 327 + 360, 5, true, 113},
        {47, 300, 1, false, 0}, {111, 300, 1, false, 0}, {80, 548, 1, false, 0},
        {80, 264, 1, false, 0}, {80, 582, 7, true, 0},   {80, 582, -1, true, 0},
    };
    for (const auto& c : cases) {
        Hide();
        MoveTo(ContentXAt(c.x), c.y);
        EXPECT_EQ(ShowColumnTooltips(c.category), c.onRow) << c.x << " " << c.y;
        EXPECT_EQ(TooltipVisible, c.tooltip != 0 ? 1 : 0) << c.x << " " << c.y;
        if (c.tooltip == 0) continue;
        EXPECT_EQ(TooltipId, c.tooltip);
        EXPECT_EQ(TooltipX, ContentXAt(c.x) - 60 + 12);
        EXPECT_EQ(TooltipY, c.y - 10);
    }
}

TEST_F(Tooltips, LoanCardsAskForTheirCitysTooltip) {
    ContentX = 39;
    PlayerRecord& house = Houses[0];
    for (LoanRecord& loan : house.loans) loan = LoanRecord{};
    house.loans[0].used = 1;
    house.loans[0].city = 5;
    house.loans[2].used = 1;
    house.loans[2].city = 7;
    // The used loans' cards stand side by side: slot 0 from x 151, slot 2 from x 231.
    const struct {
        int32_t x, y;
        bool lower;
        uint32_t tooltip;  // 0: none
    } cases[] = {
        {200, 500, false, 133}, {260, 500, false, 135}, {260, 580, true, 135}, {260, 580, false, 0},
        {260, 500, true, 0},    {231, 500, false, 0},   {340, 500, false, 0},  {152, 459, false, 133},
    };
    for (const auto& c : cases) {
        Hide();
        MoveTo(ContentXAt(c.x), c.y);
        ShowCardTooltips(c.lower);
        EXPECT_EQ(TooltipVisible, c.tooltip != 0 ? 1 : 0) << c.x << " " << c.y;
        if (c.tooltip == 0) continue;
        EXPECT_EQ(TooltipId, c.tooltip) << c.x << " " << c.y;
        EXPECT_EQ(TooltipX, ContentXAt(c.x) - 60 + 12);
        EXPECT_EQ(TooltipY, c.y - 10);
    }
}

// A tooltip stands on its own ground (a plate 5 pixels wider than its text on either side), so it reads on
// any picture. Asked for near an edge of the screen it is drawn whole inside it: moved left just as far as its
// ground needs to end at the last column, never past column 0; where it fits the text stands at its place.
TEST_F(Tooltips, ATooltipStandsOnItsGroundWholeInsideTheScreen) {
    constexpr int32_t y = 300, h = 24, margin = 5;
    struct Ink {
        int32_t left = SCREEN_WIDTH, right = -1, count = 0;
    };
    const auto drawn = [](uint32_t id, int32_t x) {
        ClearRect(0, y - 4, SCREEN_WIDTH, h + 4);
        TooltipId = id;
        TooltipX = x;
        TooltipY = y;
        DrawTooltip();
        Ink ink;
        for (int32_t row = y - 4; row < y + h; ++row)
            for (int32_t column = 0; column < SCREEN_WIDTH; ++column)
                if (PixelAt(column, row) != 0) {
                    ink.left = std::min(ink.left, column);
                    ink.right = std::max(ink.right, column);
                    ++ink.count;
                }
        return ink;
    };
    FleetRecord& fleet = Houses[0].fleets[1];
    fleet = FleetRecord{};
    fleet.exists = 1;
    fleet.city = 3;
    GoodsWeights[2][4] = 7;
    for (const uint32_t id : {118u, 94u, 115u}) {  // a plain text, a goods weight, where a fleet lies
        const Ink free = drawn(id, 300);
        ASSERT_GT(free.count, 0) << id;
        EXPECT_EQ(free.left, 300 - margin) << id;
        // the ground is solid: its rim row over the text is painted from end to end
        for (int32_t column = free.left; column <= free.right; ++column)
            ASSERT_NE(PixelAt(column, y - 2), 0u) << id << " column " << column;
        const int32_t span = free.right - free.left;
        for (const int32_t x : {1012, 2000}) {
            const Ink edge = drawn(id, x);
            EXPECT_EQ(edge.count, free.count) << id << " at " << x;
            EXPECT_EQ(edge.right - edge.left, span) << id << " at " << x;
            EXPECT_EQ(edge.right, SCREEN_WIDTH - 1) << id << " at " << x << ": moved no further than needed";
        }
        const Ink left = drawn(id, -40);
        EXPECT_EQ(left.count, free.count) << id;
        EXPECT_EQ(left.left, 0) << id;
    }
}

}  // namespace
