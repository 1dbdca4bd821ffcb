/*
 * Draws the store boxes, strength bars, history graph, progress bar and scroll frame into
 * BackBuffer. For a fleet, warehouse, enterprise or sea-fight opponent, a StoreBox is filled from
 * the record and DrawStoreBox then draws its parts; a missing record gives the picture of an empty
 * box. The pictures and arrow buttons are shared objects that are positioned anew for each
 * drawing. The variants ending in 2 use the target pair of arrows, so two boxes can be shown side
 * by side without moving each other's buttons.
 */
#include "shell/InfoBoxes.h"

#include <algorithm>

#include "shell/GameImages.h"
#include "world/GameState.h"
#include "world/RuleConstants.h"
#include "world/TextArchive.h"
#include "world/WorldTables.h"
#include "worldview/GameFonts.h"

QAV_BUTTON PrevButton;
QAV_BUTTON NextButton;
QAV_BUTTON TargetPrevButton;
QAV_BUTTON TargetNextButton;
QAV_BUTTON NewsOkButton;

// The span of the history graph, as year x 52 + week: the first date is included, the end date is
// not.
int32_t GraphFirstDate = 0;
int32_t GraphEndDate = 0;
// The values that stand for a bar of full height; whoever shows the graph sets them beforehand.
int32_t GraphPointsMax = 0;
int32_t GraphMoneyMax = 0;
// The number of the current player's fleet whose full hull is the measure for DrawFleetHullBar.
int32_t EncounterFleet = 0;

namespace {

// Pictures.
constexpr uint32_t kPercentDigitsPicture = 5;
constexpr uint32_t kFramePicture = 13;
constexpr uint32_t kFleetPicture = 20;  // cell 0 a fleet, cell 1 none
constexpr uint32_t kSmallIconsPicture = 48;
constexpr uint32_t kGoodsPicture = 50;  // cell good, row category
constexpr uint32_t kBadgePicture = 58;
constexpr uint32_t kWarehousePicture = 163;  // cell level, cell 3 none
constexpr uint32_t kStoreBoxPicture = 164;
constexpr uint32_t kNoEnterprisePicture = 165;
constexpr uint32_t kFirstEnterprisePicture = 166;  // + category: cell level, row type
constexpr uint32_t kOpponentPicture = 236;
constexpr uint32_t kProgressBarPicture = 228;
constexpr int32_t kNoWarehouseCell = 3;
constexpr int32_t kWeightIconCell = 1;

// Texts.
constexpr int32_t kFleetCaption = 115;
constexpr int32_t kWarehouseCaption = 116;
constexpr int32_t kOpponentCaption = 117;
constexpr int32_t kOutputText = 118;
constexpr int32_t kWeightText = 119;
constexpr int32_t kOutputRangeText = 256;  // "current - full" weekly output
constexpr int32_t kLoadText = 101;

// The store box, relative to its corner.
constexpr int32_t kPictureX = 35, kEnterprisePictureX = 38, kPictureY = 40;
constexpr int32_t kBadgeX = 107, kBadgeY = 27;
constexpr int32_t kPrevArrowX = 69, kNextArrowX = 130, kArrowY = 11;
constexpr int32_t kCaptionY = 168;
constexpr int32_t kFleetCaptionX = 101, kStoreCaptionX = 82, kEnterpriseCaptionCentre = 111;
// Bars grow upwards from the base: a full one reaches from 147 - 105 = 42 down to 147.
constexpr int32_t kBarBase = 147, kBarWidth = 6, kBarFullHeight = 105;
constexpr int32_t kDigitsY = 156, kDigitStep = 7;
constexpr int32_t kOpponentFillPercent = 20;

// The sea fight's strength bars.
constexpr int32_t kStrengthBarLength = 146, kStrengthBarHeight = 4;

// The history graph.
constexpr int32_t kFirstGameDate = 61363;  // year x 52 + week of week 3 of 1180
constexpr int32_t kGraphHeight = 240;
// One week takes 17 pixels: the points bar covers 0 to 3, the money bar 7 to 10, and the rest is
// the gap to the next week.
constexpr int32_t kGraphStep = 17;
constexpr int32_t kGraphBarWidth = 4, kMoneyBarX = 7;
constexpr BarColour kPointsColour{16, 130, 16};
constexpr BarColour kMoneyColour{140, 130, 0};

// The scroll frame: rows 1 to 48 of its picture repeat between the edge rows.
constexpr int32_t kFrameRepeatRows = 48;
constexpr int32_t kNewsOkFromRight = 27, kNewsOkY = 1;

// A colour scale: the colour of the first band whose upper bound the percentage does not pass.
struct ColourScale {
    int32_t upper[3];
    BarColour colours[4];
};
constexpr BarColour kRed{140, 6, 6}, kYellow{200, 160, 6}, kLightGreen{80, 130, 6}, kGreen{6, 100, 6};
// A low condition is bad: 10 is still red, 11 yellow, 41 light green and 71 green.
constexpr ColourScale kConditionScale{{10, 40, 70}, {kRed, kYellow, kLightGreen, kGreen}};
// The colours run the other way, since here a high percentage means little room left: 25 is still
// green, 86 is red.
constexpr ColourScale kFillScale{{25, 60, 85}, {kGreen, kLightGreen, kYellow, kRed}};

BarColour ColourOf(const ColourScale& scale, int32_t percent) {
    // Stops at 3 at the latest, so a percentage above the last bound gets the fourth colour.
    int band = 0;
    while (band < 3 && percent > scale.upper[band]) ++band;
    return scale.colours[band];
}

// value x 100 / maximum, in 0..100; 0 for a maximum of 0 or less.
int32_t Percent(int64_t value, int64_t maximum) {
    if (maximum <= 0) return 0;
    // Multiplied in 64 bits, so that 32-bit amounts cannot overflow, and rounded down: 199 of 200
    // gives 99. Negative values give 0, values above the maximum 100.
    return int32_t(std::clamp<int64_t>(value * 100 / maximum, 0, 100));
}

// The table's entry, or 0 for an index outside it. Percent turns a maximum of 0 into 0, so an
// enterprise with an unknown level shows empty bars.
template <size_t N>
int32_t At(const int32_t (&table)[N], int32_t i) {
    return i >= 0 && i < int32_t(N) ? table[i] : 0;
}

// Takes 64-bit edges so that callers can add offsets to any 32-bit position without overflow; they
// are brought back into 32 bits here. An empty rectangle is not drawn, which is how a bar of 0
// percent stays invisible.
void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, BarColour colour) {
    if (right <= left || bottom <= top) return;
    const auto bound = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    QavFillRecord fill;
    fill.rect = QavRect{bound(left), bound(top), bound(right), bound(bottom)};
    fill.red = colour.r;
    fill.green = colour.g;
    fill.blue = colour.b;
    BackBuffer.FillRect(BackBuffer, fill);
}

