/*
 * Draws the refusal background with the banker and two buttons that both go back to the bank. Init
 * opens the page as one without an offer; Update and Draw then share one button table, so what is
 * shown is what answers.
 */
#include "screens/institutions/BankBlankScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/institutions/BankPages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/StateNumbers.h"

namespace {

// The refusal pages' banker and OK, with cancel beside OK as on the offer pages.
constexpr PagePoint kBanker = {136, 250}, kOk = {486, 474}, kCancel = {431, 476};

constexpr ButtonRow kButtons[] = {
    {&BankCancelButton, ReturnToBank, 0, TOOLTIP_CANCEL},
    {&BankOkButton, ReturnToBank, 0, TOOLTIP_OK},
};

}  // namespace

uint32_t BankBlankScreen_Run() {
    return RunStandardScreen({BankBlankScreen_Init, BankBlankScreen_Update, BankBlankScreen_Draw});
}

void BankBlankScreen_Init() {
    OpenBankPage(STATE_BANK_BLANK, false, kBanker);
    PlacePageButton(BankOkButton, kOk, PICTURE_OK);
    PlacePageButton(BankCancelButton, kCancel, PICTURE_CANCEL);
    DrawCursor();
}

void BankBlankScreen_Update() { UpdateBankPage(kButtons, CardTips::None); }

void BankBlankScreen_Draw() {
    if (!DrawTimer.Due()) return;
    // The frame comes before the buttons, as its page picture would otherwise cover them.
    DrawPageFrame();
    DrawButtons(kButtons);
    EndFrame();
}
