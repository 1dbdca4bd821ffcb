/*
 * Shows one text beside the harbour picture and waits for OK or cancel, which share one handler
 * back to the harbour. Init places the pictures and buttons, Update tests the buttons, and Draw
 * repaints the whole page whenever the draw timer is due.
 */
#include "screens/harbour/HarbourInfoScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/TradeWidgets.h"
#include "screens/harbour/HarbourWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "worldview/GameFonts.h"

namespace {

QAV_BUTTON CancelButton;

constexpr int32_t kInfoText = 213;
constexpr int32_t kHarbourX = 140, kHarbourY = 170;
constexpr int32_t kTextX = 290, kTextY = 180;
constexpr int32_t kCancelX = 453, kCancelY = 560;
constexpr int32_t kOkX = 503, kOkY = 558;

void ReturnToHarbour(int32_t) { GoToState(STATE_HARBOUR); }

constexpr ButtonRow kButtons[] = {{&OkButton, ReturnToHarbour}, {&CancelButton, ReturnToHarbour}};

}  // namespace

uint32_t HarbourInfoScreen_Run() {
    return RunStandardScreen({HarbourInfoScreen_Init, HarbourInfoScreen_Update, HarbourInfoScreen_Draw});
}

void HarbourInfoScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_HARBOUR_INFO);
    // Draw names no place of its own for the pictures, so this one and the centred page have to be
    // set before the first frame.
    ImageTable[PICTURE_HARBOUR].SetPosition(ContentXAt(kHarbourX), kHarbourY);
    CenterImageInView(PICTURE_SMALL_PAGE);
    InitButton(CancelButton, ContentXAt(kCancelX), kCancelY, PICTURE_CANCEL);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    DrawCursor();
}

void HarbourInfoScreen_Update() { UpdateSubScreenButtons(kButtons); }

void HarbourInfoScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    // The page goes down before the harbour picture, the text and the buttons, since it would
    // cover them if drawn later.
    ImageTable[PICTURE_SMALL_PAGE].Blit(BackBuffer, -1, -1);
    ImageTable[PICTURE_HARBOUR].Blit(BackBuffer, -1, -1);
    TextFont7.DrawString(ContentXAt(kTextX), kTextY, kInfoText);
    OkButton.Draw(BackBuffer);
    CancelButton.Draw(BackBuffer);
    EndFrame();
}