// One cell of a picture with its top-left corner at (x, y); a cell outside the picture is not drawn.
void DrawCell(uint32_t picture, int32_t column, int32_t row, int32_t x, int32_t y) {
    cQavImage& image = ImageTable[picture];
    // Keeps the divisions below from dividing by 0.
    if (image.frameWidth <= 0 || image.frameHeight <= 0) return;
    if (column < 0 || row < 0 || column >= image.width / image.frameWidth ||
        row >= image.height / image.frameHeight)
        return;
    // The frame and position stay set on the shared picture, so each drawing has to set both
    // itself.
    image.SetFrame(column, row);
    image.SetPosition(x, y);
    image.Blit(BackBuffer, -1, -1);
}

// Part of a picture into a rectangle of the back buffer (stretched when the sizes differ); the picture's
// own rectangles are kept.
void DrawPart(cQavImage& image, const QavRect& source, const QavRect& dest) {
    // The picture is shared through ImageTable, and a later drawing that relies on its rectangles
    // must find them unchanged.
    const QavRect keptSource = image.sourceRect, keptDest = image.destRect;
    image.sourceRect = source;
    image.destRect = dest;
    image.Blit(BackBuffer, -1, -1);
    image.sourceRect = keptSource;
    image.destRect = keptDest;
}

