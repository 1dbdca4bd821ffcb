/*
 * Lets the house buy ships into, and sell them from, one fleet lying in port, or found a new one.
 * Trade carries the state between the steps: Init stores the shown town and the first fleet in
 * port, the arrows and a founding change the fleet, and the other actions and the drawing look it
 * up again through ShownFleet(). Bookings and the right to found a fleet come from the world's
 * rules; the code here passes the choice on and shows the result. Each Update builds its button
 * table from the fleet as it then is.
 */
#include "screens/harbour/ShipyardScreen.h"

#include <array>

#include "engine/QavCursor.h"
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
#include "world/RuleConstants.h"
#include "world/actions/ShipyardRules.h"
#include "worldview/GameFonts.h"

QAV_BUTTON ShipBuyButtons[kShipTypes];
QAV_BUTTON ShipSellButtons[FleetRecord::kShipSlots];

namespace {

// Pictures.
constexpr uint32_t kNewFleetPicture = 118;
constexpr uint32_t kBuyPicture = 127;
constexpr uint32_t kSellPicture = 128;
constexpr uint32_t kCardsPicture = 159;  // column = ship type
constexpr uint32_t kShipsPicture = 160;  // column = ship type
constexpr uint32_t kDockPicture = 161;

// Texts and tooltips.
constexpr int32_t kCardTexts[3] = {209, 210, 211};  // price, capacity, strength
constexpr int32_t kCardUnits[3] = {TEXT_MONEY_UNIT, TEXT_WEIGHT_UNIT, 102};
constexpr int32_t kLoadText = 109;
constexpr int32_t kNewFleetCostText = 254;
constexpr uint32_t kBuyTooltip = 35, kSellTooltip = 36;
constexpr uint8_t kSlashGlyph = 93;  // between the load and the capacity

// Places: x from the main view's left edge, y absolute.
// The cards: three a row, 184 wide and 196 apart, rows at 90 and 280; their lines 20 apart from 126 below the
// card's top. A figure stands right-aligned left of its unit, and the widest unit (" Gulden") ends inside the
// card.
constexpr int32_t kCardX = 54, kCardStep = 196, kCardRowY[2] = {90, 280};
constexpr int32_t kCardTextDx = 6, kCardNumberDx = 118, kCardUnitDx = 128, kCardLineDy = 126,
                  kCardLineStep = 20;
constexpr int32_t kDockX = 296, kDockY = 482;
constexpr int32_t kShipX = 302, kShipStep = 120, kShipRowY[2] = {490, 568};
constexpr int32_t kBoxX = 50, kBoxY = 478;
constexpr int32_t kArrowDy = 11, kPrevArrowDx = 69, kNextArrowDx = 130;
constexpr int32_t kLoadTextX = 80, kLoadX = 180, kSlashX = 188, kCapacityX = 200, kLoadUnitX = 232,
                  kLoadY = 675;
constexpr int32_t kOkX = 562, kOkY = 645;
constexpr int32_t kNewFleetX = 298, kNewFleetY = 641;
constexpr int32_t kCostTextX = 450, kCostTextY = 650, kCostX = 470, kCostUnitX = 480, kCostY = 670;
// These points are kept by hand beside the grids: a buy button stands 151 or 152 right of its
// card's left edge, a sell button 81 right of its ship's, so moving a grid means changing them
// too.
constexpr int32_t kBuyX[3] = {205, 402, 598}, kBuyY[2] = {186, 375};
constexpr int32_t kSellX[3] = {383, 503, 623}, kSellY[2] = {538, 615};

// The fleet is looked up on each call and not kept between frames, so after a step, a purchase or
// a sale the next use sees the present record. Null means there is none to show.
const FleetRecord* ShownFleet() { return StoreFleet(Trade, CurrentHouse()); }

void SetArrowsEnabled(bool enabled) {
    SetButtonEnabled(PrevButton, enabled);
    SetButtonEnabled(NextButton, enabled);
}

// --- Actions -------------------------------------------------------------------------------------------

void ReturnToHarbour(int32_t) { GoToState(STATE_HARBOUR); }

void FoundNewFleet(int32_t) {
    const FoundedFleet founded = FoundFleetFor(CurrentHouse());
    if (!founded.result.Booked()) return;
    // The new fleet becomes the shown one, so the next ship bought goes into it. A founding that
    // was not booked has already left above and changes nothing on the screen.
    Trade.fleet = founded.slot;
    SetArrowsEnabled(true);
    SetButtonEnabled(ActionButton, RankAllowsNewFleet(CurrentHouse()));
}

void StepFleet(int32_t direction) { Trade.fleet = StepFleetInPort(Trade, CurrentHouse(), direction); }
void BuyShipOfType(int32_t type) { BuyShipFor(CurrentHouse(), ShownFleet(), type); }
void SellShipInSlot(int32_t shipSlot) { SellShipFrom(CurrentHouse(), ShownFleet(), shipSlot); }

// The screen's buttons in the order Update tests them; a sell button shows its tooltip over a ship only.
constexpr size_t kFixedRows = 4;
// Rebuilt for each Update, because the sell tooltips depend on the ships now in the fleet. The
// rows run fixed, buy, sell: with six ship types, the row of ship slot 2 is 4 + 6 + 2 = 12.
std::array<ButtonRow, kFixedRows + kShipTypes + FleetRecord::kShipSlots> Buttons() {
    std::array<ButtonRow, kFixedRows + kShipTypes + FleetRecord::kShipSlots> rows = {{
        {&OkButton, ReturnToHarbour, 0, TOOLTIP_OK},
        {&ActionButton, FoundNewFleet},
        {&PrevButton, StepFleet, -1},
        {&NextButton, StepFleet, 1},
    }};
    const FleetRecord* fleet = ShownFleet();
    for (int32_t t = 0; t < kShipTypes; ++t)
        rows[kFixedRows + size_t(t)] = {&ShipBuyButtons[t], BuyShipOfType, t, kBuyTooltip};
    for (int32_t s = 0; s < FleetRecord::kShipSlots; ++s) {
        const bool ship = fleet != nullptr && fleet->ships[s].used;
        rows[kFixedRows + kShipTypes + size_t(s)] = {&ShipSellButtons[s], SellShipInSlot, s,
                                                     ship ? kSellTooltip : NO_TOOLTIP};
    }
    return rows;
}

// --- Drawing -------------------------------------------------------------------------------------------

void DrawCards() {
    for (int32_t t = 0; t < kShipTypes; ++t) {
        // Three cards to a row: type 4 gives column 1 and row 1, so its corner is x 54 + 196 =
        // 250, y 280, and its lines stand at 406, 426 and 446.
        const int32_t x = ContentXAt(kCardX + kCardStep * (t % 3)), y = kCardRowY[t / 3];
        DrawPictureCell(kCardsPicture, t, 0, x, y);
        const ShipRecord& ship = ShipTemplates[t];
        const int32_t figures[3] = {ship.price, ship.capacity, ship.maxHull};
        for (int line = 0; line < 3; ++line) {
            const int32_t lineY = y + kCardLineDy + kCardLineStep * line;
            MainFont.DrawString(x + kCardTextDx, lineY, kCardTexts[line]);
            MainFont.DrawNumberRight(x + kCardNumberDx, lineY, figures[line]);
            MainFont.DrawString(x + kCardUnitDx, lineY, kCardUnits[line]);
        }
    }
}

void DrawFleet(const FleetRecord* fleet) {
    // The dock goes down first: ships are drawn over it and an empty slot leaves it bare. Slot 4
    // lands at x 302 + 120 = 422, y 568.
    DrawPictureCell(kDockPicture, 0, 0, ContentXAt(kDockX), kDockY);
    if (fleet != nullptr)
        for (int32_t s = 0; s < FleetRecord::kShipSlots; ++s)
            if (fleet->ships[s].used)
                DrawPictureCell(kShipsPicture, fleet->ships[s].type, 0,
                                ContentXAt(kShipX + kShipStep * (s % 3)), kShipRowY[s / 3]);
    DrawFleetBox(ContentXAt(kBoxX), kBoxY, fleet);
    MainFont.DrawString(ContentXAt(kLoadTextX), kLoadY, kLoadText);
    // The load ends left of the slash and the capacity starts right of it, so the slash can stay
    // in one place; without a fleet both read 0.
    MainFont.DrawNumberRight(ContentXAt(kLoadX), kLoadY, fleet != nullptr ? fleet->load : 0);
    MainFont.DrawGlyph(ContentXAt(kSlashX), kLoadY, kSlashGlyph);
    MainFont.DrawNumber(ContentXAt(kCapacityX), kLoadY, fleet != nullptr ? fleet->capacity : 0);
    MainFont.DrawString(ContentXAt(kLoadUnitX), kLoadY, TEXT_WEIGHT_UNIT);
}

}  // namespace

