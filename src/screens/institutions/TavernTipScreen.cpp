/*
 * Shows the tavern's trade tip in one of three forms: no tip this week, a tip that nobody tells,
 * or the tip itself. Init reads the city's flag, draws the tip once and keeps its texts, so Draw
 * repeats the same tip in every frame. The flag stays on the city until OK runs Close, which
 * clears it and returns to the tavern.
 */
#include "screens/institutions/TavernTipScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "screens/institutions/HubScreens.h"
#include "screens/institutions/TavernRules.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/cities/TradeTip.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kQuietPage = 215, kTipPage = 216, kWhisperer = 35;
// Texts.
constexpr int32_t kQuietText = 179, kWhisperText = 178, kTipText = 180, kNoTipText = 181;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kQuietOk = {506, 402}, kQuietTextAt = {166, 340};
constexpr PagePoint kTipOk = {506, 482}, kWhispererAt = {132, 253}, kWhisperAt = {248, 252},
                    kTipAt = {140, 380};

// Kept from Init so that Close clears the flag of the very city whose tip was shown.
int32_t tipCity = 0;
bool tipOffered = false;  // the city's tavern has a tip this week
bool tipShown = false;    // and somebody told it
// Filled just when a tip is told; otherwise it may hold an earlier visit's texts, so read it only
// while tipShown is set.
TipTexts tipTexts{};

// The week's tip is taken off the city whether or not it was told.
void Close(int32_t) {
    // Asks the city itself, so OK on the quiet page finds no flag and simply leaves.
    if (Cities[tipCity].tradeTip) Cities[tipCity].SetTradeTipFlag(0);
    GoToState(STATE_TAVERN);
}

constexpr ButtonRow kButtons[] = {{&OkButton, Close, 0, TOOLTIP_OK}};

}  // namespace

uint32_t TavernTipScreen_Run() {
    return KeepTavernLoop(
        RunStandardScreen({TavernTipScreen_Init, TavernTipScreen_Update, TavernTipScreen_Draw}));
}

void TavernTipScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_TAVERN_TIP);
    tipCity = HouseCityShown(CurrentHouse());
    tipOffered = Cities[tipCity].tradeTip != 0;
    // Reset because the variable outlives the visit, and a week without a tip skips the assignment
    // below.
    tipShown = false;
    CenterImageInView(tipOffered ? kTipPage : kQuietPage);
    PlacePageButton(OkButton, tipOffered ? kTipOk : kQuietOk, PICTURE_OK);
    if (tipOffered) {
        // Drawn a single time per visit; found is false when nobody knows anything, and then
        // neither the texts nor the shown city is touched.
        const TradeTip tip = DrawTradeTip(CurrentHouse(), tipCity);
        tipShown = tip.found;
        if (tipShown) {
            // Written to the shared trade state, so the city of the tip becomes its shown city.
            Trade.shownCity = uint32_t(tipCity);
            tipTexts = TradeTipTexts(tip, tipCity);
        }
    }
    DrawCursor();
}

void TavernTipScreen_Update() { UpdateBankPage(kButtons, CardTips::None); }

void TavernTipScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    if (!tipOffered) {
        ImageTable[kQuietPage].Blit(BackBuffer, -1, -1);
        DrawPageText(kQuietText, kQuietTextAt);
    } else {
        ImageTable[kTipPage].Blit(BackBuffer, -1, -1);
        DrawPicture(kWhisperer, 0, 0, kWhispererAt);
        DrawPageText(kWhisperText, kWhisperAt);
        if (tipShown) {
            // The list goes in with its closing -1 included: size is 5 for four names.
            MainFont.DrawStringList(ContentXAt(kTipAt.x), kTipAt.y, kTipText, tipTexts.data(),
                                    tipTexts.size());
        } else {
            DrawPageText(kNoTipText, kTipAt);
        }
    }
    DrawButtons(kButtons);
    EndFrame();
}
