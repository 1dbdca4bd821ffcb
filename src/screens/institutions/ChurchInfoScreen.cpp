/*
 * Shows one fixed message beside the priest, whatever the state of the house. The page keeps no
 * data of its own: the Init places the background and two buttons, Update passes the button table
 * to the handler shared with the bank pages, and Draw repeats the same picture on each due frame.
 * OK and cancel run the same action and differ only in place, picture and tooltip.
 */
#include "screens/institutions/ChurchInfoScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"

namespace {

constexpr uint32_t kBackground = 216, kPriest = 31;
constexpr int32_t kNoTaskText = 203;

// Places: x from the main view's left edge, y absolute; the buttons where the collection page has them.
constexpr PagePoint kPriestAt = {139, 262}, kTextAt = {305, 272};
constexpr PagePoint kCancel = {313, 478}, kOk = {363, 476};

void ReturnToChurch(int32_t) { GoToState(STATE_CHURCH); }

constexpr ButtonRow kButtons[] = {
    {&OkButton, ReturnToChurch, 0, TOOLTIP_OK},
    {&CancelButton, ReturnToChurch, 0, TOOLTIP_CANCEL},
};

}  // namespace

uint32_t ChurchInfoScreen_Run() {
    return RunStandardScreen({ChurchInfoScreen_Init, ChurchInfoScreen_Update, ChurchInfoScreen_Draw});
}

void ChurchInfoScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_CHURCH_INFO);
    CenterImageInView(kBackground);
    PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    DrawCursor();
}

// No cards are drawn here, so no card row is asked for tooltips.
void ChurchInfoScreen_Update() { UpdateBankPage(kButtons, CardTips::None); }

void ChurchInfoScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    // Must come before the text, the priest and the buttons, which lie on top of it.
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    DrawPageText(kNoTaskText, kTextAt);
    DrawPicture(kPriest, 0, 0, kPriestAt);
    DrawButtons(kButtons);
    EndFrame();
}
