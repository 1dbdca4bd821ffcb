/*
 * Shows one fleet in port with its damage, repair price, capacity and largest goods, and lets the
 * player repair it or step to another. The choice lives in the shared Trade state: Init sets the
 * city and its first fleet, the arrows replace Trade.fleet, and ShownFleet turns it into a record
 * whenever one is needed. Draw works all figures out again from that record, so a step or a repair
 * needs no refresh of its own. The record may be null, which Draw allows for.
 */
#include "screens/harbour/FleetRepairScreen.h"

#include "engine/FactorMath.h"
#include "engine/QavCursor.h"
#include "engine/QavGlyphCodes.h"
#include "screens/common/PageWidgets.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/harbour/HarbourRules.h"
#include "screens/harbour/HarbourWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/actions/FleetRepairRules.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kRepairPicture = 116;
constexpr uint32_t kCargoPlacesPicture = 51;  // cells 0 to 3
constexpr int32_t kCapacityIconCell = 1;

// Texts.
constexpr int32_t kTitleText = 205;
constexpr int32_t kPriceText = 108, kDamageText = 110, kRepairText = 13, kLoadText = 109;
constexpr int32_t kFreeText = 235, kTotalText = 236, kTopCargoText = 237;

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kHarbourX = 134, kHarbourY = 168, kTitleX = 250, kTitleY = 170;
// The arrows are placed relative to the box: the left one stands at x 128 + 69 = 197 and y 281 +
// 11 = 292, before the shift to the main view.
constexpr int32_t kBoxX = 128, kBoxY = 281;
constexpr int32_t kArrowDy = 11, kPrevArrowDx = 69, kNextArrowDx = 130;
constexpr int32_t kFigureX = 520, kUnitX = 530;
constexpr int32_t kPriceTextX = 376, kPriceY = 300;
constexpr int32_t kDamageTextX = 374, kDamageY = 328;
constexpr int32_t kRepairX = 386, kRepairY = 353, kRepairTextX = 467, kRepairTextY = 370;
constexpr int32_t kLoadTextX = 376, kLoadTextY = 422;
constexpr int32_t kIconX = 374, kCapacityTextX = 418;
constexpr int32_t kFreeIconY = 446, kFreeY = 453, kTotalIconY = 481, kTotalY = 488;
constexpr int32_t kTopCargoTextX = 148, kTopCargoTextY = 500;
constexpr int32_t kPlacesX = 144, kPlacesY = 532, kPlaceStep = 80;
constexpr int32_t kGoodX = 148, kGoodY = 540, kAmountDx = 2, kAmountY = 590;
constexpr int32_t kOkX = 493, kOkY = 556;

// Looked up on each call and not kept, so that a step of Trade.fleet shows at once.
const FleetRecord* ShownFleet() { return StoreFleet(Trade, CurrentHouse()); }

void ReturnToHarbour(int32_t) { GoToState(STATE_HARBOUR); }
void Repair(int32_t) { RepairFleetFor(CurrentHouse(), ShownFleet()); }
void StepFleet(int32_t direction) { Trade.fleet = StepFleetInPort(Trade, CurrentHouse(), direction); }

constexpr ButtonRow kButtons[] = {
    {&OkButton, ReturnToHarbour, 0, TOOLTIP_OK},
    {&RepairButton, Repair},
    {&PrevButton, StepFleet, -1},
    {&NextButton, StepFleet, 1},
};

// The number ends at kFigureX and the unit starts at kUnitX, so that figures of different length
// line up in one column. The unit is a text number, which is why the damage with its percent glyph
// is drawn without this function.
void DrawFigure(int32_t textX, int32_t y, int32_t text, int32_t value, int32_t unit) {
    MainFont.DrawString(ContentXAt(textX), y, text);
    MainFont.DrawNumberRight(ContentXAt(kFigureX), y, value);
    MainFont.DrawString(ContentXAt(kUnitX), y, unit);
}

void DrawCapacity(int32_t iconY, int32_t y, int32_t text, int32_t value) {
    DrawPictureCell(PICTURE_SMALL_ICONS, kCapacityIconCell, 0, ContentXAt(kIconX), iconY);
    DrawFigure(kCapacityTextX, y, text, value, TEXT_WEIGHT_UNIT);
}