// A vertical bar of the store box with its percentage in digits below it.
struct BarPlace {
    int32_t left;
    int32_t digitsFrom[3];  // first digit's x for 1, 2 or 3 digits
};
// The left bar shows how full the store is, the right one its condition. Fewer digits start
// further right so that they stay under the bar: one at 19, two at 14 and 21, three at 10, 17 and
// 24.
constexpr BarPlace kLeftBar{16, {19, 14, 10}};
constexpr BarPlace kRightBar{214, {216, 210, 206}};

// The percentage must lie in 0..100, as Percent delivers it. 75 gives a height of 75 x 105 / 100 =
// 78 pixels, from y + 69 down to y + 147.
void DrawStoreBar(int32_t x, int32_t y, const BarPlace& place, int32_t percent, BarColour colour) {
    const int32_t height = percent * kBarFullHeight / 100;
    Fill(int64_t(x) + place.left, int64_t(y) + kBarBase - height, int64_t(x) + place.left + kBarWidth,
         int64_t(y) + kBarBase, colour);
    // All three places are worked out and the leading zeros skipped: 75 gives 0, 7, 5 with a count
    // of 2, so drawing starts at the 7. A percentage of 0 still shows one digit.
    const int32_t digits[3] = {percent / 100, percent / 10 % 10, percent % 10};
    const int count = percent >= 100 ? 3 : percent >= 10 ? 2 : 1;
    for (int i = 0; i < count; ++i)
        DrawCell(kPercentDigitsPicture, digits[3 - count + i], 0,
                 x + place.digitsFrom[count - 1] + kDigitStep * i, y + kDigitsY);
}

// What one store box shows; -1 leaves a part out.
struct StoreBox {
    uint32_t picture = 0;
    int32_t column = 0, row = 0;
    int32_t pictureX = kPictureX;
    // With this set, the whole picture is scaled to the size of one fleet cell, and column and row
    // are not used.
    bool stretchToFleetCell = false;
    int32_t badge = -1;
    QAV_BUTTON* prev = nullptr;
    QAV_BUTTON* next = nullptr;
    int32_t caption = -1;
    int32_t captionX = 0;
    bool centredCaption = false;
    int32_t condition = -1;  // right bar
    int32_t fill = -1;       // left bar
};

void DrawArrow(QAV_BUTTON& button, int32_t x, int32_t y) {
    button.SetPos(x, y);
    button.Draw(BackBuffer);
}

void DrawStoreBox(int32_t x, int32_t y, const StoreBox& box) {
    // The box's background comes first, as the other parts are drawn on top of it.
    DrawCell(kStoreBoxPicture, 0, 0, x, y);
    if (box.stretchToFleetCell) {
        cQavImage& picture = ImageTable[box.picture];
        const cQavImage& cell = ImageTable[kFleetPicture];
        const int32_t left = x + box.pictureX, top = y + kPictureY;
        DrawPart(picture, QavRect{0, 0, picture.width, picture.height},
                 QavRect{left, top, left + cell.frameWidth, top + cell.frameHeight});
    } else {
        DrawCell(box.picture, box.column, box.row, x + box.pictureX, y + kPictureY);
    }
    if (box.badge >= 0) DrawCell(kBadgePicture, box.badge, 0, x + kBadgeX, y + kBadgeY);
    if (box.prev) DrawArrow(*box.prev, x + kPrevArrowX, y + kArrowY);
    if (box.next) DrawArrow(*box.next, x + kNextArrowX, y + kArrowY);
    if (box.caption >= 0) {
        if (box.centredCaption)
            MainFont.DrawStringCentred(x + box.captionX, y + kCaptionY, box.caption);
        else
            MainFont.DrawString(x + box.captionX, y + kCaptionY, box.caption);
    }
    // 0 is a value to show, with its digit and no bar; a negative one leaves the whole bar out.
    if (box.condition >= 0) DrawStoreBar(x, y, kRightBar, box.condition, ConditionColour(box.condition));
    if (box.fill >= 0) DrawStoreBar(x, y, kLeftBar, box.fill, FillColour(box.fill));
}

void FleetBox(int32_t x, int32_t y, const FleetRecord* fleet, QAV_BUTTON& prev, QAV_BUTTON& next) {
    StoreBox box;
    box.picture = kFleetPicture;
    // Without a fleet the arrows are left out too, so they keep the position of their last
    // drawing.
    if (fleet == nullptr || !fleet->exists) {
        box.column = 1;  // the empty box, without a slot badge
    } else {
        box.badge = fleet->slot;
        box.prev = &prev;
        box.next = &next;
        box.caption = kFleetCaption;
        box.captionX = kFleetCaptionX;
        box.condition = Percent(fleet->hull, fleet->maxHull);
        box.fill = Percent(fleet->load, fleet->capacity);
    }
    DrawStoreBox(x, y, box);
}

