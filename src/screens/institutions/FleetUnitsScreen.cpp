/*
 * Shows either a shop for fleet units or a refusal, decided once in Init from the house's rank. On
 * the shop page Init picks a fleet in port and keeps its slot in fleetSlot; buying, selling, the
 * arrows and the drawing all work on that slot. Counts aboard and prices are not cached but read
 * at each use, so a change shows on the next drawn frame. Init has to run first, as it sets the
 * rank flag, the slot and the button places that Update and Draw rely on.
 */
#include "screens/institutions/FleetUnitsScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "screens/institutions/PageFleet.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/actions/SeaFightRules.h"
#include "world/houses/FleetUnits.h"
#include "worldview/GameFonts.h"
#include "worldview/WorldSetup.h"

QAV_BUTTON FleetUnitsBuyButtons[kFleetUnitKinds];
QAV_BUTTON FleetUnitsSellButtons[kFleetUnitKinds];

namespace {

constexpr uint32_t kMinRank = 2;

// Pictures.
constexpr uint32_t kRefusalPage = 216, kUnitsPage = 218, kCouncillor = 33;
constexpr uint32_t kBuyPicture = 127, kSellPicture = 128;
constexpr uint32_t kCardsPicture = 232, kAboardPicture = 233, kShipPicture = 234;
constexpr uint32_t kIconsPicture = 47, kMarkPicture = 49;
constexpr int32_t kFightIconCell = 9;
// Texts.
constexpr int32_t kRankText = 195, kPriceText = 209, kStrengthText = 211, kFightText = 20;
constexpr int32_t kStrengthUnitText = 102, kFleetFightText = 23, kUnitsAboardText = 21, kNoUnitsText = 22;
constexpr uint32_t kBuyTooltip = 0, kSellTooltip = 1;

// Places: x from the main view's left edge, y absolute; the cards and the ship from the page's corner.
constexpr PagePoint kCouncillorAt = {136, 252}, kRankTextAt = {265, 258}, kRefusalOk = {500, 478};
// Indexed by unit kind, like the sell places and the card offsets, so the three tables must keep
// the same order as FleetUnitTemplates.
constexpr PagePoint kBuy[kFleetUnitKinds] = {{200, 297}, {400, 297}, {603, 297}};
constexpr PagePoint kSell[kFleetUnitKinds] = {{396, 493}, {512, 493}, {628, 493}};
constexpr PagePoint kOk = {590, 562};
// Offsets from the page picture's corner, unlike the button places above, which count from the
// main view's edge.
constexpr int32_t kCardDx[kFleetUnitKinds] = {32, 233, 435};
// The figures and their units end left of the buy button (card x + 151).
constexpr int32_t kCardDy = 33, kLabelDx = 6, kFigureDx = 92, kUnitDx = 100, kFightValueDx = 92;
constexpr int32_t kPriceDy = 172, kStrengthDy = 192, kFightDy = 212;
constexpr PagePoint kShipAt = {284, 278};
// Columns for the kinds aboard, 117 apart: the pictures stand at x 311, 428 and 545, the counts 6
// further right.
constexpr int32_t kAboardX = 311, kAboardY = 421, kCountX = 317, kCountY = 489, kAboardStep = 117;
constexpr PagePoint kFleetBox = {48, 412};
constexpr int32_t kPrevArrowDx = 69, kNextArrowDx = 130, kArrowDy = 11;
constexpr PagePoint kFightIcon = {300, 500}, kFightTextAt = {390, 538};
// The figure follows the text drawn at kFightTextAt, and its place depends on the language.
constexpr PagePoint kFightValueGerman = {564, 538}, kFightValueEnglish = {584, 532};
constexpr PagePoint kMarkAt = {310, 572}, kMarkTextAt = {342, 579};

// Settled in Init and kept for the whole visit, so Update and Draw agree on which of the two pages
// is open.
bool unitsOffered = false;  // rank 2 or more
int32_t fleetSlot = -1;     // the page's fleet, -1 for none

PlayerRecord& Record() { return Houses[CurrentHouse()]; }
// Looked up afresh at each call; callers must expect null, which stands for no fleet in port.
const FleetRecord* Fleet() { return fleetSlot >= 0 ? Record().GetFleet(uint32_t(fleetSlot)) : nullptr; }

// The card's figure and the price handed to BuyFleetUnit both come from here, so the house is
// charged what it was shown.
int32_t UnitPrice(int32_t kind) { return DiscountedPrice(CurrentHouse(), FleetUnitTemplates[kind].price); }

void ReturnToCouncil(int32_t) { GoToState(STATE_COUNCIL); }
void Buy(int32_t kind) { BuyFleetUnit(CurrentHouse(), fleetSlot, kind, UnitPrice(kind)); }
void Sell(int32_t kind) { SellFleetUnit(CurrentHouse(), fleetSlot, kind); }
// Moves to the neighbouring fleet in the house's current city and also stores it in SelectedFleet,
// so the choice outlasts this page. Without a fleet, or without a neighbour in that direction,
// nothing changes.
void StepFleet(int32_t direction) {
    if (fleetSlot < 0) return;
    PlayerRecord& house = Record();
    const FleetRecord* next = direction < 0 ? house.PrevFleetInPort(house.currentCity, uint32_t(fleetSlot))
                                            : house.NextFleetInPort(house.currentCity, uint32_t(fleetSlot));
    if (next == nullptr) return;
    fleetSlot = next->slot;
    SelectedFleet = fleetSlot;
}

constexpr ButtonRow kRefusalButtons[] = {{&OkButton, ReturnToCouncil, 0, TOOLTIP_OK}};

// The third value is handed to the handler: the unit kind for Buy and Sell, the direction for
// StepFleet. The arrows have no tooltip of their own.
constexpr ButtonRow kUnitsButtons[] = {
    {&OkButton, ReturnToCouncil, 0, TOOLTIP_OK},
    {&PrevButton, StepFleet, -1},
    {&NextButton, StepFleet, 1},
    {&FleetUnitsBuyButtons[0], Buy, 0, kBuyTooltip},
    {&FleetUnitsBuyButtons[1], Buy, 1, kBuyTooltip},
    {&FleetUnitsBuyButtons[2], Buy, 2, kBuyTooltip},
    {&FleetUnitsSellButtons[0], Sell, 0, kSellTooltip},
    {&FleetUnitsSellButtons[1], Sell, 1, kSellTooltip},
    {&FleetUnitsSellButtons[2], Sell, 2, kSellTooltip},
};

// A sell button is shown, and answers, only while a unit of its kind is aboard the page's fleet.
void ShowSellButtons() {
    // A null fleet switches all three buttons off, so Sell is not offered while the slot is -1.
    const FleetRecord* fleet = Fleet();
    for (int32_t k = 0; k < kFleetUnitKinds; ++k)
        SetButtonEnabled(FleetUnitsSellButtons[k], fleet != nullptr && fleet->unitCounts[k] > 0);
}

void InitUnitsPage() {
    CenterImageInView(kUnitsPage);
    PlayerRecord& house = Record();
    // SelectedFleet itself stays as it was here, even when the page falls back to another fleet;
    // StepFleet is what changes it.
    fleetSlot = PageFleetSlot(house, SelectedFleet);
    for (int32_t k = 0; k < kFleetUnitKinds; ++k) {
        PlacePageButton(FleetUnitsBuyButtons[k], kBuy[k], kBuyPicture);
        PlacePageButton(FleetUnitsSellButtons[k], kSell[k], kSellPicture);
        // Buying needs just a fleet to put the unit on; money and free room are not looked at
        // here.
        SetButtonEnabled(FleetUnitsBuyButtons[k], fleetSlot >= 0);
    }
    ShowSellButtons();
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    // The fleet box places its arrows again as it draws them.
    PlacePageButton(PrevButton, {kFleetBox.x + kPrevArrowDx, kFleetBox.y + kArrowDy}, PICTURE_ARROW_LEFT);
    PlacePageButton(NextButton, {kFleetBox.x + kNextArrowDx, kFleetBox.y + kArrowDy}, PICTURE_ARROW_RIGHT);
    // With fewer than two fleets in the city there is nothing to step to, so both arrows are
    // switched off together.
    const bool several = house.CountFleetsInCity(house.currentCity) >= 2;
    SetButtonEnabled(PrevButton, several);
    SetButtonEnabled(NextButton, several);
}

// x and y are the card's corner on the screen. The second card starts 233 right of and 33 below
// the page's corner, so its price line lies 205 below that corner, the figure ends at 325 and the
// unit starts at 333.
void DrawCard(int32_t kind, int32_t x, int32_t y) {
    const FleetUnitRecord& unit = FleetUnitTemplates[kind];
    DrawPictureCell(kCardsPicture, kind, 0, x, y);
    MainFont.DrawString(x + kLabelDx, y + kPriceDy, kPriceText);
    MainFont.DrawString(x + kLabelDx, y + kStrengthDy, kStrengthText);
    MainFont.DrawString(x + kLabelDx, y + kFightDy, kFightText);
    MainFont.DrawNumberRight(x + kFigureDx, y + kPriceDy, UnitPrice(kind));
    MainFont.DrawString(x + kUnitDx, y + kPriceDy, TEXT_MONEY_UNIT);
    MainFont.DrawNumberRight(x + kFigureDx, y + kStrengthDy, unit.strength);
    MainFont.DrawString(x + kUnitDx, y + kStrengthDy, kStrengthUnitText);
    MainFont.DrawNumberRight(x + kFightValueDx, y + kFightDy, unit.fightValue);
}

void DrawUnitsPage() {
    cQavImage& page = ImageTable[kUnitsPage];
    page.Blit(BackBuffer, -1, -1);
    // The corner is read from the picture as Init centred it, so cards and ship move along if the
    // page lies elsewhere.
    const int32_t bx = page.GetX(), by = page.GetY();
    for (int32_t k = 0; k < kFleetUnitKinds; ++k) DrawCard(k, bx + kCardDx[k], by + kCardDy);
    DrawPictureCell(kShipPicture, 0, 0, bx + kShipAt.x, by + kShipAt.y);

    const FleetRecord* fleet = Fleet();
    for (int32_t k = 0; k < kFleetUnitKinds; ++k) {
        // Kinds with no unit aboard leave their column empty; the others do not close up, so each
        // kind keeps its place above its sell button.
        if (fleet == nullptr || fleet->unitCounts[k] <= 0) continue;
        DrawPicture(kAboardPicture, k, 0, {kAboardX + kAboardStep * k, kAboardY});
        MainFont.DrawNumber(ContentXAt(kCountX + kAboardStep * k), kCountY, fleet->unitCounts[k]);
    }
    DrawFleetBox(ContentXAt(kFleetBox.x), kFleetBox.y, fleet);

    DrawPicture(kIconsPicture, kFightIconCell, 0, kFightIcon);
    DrawPageText(kFleetFightText, kFightTextAt);
    MainFont.DrawNumber(ContentXAt(ByLanguage(kFightValueGerman.x, kFightValueEnglish.x)),
                        ByLanguage(kFightValueGerman.y, kFightValueEnglish.y),
                        OwnFightValue(Record(), fleetSlot));
    DrawPicture(kMarkPicture, 0, 0, kMarkAt);
    // The text depends on the fleet's unitsMark, not on the counts drawn above; without a fleet it
    // is the text for no units.
    DrawPageText(fleet != nullptr && fleet->unitsMark ? kUnitsAboardText : kNoUnitsText, kMarkTextAt);

    // Repeated before drawing because the counts may have changed since Update, and the loop below
    // uses the enabled state to decide which sell buttons to paint.
    ShowSellButtons();
    OkButton.Draw(BackBuffer);
    for (int32_t k = 0; k < kFleetUnitKinds; ++k) {
        // Buy buttons are drawn even when disabled, while a disabled sell button is left out
        // altogether.
        FleetUnitsBuyButtons[k].Draw(BackBuffer);
        if (FleetUnitsSellButtons[k].IsEnabled()) FleetUnitsSellButtons[k].Draw(BackBuffer);
    }
}

void DrawRefusal() {
    ImageTable[kRefusalPage].Blit(BackBuffer, -1, -1);
    DrawPicture(kCouncillor, 0, 0, kCouncillorAt);
    DrawPageText(kRankText, kRankTextAt);
    DrawButtons(kRefusalButtons);
}

}  // namespace

uint32_t FleetUnitsScreen_Run() {
    return RunStandardScreen({FleetUnitsScreen_Init, FleetUnitsScreen_Update, FleetUnitsScreen_Draw});
}

void FleetUnitsScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_FLEET_UNITS);
    // Read once, so a change of rank shows when the page is opened again.
    unitsOffered = Record().GetRank() >= kMinRank;
    if (unitsOffered) {
        InitUnitsPage();
    } else {
        CenterImageInView(kRefusalPage);
        PlacePageButton(OkButton, kRefusalOk, PICTURE_OK);
    }
    DrawCursor();
}

void FleetUnitsScreen_Update() {
    if (!unitsOffered) return UpdateBankPage(kRefusalButtons, CardTips::None);
    // Runs before the clicks are handled, so that a button whose last unit has gone no longer
    // answers.
    ShowSellButtons();
    UpdateBankPage(kUnitsButtons, CardTips::None);
}

void FleetUnitsScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    if (unitsOffered) {
        DrawUnitsPage();
    } else {
        DrawRefusal();
    }
    EndFrame();
}
