/*
 * Takes one loan from the bank's offer to the booking. Init fixes the offer and sets the sliders
 * to its ranges; each due frame then makes a new draft from them and draws its instalment, and OK
 * books the draft together with its sum. Offer, draft and sum are kept between these steps, so
 * they are only as fresh as the last Init or drawn frame. A closed offer shows the refusal.
 */
#include "screens/institutions/BankLoanScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/institutions/BankPages.h"
#include "shell/ButtonHandling.h"
#include "shell/CountedTexts.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "world/actions/BankBooking.h"
#include "world/houses/BankRules.h"
#include "worldview/GameFonts.h"

namespace {

// Texts.
constexpr int32_t kLoansText = 165, kNoLoansText = 166;
constexpr int32_t kRefusedText = 156, kLoanHereText = 158, kRestText = 36;
// Tooltips.
constexpr uint32_t kTakeTooltip = 41, kCancelTooltip = 42;
// The text naming the loan here needs this net worth, above the smallest worth the bank lends to.
constexpr int32_t kLoanHereTextWorth = 500;

// The loan's texts on the offer page and where the English captions stand.
constexpr SumAndTermTexts kOfferTexts = {.title = {157, {252, 170}},
                                         .sum = 159,
                                         .result = 162,
                                         .englishX = {328, 316, 452, 130, 248},
                                         .cards = {CardKind::Loans, kLoansText, kNoLoansText}};

LoanOffer offer;
// The loan the sliders give, as the last drawn frame left it; OK books it.
LoanRecord loanDraft;
// Kept beside the draft because the booking takes the sum as an argument of its own.
int32_t loanSum = 0;

SumAndTermOffer SliderLimits() {
    return {offer.open, offer.smallest, offer.largest, offer.start, offer.termLimit};
}

void TakeLoan(int32_t) {
    ReturnToBank(0);
    if (offer.open) BookBankLoan(CurrentHouse(), loanDraft, loanSum);
}

constexpr ButtonRow kOfferButtons[] = {
    {&BankCancelButton, ReturnToBank, 0, kCancelTooltip},
    {&BankOkButton, TakeLoan, 0, kTakeTooltip},
};
constexpr ButtonRow kRefusalButtons[] = {{&BankOkButton, ReturnToBank, 0, TOOLTIP_OK}};

void DraftFromSliders() {
    loanSum = SumSlider.Value();
    loanDraft = MakeBankLoan(offer, BankCity, loanSum, TermSlider.Value());
}

void DrawOffer() {
    // The sliders move first, so the draft and the figures drawn below belong to the same
    // position.
    FollowSlider(SumSlider);
    FollowSlider(TermSlider);
    DraftFromSliders();
    DrawSumAndTermOffer(kOfferTexts, SliderLimits(), offer.rate, loanSum, loanDraft.instalment,
                        Houses[CurrentHouse()].CountLoans() > 0);
    DrawButtons(kOfferButtons);
}

void DrawRefusal() {
    PlayerRecord& house = Houses[CurrentHouse()];
    const LoanRecord* here = house.FindLoan(BankCity);
    // All three must hold: a loan here, a net worth of 500 or more and a free loan slot. At 499,
    // or with every slot taken, the general refusal stands instead. The first test also guards the
    // use of the loan's record below.
    const bool namesLoanHere = here != nullptr && offer.netWorth >= kLoanHereTextWorth &&
                               house.CountLoans() < PlayerRecord::kLoanSlots;
    DrawPageText(namesLoanHere ? kLoanHereText : kRefusedText, {252, 256});
    if (namesLoanHere) {
        DrawPageText(kRestText, {140, 378});
        DrawAmount(here->rest, {360, 378}, TEXT_MONEY_UNIT);
    }
    DrawPageText(kLoansText, {140, 416});
    DrawCardRow(CardKind::Loans, 450, 458);
    DrawButtons(kRefusalButtons);
}

}  // namespace

uint32_t BankLoanScreen_Run() {
    return RunStandardScreen({BankLoanScreen_Init, BankLoanScreen_Update, BankLoanScreen_Draw});
}

void BankLoanScreen_Init() {
    const PlayerRecord& house = Houses[CurrentHouse()];
    offer = BankLoanOffer(house, house.currentCity);
    OpenSumAndTermPage(STATE_BANK_LOAN, SliderLimits());
    // Comes after the page is opened, since the draft reads the sliders and the town set there.
    if (offer.open) DraftFromSliders();
    DrawCursor();
}

void BankLoanScreen_Update() {
    // The cards stand at 534 on the offer page and at 450 on the refusal page, so the tooltips are
    // asked for the lower or the upper row to match.
    if (offer.open) return UpdateBankPage(kOfferButtons, CardTips::Lower);
    UpdateBankPage(kRefusalButtons, CardTips::Upper);
}

void BankLoanScreen_Draw() { DrawBankPage(offer.open, DrawOffer, DrawRefusal); }
