/*
 * Runs one screen design for all enterprise categories, with tabs to build, to look through and
 * close, and to upgrade and repair. The run function fixes the category, then Init resets the
 * shared trade state and places the widgets. Update offers the buttons that fit the current tab,
 * and their handlers change the tab, the selected slot or the world. Draw reads the same state
 * afresh, so the result of an action shows in the next frame drawn. Trade.enterprise and
 * SelectedIndex must change together, since the marker is placed by the latter.
 */
#include "screens/enterprises/EnterpriseCategoryScreen.h"

#include <array>
#include <span>

#include "engine/FactorMath.h"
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
#include "world/actions/EnterpriseCategoryRules.h"
#include "world/houses/HouseServices.h"
#include "worldview/GameFonts.h"

// The screen's state lies in the shared trade state: the city shown, the tab (selection), the level the
// build tab shows (always 0) and the selected enterprise's slot; SelectedIndex is the type the build tab
// shows, or where the selected enterprise stands among the house's enterprises of the category.

namespace {

// Pictures.
constexpr uint32_t kPagePicture = 217;
constexpr uint32_t kFirstTabPicture = 147;
constexpr uint32_t kActionPicture = 150;
constexpr uint32_t kRepairPicture = 116;
constexpr uint32_t kIconRowPicture = 172;
constexpr uint32_t kMarkerPicture = 173;
constexpr uint32_t kFirstEnterprisePicture = 166;  // + category: cell level, row type

// Texts.
constexpr int32_t kBuildLabel = 247, kCloseLabel = 252, kUpgradeLabel = 255;
constexpr int32_t kNoneText = 253;
constexpr int32_t kPriceText = 245, kUpgradePriceText = 254, kConditionText = 246, kCapacityText = 109,
                  kWorkersText = 107, kUpkeepText = 37;
constexpr int32_t kStockValueText = 248, kWagesText = 249, kSaleValueText = 250, kWorthText = 251;
constexpr int32_t kPointsUnit = 102, kWorkersUnit = 103;
constexpr int32_t kTwoNumbersText = 256;
constexpr uint32_t kRepairTooltip = 56;

// The numbers also index kTabX and CategoryButtons and are added to kFirstTabPicture, so the
// upgrade tab has picture 147 + 2 = 149.
enum Tab : int32_t { kBuildTab = 0, kOwnedTab = 1, kUpgradeTab = 2, kTabs = 3 };
constexpr int32_t kBuildLevel = 0;

// Places: x from the main view's left edge, y absolute; the tabs from the page's corner.
constexpr int32_t kTabX[kTabs] = {40, 180, 319};
constexpr int32_t kTabDy = 24;
constexpr int32_t kActionX = 400, kActionY = 516;
constexpr int32_t kOkX = 504, kOkY = 562;
constexpr int32_t kPrevX = 484, kNextX = 549, kArrowY = 293;
constexpr int32_t kRepairX = 400, kRepairY = 354;
constexpr int32_t kRepairCostX = 500, kRepairUnitX = 512, kRepairY2 = 372;
constexpr int32_t kBoxX = 150, kBoxY = 220;
constexpr int32_t kLineX = 396, kLineY = 258;
// The upgrade tab's enterprise line: category 2 draws it two pixels higher.
constexpr int32_t kUpgradeLineY[kEnterpriseKinds] = {232, 232, 230, 232, 232, 232};
// A category outside the table takes the line of category 0.
int32_t UpgradeLineY(int32_t kind) { return kUpgradeLineY[kind >= 0 && kind < kEnterpriseKinds ? kind : 0]; }
constexpr int32_t kLabelY = 528, kBuildLabelX = 494, kCloseLabelX = 488;
constexpr int32_t kNoneX = 188, kNoneY = 550;
constexpr int32_t kIconRowX = 142, kIconRowY = 427;
constexpr int32_t kIconX = 147, kIconY = 434, kIconStep = 109, kIconWidth = 73, kIconHeight = 56;
constexpr int32_t kMarkerX = 145, kMarkerY = 432;

// The rows of values: five on the build and upgrade tabs, four on the owned tab.
struct RowPlaces {
    // Numbers are right-aligned to end at numberEndX, with the unit starting a little further
    // right.
    int32_t firstY, stepY, labelX, numberEndX, unitX;
};
// The rows fall at y 506, 528, 550, 572 and 594; the four rows below fall at 510, 536, 562 and
// 588.
constexpr RowPlaces kFiveRows{506, 22, 146, 326, 336};
constexpr RowPlaces kFourRows{510, 26, 150, 308, 318};
constexpr int32_t kPairX = 301;

// A row's number, or with `pair` two numbers in one text (the workers of a new enterprise and the most).
struct ValueRow {
    int32_t label;
    int32_t value;
    int32_t unit;
    bool pair = false;
    int32_t second = 0;
};

// Set before Init runs and not changed while the screen is up; it stays within 0 to
// kEnterpriseKinds - 1, since picture numbers and lookups are built from it.
int32_t Kind = 0;  // the category of the screen running

CityRecord& City() { return TradeCity(Trade); }
// The selection field also serves other screens as a store kind, so a number that is no tab counts
// as the build tab.
int32_t CurrentTab() { return Trade.selection < uint32_t(kTabs) ? int32_t(Trade.selection) : kBuildTab; }
// Looked up anew on each call instead of being kept, because closing an enterprise or stepping
// changes which record the slot leads to. Callers must expect null.
EnterpriseRecord* Selected() { return OwnedEnterprise(CurrentHouse(), City(), Kind, Trade.enterprise); }
// A price below zero becomes 0 before the conversion to unsigned, where it would turn into a huge
// amount. The discounted result is clamped back into the signed range.
int32_t Discounted(int32_t price) {
    return ClampToI32(ApplyAttributeDiscount(CurrentHouse(), price > 0 ? uint32_t(price) : 0));
}

// The buttons only some views show.
constexpr ButtonRow kViewButtons[] = {{&ActionButton}, {&RepairButton}, {&PrevButton}, {&NextButton}};

// --- Actions -------------------------------------------------------------------------------------------

// The owned and upgrade tabs start on the first enterprise of the category.
void SelectFirstOwned() {
    Trade.enterprise = City().FirstEnterpriseOfKind(CurrentHouse(), Kind);
    // With no enterprise of the category the slot is negative, this flag becomes 0 and the tab
    // shows its empty view.
    Trade.hasEnterprises = Trade.enterprise >= 0;
    SelectedIndex = 0;
}

// The unused parameter is there because button handlers are called with the number from their row.
void ReturnToHub(int32_t) { GoToState(STATE_ENTERPRISES); }

void Repair(int32_t) { RepairHouseEnterprise(CurrentHouse(), City(), Kind, Trade.enterprise); }

// The tab number comes from the button's row. SelectedIndex changes its meaning here, from a type
// on the build tab to a position among owned enterprises, so it must start again at 0 on each
// switch.
void SelectTab(int32_t tab) {
    Trade.selection = uint32_t(tab);
    if (tab == kBuildTab)
        SelectedIndex = 0;
    else
        SelectFirstOwned();
    // Those buttons are not in all views, and the arrows and the action button do something else
    // on the next tab, so they start afresh.
    ResetButtons(kViewButtons);
}

void Step(int32_t direction) {
    if (CurrentTab() == kBuildTab) {
        // Here the arrows walk through the category's types; no owned enterprise is involved.
        SelectedIndex = StepEnterpriseType(Kind, SelectedIndex, direction);
        return;
    }
    if (Selected() == nullptr) return;
    Trade.enterprise = StepEnterpriseOfKind(CurrentHouse(), City(), Kind, Trade.enterprise, direction);
    // The position must be worked out after the slot has changed, or the marker would stay on the
    // enterprise just left.
    SelectedIndex = EnterprisePosition(CurrentHouse(), City(), Kind, Trade.enterprise);
}

void Act(int32_t) {
    switch (CurrentTab()) {
        case kBuildTab: BuildEnterprise(CurrentHouse(), City(), Kind, SelectedIndex); break;
        case kOwnedTab:
            // Once a sale is booked the slot no longer holds the enterprise, so the selection goes
            // back to the first one left, or to none. A sale that was not booked leaves the
            // selection alone.
            if (SellEnterprise(CurrentHouse(), City(), Kind, Trade.enterprise).Booked()) SelectFirstOwned();
            break;
        // An upgrade keeps the enterprise in its slot, so slot and marker position stay valid.
        default: UpgradeEnterprise(CurrentHouse(), City(), Kind, Trade.enterprise); break;
    }
}

// The buttons the view shows, in the order Update tests them: on the owned and upgrade tabs without an
// enterprise of the category, only OK and the tabs.
std::span<const ButtonRow> Buttons(std::array<ButtonRow, 8>& rows) {
    const bool tab2 = CurrentTab() == kUpgradeTab;
    // The build tab shows types and needs no owned enterprise; the other two tabs need a selected
    // record for arrows, action and repair.
    const bool withRecord = CurrentTab() == kBuildTab || Selected() != nullptr;
    // The fullest view is the upgrade tab with an enterprise: OK, repair, three tabs, two arrows
    // and the action make 8, just what the array holds. A further button needs a larger array.
    size_t n = 0;
    rows[n++] = {&OkButton, ReturnToHub, 0, TOOLTIP_OK};
    if (tab2 && withRecord) rows[n++] = {&RepairButton, Repair, 0, kRepairTooltip};
    for (int32_t tab = 0; tab < kTabs; ++tab) rows[n++] = {&CategoryButtons[tab], SelectTab, tab};
    if (withRecord) {
        rows[n++] = {&PrevButton, Step, -1};
        rows[n++] = {&NextButton, Step, 1};
        rows[n++] = {&ActionButton, Act, 0};
    }
    // The span points into the caller's array, which must outlive its use.
    return std::span<const ButtonRow>(rows.data(), n);
}

// --- Drawing -------------------------------------------------------------------------------------------

void DrawRows(const RowPlaces& places, std::span<const ValueRow> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t y = places.firstY + places.stepY * int32_t(i);
        MainFont.DrawString(ContentXAt(places.labelX), y, rows[i].label);
        // A pair starts at a fixed left edge, while a single number is aligned on the right.
        if (rows[i].pair)
            MainFont.DrawStringTwoNumbers(ContentXAt(kPairX), y, rows[i].value, rows[i].second,
                                          kTwoNumbersText);
        else
            MainFont.DrawNumberRight(ContentXAt(places.numberEndX), y, rows[i].value);
        MainFont.DrawString(ContentXAt(places.unitX), y, rows[i].unit);
    }
}

