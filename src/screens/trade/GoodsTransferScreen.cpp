/*
 * Lets the player pick amounts with sliders and move them between two stores of the house in one
 * city. Init fills the shared Trade state with the shown city and its starting stores, Update
 * passes clicks to the handlers that Buttons lists, and Draw paints the stores while copying the
 * slider positions into Trade.amounts. The sliders hold just the category on show, so the picks of
 * the others live in Trade, and TransferSelectCategory has to reload the sliders whenever the
 * category or the source changes. Move then books what Trade holds.
 */
#include "screens/trade/GoodsTransferScreen.h"

#include <algorithm>
#include <array>

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/trade/TransferRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/actions/MarketTrade.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kArrowPicture = 162;  // from the source to the target
constexpr uint32_t kMovePicture = 151;

// Texts.
constexpr int32_t kMoveLabel = 239;

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kArrowX = 319, kArrowY = 120;
constexpr int32_t kSourceBoxX = 58, kTargetBoxX = 396, kBoxY = 78;
// Offsets from a box's left and top edges: the source box at 58 puts its arrows at x 127 and 188,
// y 89.
constexpr int32_t kBoxPrevDx = 69, kBoxNextDx = 130, kBoxArrowDy = 11;
// Two columns, filled row by row: category 3 sits at 536, 360.
constexpr int32_t kCategoryX[kGoodsCategories] = {426, 536, 426, 536, 426, 536};
constexpr int32_t kCategoryY[kGoodsCategories] = {300, 300, 360, 360, 420, 420};
constexpr int32_t kMoveX = 426, kMoveY = 564, kMoveLabelX = 560, kMoveLabelY = 580;
constexpr int32_t kOkX = 584, kOkY = 646;
// The goods rows, one every 70 pixels.
constexpr int32_t kRowStep = 70;
constexpr int32_t kGoodsIconX = 54, kGoodsIconY = 284;
constexpr int32_t kTrackX = 160, kTrackY = 300;
constexpr int32_t kKnobFromX = 187, kKnobToX = 329, kKnobY = 305;
constexpr int32_t kStockX = 135, kAmountX = 392, kNumbersY = 297;
// The totals.
constexpr int32_t kTotalEndX = 562, kTotalUnitX = 574, kTotalY = 494, kWeightY = 531;
constexpr int32_t kSmallIconX = 440, kSumIconY = 484, kWeightIconY = 522;
constexpr int32_t kSmallIconMoney = 0, kSmallIconWeight = 1;

// The sliders pick amounts only: nothing is paid for a move.
constexpr int32_t kTransferScale = 0;

// The sliders take the source's stock of the category's goods, each showing the amount already picked.
void TransferSelectCategory(int32_t category) {
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        QAV_SLIDER& slider = GoodsSliders[good];
        // A stock below 0 counts as 0, so the range's end cannot fall under its start.
        slider.SetRange(0, std::max(StoreStock(Trade, CurrentHouse(), category, good), 0));
        slider.SetScale(kTransferScale);
        // DrawGoodsRows writes the slider back into the amounts of the category on show, so
        // without this reload the previous category's picks would overwrite this one's.
        slider.SetValue(Trade.amounts[category][good]);
    }
}

// A new source, or one whose stock changed: an empty selection, and an enterprise's own category shown.
void ShowSource() {
    // The order matters: the sliders load their values from the selection, so it is emptied first,
    // and the enterprise may change Trade.category, so that is read last.
    ClearTradeSelection(Trade);
    ShowEnterpriseCategory(Trade, CurrentHouse());
    TransferSelectCategory(int32_t(Trade.category));
}

// --- Actions -------------------------------------------------------------------------------------------

void ReturnToHub(int32_t) {
    // The picks sit in the shared Trade state and would outlive this screen, so they are dropped
    // before the hub takes over.
    ClearTradeSelection(Trade);
    GoToState(STATE_MARKET);
}

// A booked move empties the selection and shows the source's stock left.
void Move(int32_t) {
    // A refused move leaves the picks as they are, so the player can change them and try again.
    if (MoveGoods(PickedTransfer(Trade, CurrentHouse())).Booked()) ShowSource();
}

// The direction is -1 or 1 from the button table. The old picks were limited by the old source's
// stock, so a step drops them.
void StepSource(int32_t direction) {
    StepTransferSource(Trade, CurrentHouse(), direction);
    ShowSource();
}

// The picks stay, because the slider ranges depend on the source alone. Draw tests the changed
// transfer again at its next frame.
void StepTarget(int32_t direction) { StepTransferTarget(Trade, CurrentHouse(), direction); }

// The amounts of the category being left stay in Trade: 5 picked in category 0 show again after a
// look at category 2, and count in the move meanwhile.
void SelectCategory(int32_t category) {
    Trade.category = uint32_t(category);
    TransferSelectCategory(category);
}