uint32_t ShipyardScreen_Run() {
    return RunStandardScreen({ShipyardScreen_Init, ShipyardScreen_Update, ShipyardScreen_Draw});
}

void ShipyardScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_SHIPYARD);
    CenterImageInView(PICTURE_WIDE_PAGE);

    const uint8_t house = CurrentHouse();
    // Must come before the arrows and the first fleet below, which look for fleets in this town;
    // StepFleetInPort reads it later as well.
    Trade.shownCity = uint32_t(HouseCityShown(house));

    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    InitButton(ActionButton, ContentXAt(kNewFleetX), kNewFleetY, kNewFleetPicture);
    InitButton(PrevButton, ContentXAt(kBoxX + kPrevArrowDx), kBoxY + kArrowDy, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kBoxX + kNextArrowDx), kBoxY + kArrowDy, PICTURE_ARROW_RIGHT);
    for (int32_t t = 0; t < kShipTypes; ++t)
        InitButton(ShipBuyButtons[t], ContentXAt(kBuyX[t % 3]), kBuyY[t / 3], kBuyPicture);
    for (int32_t s = 0; s < FleetRecord::kShipSlots; ++s)
        InitButton(ShipSellButtons[s], ContentXAt(kSellX[s % 3]), kSellY[s / 3], kSellPicture);
    SetButtonEnabled(ActionButton, RankAllowsNewFleet(house));
    // A single fleet has no other to step to, so the arrows open with two or more.
    SetArrowsEnabled(Houses[house].CountFleetsInCity(int32_t(Trade.shownCity)) >= 2);

    Trade.fleet = FirstFleetInPort(house, int32_t(Trade.shownCity));
    DrawCursor();
}

