/*
 * Offers a tavern mission against a rival, or a plain page when there is none. Init settles the
 * offer, draws the fee and picks a first rival, and keeps them in the variables below; Update and
 * Draw read them, and the arrows change just the rival. Since the fee is drawn once per Init, the
 * sum on the page is the sum Hire passes on. The Run ends in KeepTavernLoop, so the tavern's sound
 * goes on while the state stays within the tavern.
 */
#include "screens/institutions/TavernMissionScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "screens/institutions/HubScreens.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/houses/TavernMissions.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

namespace {

// Pictures.
constexpr uint32_t kQuietPage = 215, kOfferPage = 220, kHirelings = 34, kMissionPictures = 235;
// Texts.
constexpr int32_t kNoOfferText = 185, kGoodsText = 186, kFleetText = 187;
// Tooltips.
constexpr uint32_t kHireTooltip = 63, kDeclineTooltip = 64;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kQuietOk = {506, 402};
// The sentence is placed by its left edge, so each language has its own x.
constexpr int32_t kNoOfferGermanX = 180, kNoOfferEnglishX = 170, kNoOfferY = 326;
constexpr PagePoint kPrevAt = {58, 489}, kNextAt = {196, 489}, kOk = {572, 482}, kCancel = {516, 482};
constexpr PagePoint kOfferTextAt = {248, 250};
constexpr int32_t kRivalNameX = 141, kRivalNameY = 496;

// What each kind of offer shows: the hirelings, the cell of the mission picture, the text with the fee.
struct OfferLook {
    // Both looks are drawn by the same code in Draw, so another kind of offer needs a look of its
    // own and a choice there.
    PagePoint hirelingsAt;
    int32_t pictureCell;
    PagePoint pictureAt;
    int32_t text;
};
constexpr OfferLook kGoodsLook = {{86, 248}, 0, {44, 360}, kGoodsText};
constexpr OfferLook kFleetLook = {{84, 248}, 1, {46, 360}, kFleetText};

QAV_BUTTON PrevRivalButton;
QAV_BUTTON NextRivalButton;

int32_t missionCity = 0;
// Doubles as the page switch: kMissionNone means the quiet page, and Init, Update and Draw all ask
// it through Offered.
uint32_t offeredKind = kMissionNone;
// Set just when there is an offer. On the quiet page it may still hold an earlier visit's fee,
// which nothing there reads.
int32_t missionFee = 0;
uint32_t rival = 0;  // the rival chosen on the page; a hired mission's target changes only when hiring

void ReturnToTavern(int32_t) { GoToState(STATE_TAVERN); }
// Passes on the city, rival and fee kept since Init, not fresh ones, so the house hires what the
// page showed.
void Hire(int32_t) {
    ReturnToTavern(0);
    HireTavernMission(CurrentHouse(), missionCity, rival, missionFee);
}
// The kind goes along because the choice of rivals depends on the offer; the result replaces the
// rival at once, and the next drawn frame shows the new name.
void StepRival(int32_t direction) { rival = StepMissionRival(CurrentHouse(), offeredKind, rival, direction); }

constexpr ButtonRow kOfferButtons[] = {
    {&OkButton, Hire, 0, kHireTooltip},
    {&CancelButton, ReturnToTavern, 0, kDeclineTooltip},
    {&PrevRivalButton, StepRival, -1},
    {&NextRivalButton, StepRival, 1},
};
// A table of its own, so that on the quiet page OK leaves without reaching Hire and the other
// three buttons, not placed there, are not handled.
constexpr ButtonRow kQuietButtons[] = {{&OkButton, ReturnToTavern, 0, TOOLTIP_OK}};

bool Offered() { return offeredKind != kMissionNone; }

}  // namespace

uint32_t TavernMissionScreen_Run() {
    return KeepTavernLoop(
        RunStandardScreen({TavernMissionScreen_Init, TavernMissionScreen_Update, TavernMissionScreen_Draw}));
}

void TavernMissionScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_TAVERN_MISSION);
    const uint8_t house = CurrentHouse();
    missionCity = HouseCityShown(house);
    // Must come before the first Offered call, which would otherwise judge the kind left from the
    // last visit.
    offeredKind = SettleMissionOffer(house, missionCity);
    if (!Offered()) {
        CenterImageInView(kQuietPage);
        PlacePageButton(OkButton, kQuietOk, PICTURE_OK);
    } else {
        CenterImageInView(kOfferPage);
        // Drawn here and not in Draw, since a new draw per frame would make the figure jump and
        // part it from the sum charged.
        missionFee = DrawMissionFee(house);
        // Starts each visit at the first rival for this kind, whatever was chosen before.
        rival = uint32_t(FirstMissionRival(house, offeredKind));
        PlacePageButton(PrevRivalButton, kPrevAt, PICTURE_MINUS);
        PlacePageButton(NextRivalButton, kNextAt, PICTURE_PLUS);
        PlacePageButton(OkButton, kOk, PICTURE_OK);
        PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    }
    DrawCursor();
}

void TavernMissionScreen_Update() {
    if (Offered()) return UpdateBankPage(kOfferButtons, CardTips::None);
    UpdateBankPage(kQuietButtons, CardTips::None);
}

void TavernMissionScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    if (!Offered()) {
        ImageTable[kQuietPage].Blit(BackBuffer, -1, -1);
        MainFont.DrawString(ContentXAt(ByLanguage(kNoOfferGermanX, kNoOfferEnglishX)), kNoOfferY,
                            kNoOfferText);
        DrawButtons(kQuietButtons);
    } else {
        // Every kind other than kMissionCity gets the fleet look; kMissionNone cannot arrive here,
        // as Offered has ruled it out.
        const OfferLook& look = offeredKind == kMissionCity ? kGoodsLook : kFleetLook;
        ImageTable[kOfferPage].Blit(BackBuffer, -1, -1);
        DrawPicture(kHirelings, 0, 0, look.hirelingsAt);
        DrawPicture(kMissionPictures, look.pictureCell, 0, look.pictureAt);
        // The fee is inserted into the look's text, so both offer texts need a place for one
        // number.
        MainFont.DrawStringNumber(ContentXAt(kOfferTextAt.x), kOfferTextAt.y, missionFee, look.text);
        // Centred on kRivalNameX, between the two arrows at 58 and 196, so names of different
        // length stay in the middle.
        MainFont.DrawGlyphsCentred(ContentXAt(kRivalNameX), kRivalNameY, Houses[rival].GetName(),
                                   PlayerRecord::kNameGlyphs);
        DrawButtons(kOfferButtons);
    }
    EndFrame();
}