// The house's enterprises of the category in slot order, packed from the left; with the marker over the
// selected one.
void DrawIconRow(bool marker) {
    DrawPictureCell(kIconRowPicture, 0, 0, ContentXAt(kIconRowX), kIconRowY);
    const CityRecord& city = City();
    // Counts the icons drawn, not the slots. If only the first and third places of the category
    // are taken, their icons still stand side by side, at x 147 and 256.
    int32_t i = 0;
    for (int32_t s = city.FirstEnterpriseOfKind(CurrentHouse(), Kind); s >= 0;
         s = city.NextEnterpriseOfKind(CurrentHouse(), Kind, s)) {
        const EnterpriseRecord& e = city.EnterpriseAt(CurrentHouse(), s);
        DrawPictureCellScaled(kFirstEnterprisePicture + uint32_t(Kind), e.level, e.typeRow,
                              ContentXAt(kIconX + kIconStep * i), kIconY, kIconWidth, kIconHeight);
        ++i;
    }
    // SelectedIndex is the position in this packed row, not a slot. Position 1 puts the marker at
    // 145 + 109 = 254, two pixels left of its icon at 256.
    if (marker)
        DrawPictureCell(kMarkerPicture, 0, 0, ContentXAt(kMarkerX + kIconStep * SelectedIndex), kMarkerY);
}