void ShipyardScreen_Update() { UpdateSubScreenButtons(Buttons()); }

void ShipyardScreen_Draw() {
    if (!DrawTimer.Due()) return;
    const uint8_t house = CurrentHouse();
    DrawSidePanel();
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    DrawCards();
    DrawFleet(ShownFleet());
    OkButton.Draw(BackBuffer);
    // Set in each drawn frame just before the button is drawn, so it shows what MayFoundFleet says
    // now; this replaces the rank test of Init.
    SetButtonEnabled(ActionButton, MayFoundFleet(house));
    ActionButton.Draw(BackBuffer);
    // The price follows the rank alone, so it can stand beside a button that is disabled for
    // another reason.
    if (RankAllowsNewFleet(house)) {
        MainFont.DrawString(ContentXAt(kCostTextX), kCostTextY, kNewFleetCostText);
        MainFont.DrawNumberRight(ContentXAt(kCostX), kCostY, RuleConstants.NewFleetPrice);
        MainFont.DrawString(ContentXAt(kCostUnitX), kCostY, TEXT_MONEY_UNIT);
    }
    for (QAV_BUTTON& button : ShipBuyButtons) button.Draw(BackBuffer);
    for (QAV_BUTTON& button : ShipSellButtons) button.Draw(BackBuffer);
    EndFrame();
}
