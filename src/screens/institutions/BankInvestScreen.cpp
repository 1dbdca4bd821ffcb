/*
 * Carries one investment offer from the bank's rules to the booking. Init asks for the offer and
 * sets the sliders to its ranges; each due frame turns the slider values into a draft and draws
 * it, and OK books that draft. The offer and the draft are shared by all these steps, so Init has
 * to fill them before Update or Draw runs. A closed offer leads to the refusal drawing and its
 * single button instead.
 */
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
constexpr int32_t kInvestmentsText = 175, kNoInvestmentsText = 176;
constexpr int32_t kRankTooLowText = 170, kThreeHeldText = 96, kHereOrTooLittleText = 174;
// The caption before the sum invested here, on the refusal page.
constexpr const char* kInvestedHereCaption[] = {"Bisherige Geldanlagen:", "Current investments:"};

// The investment's texts on the offer page and where the English captions stand.
constexpr SumAndTermTexts kOfferTexts = {
    .title = {171, {269, 176}},
    .sum = 172,
    .result = 173,
    .englishX = {330, 306, 450, 128, 290},
    .cards = {CardKind::Investments, kInvestmentsText, kNoInvestmentsText}};

InvestmentOffer offer;
// The investment the sliders give, as the last drawn frame left it; OK books it.
InvestmentRecord investmentDraft;

SumAndTermOffer SliderLimits() {
    return {offer.open, offer.smallest, offer.largest, offer.start, offer.termLimit};
}

// Books the finished draft without reading the sliders again, so the house gets the figures it
// last saw.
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
    DrawSumAndTermOffer(kOfferTexts, SliderLimits(), offer.rate, investmentDraft.sum, investmentDraft.payout,
                        Houses[CurrentHouse()].CountInvestments() > 0);
    DrawButtons(kOfferButtons);
}

void DrawRefusal() {
    PlayerRecord& house = Houses[CurrentHouse()];
    // The first reason that fits is shown: a house of too low a rank that also holds three
    // investments reads about the rank. What is left, an investment here or too little money,
    // shares one text.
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

void BankInvestScreen_Init() {
    const PlayerRecord& house = Houses[CurrentHouse()];
    offer = BankInvestmentOffer(house, house.currentCity);
    OpenSumAndTermPage(STATE_BANK_INVEST, SliderLimits());
    // Drafts once before the first frame, so an OK tested before anything is drawn books the start
    // values and not the draft of an earlier visit.
    if (offer.open) DraftFromSliders();
    DrawCursor();
}

void BankInvestScreen_Update() {
    // The two tables differ in length, so one is named as a span to give both branches a common
    // type.
    UpdateBankPage(offer.open ? std::span<const ButtonRow>(kOfferButtons) : kRefusalButtons,
                          CardTips::None);
}

void BankInvestScreen_Draw() { DrawBankPage(offer.open, DrawOffer, DrawRefusal); }
