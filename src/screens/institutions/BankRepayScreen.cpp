/*
 * Lets the current house pay off part or all of its loan in the town it stands in, or tells it
 * that there is none. The Init looks the loan up once and stores a flag, a copy of the loan and
 * the allowed range. Update and Draw then choose between the repayment and the refusal by that one
 * flag, so the buttons that react belong to the page that is drawn. OK reads the sum from the
 * slider at the moment of the click and books it.
 */
#include "screens/institutions/BankRepayScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/institutions/BankPages.h"
#include "shell/ButtonHandling.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "world/actions/BankBooking.h"
#include "world/houses/BankRules.h"
#include "worldview/GameFonts.h"

namespace {

// Texts.
constexpr int32_t kTitleText = 168, kRepaymentText = 163, kRateText = 161, kInstalmentText = 162;
constexpr int32_t kLoansText = 165, kNoLoansText = 166;
constexpr int32_t kNoLoanHereText = 169, kRestText = 164;

constexpr uint32_t kIconsPicture = 47;  // cell 1 the rate, cell 2 the instalment

// The repayment page.
constexpr PagePoint kBanker = {137, 172}, kOk = {503, 560}, kCancel = {448, 562};
constexpr int32_t kKnobFrom = 338, kKnobTo = 480, kKnobY = 363;
// The refusal page.
constexpr PagePoint kRefusalBanker = {137, 250}, kRefusalOk = {492, 478};

bool hasLoanHere = false;
// Kept as a copy and not as a pointer into the house's record, so drawing does not depend on the
// slot once a full repayment has freed it.
LoanRecord shownLoan;  // the loan here as the Init found it: its rate and instalment are shown
// Filled only when there is a loan here, and read only on the repayment page, which the same flag
// selects.
RepayRange range;

// The sum is not stored anywhere on the way: the slider's value at the click is what gets booked,
// for the town that OpenBankPage put into BankCity.
void Repay(int32_t) {
    ReturnToBank(0);
    if (hasLoanHere) BookRepayment(CurrentHouse(), BankCity, SumSlider.Value());
}

constexpr ButtonRow kRepayButtons[] = {
    {&BankCancelButton, ReturnToBank, 0, TOOLTIP_CANCEL},
    {&BankOkButton, Repay, 0, TOOLTIP_OK},
};
constexpr ButtonRow kRefusalButtons[] = {{&BankOkButton, ReturnToBank, 0, TOOLTIP_OK}};

void DrawRepayment() {
    // Comes before the sum is printed further down, so the number is read after the slider has
    // been followed in this frame.
    FollowSlider(SumSlider);
    DrawPageText(kTitleText, {256, 178});
    DrawPageText(kRepaymentText, {366, 324});
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 358});
    DrawAmount(range.smallest, {308, 396}, TEXT_MONEY_UNIT);
    DrawAmount(range.largest, {520, 396}, TEXT_MONEY_UNIT);
    DrawPicture(PICTURE_SMALL_ICONS, 0, 0, {356, 424});
    MainFont.DrawNumberRight(ContentXAt(440), 434, SumSlider.Value());
    DrawPageText(TEXT_MONEY_UNIT, {454, 434});

    DrawPicture(kIconsPicture, 1, 0, {154, 290});
    DrawPageText(kRateText, {132, 370});
    MainFont.DrawPercent(ContentXAt(ByLanguage(202, 220)), 370, shownLoan.rate);
    DrawPicture(kIconsPicture, 2, 0, {154, 386});
    DrawPageText(kInstalmentText, {130, 462});
    DrawAmount(shownLoan.instalment, {ByLanguage(248, 254), 462}, TEXT_MONEY_UNIT);

    DrawPageText(kLoansText, {150, 508});
    DrawCardRow(CardKind::Loans, 530, 538, 150);
    DrawButtons(kRepayButtons);
}

void DrawRefusal() {
    DrawPageText(kNoLoanHereText, {255, 252});
    DrawPageText(kRestText, {140, 378});
    DrawAmount(0, {360, 378}, TEXT_MONEY_UNIT);
    // The house can owe money in other towns although it has no loan here: one loan elsewhere
    // gives the caption for loans, none at all gives the other.
    DrawPageText(Houses[CurrentHouse()].CountLoans() > 0 ? kLoansText : kNoLoansText, {140, 416});
    DrawCardRow(CardKind::Loans, 450, 458);
    DrawButtons(kRefusalButtons);
}

}  // namespace

uint32_t BankRepayScreen_Run() {
    return RunStandardScreen({BankRepayScreen_Init, BankRepayScreen_Update, BankRepayScreen_Draw});
}

void BankRepayScreen_Init() {
    PlayerRecord& house = Houses[CurrentHouse()];
    // Uses the house's own town because BankCity is set only by OpenBankPage, and that call
    // already needs the answer for its background and banker.
    const LoanRecord* loan = house.FindLoan(house.currentCity);
    hasLoanHere = loan != nullptr;
    OpenBankPage(STATE_BANK_REPAY, hasLoanHere, hasLoanHere ? kBanker : kRefusalBanker);
    // Has to follow OpenBankPage, which sets up the timers itself; from here on the page updates
    // at the drawing rate.
    UpdateTimer.SetRate(DrawRate);
    if (hasLoanHere) {
        shownLoan = *loan;
        range = BankRepayRange(loan->rest, house.money);
        PlaceSlider(SumSlider, range.smallest, range.largest, range.start, kKnobFrom, kKnobTo, kKnobY);
        PlacePageButton(BankOkButton, kOk, PICTURE_OK);
        PlacePageButton(BankCancelButton, kCancel, PICTURE_CANCEL);
    } else {
        PlacePageButton(BankOkButton, kRefusalOk, PICTURE_OK);
    }
    DrawCursor();
}

void BankRepayScreen_Update() {
    // The repayment page has its cards at y 538 and the refusal page at 458, so the tooltips must
    // be asked for the matching row.
    if (hasLoanHere) return UpdateBankPage(kRepayButtons, CardTips::Lower);
    UpdateBankPage(kRefusalButtons, CardTips::Upper);
}

void BankRepayScreen_Draw() { DrawBankPage(hasLoanHere, DrawRepayment, DrawRefusal); }