void WarehouseBox(int32_t x, int32_t y, const WarehouseRecord* warehouse, QAV_BUTTON& prev,
                  QAV_BUTTON& next) {
    StoreBox box;
    box.picture = kWarehousePicture;
    // Set before the record is examined: unlike the fleet box, an empty warehouse box keeps its
    // arrows.
    box.prev = &prev;
    box.next = &next;
    if (warehouse == nullptr || !warehouse->exists) {
        box.column = kNoWarehouseCell;
    } else {
        // The level picks both the cell and the badge. Cell 3 is the picture for no warehouse, so
        // a level is expected in 0..2.
        box.column = warehouse->level;
        box.badge = warehouse->level;
        box.caption = kWarehouseCaption;
        box.captionX = kStoreCaptionX;
        box.condition = Percent(warehouse->condition, warehouse->maxCondition);
        box.fill = Percent(warehouse->load, warehouse->capacity);
    }
    DrawStoreBox(x, y, box);
}

}  // namespace

BarColour ConditionColour(int32_t percent) { return ColourOf(kConditionScale, percent); }
BarColour FillColour(int32_t percent) { return ColourOf(kFillScale, percent); }

void DrawFleetBox(int32_t x, int32_t y, const FleetRecord* fleet) {
    FleetBox(x, y, fleet, PrevButton, NextButton);
}

void DrawFleetBox2(int32_t x, int32_t y, const FleetRecord* fleet) {
    FleetBox(x, y, fleet, TargetPrevButton, TargetNextButton);
}

void DrawWarehouseBox(int32_t x, int32_t y, const WarehouseRecord* warehouse) {
    WarehouseBox(x, y, warehouse, PrevButton, NextButton);
}

void DrawWarehouseBox2(int32_t x, int32_t y, const WarehouseRecord* warehouse) {
    WarehouseBox(x, y, warehouse, TargetPrevButton, TargetNextButton);
}

void DrawEnterpriseBox(int32_t x, int32_t y, int32_t category, const EnterpriseRecord* enterprise) {
    StoreBox box;
    box.pictureX = kEnterprisePictureX;
    if (enterprise == nullptr || !enterprise->used) {
        box.picture = kNoEnterprisePicture;
    } else {
        const int32_t level = enterprise->level, type = enterprise->typeRow;
        // Guards the choice of picture and the name lookup, both of which depend on category and
        // type. For category 2 the picture is 166 + 2 = 168.
        const bool known =
            category >= 0 && category < kEnterpriseKinds && type >= 0 && type < kEnterpriseTypesPerKind;
        box.picture = kFirstEnterprisePicture + uint32_t(known ? category : 0);
        box.column = known ? level : -1;  // an unknown type draws no picture
        box.row = type;
        box.badge = level;
        box.prev = &PrevButton;
        box.next = &NextButton;
        if (known) box.caption = EnterpriseNameText(category, type);
        box.captionX = kEnterpriseCaptionCentre;
        box.centredCaption = true;
        // Full condition and store capacity depend on the level, so both are looked up by it.
        box.condition = Percent(enterprise->condition, At(enterprise->maxCondition, level));
        box.fill = Percent(enterprise->storedAmount, At(enterprise->storeCapacity, level));
    }
    DrawStoreBox(x, y, box);
}

bool DrawFleetDetailBox(int32_t x, int32_t y, const EncounterRecord& encounter) {
    // Nothing is drawn unless an opponent has been rolled; the result tells the caller whether the
    // box is there.
    if (encounter.rolled != 1) return false;
    StoreBox box;
    box.picture = kOpponentPicture;
    box.stretchToFleetCell = true;
    box.prev = &TargetPrevButton;
    box.next = &TargetNextButton;
    box.caption = kOpponentCaption;
    box.captionX = kStoreCaptionX;
    box.condition = Percent(encounter.opponentStrength, encounter.opponentStartStrength);
    // The opponent's load is not taken from the record: the left bar shows a fixed 20 percent, 21
    // pixels high and green.
    box.fill = kOpponentFillPercent;
    DrawStoreBox(x, y, box);
    return true;
}

