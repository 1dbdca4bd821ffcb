/*
 * Asks the current house for its church collection, or says that nothing is due. The Init only
 * places the background and the buttons; whether a collection is due, and its sum, are read from
 * the game's per-house tables at each drawn frame. The same two buttons serve both cases, and OK
 * hands the house to the payment code.
 */
#include "screens/institutions/ChurchCollectionScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/GameState.h"
#include "world/houses/Donations.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kBackground = 216, kPriest = 31;
constexpr int32_t kDueText = 199, kSumText = 201, kNothingDueText = 200;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kPriestAt = {139, 262}, kTitle = {260, 266}, kSum = {220, 430};
constexpr PagePoint kCancel = {313, 478}, kOk = {363, 476};

// Only the value 1 counts as pending; another value shows the text for nothing due.
bool CollectionDue() { return ChurchCollectionPending[CurrentHouse()] == 1; }

void ReturnToChurch(int32_t) { GoToState(STATE_CHURCH); }
// Passes the house alone: the sum on the page is for display, and the amount paid is not taken
// from it.
void Pay(int32_t) {
    ReturnToChurch(0);
    PayChurchCollection(CurrentHouse());
}

constexpr ButtonRow kButtons[] = {
    {&OkButton, Pay, 0, TOOLTIP_OK},
    {&CancelButton, ReturnToChurch, 0, TOOLTIP_CANCEL},
};

}  // namespace

uint32_t ChurchCollectionScreen_Run() {
    return RunStandardScreen(
        {ChurchCollectionScreen_Init, ChurchCollectionScreen_Update, ChurchCollectionScreen_Draw});
}

void ChurchCollectionScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_CHURCH_COLLECTION);
    CenterImageInView(kBackground);
    PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    DrawCursor();
}

void ChurchCollectionScreen_Update() { UpdateBankPage(kButtons, CardTips::None); }

void ChurchCollectionScreen_Draw() {
    // Between due frames the whole drawing is skipped, EndFrame included.
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    if (CollectionDue()) {
        DrawPageText(kDueText, kTitle);
        // The call inserts two numbers; the sum is the first and the 0 merely fills the second
        // place.
        MainFont.DrawStringTwoNumbers(ContentXAt(kSum.x), kSum.y, ChurchCollectionSum[CurrentHouse()], 0, kSumText);
    } else {
        DrawPageText(kNothingDueText, kTitle);
    }
    DrawPicture(kPriest, 0, 0, kPriestAt);
    DrawButtons(kButtons);
    EndFrame();
}
