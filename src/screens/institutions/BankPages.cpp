/*
 * Holds what the bank's pages share: buttons, two sliders, the town whose bank is open, and the
 * drawing and input around each page's own content. A page's Init opens it here, which sets the
 * town and the background; later frames draw that background and the banker first and the page's
 * offer or refusal over them. For input a page hands in its button table, and the side panel is
 * asked only when none of its rows answered. As buttons and sliders are shared, each page has to
 * place those it uses anew.
 */
#include "screens/institutions/BankPages.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "shell/ButtonHandling.h"
#include "shell/CountedTexts.h"
#include "shell/GameImages.h"
#include "shell/ProgramState.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"
#include "world/records/CityRecord.h"
#include "world/records/PlayerRecord.h"
#include "worldview/GameFonts.h"

int32_t BankCity = 0;
QAV_BUTTON BankOkButton;
QAV_BUTTON BankCancelButton;
QAV_SLIDER SumSlider;
QAV_SLIDER TermSlider;

namespace {

constexpr uint32_t kOfferPage = 217;
constexpr uint32_t kRefusalPage = 216;
constexpr uint32_t kBankerPicture = 32;
constexpr uint32_t kCardPlaces = 51;  // frames 0 to 2, 80 pixels wide
constexpr int32_t kCardX[] = {144, 224, 304};
constexpr int32_t kCardStep = 80;

// Chosen when a page opens and blitted by DrawPageFrame in each frame, so a page must go through
// OpenBankPage before it draws.
uint32_t pageBackground = kOfferPage;

// The panel's buttons that a page button sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};

}  // namespace

int32_t ByLanguage(int32_t german, int32_t english) { return TextLanguage == 1 ? english : german; }

void OpenBankPage(uint32_t state, bool offer, PagePoint banker) {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(state);
    // The loan and investment drafts and the refusal pages go by this town, so it has to be set
    // before they are made.
    BankCity = Houses[CurrentHouse()].currentCity;
    pageBackground = offer ? kOfferPage : kRefusalPage;
    CenterImageInView(pageBackground);
    ImageTable[kBankerPicture].SetPosition(ContentXAt(banker.x), banker.y);
}

