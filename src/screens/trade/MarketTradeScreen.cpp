#include "screens/trade/MarketTradeScreen.h"

#include <algorithm>
#include <array>

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/StoreCycle.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"
#include "world/actions/MarketTrade.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kMarketSignPicture = 30;
constexpr uint32_t kIconsPicture = 47;  // cell 0 the market
constexpr uint32_t kBuyModePicture = 122;
constexpr uint32_t kSellModePicture = 123;

// Texts.
constexpr int32_t kTaxText = 111;
constexpr int32_t kTitleText = 217;
constexpr int32_t kSumText = 15;
constexpr int32_t kModeText[2] = {19, 18};   // by buy mode: sale, purchase
constexpr int32_t kExtraText[2] = {17, 16};  // by buy mode: bonus, extra

// Tooltips by buy mode.
constexpr uint32_t kActionTooltip[2] = {36, 35};      // sell, buy
constexpr uint32_t kModeSwitchTooltip[2] = {34, 33};  // to buying, to selling

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kSignX = 57, kSignY = 92;
constexpr int32_t kIconX = 549, kIconY = 94;
constexpr int32_t kTitleX = 182, kTitleY = 96;
constexpr int32_t kTaxTextX = 529, kTaxX = 608, kTaxY = 180;
constexpr int32_t kCategoryX[kGoodsCategories] = {21, 122, 223, 326, 428, 529};  // from the page's left
constexpr int32_t kCategoryDy = 160;                                             // from the page's top
// The goods rows, one every 72 pixels.
constexpr int32_t kRowStep = 72;
constexpr int32_t kGoodsIconX = 47, kGoodsIconY = 264;
constexpr int32_t kTrackX = 159, kTrackY = 280;
constexpr int32_t kKnobFromX = 186, kKnobToX = 328, kKnobY = 285;
// The right column (amount and value picked) ends 4 pixels before the store box, so that seven digits stand
// between the slider's end and the box, clear of both and of the buy/sell button under the box.
constexpr int32_t kLeftColumnX = 123, kRightColumnUnitsX = 397;
constexpr int32_t kPriceRowY = 280, kStockRowY = 300;
// The totals.
constexpr int32_t kModeTextX = 480, kModeTextY = 476;
constexpr int32_t kSmallIconX = 418, kSumIconY = 600, kWeightIconY = 652;
constexpr int32_t kLabelX = 462, kNumberX = 574, kUnitX = 586, kSumY = 600, kExtraY = 620;
constexpr int32_t kWeightX = 506, kWeightUnitX = 518, kWeightY = 663;
// The store box and its arrows: placed by Init, then drawn by the box beside it.
constexpr int32_t kBoxX = 410, kBoxY = 278;
constexpr int32_t kPrevInitX = 484, kNextInitX = 549, kArrowInitY = 293;
constexpr int32_t kPrevBoxX = 479, kNextBoxX = 540, kArrowBoxY = 289;
// The buttons.
constexpr int32_t kActionX = 561, kModeSwitchX = 416, kButtonsY = 496;
constexpr int32_t kOkX = 584, kOkY = 646;

constexpr int32_t kSmallIconMoney = 0, kSmallIconWeight = 1;

int32_t Mode() { return Trade.buyMode ? 1 : 0; }

// The unit price of a good in the mode: the market price when buying, the sale price when selling.
int32_t UnitPrice(int32_t category, int32_t good) {
    const CityRecord& city = TradeCity(Trade);
    return Trade.buyMode ? city.GetBasePrice(category, good) : city.GetPrice(category, good);
}

// What a slider can pick: the market's stock when buying, the store's when selling.
int32_t Available(int32_t category, int32_t good) {
    const int32_t stock = Trade.buyMode ? TradeCity(Trade).GetMarketStock(category, good)
                                        : StoreStock(Trade, CurrentHouse(), category, good);
    return std::max(stock, 0);
}

// The sliders take the goods of the category, each showing the amount already picked of its good.
void MarketSelectCategory(int32_t category) {
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        QAV_SLIDER& slider = GoodsSliders[good];
        slider.SetRange(0, Available(category, good));
        slider.SetScale(UnitPrice(category, good));
        slider.SetValue(Trade.amounts[category][good]);
    }
}

// The first fleet of the house lying in the shown city, -1 for none.
int32_t FirstFleetInPort() {
    const FleetRecord* fleet = Houses[CurrentHouse()].FindFleetInCity(int32_t(Trade.shownCity));
    return fleet != nullptr ? fleet->slot : -1;
}

// The trade the screen's state picks: the selected store in the shown city, the mode and the amounts.
MarketSelection PickedTrade() {
    return {SelectedStore(Trade, CurrentHouse()), Trade.buyMode != 0, PickedGoodsOf(Trade)};
}

void PlaceModeSwitch() {
    InitButton(BuySellButton, ContentXAt(kModeSwitchX), kButtonsY,
               Trade.buyMode ? kBuyModePicture : kSellModePicture);
}

// --- Actions -------------------------------------------------------------------------------------------

void ReturnToHub(int32_t) {
    ClearTradeSelection(Trade);
    GoToState(STATE_MARKET);
}