namespace {

// A horizontal strength bar of the sea fight; a maximum of 0 draws none.
void DrawStrengthBar(int32_t x, int32_t y, int32_t value, int64_t maximum) {
    if (maximum <= 0) return;
    // The length follows the rounded percentage, not the value itself: 1 of 3 gives 33 percent and
    // 33 x 146 / 100 = 48 pixels.
    const int32_t percent = Percent(value, maximum);
    Fill(x, y, int64_t(x) + percent * kStrengthBarLength / 100, int64_t(y) + kStrengthBarHeight,
         ConditionColour(percent));
}

}  // namespace

void DrawFleetHullBar(int32_t x, int32_t y, int32_t value) {
    const FleetRecord* fleet = Houses[CurrentPlayer % HOUSE_COUNT].GetFleet(uint32_t(EncounterFleet));
    // Without a fleet the maximum is 0 and no bar appears.
    DrawStrengthBar(x, y, value, fleet ? fleet->maxHull : 0);
}

void DrawHouseBar(int32_t x, int32_t y, int32_t value) {
    DrawStrengthBar(x, y, value, EncounterRecords[CurrentPlayer % HOUSE_COUNT].opponentStartStrength);
}

bool DrawEnterpriseLine(int32_t x, int32_t y, int32_t mode, const EnterpriseRecord& enterprise) {
    const int32_t category = enterprise.category, good = enterprise.good;
    // The good indexes both the picture's cells and GoodsWeights. For an unknown one the icon and
    // the weight are left out, while the texts and the output figures still appear.
    const bool knownGood =
        category >= 0 && category < kGoodsCategories && good >= 0 && good < kGoodsPerCategory;
    if (knownGood) DrawCell(kGoodsPicture, good, category, x + 76, y + 23);
    MainFont.DrawString(x + 10, y, kOutputText);

    int64_t current = 0, full = 0;
    // Mode 1 reckons with level 0 and the starting share of its workers, any other mode with the
    // enterprise's own level and workers.
    if (mode == 1) {
        // The starting workers are rounded down before the output is: with 25 workers at most, a
        // share of 50 percent and an output of 100, 12 workers give 100 x 12 / 25 = 48.
        const int64_t maxWorkers = enterprise.maxWorkers[0];
        full = enterprise.output[0];
        if (maxWorkers > 0)
            current = full * (maxWorkers * RuleConstants.EnterpriseStartWorkersPercent / 100) / maxWorkers;
    } else {
        const int32_t level = enterprise.level;
        // An unknown level gives 0 here, which skips the division and leaves both figures at 0.
        const int64_t maxWorkers = At(enterprise.maxWorkers, level);
        full = At(enterprise.output, level);
        if (maxWorkers > 0) current = full * enterprise.workers / maxWorkers;
    }
    const auto number = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    MainFont.DrawStringTwoNumbers(x + 110, y, number(current), number(full), kOutputRangeText);

    MainFont.DrawString(x + 10, y + 94, kWeightText);
    DrawCell(kSmallIconsPicture, kWeightIconCell, 0, x + 12, y + 26);
    if (knownGood) MainFont.DrawNumberRight(x + 16, y + 60, GoodsWeights[category][good]);
    MainFont.DrawString(x + 26, y + 60, kLoadText);
    return true;
}

namespace {

// A graph bar standing on bottomY: value x 240 / maximum high, 1 pixel when the maximum is below 1.
void DrawGraphBar(int64_t left, int32_t bottomY, int64_t value, int32_t maximum, BarColour colour) {
    // 50 with a maximum of 200 gives 60 pixels. The height is not limited to 240, so the maximum
    // should be at least the largest value shown. A negative value draws nothing.
    const int64_t height = maximum < 1 ? 1 : value * kGraphHeight / maximum;
    Fill(left, int64_t(bottomY) - height, left + kGraphBarWidth, bottomY, colour);
}

}  // namespace

