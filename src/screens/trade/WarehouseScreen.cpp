/*
 * Runs the warehouse page for the shown city, in one of two forms: an offer to found a warehouse,
 * or the figures of the existing one with upgrade and repair. Trade.warehouseOwned picks the form
 * for both the buttons tested and the page drawn, so the two stay in step. Init reads ownership
 * and level into the trade state and ranks the stored goods. Founding and upgrading change what
 * Init has read, so they ask for another Init, while the damage and free space are read anew in
 * each draw.
 */
#include "screens/trade/WarehouseScreen.h"

#include <array>
#include <span>

#include "engine/QavCursor.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/WorldTables.h"
#include "world/actions/WarehouseRules.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kPagePicture = 217;
// Serves both founding and upgrading; the label drawn over the button tells them apart.
constexpr uint32_t kBuildPicture = 117;
constexpr uint32_t kRepairPicture = 116;
constexpr uint32_t kGoodsPlacesPicture = 51;  // four cells, the places of the largest goods

// Texts.
constexpr int32_t kNoneTitle = 230, kOwnedTitle = 231, kNoneHint = 234;
constexpr int32_t kPriceText = 108, kCapacityText = 109, kWearText = 110;
constexpr int32_t kFoundLabel = 27, kUpgradeLabel = 255, kRepairLabel = 13;
constexpr int32_t kFreeText = 235, kTotalText = 236, kLargestText = 237;
constexpr uint8_t kPercentGlyph = 91;

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kBuildX = 409, kBuildY = 312;
constexpr int32_t kRepairX = 409, kRepairY = 434;
constexpr int32_t kOkX = 493, kOkY = 556;
constexpr int32_t kArrowsX = 416, kArrowsY = 310;
constexpr int32_t kTitleX = 148, kTitleY = 166;
constexpr int32_t kBoxX = 138, kBoxY = 256;
constexpr int32_t kLabelX = 410, kPriceY = 262, kCapacityY = 284, kCostY = 386, kWearY = 408;
// Numbers end at the first x and units begin at the second, so numbers of any length line up on
// the right.
constexpr int32_t kNewNumberX = 514, kNewUnitX = 528;  // without a warehouse
constexpr int32_t kNextNumberX = 520, kNextUnitX = 530;
constexpr int32_t kRepairNumberX = 527, kRepairUnitX = 537, kWearGlyphX = 536;
constexpr int32_t kButtonLabelX = 476, kButtonLabelY = 328, kRepairLabelX = 475, kRepairLabelY = 452;
constexpr int32_t kHintX = 150, kHintY = 498;
constexpr int32_t kSpaceLabelX = 206, kSpaceNumberX = 336, kSpaceUnitX = 346, kFreeY = 462, kTotalY = 486;
constexpr int32_t kWeightIconX = 150, kWeightIconY = 463, kWeightIconCell = 1;
constexpr int32_t kLargestX = 150, kLargestY = 512;
// The four places begin at 144, 224, 304 and 384. The goods start 4 pixels further right, at 148,
// and use the same step, so each picture keeps the same margin in its place.
constexpr int32_t kPlacesX = 144, kPlacesY = 532, kPlaceStep = 80;
constexpr int32_t kGoodX = 148, kGoodY = 540, kAmountDx = 2, kAmountY = 590;

// Looks the city up through Trade at each call, so Trade.shownCity must be set before the first
// use.
CityRecord& City() { return TradeCity(Trade); }

// --- Actions -------------------------------------------------------------------------------------------

void ReturnToHub(int32_t) { GoToState(STATE_MARKET); }

// Founding and upgrading set the screen up again for the new level.
void Found(int32_t) {
    // A founding that is not booked leaves the screen as it is.
    if (!FoundHouseWarehouse(CurrentHouse(), City()).Booked()) return;
    // Set at once, so that button handling and drawing already follow the new state, whenever the
    // new Init runs.
    Trade.warehouseOwned = 1;
    ScreenNeedsInit = 1;
}

void Upgrade(int32_t) {
    // Trade.level is read only in Init, so without a new Init the page would go on offering the
    // level just reached.
    if (UpgradeHouseWarehouse(CurrentHouse(), City()).Booked()) ScreenNeedsInit = 1;
}

// Needs no new Init: damage, cost and wear are worked out again in each draw, and the level stays
// the same.
void Repair(int32_t) { RepairHouseWarehouse(CurrentHouse(), City()); }

