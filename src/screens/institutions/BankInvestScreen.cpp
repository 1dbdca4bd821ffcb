#include "screens/institutions/BankInvestScreen.h"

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
constexpr int32_t kTitleText = 171, kSumText = 172, kTermText = 160, kRateText = 161, kProfitText = 173;
constexpr int32_t kYearsText = 112;
constexpr int32_t kInvestmentsText = 175, kNoInvestmentsText = 176;
constexpr int32_t kRankTooLowText = 170, kThreeHeldText = 96, kHereOrTooLittleText = 174;
// The caption before the sum invested here, on the refusal page.
constexpr const char* kInvestedHereCaption[] = {"Bisherige Geldanlagen:", "Current investments:"};

constexpr uint32_t kIconsPicture = 47;  // cell 1 the rate, cell 2 the profit

// The offer page.
constexpr PagePoint kBanker = {137, 172}, kOk = {503, 560}, kCancel = {448, 562};
constexpr int32_t kKnobFrom = 337, kKnobTo = 479, kSumKnobY = 323, kTermKnobY = 405;
// The refusal page.
constexpr PagePoint kRefusalBanker = {136, 250}, kRefusalOk = {486, 474};

InvestmentOffer offer;
// The investment the sliders give, as the last drawn frame left it; OK books it.
InvestmentRecord investmentDraft;

void Invest(int32_t) {
    ReturnToBank(0);
    if (offer.open) BookInvestment(CurrentHouse(), investmentDraft);
}

constexpr ButtonRow kOfferButtons[] = {
    {&BankCancelButton, ReturnToBank, 0, TOOLTIP_CANCEL},
    {&BankOkButton, Invest, 0, TOOLTIP_OK},
};
constexpr ButtonRow kRefusalButtons[] = {{&BankOkButton, ReturnToBank, 0, TOOLTIP_OK}};

void DraftFromSliders() {
    investmentDraft = MakeBankInvestment(offer, BankCity, SumSlider.Value(), TermSlider.Value());
}

void DrawOffer() {
    FollowSlider(SumSlider);
    FollowSlider(TermSlider);
    DraftFromSliders();
    DrawPageText(kTitleText, {269, 176});

    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 318});
    DrawPageText(kSumText, {ByLanguage(312, 330), 298});
    DrawAmount(investmentDraft.sum, {450, 298}, TEXT_MONEY_UNIT);
    DrawAmount(offer.smallest, {300, 354}, TEXT_MONEY_UNIT);
    DrawAmount(offer.largest, {530, 354}, TEXT_MONEY_UNIT);

    DrawPageText(kTermText, {ByLanguage(312, 306), 380});
    const int32_t termX = ByLanguage(390, 450);
    MainFont.DrawNumber(ContentXAt(termX), 380, TermSlider.Value());
    DrawPageText(TextForCount(kYearsText, TermSlider.Value()), {termX + 10, 380});
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 400});
    DrawAmount(1, {294, 442}, kYearsText);
    DrawAmount(offer.termLimit, {500, 442}, kYearsText);

    DrawPicture(kIconsPicture, 1, 0, {154, 290});
    DrawPageText(kRateText, {ByLanguage(136, 128), 370});
    MainFont.DrawPercent(ContentXAt(ByLanguage(208, 230)), 370, offer.rate);
    DrawPicture(kIconsPicture, 2, 0, {154, 386});
    DrawPageText(kProfitText, {128, 464});
    DrawAmount(investmentDraft.payout, {ByLanguage(240, 290), 464}, TEXT_MONEY_UNIT);

    const bool invested = Houses[CurrentHouse()].CountInvestments() > 0;
    DrawPageText(invested ? kInvestmentsText : kNoInvestmentsText, {146, 506});
    DrawCardRow(CardKind::Investments, 534, 541);
    DrawButtons(kOfferButtons);
}

void DrawRefusal() {
    PlayerRecord& house = Houses[CurrentHouse()];
    if (house.GetRank() < kInvestMinRank) {
        DrawPageText(kRankTooLowText, {254, 254});
    } else if (house.CountInvestments() >= PlayerRecord::kInvestmentSlots) {
        DrawPageText(kThreeHeldText, {254, 254});
    } else {
        DrawPageText(kHereOrTooLittleText, {252, 256});
        MainFont.DrawText(ContentXAt(140), 378, kInvestedHereCaption[ByLanguage(0, 1)]);
        const InvestmentRecord* here = house.FindInvestment(BankCity);
        DrawAmount(here != nullptr ? here->sum : 0, {360, 378}, TEXT_MONEY_UNIT);
    }
    DrawPageText(kInvestmentsText, {140, 416});
    DrawCardRow(CardKind::Investments, 450, 458);
    DrawButtons(kRefusalButtons);
}

}  // namespace

uint32_t BankInvestScreen_Run() {
    return RunStandardScreen({BankInvestScreen_Init, BankInvestScreen_Update, BankInvestScreen_Draw});
}

bool BankInvestScreen_Init() {
    const PlayerRecord& house = Houses[CurrentHouse()];
    offer = BankInvestmentOffer(house, house.currentCity);
    OpenBankPage(STATE_BANK_INVEST, offer.open, offer.open ? kBanker : kRefusalBanker);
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

bool BankInvestScreen_Update() {
    return UpdateBankPage(offer.open ? std::span<const ButtonRow>(kOfferButtons) : kRefusalButtons,
                          CardTips::None);
}

bool BankInvestScreen_Draw() {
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
