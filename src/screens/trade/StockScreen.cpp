/*
 * Runs the stock overview: a grid of goods amounts, a box for the selected store and three radio
 * buttons that choose what the amounts mean. Init has StockRules build the sums in the shared
 * trade state and then chooses the local view. Update lets the OK button and arrows answer first,
 * then the radio buttons, then the panel. Draw keeps no amounts of its own but asks ShownStock for
 * each cell, so a change of view or store shows in the next frame drawn.
 */
#include "screens/trade/StockScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/StoreCycle.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/trade/StockRules.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ProgramState.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "worldview/GameFonts.h"

QAV_BUTTON StockSelectionRadio;
QAV_BUTTON StockLocalRadio;
QAV_BUTTON StockGlobalRadio;

namespace {

constexpr uint32_t kRadioPicture = 152;
constexpr int32_t kWeightIconCell = 1;

// Places: x from the main view's left edge, y absolute.
constexpr int32_t kIconX = 47, kIconY = 77, kIconDy = 70;
// The amounts step by 71 pixels and the icons by 70, so the gap between an icon's top and its
// amount grows by one a row: 124 - 77 = 47 in the first row, 195 - 147 = 48 in the second.
constexpr int32_t kAmountX = 110, kAmountY = 124, kAmountDy = 71;
constexpr int32_t kColumnStep = 106;
constexpr int32_t kBoxX = 69, kBoxY = 501;
// The arrows stand 69 and 130 pixels right of the box's left edge and 11 below its top: 69 + 69 =
// 138, 69 + 130 = 199, 501 + 11 = 512. Move them together with the box.
constexpr int32_t kPrevArrowX = 138, kNextArrowX = 199, kArrowY = 512;
constexpr int32_t kRadioX = 340, kSelectionY = 554, kLocalY = 598, kGlobalY = 642;
constexpr int32_t kStockIconX = 340, kStockIconY = 510;
constexpr int32_t kOkX = 584, kOkY = 646;

// The captions beside the radio buttons, by TextLanguage (0 German, 1 English), in 8-bit text.
struct Caption {
    int32_t y;
    const char* text[2];
};
constexpr int32_t kCaptionX = 410;
// The first caption is the heading beside the stock icon. The other three sit 12 pixels below the
// top of their radio button, as in 554 + 12 = 566. A hex escape takes in every hex digit that
// follows it, so \xE4 ends properly here only because the next letter is n.
constexpr Caption kCaptions[] = {
    {520, {"Aktuelle Warenbest\xE4nde", "current stock on hand"}},
    {566, {"(Auswahl)", "(selection)"}},
    {610, {"(lokal)", "(local)"}},
    {654, {"(global)", "(global)"}},
};

// The radio buttons in the order Update tests them, each with its view.
struct Radio {
    QAV_BUTTON* button;
    StockView view;
};
// UpdateRadios compares entries by address, so its loops must run over this one array.
const Radio kRadios[] = {
    {&StockGlobalRadio, StockView::Global},
    {&StockLocalRadio, StockView::Local},
    {&StockSelectionRadio, StockView::Selection},
};

void SetArrowsEnabled(bool enabled) {
    SetButtonEnabled(PrevButton, enabled);
    SetButtonEnabled(NextButton, enabled);
}

// The view becomes the shown one: its radio button chosen, the others normal; the arrows answer in the
// selection view only.
void Choose(StockView view) {
    // Flags, radio states and arrows change together here, so the view should be changed through
    // this function once the buttons are set up.
    ChooseStockView(Trade, view);
    for (const Radio& radio : kRadios)
        radio.button->SetState(radio.view == view ? QAV_BUTTON::kPressed : QAV_BUTTON::kNormal);
    SetArrowsEnabled(view == StockView::Selection);
}

// A radio button that is not the chosen one acts as the left button goes down over it, with no click sound
// and no tooltip; under the pointer otherwise it shows its hover frame. The chosen one answers nothing.
bool UpdateRadios() {
    const StockView shown = ShownStockView(Trade);
    const Radio* hit = nullptr;
    // The first radio button under the pointer wins, so at most one is hit.
    for (const Radio& radio : kRadios)
        if (hit == nullptr && radio.button->HitTest(MouseState.MouseX, MouseState.MouseY)) hit = &radio;
    // Radio buttons away from the pointer go back to their resting look on each pass, which also
    // clears a hover frame left by an earlier one.
    for (const Radio& radio : kRadios)
        if (&radio != hit)
            radio.button->SetState(radio.view == shown ? QAV_BUTTON::kPressed : QAV_BUTTON::kNormal);
    if (hit == nullptr) return false;
    // Returns true although nothing changes, so Update still ends its pass here.
    if (hit->view == shown) return true;
    // Clearing LeftReleased makes one press count once: while the button stays down this test
    // fails until the flag is set again.
    if (MouseState.LeftDown && MouseState.LeftReleased) {
        MouseState.LeftReleased = 0;
        Choose(hit->view);
    } else if (!MouseState.LeftDown) {
        // Hover is shown only with the left button up; while it is held, the radio button keeps
        // the state it had.
        hit->button->SetState(QAV_BUTTON::kHover);
    }
    return true;
}

void ReturnToMarket(int32_t) { GoToState(STATE_MARKET); }
// The last argument lets the cycle include the house's enterprises, not just the warehouse and
// fleets.
void Step(int32_t direction) { StepStore(Trade, CurrentHouse(), direction, true); }

// The number in a row is passed to its function, so the two arrows share Step and differ only in
// direction.
constexpr ButtonRow kButtons[] = {
    {&OkButton, ReturnToMarket, 0, TOOLTIP_OK},
    {&PrevButton, Step, -1},
    {&NextButton, Step, 1},
};

void DrawGrid() {
    for (int32_t c = 0; c < kGoodsCategories; ++c)
        for (int32_t g = 0; g < kGoodsPerCategory; ++g) {
            DrawPictureCell(PICTURE_GOODS_ICONS, g, c, ContentXAt(kIconX + kColumnStep * c),
                            kIconY + kIconDy * g);
            const int32_t amount = ShownStock(Trade, CurrentHouse(), c, g);
            // Amounts below 1 are drawn in a different font, which sets goods the house lacks
            // apart from those it holds.
            QAV_FONT& font = amount < 1 ? SmallFont0 : SmallFont2;
            font.DrawNumberRight(ContentXAt(kAmountX + kColumnStep * c), kAmountY + kAmountDy * g, amount);
        }
}

// The selected store's box; a missing fleet's box has no arrows of its own, so they are drawn beside it.
void DrawStore() {
    const uint8_t house = CurrentHouse();
    const int32_t x = ContentXAt(kBoxX);
    switch (Trade.selection) {
        case STORE_WAREHOUSE: DrawWarehouseBox(x, kBoxY, TradeCity(Trade).GetWarehouse(house)); break;
        case STORE_ENTERPRISE: {
            const EnterpriseRecord* e = StoreEnterprise(Trade, house);
            DrawEnterpriseBox(x, kBoxY, e != nullptr ? e->kind : 0, e);
            break;
        }
        // Any selection other than warehouse or enterprise is treated as a fleet, and the fleet
        // may be null.
        default: {
            const FleetRecord* fleet = StoreFleet(Trade, house);
            DrawFleetBox(x, kBoxY, fleet);
            if (fleet == nullptr) {
                PrevButton.Draw(BackBuffer);
                NextButton.Draw(BackBuffer);
            }
            break;
        }
    }
}

}  // namespace