// OK, then found without a warehouse, or upgrade and repair with one.
std::span<const ButtonRow> Buttons(std::array<ButtonRow, 3>& rows) {
    // The span returned points into the caller's array, which must outlive it.
    if (!Trade.warehouseOwned) {
        rows = {{{&OkButton, ReturnToHub, 0, TOOLTIP_OK}, {&ActionButton, Found}}};
        // The length of 2 leaves out the third row, which has no button in this form.
        return std::span<const ButtonRow>(rows.data(), 2);
    }
    rows = {{{&OkButton, ReturnToHub, 0, TOOLTIP_OK}, {&UpgradeButton, Upgrade}, {&RepairButton, Repair}}};
    return rows;
}

// --- Drawing -------------------------------------------------------------------------------------------

void DrawLine(int32_t label, int32_t y, int32_t numberX, int32_t number, int32_t unitX, int32_t unit) {
    MainFont.DrawString(ContentXAt(kLabelX), y, label);
    MainFont.DrawNumberRight(ContentXAt(numberX), y, number);
    MainFont.DrawString(ContentXAt(unitX), y, unit);
}

// Draws the empty places; the goods are drawn afterwards so that they lie on top.
void DrawGoodsPlaces() {
    for (int32_t i = 0; i < CityRecord::kTopGoods; ++i)
        DrawPictureCell(kGoodsPlacesPicture, i, 0, ContentXAt(kPlacesX + kPlaceStep * i), kPlacesY);
}

void DrawWithoutWarehouse() {
    MainFont.DrawString(ContentXAt(kTitleX), kTitleY, kNoneTitle);
    DrawWarehouseBox(ContentXAt(kBoxX), kBoxY, nullptr);
    // Level 0 is the first one a house can have, so its price and capacity are those of a new
    // warehouse.
    DrawLine(kPriceText, kPriceY, kNewNumberX, WarehouseLevelPrice(0), kNewUnitX, TEXT_MONEY_UNIT);
    DrawLine(kCapacityText, kCapacityY, kNewNumberX, WarehouseLevelCapacity(0), kNewUnitX, TEXT_WEIGHT_UNIT);
    // Asked again in each draw, so the button's state follows any change in whether founding is
    // allowed.
    SetButtonEnabled(ActionButton, MayFoundWarehouse(CurrentHouse(), City()));
    ActionButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(kButtonLabelX), kButtonLabelY, kFoundLabel);
    MainFont.DrawString(ContentXAt(kHintX), kHintY, kNoneHint);
    DrawGoodsPlaces();
}

// The four largest goods, packed from the left.
void DrawLargestGoods() {
    int32_t x = kGoodX;
    for (int32_t n = 0; n < CityRecord::kTopGoods; ++n) {
        int32_t category = 0, good = 0;
        // The rank n runs from 0 for the first place, and the call fills in category and good for
        // the picture.
        const int32_t amount = City().GetTopWarehouseGoods(CurrentHouse(), n, category, good);
        // A rank without stock is skipped and x stays put, which closes the gap: with amounts 50,
        // 0 and 20 the first good stands at 148 and the third at 228.
        if (amount <= 0) continue;
        DrawPictureCell(PICTURE_GOODS_ICONS, good, category, ContentXAt(x), kGoodY);
        MainFont.DrawNumber(ContentXAt(x + kAmountDx), kAmountY, amount);
        x += kPlaceStep;
    }
}