// The fleet's four largest goods, each with its amount, packed from the first place.
void DrawTopCargo(const FleetRecord* fleet) {
    MainFont.DrawString(ContentXAt(kTopCargoTextX), kTopCargoTextY, kTopCargoText);
    for (int32_t i = 0; i < PlayerRecord::kTopCargoEntries; ++i)
        DrawPictureCell(kCargoPlacesPicture, i, 0, ContentXAt(kPlacesX + kPlaceStep * i), kPlacesY);
    // The empty places are already drawn, so without a fleet they simply stay empty.
    if (fleet == nullptr) return;
    int32_t x = ContentXAt(kGoodX);
    for (uint32_t n = 0; n < uint32_t(PlayerRecord::kTopCargoEntries); ++n) {
        int32_t category = 0, good = 0;
        const int32_t amount = Houses[CurrentHouse()].GetTopCargo(uint32_t(fleet->slot), n, category, good);
        // An entry without an amount is skipped before x moves on, which closes the gaps: amounts
        // of 40, 0, 25 and 0 put the goods at 148 and 228.
        if (amount <= 0) continue;
        // GetTopCargo fills in category and good; the icon sheet has a row for each category and a
        // column for each good.
        DrawPictureCell(PICTURE_GOODS_ICONS, good, category, x, kGoodY);
        MainFont.DrawNumber(x + kAmountDx, kAmountY, amount);
        x += kPlaceStep;
    }
}

}  // namespace

uint32_t FleetRepairScreen_Run() {
    return RunStandardScreen({FleetRepairScreen_Init, FleetRepairScreen_Update, FleetRepairScreen_Draw});
}

void FleetRepairScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_FLEET_REPAIR);
    CenterImageInView(PICTURE_SMALL_PAGE);

    const uint8_t house = CurrentHouse();
    // The city has to be stored before the fleet is chosen, since the search for the first fleet
    // in port takes it from Trade.
    Trade.shownCity = uint32_t(HouseCityShown(house));
    Trade.fleet = FirstFleetInPort(house, int32_t(Trade.shownCity));

    InitButton(RepairButton, ContentXAt(kRepairX), kRepairY, kRepairPicture);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    InitButton(PrevButton, ContentXAt(kBoxX + kPrevArrowDx), kBoxY + kArrowDy, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kBoxX + kNextArrowDx), kBoxY + kArrowDy, PICTURE_ARROW_RIGHT);
    // With fewer than two fleets in port there is nothing to step to. This is worked out only
    // here, while the repair button is judged again in every Draw.
    const bool severalInPort = Houses[house].CountFleetsInCity(int32_t(Trade.shownCity)) >= 2;
    SetButtonEnabled(PrevButton, severalInPort);
    SetButtonEnabled(NextButton, severalInPort);
    SetButtonEnabled(RepairButton, MayRepairFleet(house, ShownFleet()));
    DrawCursor();
}

void FleetRepairScreen_Update() { UpdateSubScreenButtons(kButtons); }

void FleetRepairScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const FleetRecord* fleet = ShownFleet();
    DrawSidePanel();
    ImageTable[PICTURE_SMALL_PAGE].Blit(BackBuffer, -1, -1);
    DrawPictureCell(PICTURE_HARBOUR, 0, 0, ContentXAt(kHarbourX), kHarbourY);
    MainFont.DrawString(ContentXAt(kTitleX), kTitleY, kTitleText);
    DrawFleetBox(ContentXAt(kBoxX), kBoxY, fleet);

    // Drawing also writes to the shared state: the missing hull of the shown fleet is stored on
    // each drawn frame, so it follows the fleet after a step or a repair.
    Trade.repairDamage = MissingHull(fleet);
    DrawFigure(kPriceTextX, kPriceY, kPriceText, FleetRepairPrice(fleet), TEXT_MONEY_UNIT);
    MainFont.DrawString(ContentXAt(kDamageTextX), kDamageY, kDamageText);
    MainFont.DrawNumberRight(ContentXAt(kFigureX), kDamageY, FleetDamagePercent(fleet));
    MainFont.DrawGlyph(ContentXAt(kUnitX), kDamageY, QAV_GLYPH_PERCENT);
    // Repeated on each drawn frame because the arrows may have brought up another fleet, or a
    // repair may have ended the need for one.
    SetButtonEnabled(RepairButton, MayRepairFleet(CurrentHouse(), fleet));
    RepairButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(kRepairTextX), kRepairTextY, kRepairText);
    MainFont.DrawString(ContentXAt(kLoadTextX), kLoadTextY, kLoadText);

    const int32_t capacity = fleet != nullptr ? fleet->capacity : 0;
    // The subtraction is done in 64 bits and then clamped, so extreme values cannot overflow:
    // capacity 120 with load 45 leaves 75. Without a fleet both lines show 0.
    DrawCapacity(kFreeIconY, kFreeY, kFreeText,
                 fleet != nullptr ? ClampToI32(int64_t(capacity) - fleet->load) : 0);
    DrawCapacity(kTotalIconY, kTotalY, kTotalText, capacity);
    DrawTopCargo(fleet);
    OkButton.Draw(BackBuffer);
    EndFrame();
}