void DrawActionButton(bool enabled, int32_t label, int32_t labelX) {
    // Set again on each drawing, because a step or an action can change whether the main action is
    // allowed.
    SetButtonEnabled(ActionButton, enabled);
    ActionButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(labelX), kLabelY, label);
}

void DrawBuildTab() {
    const EnterpriseRecord* type = EnterpriseTemplate(Kind, SelectedIndex);
    DrawEnterpriseBox(ContentXAt(kBoxX), kBoxY, Kind, type);
    // Without a type there are no figures to show, so the rows, the action button and the icon row
    // are left out as well.
    if (type == nullptr) return;
    DrawEnterpriseLine(ContentXAt(kLineX), kLineY, 1, *type);
    // A new enterprise starts at level 0, so the figures come from the first entry of each of the
    // type's tables. The price shown already has the house's discount taken off.
    const ValueRow rows[] = {
        {kPriceText, Discounted(type->value[0]), TEXT_MONEY_UNIT},
        {kConditionText, type->maxCondition[0], kPointsUnit},
        {kCapacityText, type->storeCapacity[0], TEXT_WEIGHT_UNIT},
        {kWorkersText, StartWorkers(*type, kBuildLevel), kWorkersUnit, true, type->maxWorkers[kBuildLevel]},
        {kUpkeepText, TypeValueUpkeep(*type, kBuildLevel), TEXT_MONEY_UNIT},
    };
    DrawRows(kFiveRows, rows);
    DrawActionButton(MayBuildEnterprise(CurrentHouse(), City(), Kind, SelectedIndex), kBuildLabel, kBuildLabelX);
    // No marker here: SelectedIndex counts types on this tab and would point at an unrelated owned
    // enterprise.
    DrawIconRow(false);
}

