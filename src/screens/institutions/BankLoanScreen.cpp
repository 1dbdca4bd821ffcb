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
constexpr int32_t kTitleText = 157, kSumText = 159, kTermText = 160, kRateText = 161, kInstalmentText = 162;
constexpr int32_t kYearsText = 112;
constexpr int32_t kLoansText = 165, kNoLoansText = 166;
constexpr int32_t kRefusedText = 156, kLoanHereText = 158, kRestText = 36;
// Tooltips.
constexpr uint32_t kTakeTooltip = 41, kCancelTooltip = 42;
// The text naming the loan here needs this net worth, above the smallest worth the bank lends to.
constexpr int32_t kLoanHereTextWorth = 500;

constexpr uint32_t kIconsPicture = 47;  // cell 1 the rate, cell 2 the instalment

// The offer page.
constexpr PagePoint kBanker = {137, 172}, kOk = {503, 560}, kCancel = {448, 562};
constexpr int32_t kKnobFrom = 337, kKnobTo = 479, kSumKnobY = 323, kTermKnobY = 405;
// The refusal page.
constexpr PagePoint kRefusalBanker = {136, 250}, kRefusalOk = {486, 474};

LoanOffer offer;
// The loan the sliders give, as the last drawn frame left it; OK books it.
LoanRecord loanDraft;
int32_t loanSum = 0;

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
    FollowSlider(SumSlider);
    FollowSlider(TermSlider);
    DraftFromSliders();
    DrawPageText(kTitleText, {252, 170});

    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 318});
    DrawPageText(kSumText, {ByLanguage(312, 328), 298});
    DrawAmount(loanSum, {450, 298}, TEXT_MONEY_UNIT);
    DrawAmount(offer.smallest, {300, 354}, TEXT_MONEY_UNIT);
    DrawAmount(offer.largest, {530, 354}, TEXT_MONEY_UNIT);

    DrawPageText(kTermText, {ByLanguage(312, 316), 380});
    const int32_t termX = ByLanguage(390, 452);
    MainFont.DrawNumber(ContentXAt(termX), 380, TermSlider.Value());
    DrawPageText(TextForCount(kYearsText, TermSlider.Value()), {termX + 10, 380});
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 400});
    DrawAmount(1, {294, 442}, kYearsText);
    DrawAmount(offer.termLimit, {500, 442}, kYearsText);

    DrawPicture(kIconsPicture, 1, 0, {154, 290});
    DrawPageText(kRateText, {ByLanguage(136, 130), 370});
    MainFont.DrawPercent(ContentXAt(ByLanguage(208, 230)), 370, offer.rate);
    DrawPicture(kIconsPicture, 2, 0, {154, 386});
    DrawPageText(kInstalmentText, {128, 464});
    DrawAmount(loanDraft.instalment, {ByLanguage(240, 248), 464}, TEXT_MONEY_UNIT);

    DrawPageText(Houses[CurrentHouse()].CountLoans() > 0 ? kLoansText : kNoLoansText, {146, 506});
    DrawCardRow(CardKind::Loans, 534, 541);
    DrawButtons(kOfferButtons);
}

void DrawRefusal() {
    PlayerRecord& house = Houses[CurrentHouse()];
    const LoanRecord* here = house.FindLoan(BankCity);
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

bool BankLoanScreen_Init() {
    const PlayerRecord& house = Houses[CurrentHouse()];
    offer = BankLoanOffer(house, house.currentCity);
    OpenBankPage(STATE_BANK_LOAN, offer.open, offer.open ? kBanker : kRefusalBanker);
    if (offer.open) {
        PlacePageButton(BankCancelButton, kCancel, PICTURE_CANCEL);
        PlacePageButton(BankOkButton, kOk, PICTURE_OK);
        PlaceSlider(SumSlider, offer.smallest, offer.largest, offer.start, kKnobFrom, kKnobTo, kSumKnobY);
        PlaceSlider(TermSlider, 1, offer.termLimit, 1, kKnobFrom, kKnobTo, kTermKnobY);
        DraftFromSliders();
    } else {
        PlacePageButton(BankOkButton, kRefusalOk, PICTURE_OK);
    }
    DrawCursor();
    return true;
}

bool BankLoanScreen_Update() {
    if (offer.open) return UpdateBankPage(kOfferButtons, CardTips::Lower);
    return UpdateBankPage(kRefusalButtons, CardTips::Upper);
}

bool BankLoanScreen_Draw() {
    if (!DrawTimer.Due()) return true;
    DrawPageFrame();
    if (offer.open) {
        DrawOffer();
    } else {
        DrawRefusal();
    }
    EndFrame();
    return true;
}
