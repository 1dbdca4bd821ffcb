/*
 * Defines the bank hub as data: a table of places and one family record feed the shared hub
 * functions, and Draw is the only step that does not take the record.
 */
#include "screens/institutions/BankScreen.h"

#include "screens/common/HubFamily.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateNumbers.h"

namespace {

constexpr HubPlace kPlaces[] = {
    {1, 37, STATE_BANK_LOAN},
    {2, 38, STATE_BANK_REPAY},
    {3, 39, STATE_BANK_INVEST},
    {8, 20, STATE_TOWN},
};
constexpr HubFamily kBank = {.state = STATE_BANK, .places = kPlaces, .updateAtDrawRate = true};

}  // namespace

uint32_t BankScreen_Run() { return RunStandardScreen({BankScreen_Init, BankScreen_Update, BankScreen_Draw}); }
void BankScreen_Init() { HubInit(kBank); }
void BankScreen_Update() { HubUpdate(kBank); }
void BankScreen_Draw() { HubDraw(); }