// The owned and upgrade tabs without an enterprise of the category.
void DrawNoneOwned() {
    DrawEnterpriseBox(ContentXAt(kBoxX), kBoxY, Kind, nullptr);
    DrawPictureCell(kIconRowPicture, 0, 0, ContentXAt(kIconRowX), kIconRowY);
    MainFont.DrawString(ContentXAt(kNoneX), kNoneY, kNoneText);
}

void DrawOwnedTab(const EnterpriseRecord& e) {
    const uint8_t house = CurrentHouse();
    const CityRecord& city = City();
    // The 24 enterprise slots make four for each of the six categories, and the city's getters
    // take the category with the number inside it. Slot 9, for instance, gives number 1.
    const int32_t n = e.slot % 4;
    DrawEnterpriseBox(ContentXAt(kBoxX), kBoxY, Kind, &e);
    DrawEnterpriseLine(ContentXAt(kLineX), kLineY, 0, e);
    const ValueRow rows[] = {
        {kStockValueText, city.GetEnterpriseStockValue(house, Kind, n), TEXT_MONEY_UNIT},
        {kWagesText, city.GetEnterpriseWages(house, Kind, n), TEXT_MONEY_UNIT},
        {kSaleValueText, city.GetEnterpriseSaleValue(house, Kind, n), TEXT_MONEY_UNIT},
        {kWorthText, city.GetEnterpriseValue(house, Kind, n), TEXT_MONEY_UNIT},
    };
    DrawRows(kFourRows, rows);
    // Closing needs no check here, since this tab is drawn only with an enterprise selected.
    DrawActionButton(true, kCloseLabel, kCloseLabelX);
    DrawIconRow(true);
}