void Step(int32_t direction) {
    const bool selling = !Trade.buyMode;
    StepStore(Trade, CurrentHouse(), direction, selling);
    // Buying, the sliders stay on the market and the selection stays; selling, they take the new store.
    if (!selling) return;
    ShowEnterpriseCategory(Trade, CurrentHouse());
    ClearTradeSelection(Trade);
    MarketSelectCategory(int32_t(Trade.category));
}

// A booked trade empties the selection and shows the stock left.
void Act(int32_t) {
    if (!MarketTrade(PickedTrade()).Booked()) return;
    ShowEnterpriseCategory(Trade, CurrentHouse());
    ClearTradeSelection(Trade);
    MarketSelectCategory(int32_t(Trade.category));
}

void SwitchMode(int32_t) {
    ClearTradeSelection(Trade);
    if (Trade.buyMode) {
        Trade.buyMode = 0;
        if (Trade.selection != STORE_WAREHOUSE) Trade.fleet = FirstFleetInPort();
    } else {
        Trade.buyMode = 1;
        Trade.selection = Trade.warehouseOwned ? STORE_WAREHOUSE : STORE_FLEET;
    }
    PlaceModeSwitch();
    MarketSelectCategory(int32_t(Trade.category));
}

void SelectCategory(int32_t category) {
    Trade.category = uint32_t(category);
    MarketSelectCategory(category);
}

// The screen's buttons in the order Update tests them.
std::array<ButtonRow, 5 + kGoodsCategories> Buttons() {
    std::array<ButtonRow, 5 + kGoodsCategories> rows = {{
        {&OkButton, ReturnToHub, 0, TOOLTIP_OK},
        {&PrevButton, Step, -1},
        {&NextButton, Step, 1},
        {&ActionButton, Act, 0, kActionTooltip[Mode()]},
        {&BuySellButton, SwitchMode, 0, kModeSwitchTooltip[Mode()]},
    }};
    for (int32_t k = 0; k < kGoodsCategories; ++k)
        rows[size_t(5 + k)] = {&CategoryButtons[k], SelectCategory, k};
    return rows;
}
// Each slider follows the pointer while the button is held on it (not while the quit dialog takes the
// mouse); its value is the amount picked of its good and its scaled value that amount's worth.
void PickFromSliders() {
    const uint32_t category = Trade.category;
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        QAV_SLIDER& slider = GoodsSliders[good];
        DragSlider(slider);
        Trade.amounts[category][good] = slider.Value();
        Trade.values[category][good] = slider.ScaledValue();
    }
}

// --- Drawing -------------------------------------------------------------------------------------------

void DrawGoodsRows() {
    const int32_t category = int32_t(Trade.category);
    const CityRecord& city = TradeCity(Trade);
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        const int32_t dy = kRowStep * good;
        DrawPictureCell(PICTURE_GOODS_ICONS, good, category, ContentXAt(kGoodsIconX), kGoodsIconY + dy);
        DrawPictureCell(PICTURE_SLIDER_TRACK, 0, 0, ContentXAt(kTrackX), kTrackY + dy);
    }
    for (QAV_SLIDER& slider : GoodsSliders) slider.Draw(BackBuffer);
    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        const int32_t dy = kRowStep * good;
        const int32_t amount = Trade.amounts[category][good];
        // Buying, the market's stock falls as the slider rises; selling, the store's stock stands as it is.
        const int32_t stock = Trade.buyMode ? city.GetMarketStock(category, good) - amount
                                            : StoreStock(Trade, CurrentHouse(), category, good);
        SmallFont2.DrawNumber(ContentXAt(kLeftColumnX), kStockRowY + dy, stock);
        SmallFont2.DrawNumberRight(ContentXAt(kRightColumnUnitsX), kStockRowY + dy, amount);
        SmallFont1.DrawNumber(ContentXAt(kLeftColumnX), kPriceRowY + dy, UnitPrice(category, good));
        SmallFont1.DrawNumberRight(ContentXAt(kRightColumnUnitsX), kPriceRowY + dy, Trade.values[category][good]);
    }
}

void DrawTotals() {
    const TradeTotals totals = MarketTotals(PickedTrade());
    Trade.total = totals.total;
    Trade.extra = totals.extra;
    Trade.weight = totals.weight;
    MainFont.DrawString(ContentXAt(kModeTextX), kModeTextY, kModeText[Mode()]);
    DrawPictureCell(PICTURE_SMALL_ICONS, kSmallIconMoney, 0, ContentXAt(kSmallIconX), kSumIconY);
    DrawPictureCell(PICTURE_SMALL_ICONS, kSmallIconWeight, 0, ContentXAt(kSmallIconX), kWeightIconY);
    MainFont.DrawString(ContentXAt(kLabelX), kSumY, kSumText);
    MainFont.DrawNumberRight(ContentXAt(kNumberX), kSumY, Trade.total);
    MainFont.DrawString(ContentXAt(kUnitX), kSumY, TEXT_MONEY_UNIT);
    MainFont.DrawString(ContentXAt(kLabelX), kExtraY, kExtraText[Mode()]);
    MainFont.DrawNumberRight(ContentXAt(kNumberX), kExtraY, Trade.extra);
    MainFont.DrawString(ContentXAt(kUnitX), kExtraY, TEXT_MONEY_UNIT);
    MainFont.DrawNumberRight(ContentXAt(kWeightX), kWeightY, Trade.weight);
    MainFont.DrawString(ContentXAt(kWeightUnitX), kWeightY, TEXT_WEIGHT_UNIT);
}