// The screen's buttons in the order Update tests them.
std::array<ButtonRow, 6 + kGoodsCategories> Buttons() {
    std::array<ButtonRow, 6 + kGoodsCategories> rows = {{
        {&OkButton, ReturnToHub, 0, TOOLTIP_OK},
        {&ActionButton, Move},
        {&PrevButton, StepSource, -1},
        {&NextButton, StepSource, 1},
        {&TargetPrevButton, StepTarget, -1},
        {&TargetNextButton, StepTarget, 1},
    }};
    // The category rows follow the six fixed ones, so category 3 lands in row 9, and k is the
    // argument SelectCategory receives.
    for (int32_t k = 0; k < kGoodsCategories; ++k)
        rows[size_t(6 + k)] = {&CategoryButtons[k], SelectCategory, k};
    return rows;
}
// --- Drawing -------------------------------------------------------------------------------------------

// A box without a store draws no arrows; they still lead to the other stores.
void DrawBoxArrows(int32_t boxX, QAV_BUTTON& prev, QAV_BUTTON& next) {
    prev.SetPos(boxX + kBoxPrevDx, kBoxY + kBoxArrowDy);
    next.SetPos(boxX + kBoxNextDx, kBoxY + kBoxArrowDy);
    prev.Draw(BackBuffer);
    next.Draw(BackBuffer);
}

// Trade.selection decides which kind of store is shown; the target has its own field,
// transferTargetKind.
void DrawSource() {
    const int32_t x = ContentXAt(kSourceBoxX);
    switch (Trade.selection) {
        case STORE_WAREHOUSE: DrawWarehouseBox(x, kBoxY, TradeCity(Trade).GetWarehouse(CurrentHouse())); break;
        case STORE_ENTERPRISE: {
            const EnterpriseRecord* e = StoreEnterprise(Trade, CurrentHouse());
            // Without an enterprise there is no kind to read, so the box gets kind 0 and a null
            // record, and the arrows are drawn here.
            DrawEnterpriseBox(x, kBoxY, e != nullptr ? e->kind : 0, e);
            if (e == nullptr) DrawBoxArrows(x, PrevButton, NextButton);
            break;
        }
        default: {
            const FleetRecord* fleet = StoreFleet(Trade, CurrentHouse());
            DrawFleetBox(x, kBoxY, fleet);
            if (fleet == nullptr) DrawBoxArrows(x, PrevButton, NextButton);
            break;
        }
    }
}

// Any target kind other than the warehouse is drawn as a fleet, since an enterprise cannot receive
// goods here.
void DrawTarget() {
    const int32_t x = ContentXAt(kTargetBoxX);
    if (Trade.transferTargetKind == STORE_WAREHOUSE) {
        DrawWarehouseBox2(x, kBoxY, TradeCity(Trade).GetWarehouse(CurrentHouse()));
        return;
    }
    const FleetRecord* fleet = TransferTargetFleet(Trade, CurrentHouse());
    DrawFleetBox2(x, kBoxY, fleet);
    if (fleet == nullptr) DrawBoxArrows(x, TargetPrevButton, TargetNextButton);
}

// Each slider follows the pointer while the button is held on it (not while the quit dialog takes the
// mouse); its value is the amount picked of its good.
void DrawGoodsRows() {
    const uint32_t category = Trade.category;
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        const int32_t dy = kRowStep * good;
        DrawPictureCell(PICTURE_GOODS_ICONS, good, int32_t(category), ContentXAt(kGoodsIconX),
                        kGoodsIconY + dy);
        DrawPictureCell(PICTURE_SLIDER_TRACK, 0, 0, ContentXAt(kTrackX), kTrackY + dy);
        QAV_SLIDER& slider = GoodsSliders[good];
        // The slider is moved before it is read, so the amounts, the totals and the button test of
        // this frame all see the same pointer position.
        FollowSlider(slider);
        Trade.amounts[category][good] = slider.Value();
        Trade.values[category][good] = slider.ScaledValue();
    }
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        const int32_t y = kNumbersY + kRowStep * good;
        // The source's full stock, not reduced by the pick: with 40 in store and 15 picked, the
        // row shows 40 and 15.
        const int32_t stock = StoreStock(Trade, CurrentHouse(), int32_t(category), good);
        (stock < 1 ? SmallFont0 : SmallFont2).DrawNumber(ContentXAt(kStockX), y, stock);
        TextFont10.DrawNumber(ContentXAt(kAmountX), y, Trade.amounts[category][good]);
    }
}

void DrawTotals() {
    // Summed as a sale with a tax rate and trade factor of 0, which gives the plain sums of values
    // and weights. The sums cover every category, not just the one on show, and need the amounts
    // DrawGoodsRows has just stored.
    const TradeTotals totals = SumTradeSelection(PickedGoodsOf(Trade), false, 0.0f, 0.0f);
    Trade.total = totals.total;
    Trade.weight = totals.weight;
    DrawPictureCell(PICTURE_SMALL_ICONS, kSmallIconMoney, 0, ContentXAt(kSmallIconX), kSumIconY);
    DrawPictureCell(PICTURE_SMALL_ICONS, kSmallIconWeight, 0, ContentXAt(kSmallIconX), kWeightIconY);
    MainFont.DrawNumberRight(ContentXAt(kTotalEndX), kTotalY, Trade.total);
    MainFont.DrawString(ContentXAt(kTotalUnitX), kTotalY, TEXT_MONEY_UNIT);
    MainFont.DrawNumberRight(ContentXAt(kTotalEndX), kWeightY, Trade.weight);
    MainFont.DrawString(ContentXAt(kTotalUnitX), kWeightY, TEXT_WEIGHT_UNIT);
}

