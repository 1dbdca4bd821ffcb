/*
 * Draws the boxes, bars, graph and frames of the game screen into the back buffer and probes the
 * pixels. The fixture loads the pictures, parks the arrow buttons at 1,1 and blackens the buffer;
 * a test then draws, compares colours and picture cells, and reads the text numbers from the frame
 * trace. Percentages are worked out in whole numbers, so the expected lengths are rounded down.
 * Tests that draw several cases clear the buffer in between, because pixels of an earlier case
 * would otherwise be counted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "BackBufferProbe.h"
#include "ScreenTestSupport.h"
#include "shell/ButtonHandling.h"
#include "shell/FrameTrace.h"
#include "shell/ImageGroups.h"
#include "shell/InfoBoxes.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/WorldTables.h"
#include "worldview/GameFonts.h"

namespace {

using Texts = std::vector<int32_t>;

// Brings a colour to the 16-bit form in which the probes report pixels.
uint32_t Colour(const BarColour& c) { return Rgb565(c.r, c.g, c.b); }
const uint32_t kRed = Rgb565(140, 6, 6), kYellow = Rgb565(200, 160, 6), kLightGreen = Rgb565(80, 130, 6),
               kGreen = Rgb565(6, 100, 6);

// Pictures the boxes draw.
constexpr uint32_t kDigits = 5, kFrame = 13, kFleet = 20, kGoods = 50, kBadge = 58, kNewsOk = 81,
                   kLeftArrow = 120, kRightArrow = 121, kWarehouse = 163, kNoEnterprise = 165,
                   kEnterprises = 166, kProgressBar = 228, kOpponent = 236;

// The game at its title menu with the in-game and week-summary pictures loaded, the arrow buttons bound and
// the back buffer black; nothing runs between a drawing and its probes.
class InfoBoxes : public TitleMenuTest {
protected:
    void SetUp() override {
        TitleMenuTest::SetUp();
        ASSERT_TRUE(GameImageList.LoadAll(Display, nullptr));
        ASSERT_TRUE(WeekSummaryImageList.LoadAll(Display, nullptr));
        // The buttons start at 1,1, a place no box uses, so a test can tell whether a drawing
        // moved them.
        ASSERT_TRUE(InitButton(PrevButton, 1, 1, kLeftArrow));
        ASSERT_TRUE(InitButton(NextButton, 1, 1, kRightArrow));
        ASSERT_TRUE(InitButton(TargetPrevButton, 1, 1, kLeftArrow));
        ASSERT_TRUE(InitButton(TargetNextButton, 1, 1, kRightArrow));
        ASSERT_TRUE(InitButton(NewsOkButton, 1, 1, kNewsOk));
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        // Closes the trace of what was drawn so far, so that the first TextsDrawn of a test
        // reports its own texts.
        FinishFrameTrace();
    }

    // The game texts drawn since the last call.
    static Texts TextsDrawn() {
        // Texts are readable only once their frame is finished, so each call also starts a new
        // collection.
        FinishFrameTrace();
        return LastFrameTrace().texts;
    }

    // The right (condition) and left (fill) bar of a box at (kX, kY): height of each of their six columns
    // and the colour they stand in, and that nothing of that colour lies beside or under them.
    static void ExpectBar(int32_t left, uint32_t colour, int32_t height, const char* what) {
        // Bars stand on row kY + 146 and grow upwards. A full bar is 105 rows high, so 55 % gives
        // 55 x 105 / 100 = 57 rows.
        for (int32_t column = kX + left; column < kX + left + 6; ++column)
            EXPECT_EQ(RunUp(column, kY + 146, colour), height) << what << " column " << column - kX;
        EXPECT_NE(PixelAt(kX + left - 1, kY + 146), colour) << what;
        EXPECT_NE(PixelAt(kX + left + 6, kY + 146), colour) << what;
        EXPECT_NE(PixelAt(kX + left, kY + 147), colour) << what;
    }
    // Digits are cells of one picture, 7 pixels apart. The start depends on how many there are:
    // under the right bar 216 for one, 210 for two and 206 for three.
    static void ExpectDigits(std::vector<int> digits, int32_t firstX, const char* what) {
        for (size_t i = 0; i < digits.size(); ++i)
            EXPECT_TRUE(CellShownAt(kDigits, digits[i], 0, kX + firstX + 7 * int32_t(i), kY + 156))
                << what << " digit " << i;
    }

    static constexpr int32_t kX = 300, kY = 200;
};

TEST(InfoBoxColours, ScalesChangeAtTheirBandEdges) {
    const struct {
        int32_t percent;
        uint32_t condition, fill;
    } cases[] = {
        {0, kRed, kGreen},
        {10, kRed, kGreen},
        {11, kYellow, kGreen},
        {25, kYellow, kGreen},
        {26, kYellow, kLightGreen},
        {40, kYellow, kLightGreen},
        {41, kLightGreen, kLightGreen},
        {60, kLightGreen, kLightGreen},
        {61, kLightGreen, kYellow},
        {70, kLightGreen, kYellow},
        {71, kGreen, kYellow},
        {85, kGreen, kYellow},
        {86, kGreen, kRed},
        {100, kGreen, kRed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Colour(ConditionColour(c.percent)), c.condition) << c.percent;
        EXPECT_EQ(Colour(FillColour(c.percent)), c.fill) << c.percent;
    }
}

TEST_F(InfoBoxes, FleetBoxShowsHullAndLoadAsBarsWithTheirNumbers) {
    FleetRecord fleet;
    fleet.exists = 1;
    fleet.slot = 2;
    fleet.hull = 55;
    fleet.maxHull = 100;
    fleet.load = 90;
    fleet.capacity = 100;
    DrawFleetBox(kX, kY, &fleet);

    // 55 of 100 hull falls in the light green condition band; the load of 90 is red on the fill
    // scale and 90 x 105 / 100 = 94 rows high.
    ExpectBar(214, kLightGreen, 57, "hull");
    ExpectDigits({5, 5}, 210, "hull");
    ExpectBar(16, kRed, 94, "load");
    ExpectDigits({9, 0}, 14, "load");
    EXPECT_TRUE(CellShownAt(kFleet, 0, 0, kX + 35, kY + 40, 10));  // the badge covers its top rows
    EXPECT_FALSE(CellShownAt(kFleet, 1, 0, kX + 35, kY + 40, 10));
    // The badge shows the fleet's slot, here 2.
    EXPECT_TRUE(CellShownAt(kBadge, 2, 0, kX + 107, kY + 27));
    EXPECT_EQ(PrevButton.X(), kX + 69);
    EXPECT_EQ(PrevButton.Y(), kY + 11);
    EXPECT_EQ(NextButton.X(), kX + 130);
    EXPECT_EQ(NextButton.Y(), kY + 11);
    EXPECT_TRUE(CellShownAt(kLeftArrow, 0, 0, kX + 69, kY + 11));
    EXPECT_TRUE(CellShownAt(kRightArrow, 0, 0, kX + 130, kY + 11));
    EXPECT_EQ(TextsDrawn(), Texts{115});

    // The twin box steps with the second pair of arrows.
    DrawFleetBox2(kX + 10, kY, &fleet);
    EXPECT_EQ(TargetPrevButton.X(), kX + 79);
    EXPECT_EQ(TargetNextButton.X(), kX + 140);
    // The first pair must stay where the first box put it, so that two boxes can stand side by
    // side with working arrows.
    EXPECT_EQ(PrevButton.X(), kX + 69);
}

TEST_F(InfoBoxes, PercentagesAreClampedAndAMaximumOfZeroGivesZero) {
    const struct {
        int32_t value, maximum, percent;
        std::vector<int> digits;
        int32_t digitsFrom;
    } cases[] = {
        {100, 100, 100, {1, 0, 0}, 206}, {150, 100, 100, {1, 0, 0}, 206},
        {-5, 100, 0, {0}, 216},          {7, 0, 0, {0}, 216},
        {9, 100, 9, {9}, 216},
    };
    for (const auto& c : cases) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        WarehouseRecord warehouse;
        warehouse.exists = 1;
        warehouse.condition = c.value;
        warehouse.maxCondition = c.maximum;
        DrawWarehouseBox(kX, kY, &warehouse);
        ExpectBar(214, Colour(ConditionColour(c.percent)), c.percent * 105 / 100, "condition");
        ExpectDigits(c.digits, c.digitsFrom, "condition");
        ExpectDigits({0}, 19, "empty store");
    }
}

TEST_F(InfoBoxes, EmptyBoxesShowTheirNonePictures) {
    // The two ways of having no fleet must look the same on screen.
    const FleetRecord* none[] = {nullptr, &Houses[3].fleets[3]};  // no record, or one that holds no fleet
    for (const FleetRecord* fleet : none) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        Houses[3].fleets[3].exists = 0;
        // Parked again, so that the check below shows whether this drawing moved it.
        PrevButton.SetPos(1, 1);
        DrawFleetBox(kX, kY, fleet);
        EXPECT_TRUE(CellShownAt(kFleet, 1, 0, kX + 35, kY + 40, 10));
        for (int32_t slot = 0; slot < 4; ++slot)
            EXPECT_FALSE(CellShownAt(kBadge, slot, 0, kX + 107, kY + 27)) << "no slot badge " << slot;
        EXPECT_EQ(PrevButton.X(), 1) << "no arrows without a fleet";
        // Column 216 lies within the right bar, which spans 214 to 219.
        EXPECT_EQ(RunUp(kX + 216, kY + 146, kRed), 0) << "no bars";
        EXPECT_EQ(TextsDrawn(), Texts{});
    }

    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawWarehouseBox(kX, kY, nullptr);
    // Cell 3 of the warehouse picture stands for no warehouse; the level of an existing one picks
    // its cell, as in the next test.
    EXPECT_TRUE(CellShownAt(kWarehouse, 3, 0, kX + 35, kY + 40));
    EXPECT_FALSE(CellShownAt(kBadge, 0, 0, kX + 107, kY + 27));
    EXPECT_EQ(PrevButton.X(), kX + 69) << "the warehouse box keeps its arrows";
    EXPECT_TRUE(CellShownAt(kRightArrow, 0, 0, kX + 130, kY + 11));
    EXPECT_EQ(TextsDrawn(), Texts{});

    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The warehouse box has just moved the button, so it is parked once more before the enterprise
    // box is checked.
    PrevButton.SetPos(1, 1);
    DrawEnterpriseBox(kX, kY, 2, nullptr);
    EXPECT_TRUE(CellShownAt(kNoEnterprise, 0, 0, kX + 38, kY + 40, 10));
    EXPECT_FALSE(CellShownAt(kBadge, 0, 0, kX + 107, kY + 27)) << "an empty box has no level badge";
    EXPECT_EQ(PrevButton.X(), 1);
    EXPECT_EQ(TextsDrawn(), Texts{});
}

TEST_F(InfoBoxes, WarehouseAndEnterpriseBoxesShowLevelConditionAndStock) {
    WarehouseRecord warehouse;
    warehouse.exists = 1;
    warehouse.level = 1;
    warehouse.condition = 30;
    warehouse.maxCondition = 60;
    warehouse.load = 20;
    warehouse.capacity = 80;
    DrawWarehouseBox2(kX, kY, &warehouse);
    EXPECT_TRUE(CellShownAt(kWarehouse, 1, 0, kX + 35, kY + 40, 10));
    EXPECT_TRUE(CellShownAt(kBadge, 1, 0, kX + 107, kY + 27));
    // 30 of 60 is 50 %, which gives 52 rows; 20 of 80 is 25 %, the last value that is still green,
    // and gives 26 rows.
    ExpectBar(214, kLightGreen, 52, "condition");
    ExpectDigits({5, 0}, 210, "condition");
    ExpectBar(16, kGreen, 26, "load");
    ExpectDigits({2, 5}, 14, "load");
    EXPECT_EQ(TargetPrevButton.X(), kX + 69);
    EXPECT_EQ(TextsDrawn(), Texts{116});

    // The caption is the type's name; category 5 type 3 has a name of its own.
    const struct { int32_t category, type, caption; } cases[] = {{0, 1, 258}, {5, 3, 560}};
    for (const auto& c : cases) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        EnterpriseRecord enterprise;
        enterprise.used = 1;
        enterprise.kind = c.category;
        enterprise.typeRow = c.type;
        // The level picks the entry of maxCondition and storeCapacity, so those at index 2 are the
        // ones filled in below.
        enterprise.level = 2;
        enterprise.condition = 10;
        enterprise.maxCondition[2] = 100;
        enterprise.storedAmount = 30;
        enterprise.storeCapacity[2] = 40;
        DrawEnterpriseBox(kX, kY, c.category, &enterprise);
        // The category picks the picture, the level its column and the type its row.
        EXPECT_TRUE(CellShownAt(kEnterprises + uint32_t(c.category), 2, c.type, kX + 38, kY + 40, 10));
        EXPECT_TRUE(CellShownAt(kBadge, 2, 0, kX + 107, kY + 27));
        ExpectBar(214, kRed, 10, "condition");
        // 30 of 40 is 75 %: yellow on the fill scale and 75 x 105 / 100 = 78 rows high.
        ExpectBar(16, kYellow, 78, "stock");
        ExpectDigits({7, 5}, 14, "stock");
        EXPECT_EQ(PrevButton.X(), kX + 69);
        EXPECT_EQ(TextsDrawn(), Texts{c.caption}) << c.category << " " << c.type;
    }
}

TEST_F(InfoBoxes, OpponentBoxOnlyForARolledEncounter) {
    EncounterRecord encounter;
    encounter.opponentStartStrength = 60;
    encounter.opponentStrength = 30;
    // Before the encounter is rolled the box answers false and leaves the screen alone, although
    // both strengths are already set.
    EXPECT_FALSE(DrawFleetDetailBox(kX, kY, encounter));
    EXPECT_EQ(Region(kX, kY, 236, 190), std::vector<uint32_t>(236 * 190, 0u)) << "nothing drawn";
    EXPECT_EQ(TextsDrawn(), Texts{});

    encounter.rolled = 1;
    EXPECT_TRUE(DrawFleetDetailBox(kX, kY, encounter));
    EXPECT_TRUE(CellShownAt(kOpponent, 0, 0, kX + 35, kY + 40));
    ExpectBar(214, kLightGreen, 52, "strength");
    ExpectDigits({5, 0}, 210, "strength");
    // The left bar does not depend on the record: it always shows 20 %, which is 21 rows.
    ExpectBar(16, kGreen, 21, "fixed");
    ExpectDigits({2, 0}, 14, "fixed");
    EXPECT_EQ(TargetPrevButton.X(), kX + 69);
    EXPECT_EQ(TargetNextButton.X(), kX + 130);
    EXPECT_EQ(TextsDrawn(), Texts{117});
}

TEST_F(InfoBoxes, StrengthBarsOfTheSeaFight) {
    // The bars take just a value; the maximum comes from globals. For the hull it is that of the
    // current player's fleet chosen by EncounterFleet, for the opponent the strength at the start.
    CurrentPlayer = 0;
    Houses[0].fleets[1].exists = 1;
    Houses[0].fleets[1].maxHull = 200;
    EncounterFleet = 1;
    EncounterRecords[0].opponentStartStrength = 40;
    const struct {
        bool hull;
        int32_t value, length;
        uint32_t colour;
    } cases[] = {
        {true, 100, 73, kLightGreen}, {true, 10, 7, kRed},      {true, 300, 146, kGreen},
        {false, 10, 36, kYellow},     {false, 40, 146, kGreen}, {false, -4, 0, kRed},
    };
    constexpr int32_t x = 100, y = 300;
    for (const auto& c : cases) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        if (c.hull)
            DrawFleetHullBar(x, y, c.value);
        else
            DrawHouseBar(x, y, c.value);
        for (int32_t row = y; row < y + 4; ++row) {
            // At length 0 there is no last pixel to look at; the check below then finds the first
            // column black.
            if (c.length > 0) {
                EXPECT_EQ(PixelAt(x + c.length - 1, row), c.colour) << c.value;
            }
            EXPECT_EQ(PixelAt(x + c.length, row), 0u) << c.value;
        }
        EXPECT_EQ(PixelAt(x, y + 4), 0u);
    }

    // No maximum, no bar: a slot without a fleet, an opponent without strength.
    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    EncounterFleet = 2;
    EncounterRecords[0].opponentStartStrength = 0;
    DrawFleetHullBar(x, y, 50);
    DrawHouseBar(x, y + 10, 50);
    // One region covers both bars, the second being drawn 10 rows lower.
    EXPECT_EQ(Region(x, y, 150, 20), std::vector<uint32_t>(150 * 20, 0u));
    // Shared with other tests, so it goes back to 0.
    EncounterFleet = 0;
}

TEST_F(InfoBoxes, EnterpriseLineShowsOutputGoodAndWeight) {
    GoodsWeights[3][2] = 7;
    EnterpriseRecord enterprise;
    enterprise.category = 3;
    enterprise.good = 2;
    enterprise.level = 1;
    enterprise.output[0] = 30;
    enterprise.output[1] = 40;
    enterprise.maxWorkers[0] = 10;
    enterprise.maxWorkers[1] = 20;
    enterprise.workers = 5;
    // Mode 1 shows the first level with its starting workers. The number of workers is rounded
    // down before the output is worked out: at 25 %, for example, 10 places give 2 workers and 30
    // x 2 / 10 = 6.
    const int32_t startOutput = 30 * (10 * RuleConstants.EnterpriseStartWorkersPercent / 100) / 10;
    // Mode 0 shows the enterprise as it is: at level 1, 5 of 20 workers make 40 x 5 / 20 = 10 of
    // 40.
    const struct { int32_t mode, current, full; } cases[] = {{0, 10, 40}, {1, startOutput, 30}};
    constexpr int32_t x = 100, y = 200, refX = 500, refY = 600;
    for (const auto& c : cases) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        // Drops the text that the reference drawing of the previous round left in the trace.
        TextsDrawn();
        EXPECT_TRUE(DrawEnterpriseLine(x, y, c.mode, enterprise));
        EXPECT_EQ(TextsDrawn(), (Texts{118, 256, 119, 101})) << c.mode;
        EXPECT_TRUE(CellShownAt(kGoods, 2, 3, x + 76, y + 23));
        // The expected text is drawn with the same font at a free place and both regions are
        // compared, so the test needs no knowledge of the glyph shapes.
        MainFont.DrawStringTwoNumbers(refX, refY, c.current, c.full, 256);
        EXPECT_EQ(Region(x + 110, y, 120, 20), Region(refX, refY, 120, 20)) << "output of mode " << c.mode;
        MainFont.DrawNumberRight(refX + 16, refY + 40, 7);
        EXPECT_EQ(Region(x, y + 60, 26, 20), Region(refX, refY + 40, 26, 20)) << "weight";
    }

    // Without workers to compare with, the output is 0.
    enterprise.maxWorkers[1] = 0;
    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawEnterpriseLine(x, y, 0, enterprise);
    MainFont.DrawStringTwoNumbers(refX, refY, 0, 40, 256);
    EXPECT_EQ(Region(x + 110, y, 120, 20), Region(refX, refY, 120, 20));
}

TEST_F(InfoBoxes, HistoryGraphDrawsAPairOfBarsPerWeekPlayed) {
    const uint32_t points = Rgb565(16, 130, 16), money = Rgb565(140, 130, 0);
    constexpr int32_t x = 100, bottom = 600, first = 61363;
    CurrentPlayer = 0;
    WeeksPlayed = 26;
    // Filled well past the 26 weeks played, so that a bar for a week not yet played would show up
    // below.
    for (int w = 0; w < 40; ++w) HistoryPoints[0][w] = 50, HistoryMoney[0][w] = 500;
    Houses[0].SetPoints(25);  // the running week shows the current values
    Houses[0].SetMoney(1000);
    GraphPointsMax = 100;
    GraphMoneyMax = 1000;
    GraphFirstDate = first;
    GraphEndDate = first + 26;
    DrawHistoryGraph(x, bottom);
    // A week takes 17 pixels: a points bar 4 wide at its left and a money bar 7 further on. The
    // full height is 240, so 50 of 100 points and 500 of 1000 money both reach 120.
    for (int32_t k = 0; k < 25; ++k) {
        EXPECT_EQ(RunUp(x + 17 * k, bottom - 1, points), 120) << k;
        EXPECT_EQ(RunUp(x + 17 * k + 3, bottom - 1, points), 120) << k;
        EXPECT_NE(PixelAt(x + 17 * k + 4, bottom - 1), points) << k;
        EXPECT_EQ(RunUp(x + 17 * k + 7, bottom - 1, money), 120) << k;
    }
    // Week 25 is the running one, at 17 x 25 = 425. Its 25 of 100 points give 60 rows; the 50
    // stored in the history would give 120.
    EXPECT_EQ(RunUp(x + 425, bottom - 1, points), 60);
    EXPECT_EQ(RunUp(x + 432, bottom - 1, money), 240);
    EXPECT_EQ(PixelAt(x + 435, bottom - 1), money);
    EXPECT_NE(PixelAt(x + 436, bottom - 1), money) << "the last money bar ends 436 pixels right of x";
    EXPECT_NE(PixelAt(x, bottom), points) << "bars stand on the bottom line";

    // A span reaching before the first week and past the weeks played: only the weeks played are drawn,
    // each at its own place; a maximum below 1 gives 1-pixel bars.
    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // Two places before week 0 stay empty, so week 0 moves to 2 x 17 = 34 and week 25 to 17 x 27.
    GraphFirstDate = first - 2;
    GraphEndDate = first + 40;
    GraphPointsMax = 0;
    DrawHistoryGraph(x, bottom);
    EXPECT_EQ(PixelAt(x, bottom - 1), 0u);
    EXPECT_EQ(PixelAt(x + 17, bottom - 1), 0u);
    EXPECT_EQ(RunUp(x + 34, bottom - 1, points), 1);
    EXPECT_EQ(RunUp(x + 34 + 7, bottom - 1, money), 120);
    EXPECT_EQ(RunUp(x + 17 * 27, bottom - 1, points), 1) << "week 25";
    for (int32_t k = 28; k < 42; ++k) {
        EXPECT_EQ(PixelAt(x + 17 * k, bottom - 1), 0u) << "week " << k - 2 << " is not played yet";
        EXPECT_EQ(PixelAt(x + 17 * k + 7, bottom - 1), 0u) << "week " << k - 2 << " is not played yet";
    }

    // Far outside the histories: nothing, and no read past them.
    GraphFirstDate = INT32_MIN;
    GraphEndDate = INT32_MAX;
    WeeksPlayed = INT32_MAX;
    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawHistoryGraph(x, bottom);
    EXPECT_EQ(Region(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT),
              std::vector<uint32_t>(SCREEN_WIDTH * SCREEN_HEIGHT, 0u));
    WeeksPlayed = 0;
}

TEST_F(InfoBoxes, ScrollFrameRepeatsItsMiddleRowsToAnyHeight) {
    constexpr int32_t x = 100, y = 100;
    const int32_t w = ImageTable[kFrame].width;
    // The row counts below are built on a picture 50 rows high.
    ASSERT_EQ(ImageTable[kFrame].height, 50);
    DrawScrollFrame(x, y, 80, false);
    // 1 + 48 + 30 + 1 rows.
    std::vector<int32_t> source = {0};
    for (int32_t r = 1; r <= 48; ++r) source.push_back(r);
    for (int32_t r = 1; r <= 30; ++r) source.push_back(r);
    source.push_back(0);
    for (size_t row = 0; row < source.size(); ++row)
        EXPECT_TRUE(PictureShownAt(kFrame, 0, source[row], w, 1, x, y + int32_t(row))) << row;
    // The row just under the frame must stay black, so the last pass may not run over.
    EXPECT_EQ(Region(x, y + 80, w, 1), std::vector<uint32_t>(size_t(w), 0u));
    EXPECT_EQ(NewsOkButton.X(), 1) << "no button unless asked";

    ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    DrawScrollFrame(x, y, 50, false);
    EXPECT_TRUE(PictureShownAt(kFrame, 0, 0, w, 50, x, y)) << "its own height: the picture as it is";
    DrawScrollFrame(x, y, 50, true);
    // The button is placed from the right edge of the frame, so it follows the width of the
    // picture.
    EXPECT_EQ(NewsOkButton.X(), x + w - 27);
    EXPECT_EQ(NewsOkButton.Y(), y + 1);
    EXPECT_TRUE(CellShownAt(kNewsOk, 0, 0, x + w - 27, y + 1));

    // This height would take some 44 million passes of the 48 middle rows.
    DrawScrollFrame(0, -1000000, INT32_MAX, false);  // any height ends
}

TEST_F(InfoBoxes, ClippedImageDrawsTheFirstColumnsOfTheProgressBar) {
    const int32_t w = ImageTable[kProgressBar].width, h = ImageTable[kProgressBar].height;
    // Widths are held between 0 and the width of the picture: -3 draws nothing and w + 40 draws w
    // columns.
    const struct { int32_t width, drawn; } cases[] = {{50, 50}, {0, 0}, {-3, 0}, {w + 40, w}};
    for (const auto& c : cases) {
        ClearRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        DrawClippedImage(200, 300, c.width);
        if (c.drawn > 0) {
            EXPECT_TRUE(PictureShownAt(kProgressBar, 0, 0, c.drawn, h, 200, 300)) << c.width;
        }
        // The 60 columns behind the drawn part must be black, which also covers the 40 by which
        // the last case asks for too much.
        EXPECT_EQ(Region(200 + c.drawn, 300, 60, h), std::vector<uint32_t>(size_t(60 * h), 0u)) << c.width;
    }
}

}  // namespace