void DrawHistoryGraph(int32_t x, int32_t bottomY) {
    const uint8_t house = CurrentPlayer % HOUSE_COUNT;
    const PlayerRecord& record = Houses[house];
    // Only the weeks played have a history; the rest of the span stays empty.
    const int64_t first = int64_t(GraphFirstDate) - kFirstGameDate,
                  end = int64_t(GraphEndDate) - kFirstGameDate;
    // Keeps the week index inside the history arrays, whatever WeeksPlayed holds.
    const int64_t recorded = std::clamp<int64_t>(WeeksPlayed, 0, HISTORY_WEEKS);
    // A span may begin before the first week of the game: with GraphFirstDate at 61361, first is
    // -2, the loop starts at week 0 and its bars stand 2 x 17 = 34 pixels to the right of x.
    for (int64_t w = std::max<int64_t>(first, 0); w < std::min(end, recorded); ++w) {
        const int64_t left = int64_t(x) + (w - first) * kGraphStep;
        // The latest week is drawn from the house's present points and money instead of the
        // history arrays.
        const bool latest = w == int64_t(WeeksPlayed) - 1;
        const int64_t points = latest ? record.points : HistoryPoints[house][w];
        const int64_t money = latest ? record.money : HistoryMoney[house][w];
        DrawGraphBar(left, bottomY, points, GraphPointsMax, kPointsColour);
        DrawGraphBar(left + kMoneyBarX, bottomY, money, GraphMoneyMax, kMoneyColour);
    }
}

void DrawClippedImage(int32_t x, int32_t y, int32_t width) {
    cQavImage& bar = ImageTable[kProgressBarPicture];
    // Source and destination get the same width, so the bar is cut off on the right and not
    // squeezed. A width beyond the picture shows all of it, a negative one nothing.
    const int32_t columns = std::clamp(width, 0, bar.width);
    if (columns > 0)
        DrawPart(bar, QavRect{0, 0, columns, bar.height}, QavRect{x, y, x + columns, y + bar.height});
}

void DrawScrollFrame(int32_t x, int32_t y, int32_t height, bool withButton) {
    cQavImage& frame = ImageTable[kFramePicture];
    const int32_t w = frame.width;
    // Rows from..from + count - 1 of the picture with their top at `at`; nothing below the back buffer.
    const auto rows = [&](int32_t from, int32_t count, int64_t at) {
        // Tested in 64 bits before the cast, since a very tall frame can put its bottom row beyond
        // the 32-bit range.
        if (at >= BackBuffer.height) return;
        const int32_t top = int32_t(at);
        DrawPart(frame, QavRect{0, from, w, from + count}, QavRect{x, top, x + w, top + count});
    };
    if (height == frame.height) {
        rows(0, frame.height, y);
    } else {
        // What remains between the two edge rows. A height of 100 leaves 98, filled by pieces of
        // 48, 48 and 2 rows, with the bottom edge at y + 99. Heights below 2 still draw both edge
        // rows.
        const int64_t middle = std::max<int64_t>(int64_t(height) - 2, 0);
        const int32_t repeat = std::min(kFrameRepeatRows, frame.height - 2);
        rows(0, 1, y);
        // With y = -200 and pieces of 48 rows, 199 / 48 x 48 = 192 rows are skipped, and the first
        // piece drawn has its top at -7. Skipping whole pieces keeps the pattern in step with the
        // frame's top. The test also keeps that division from dividing by 0.
        if (repeat > 0) {
            // Only the pieces that can reach the back buffer are drawn, so that any height ends quickly.
            const int64_t hidden = std::max<int64_t>(-(int64_t(y) + 1), 0) / repeat * repeat;
            const int64_t visible = std::min<int64_t>(middle, int64_t(BackBuffer.height) - y - 1);
            for (int64_t filled = hidden; filled < visible; filled += repeat)
                rows(1, int32_t(std::min<int64_t>(repeat, middle - filled)), y + 1 + filled);
        }
        // Row 0 of the picture serves as the bottom edge as well.
        rows(0, 1, y + 1 + middle);
    }
    // Drawn last, so that the frame does not cover the button; its place is measured from the
    // frame's right edge.
    if (withButton) {
        NewsOkButton.SetPos(x + w - kNewsOkFromRight, y + kNewsOkY);
        NewsOkButton.Draw(BackBuffer);
    }
}