void DrawUpgradeTab(const EnterpriseRecord& e) {
    const uint8_t house = CurrentHouse();
    // This level indexes the type's tables below, so price, condition, capacity and workers are
    // those the enterprise would have after the upgrade, not its present ones.
    const int32_t next = NextEnterpriseLevel(e);
    const EnterpriseRecord* type = EnterpriseTemplate(Kind, e.typeRow);
    DrawEnterpriseBox(ContentXAt(kBoxX), kBoxY, Kind, &e);
    DrawEnterpriseLine(ContentXAt(kLineX), UpgradeLineY(Kind), 0, e);
    // If no type is found only the rows are missing; the upgrade button, repair and icons are
    // still drawn.
    if (type != nullptr) {
        const ValueRow rows[] = {
            {kUpgradePriceText, Discounted(type->value[next]), TEXT_MONEY_UNIT},
            {kConditionText, type->maxCondition[next], kPointsUnit},
            {kCapacityText, type->storeCapacity[next], TEXT_WEIGHT_UNIT},
            {kWorkersText, type->maxWorkers[next], kWorkersUnit},
            {kUpkeepText, City().GetEnterpriseUpkeep(house, Kind, e.slot % 4), TEXT_MONEY_UNIT},
        };
        DrawRows(kFiveRows, rows);
    }
    DrawActionButton(MayUpgradeEnterprise(house, City(), Kind, e.slot), kUpgradeLabel, kBuildLabelX);
    MainFont.DrawNumberRight(ContentXAt(kRepairCostX), kRepairY2, EnterpriseRepairCost(house, e));
    MainFont.DrawString(ContentXAt(kRepairUnitX), kRepairY2, TEXT_MONEY_UNIT);
    // Repair is offered from one point of damage upwards.
    SetButtonEnabled(RepairButton, EnterpriseDamage(e) >= 1);
    RepairButton.Draw(BackBuffer);
    DrawIconRow(true);
}

void Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_ENTERPRISE_0 + uint32_t(Kind));
    // City() reads this field, so it must be set before anything looks up an enterprise.
    Trade.shownCity = uint32_t(HouseCityShown(CurrentHouse()));
    Trade.selection = kBuildTab;
    Trade.level = kBuildLevel;
    // The build tab needs no slot; SelectTab fills it when one of the other tabs is opened.
    Trade.enterprise = -1;
    Trade.hasEnterprises = 0;
    SelectedIndex = 0;

    CenterImageInView(kPagePicture);
    // The tabs are placed from the page's corner, so the page has to be centred before its
    // position is read.
    const cQavImage& page = ImageTable[kPagePicture];
    for (int32_t tab = 0; tab < kTabs; ++tab)
        InitButton(CategoryButtons[tab], page.GetX() + kTabX[tab], page.GetY() + kTabDy,
                   kFirstTabPicture + uint32_t(tab));
    InitButton(ActionButton, ContentXAt(kActionX), kActionY, kActionPicture);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    InitButton(PrevButton, ContentXAt(kPrevX), kArrowY, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kNextX), kArrowY, PICTURE_ARROW_RIGHT);
    InitButton(RepairButton, ContentXAt(kRepairX), kRepairY, kRepairPicture);
    DrawCursor();
}

void Update() {
    // The list is built anew on each update because its length depends on the tab and on whether
    // an enterprise is selected.
    std::array<ButtonRow, 8> rows;
    UpdateSubScreenButtons(Buttons(rows));
}

void Draw() {
    // When the timer is not due, nothing is drawn and no frame is ended.
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kPagePicture].Blit(BackBuffer, -1, -1);
    for (int32_t tab = 0; tab < kTabs; ++tab) CategoryButtons[tab].Draw(BackBuffer);
    const EnterpriseRecord* e = Selected();
    switch (CurrentTab()) {
        case kBuildTab: DrawBuildTab(); break;
        // The last enterprise may have been closed since the tab was opened, so the record is
        // tested in each frame drawn.
        case kOwnedTab: e != nullptr ? DrawOwnedTab(*e) : DrawNoneOwned(); break;
        default: e != nullptr ? DrawUpgradeTab(*e) : DrawNoneOwned(); break;
    }
    OkButton.Draw(BackBuffer);
    EndFrame();
}

}  // namespace

uint32_t EnterpriseCategoryScreen_Run(int32_t kind) {
    // An unknown category falls back to 0. This must happen before the screen starts, as Init
    // already uses it for the side panel's state number.
    Kind = kind >= 0 && kind < kEnterpriseKinds ? kind : 0;
    return RunStandardScreen({Init, Update, Draw});
}