void OpenSumAndTermPage(uint32_t state, const SumAndTermOffer& offer) {
    constexpr PagePoint kBanker = {137, 172}, kOk = {503, 560}, kCancel = {448, 562};
    constexpr int32_t kKnobFrom = 337, kKnobTo = 479, kSumKnobY = 323, kTermKnobY = 405;
    constexpr PagePoint kRefusalBanker = {136, 250}, kRefusalOk = {486, 474};
    OpenBankPage(state, offer.open, offer.open ? kBanker : kRefusalBanker);
    // Without an offer, cancel and the sliders keep what an earlier page gave them, so the refusal
    // page must neither list nor read them.
    if (!offer.open) {
        PlacePageButton(BankOkButton, kRefusalOk, PICTURE_OK);
        return;
    }
    PlacePageButton(BankCancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(BankOkButton, kOk, PICTURE_OK);
    PlaceSlider(SumSlider, offer.smallest, offer.largest, offer.start, kKnobFrom, kKnobTo, kSumKnobY);
    PlaceSlider(TermSlider, 1, offer.termLimit, 1, kKnobFrom, kKnobTo, kTermKnobY);
}

void PlacePageButton(QAV_BUTTON& button, PagePoint at, uint32_t picture) {
    InitButton(button, ContentXAt(at.x), at.y, picture);
}

void PlaceSlider(QAV_SLIDER& slider, int32_t min, int32_t max, int32_t value, int32_t from, int32_t to,
                 int32_t y) {
    slider.Init(&Display, nullptr, nullptr, &ImageTable[PICTURE_SLIDER_KNOB]);
    slider.SetScale(1);
    // The sliders may still hold the range and track of the page opened before; the value goes in
    // last, when both belong to this page.
    slider.SetRange(min, max);
    slider.SetTrack(ContentXAt(from), ContentXAt(to), y);
    slider.SetValue(value);
}

void DrawPageFrame() {
    DrawSidePanel();
    ImageTable[pageBackground].Blit(BackBuffer, -1, -1);
    ImageTable[kBankerPicture].Blit(BackBuffer, -1, -1);
}

void DrawBankPage(bool open, void (*drawOpen)(), void (*drawRefusal)()) {
    if (!DrawTimer.Due()) return;
    DrawPageFrame();
    if (open) {
        drawOpen();
    } else {
        drawRefusal();
    }
    EndFrame();
}

void DrawPicture(uint32_t picture, int32_t column, int32_t row, PagePoint at) {
    cQavImage& image = ImageTable[picture];
    // Frame and place stay set in the shared image, so each call sets both before it blits.
    image.SetFrame(column, row);
    image.SetPosition(ContentXAt(at.x), at.y);
    image.Blit(BackBuffer, -1, -1);
}

void DrawPageText(int32_t text, PagePoint at) { MainFont.DrawString(ContentXAt(at.x), at.y, text); }

void DrawAmount(int32_t value, PagePoint at, int32_t unitText) {
    // The number ends at the given x and the unit starts 10 further right: an amount placed at 450
    // has its unit at 460. The unit's text is chosen by the value.
    MainFont.DrawNumberRight(ContentXAt(at.x), at.y, value);
    MainFont.DrawString(ContentXAt(at.x + 10), at.y, TextForCount(unitText, value));
}

void DrawCardRow(CardKind kind, int32_t framesY, int32_t armsY, int32_t firstArms) {
    for (int32_t k = 0; k < 3; ++k) DrawPicture(kCardPlaces, k, 0, {kCardX[k], framesY});
    PlayerRecord& house = Houses[CurrentHouse()];
    int32_t x = firstArms;
    for (uint32_t slot = 0; slot < 3; ++slot) {
        const bool loans = kind == CardKind::Loans;
        const bool used = loans ? house.GetLoan(slot)->used : house.GetInvestment(slot)->used;
        const int32_t city = loans ? house.GetLoan(slot)->city : house.GetInvestment(slot)->city;
        // Unused slots and towns outside the table take no place, so the arms close up from the
        // left: with only slot 2 used, its arms stand at the first place.
        if (!used || city < 0 || city >= kCitySlots) continue;
        // The portraits lie 14 to a row: city 17 is column 3, row 1.
        DrawPicture(PICTURE_CITY_PORTRAITS, city % 14, city / 14, {x, armsY});
        x += kCardStep;
    }
}

void DrawSumAndTermOffer(const SumAndTermTexts& texts, const SumAndTermOffer& offer, float rate, int32_t sum,
                         int32_t result, bool held) {
    constexpr int32_t kTermText = 160, kRateText = 161, kYearsText = 112;
    constexpr uint32_t kIconsPicture = 47;  // cell 1 the rate, cell 2 the result
    DrawPageText(texts.title.text, texts.title.at);

    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 318});
    DrawPageText(texts.sum, {ByLanguage(312, texts.englishX.sum), 298});
    DrawAmount(sum, {450, 298}, TEXT_MONEY_UNIT);
    DrawAmount(offer.smallest, {300, 354}, TEXT_MONEY_UNIT);
    DrawAmount(offer.largest, {530, 354}, TEXT_MONEY_UNIT);

    DrawPageText(kTermText, {ByLanguage(312, texts.englishX.term), 380});
    const int32_t termX = ByLanguage(390, texts.englishX.termValue);
    // The term is read from the slider itself, while the sum and the result come from the caller,
    // who has to draft from the same slider position first.
    MainFont.DrawNumber(ContentXAt(termX), 380, TermSlider.Value());
    DrawPageText(TextForCount(kYearsText, TermSlider.Value()), {termX + 10, 380});
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, {310, 400});
    DrawAmount(1, {294, 442}, kYearsText);
    DrawAmount(offer.termLimit, {500, 442}, kYearsText);

    DrawPicture(kIconsPicture, 1, 0, {154, 290});
    DrawPageText(kRateText, {ByLanguage(136, texts.englishX.rate), 370});
    MainFont.DrawPercent(ContentXAt(ByLanguage(208, 230)), 370, rate);
    DrawPicture(kIconsPicture, 2, 0, {154, 386});
    DrawPageText(texts.result, {128, 464});
    DrawAmount(result, {ByLanguage(240, texts.englishX.result), 464}, TEXT_MONEY_UNIT);

    DrawPageText(held ? texts.cards.held : texts.cards.noneHeld, {146, 506});
    DrawCardRow(texts.cards.kind, 534, 541);
}

void ReturnToBank(int32_t) { GoToState(STATE_BANK); }

void UpdateBankPage(std::span<const ButtonRow> buttons, CardTips cards) {
    // A page button may have changed the screen, so the rest of the panel is not asked in this
    // pass.
    if (UpdateButtons(buttons) >= 0) {
        ResetButtons(kTurnButtons);
        return;
    }
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return;
    // The cards and the fleet slots lie apart: both are asked.
    if (cards != CardTips::None) ShowCardTooltips(cards == CardTips::Lower);
    SidePanel_FleetButtons();
}