// The first fleet of the house lying in the shown city, -1 for none.
int32_t FirstFleetInPort() {
    // Reads Trade.shownCity, which Init therefore sets before calling this.
    const FleetRecord* fleet = Houses[CurrentHouse()].FindFleetInCity(int32_t(Trade.shownCity));
    return fleet != nullptr ? fleet->slot : -1;
}

}  // namespace

uint32_t GoodsTransferScreen_Run() {
    return RunStandardScreen(
        {GoodsTransferScreen_Init, GoodsTransferScreen_Update, GoodsTransferScreen_Draw});
}

void GoodsTransferScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_GOODS_TRANSFER);
    CenterImageInView(PICTURE_WIDE_PAGE);

    const uint8_t house = CurrentHouse();
    Trade.shownCity = uint32_t(HouseCityShown(house));
    const CityRecord& city = TradeCity(Trade);
    Trade.warehouseOwned = city.HasWarehouse(house);
    Trade.hasEnterprises = city.CountEnterprises(house) > 0;
    // As with the fleets, -1 stands for no enterprise.
    Trade.enterprise = Trade.hasEnterprises ? city.FirstEnterprise(house) : -1;
    Trade.fleet = Trade.targetFleet = FirstFleetInPort();
    // A house with a warehouse starts with it as source and its first fleet in port as target.
    // Without one, both sides start on that same fleet, or on none when the slot is -1.
    Trade.selection = Trade.transferSourceKind = Trade.warehouseOwned ? STORE_WAREHOUSE : STORE_FLEET;
    Trade.transferTargetKind = STORE_FLEET;
    Trade.category = 0;
    // Picks left in Trade from earlier use must go before TransferSelectCategory loads them into
    // the sliders.
    ClearTradeSelection(Trade);

    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        QAV_SLIDER& slider = GoodsSliders[good];
        // Each slider gets its knob picture and track before TransferSelectCategory gives it a
        // range and a value. The second row's knob runs at y 305 + 70 = 375.
        slider.Init(&Display, nullptr, nullptr, &ImageTable[PICTURE_SLIDER_KNOB]);
        slider.SetTrack(ContentXAt(kKnobFromX), ContentXAt(kKnobToX), kKnobY + kRowStep * good);
    }
    TransferSelectCategory(0);

    for (int32_t k = 0; k < kGoodsCategories; ++k)
        InitButton(CategoryButtons[k], ContentXAt(kCategoryX[k]), kCategoryY[k],
                   PICTURE_FIRST_CATEGORY + uint32_t(k));
    InitButton(ActionButton, ContentXAt(kMoveX), kMoveY, kMovePicture);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    // At the places where the boxes draw them.
    const int32_t source = ContentXAt(kSourceBoxX), target = ContentXAt(kTargetBoxX),
                  arrowY = kBoxY + kBoxArrowDy;
    InitButton(PrevButton, source + kBoxPrevDx, arrowY, PICTURE_ARROW_LEFT);
    InitButton(NextButton, source + kBoxNextDx, arrowY, PICTURE_ARROW_RIGHT);
    InitButton(TargetPrevButton, target + kBoxPrevDx, arrowY, PICTURE_ARROW_LEFT);
    InitButton(TargetNextButton, target + kBoxNextDx, arrowY, PICTURE_ARROW_RIGHT);
    DrawCursor();
}

void GoodsTransferScreen_Update() {
    // The table is built anew at each call but only points at the shared buttons, so their state
    // carries over.
    UpdateSubScreenButtons(Buttons());
}

void GoodsTransferScreen_Draw() {
    // When no frame is due the sliders are not followed either, so a click handled in between
    // works with the amounts of the last drawn frame.
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    DrawPictureCell(kArrowPicture, 0, 0, ContentXAt(kArrowX), kArrowY);
    DrawSource();
    DrawTarget();
    for (QAV_BUTTON& button : CategoryButtons) button.Draw(BackBuffer);
    DrawGoodsRows();
    DrawTotals();
    // Tested after DrawGoodsRows has refreshed the amounts and before the button is drawn, so its
    // look fits this frame's picks.
    SetButtonEnabled(ActionButton, TransferAllowed(PickedTransfer(Trade, CurrentHouse())));
    ActionButton.Draw(BackBuffer);
    MainFont.DrawString(ContentXAt(kMoveLabelX), kMoveLabelY, kMoveLabel);
    OkButton.Draw(BackBuffer);
    EndFrame();
}