void DrawWithWarehouse() {
    const uint8_t house = CurrentHouse();
    CityRecord& city = City();
    MainFont.DrawString(ContentXAt(kTitleX), kTitleY, kOwnedTitle);
    DrawWarehouseBox(ContentXAt(kBoxX), kBoxY, city.GetWarehouse(house));
    // The next level's price and capacity; at the top level there is none, and the lines show no number.
    const int32_t next = Trade.level + 1;
    // Levels count from 0, so at level kWarehouseLevels - 1 next equals kWarehouseLevels. The test
    // keeps that number from being used to look up a price or capacity.
    const bool hasNext = next < kWarehouseLevels;
    MainFont.DrawString(ContentXAt(kLabelX), kPriceY, kPriceText);
    MainFont.DrawString(ContentXAt(kLabelX), kCapacityY, kCapacityText);
    if (hasNext) {
        MainFont.DrawNumberRight(ContentXAt(kNextNumberX), kPriceY, WarehouseLevelPrice(next));
        MainFont.DrawNumberRight(ContentXAt(kNextNumberX), kCapacityY, WarehouseLevelCapacity(next));
    }
    MainFont.DrawString(ContentXAt(kNextUnitX), kPriceY, TEXT_MONEY_UNIT);
    MainFont.DrawString(ContentXAt(kNextUnitX), kCapacityY, TEXT_WEIGHT_UNIT);
    // Enabled by the upgrade rule, not by hasNext, so the two answers are worked out separately.
    SetButtonEnabled(UpgradeButton, MayUpgradeWarehouse(house, city));
    UpgradeButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(kButtonLabelX), kButtonLabelY, kUpgradeLabel);

    // Kept in the trade state and used twice below: for the cost shown and for whether the repair
    // button is enabled.
    Trade.repairDamage = WarehouseDamage(house, city);
    DrawLine(kPriceText, kCostY, kRepairNumberX, WarehouseRepairCost(house, Trade.repairDamage), kRepairUnitX,
             TEXT_MONEY_UNIT);
    MainFont.DrawString(ContentXAt(kLabelX), kWearY, kWearText);
    MainFont.DrawNumberRight(ContentXAt(kRepairNumberX), kWearY, WarehouseWearPercent(house, city));
    MainFont.DrawGlyph(ContentXAt(kWearGlyphX), kWearY, kPercentGlyph);
    // Damage below 1 leaves nothing to repair, so the button is disabled.
    SetButtonEnabled(RepairButton, Trade.repairDamage >= 1);
    RepairButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(kRepairLabelX), kRepairLabelY, kRepairLabel);

    MainFont.DrawString(ContentXAt(kSpaceLabelX), kFreeY, kFreeText);
    MainFont.DrawNumberRight(ContentXAt(kSpaceNumberX), kFreeY, city.GetWarehouseFree(house));
    MainFont.DrawString(ContentXAt(kSpaceUnitX), kFreeY, TEXT_WEIGHT_UNIT);
    MainFont.DrawString(ContentXAt(kSpaceLabelX), kTotalY, kTotalText);
    MainFont.DrawNumberRight(ContentXAt(kSpaceNumberX), kTotalY, city.GetWarehouseCapacity(house));
    MainFont.DrawString(ContentXAt(kSpaceUnitX), kTotalY, TEXT_WEIGHT_UNIT);
    DrawPictureCell(PICTURE_SMALL_ICONS, kWeightIconCell, 0, ContentXAt(kWeightIconX), kWeightIconY);
    MainFont.DrawString(ContentXAt(kLargestX), kLargestY, kLargestText);
    DrawGoodsPlaces();
    // Must follow DrawGoodsPlaces, which would otherwise paint over the goods.
    DrawLargestGoods();
}

}  // namespace

uint32_t WarehouseScreen_Run() {
    return RunStandardScreen({WarehouseScreen_Init, WarehouseScreen_Update, WarehouseScreen_Draw});
}

void WarehouseScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_WAREHOUSE);
    CenterImageInView(kPagePicture);
    const uint8_t house = CurrentHouse();
    // Must come before City(), which finds its city through the trade state.
    Trade.shownCity = uint32_t(HouseCityShown(house));
    CityRecord& city = City();
    // Done once per setup, before any draw asks for the largest goods.
    city.RankWarehouseGoods(house);
    Trade.warehouseOwned = city.HasWarehouse(house);
    // -1 stands for no warehouse, one below the first level.
    Trade.level = Trade.warehouseOwned ? city.GetWarehouseLevel(house) : -1;

    // The found and upgrade buttons share one place. Only one of them is drawn and tested at a
    // time, as Trade.warehouseOwned decides.
    InitButton(ActionButton, ContentXAt(kBuildX), kBuildY, kBuildPicture);
    InitButton(UpgradeButton, ContentXAt(kBuildX), kBuildY, kBuildPicture);
    InitButton(RepairButton, ContentXAt(kRepairX), kRepairY, kRepairPicture);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    // The box draws its arrows, which lead nowhere here.
    InitButton(PrevButton, ContentXAt(kArrowsX), kArrowsY, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kArrowsX), kArrowsY, PICTURE_ARROW_RIGHT);
    // Disabled after InitButton has set them up. They also have no row in Buttons, so a click on
    // them starts nothing on this page.
    PrevButton.Disable();
    NextButton.Disable();
    DrawCursor();
}

void WarehouseScreen_Update() {
    // Lives until the end of the function, so the span from Buttons stays valid throughout the
    // call below.
    std::array<ButtonRow, 3> rows;
    UpdateSubScreenButtons(Buttons(rows));
}

void WarehouseScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    // The page goes down first, since everything after it is drawn on top.
    ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
    if (Trade.warehouseOwned)
        DrawWithWarehouse();
    else
        DrawWithoutWarehouse();
    OkButton.Draw(BackBuffer);
    EndFrame();
}