uint32_t StockScreen_Run() {
    return RunStandardScreen({StockScreen_Init, StockScreen_Update, StockScreen_Draw});
}

void StockScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_STOCK);
    InitButton(StockSelectionRadio, ContentXAt(kRadioX), kSelectionY, kRadioPicture);
    InitButton(StockLocalRadio, ContentXAt(kRadioX), kLocalY, kRadioPicture);
    InitButton(StockGlobalRadio, ContentXAt(kRadioX), kGlobalY, kRadioPicture);
    InitButton(PrevButton, ContentXAt(kPrevArrowX), kArrowY, PICTURE_ARROW_LEFT);
    InitButton(NextButton, ContentXAt(kNextArrowX), kArrowY, PICTURE_ARROW_RIGHT);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    CenterImageInView(PICTURE_WIDE_PAGE);
    // Fills the sums before the first frame. It starts from the house's current city, which
    // StartStockOverview passes through CityShown.
    StartStockOverview(Trade, CurrentHouse(), Houses[CurrentHouse()].currentCity);
    // The flags are already local by now; this call brings the radio buttons and arrows into line,
    // so it must come after their InitButton calls.
    Choose(StockView::Local);
    DrawCursor();
}

void StockScreen_Update() {
    // The radio buttons are tested only if no button of the table answered, and whichever answers
    // keeps the panel from acting in the same pass.
    if (UpdateButtons(kButtons) >= 0 || UpdateRadios()) {
        ResetPanelButtons();
        return;
    }
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
}

void StockScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    DrawGrid();
    DrawStore();
    DrawPictureCell(PICTURE_SMALL_ICONS, kWeightIconCell, 0, ContentXAt(kStockIconX), kStockIconY);
    // Any language number but 1 falls back to 0, so the index stays within the two texts of a
    // caption.
    const uint32_t language = TextLanguage == 1 ? 1 : 0;
    for (const Caption& caption : kCaptions)
        MainFont.DrawText(ContentXAt(kCaptionX), caption.y, caption.text[language]);
    for (const Radio& radio : kRadios) radio.button->Draw(BackBuffer);
    OkButton.Draw(BackBuffer);
    EndFrame();
}