void DrawStore() {
    const int32_t x = ContentXAt(kBoxX);
    switch (Trade.selection) {
        case STORE_WAREHOUSE: DrawWarehouseBox(x, kBoxY, TradeCity(Trade).GetWarehouse(CurrentHouse())); break;
        case STORE_ENTERPRISE: {
            const EnterpriseRecord* e = StoreEnterprise(Trade, CurrentHouse());
            DrawEnterpriseBox(x, kBoxY, e != nullptr ? e->kind : 0, e);
            break;
        }
        default: {
            const FleetRecord* fleet = StoreFleet(Trade, CurrentHouse());
            DrawFleetBox(x, kBoxY, fleet);
            // The box of a missing fleet has no arrows of its own; they still lead to the other stores.
            if (fleet == nullptr) {
                PrevButton.SetPos(ContentXAt(kPrevBoxX), kArrowBoxY);
                NextButton.SetPos(ContentXAt(kNextBoxX), kArrowBoxY);
                PrevButton.Draw(BackBuffer);
                NextButton.Draw(BackBuffer);
            }
            break;
        }
    }
}

}  // namespace

uint32_t MarketTradeScreen_Run() {
    return RunStandardScreen({MarketTradeScreen_Init, MarketTradeScreen_Update, MarketTradeScreen_Draw});
}

void MarketTradeScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_MARKET_TRADE);

    const uint8_t house = CurrentHouse();
    Trade.buyMode = 1;
    Trade.shownCity = uint32_t(HouseCityShown(house));
    CenterImageInView(PICTURE_WIDE_PAGE);

    const CityRecord& city = TradeCity(Trade);
    Trade.warehouseOwned = city.HasWarehouse(house);
    Trade.fleet = FirstFleetInPort();
    Trade.selection = Trade.warehouseOwned ? STORE_WAREHOUSE : STORE_FLEET;
    Trade.level = Trade.warehouseOwned ? city.GetWarehouseLevel(house) : -1;
    Trade.category = 0;
    ClearTradeSelection(Trade);
    Trade.hasEnterprises = city.CountEnterprises(house) > 0;
    Trade.enterprise = Trade.hasEnterprises ? city.FirstEnterprise(house) : -1;

    for (int32_t good = 0; good < kGoodsPerCategory; ++good) {
        QAV_SLIDER& slider = GoodsSliders[good];
        slider.Init(&Display, nullptr, nullptr, &ImageTable[PICTURE_SLIDER_KNOB]);
        slider.SetTrack(ContentXAt(kKnobFromX), ContentXAt(kKnobToX), kKnobY + kRowStep * good);
    }
    MarketSelectCategory(0);

    const cQavImage& page = ImageTable[PICTURE_WIDE_PAGE];
    for (int32_t k = 0; k < kGoodsCategories; ++k)
        InitButton(CategoryButtons[k], page.GetX() + kCategoryX[k], page.GetY() + kCategoryDy,
                   PICTURE_FIRST_CATEGORY + uint32_t(k));
    InitButton(ActionButton, ContentXAt(kActionX), kButtonsY, PICTURE_ACTION);
    PlaceModeSwitch();
    InitButton(PrevButton, ContentXAt(kPrevInitX), kArrowInitY, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kNextInitX), kArrowInitY, PICTURE_ARROW_RIGHT);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    DrawCursor();
}

void MarketTradeScreen_Update() {
    PickFromSliders();
    if (UpdateButtons(Buttons()) >= 0) {
        ResetPanelButtons();
        return;
    }
    if (UpdateTurnButtons(false) || UpdateMenuButtons() || ShowColumnTooltips(int32_t(Trade.category)))
        return;
    // A fleet picked on the panel sets the screen up again for its city.
    SidePanel_FleetButtons();
}

void MarketTradeScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    DrawPictureCell(kMarketSignPicture, 0, 0, ContentXAt(kSignX), kSignY);
    DrawPictureCell(kIconsPicture, 0, 0, ContentXAt(kIconX), kIconY);
    MainFont.DrawString(ContentXAt(kTaxTextX), kTaxY, kTaxText);
    MainFont.DrawPercent(ContentXAt(kTaxX), kTaxY, TradeCity(Trade).taxRate);
    MainFont.DrawString(ContentXAt(kTitleX), kTitleY, kTitleText);
    for (QAV_BUTTON& button : CategoryButtons) button.Draw(BackBuffer);
    DrawGoodsRows();
    DrawTotals();
    DrawStore();
    SetButtonEnabled(ActionButton, MarketTradeAllowed(PickedTrade()));
    ActionButton.Draw(BackBuffer);
    BuySellButton.Draw(BackBuffer);
    OkButton.Draw(BackBuffer);
    EndFrame();
}
