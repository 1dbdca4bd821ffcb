/*
 * Runs two donation pages with one set of code, told apart by a constant DonationPage record. Each
 * page's Init points the shared page pointer at its record and sets the slider's range; the common
 * Update and Draw and the button handlers then read whatever differs through that pointer. Init
 * therefore has to run before the others, and again whenever the other page is opened. The slider
 * object is shared as well, so its value belongs to the page opened last.
 */
#include "screens/institutions/DonationScreens.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/GameState.h"
#include "world/houses/Donations.h"

QAV_SLIDER DonationSlider;

namespace {

// What tells the two pages apart; x from the main view's left edge, y absolute.
struct DonationPage {
    uint32_t state;
    // Target of both OK and cancel, since Give also leaves through ReturnToHub.
    uint32_t hub;
    DonationTo recipient;
    int32_t* totals;  // per house
    uint32_t person;
    PagePoint personAt;
    int32_t title;
    PagePoint titleAt;
    PagePoint trackAt;
    // The knob's x limits and its fixed height. Council 342 to 483 and church 329 to 470 both span
    // 141, so a page moved sideways must shift both limits alike.
    int32_t knobFrom, knobTo, knobY;
    int32_t labelsY;
    std::span<const ButtonRow> buttons;  // OK and cancel with the page's tooltips
};

constexpr uint32_t kBackground = 216;
constexpr uint32_t kIconsPicture = 47;  // cell 5 the gift
constexpr int32_t kGiftIconCell = 5;
constexpr int32_t kTotalText = 25;
constexpr PagePoint kCancel = {440, 482}, kOk = {494, 481};
constexpr int32_t kLowestX = 313, kHighestX = 500;
constexpr PagePoint kSumIcon = {350, 440}, kSum = {434, 448}, kGiftIcon = {150, 392};
constexpr PagePoint kTotalTextAt = {138, 476}, kTotal = {190, 502};

// Null until the first Init, and dereferenced without a check by Update, Draw and the handlers. It
// points at one of the two constants below, which live as long as the program.
const DonationPage* page = nullptr;

void ReturnToHub(int32_t) { GoToState(page->hub); }
// Leaves the same way as cancel, then gives the slider's value at that moment; an untouched slider
// hands over the sum 0.
void Give(int32_t) {
    ReturnToHub(0);
    GiveDonation(CurrentHouse(), page->recipient, DonationSlider.Value());
}

// A row holds the button, its handler, the number passed to the handler and the tooltip. Both
// handlers here ignore the number; the two tables differ just in their tooltips.
constexpr ButtonRow kCouncilButtons[] = {{&OkButton, Give, 0, 48}, {&CancelButton, ReturnToHub, 0, 49}};
constexpr ButtonRow kChurchButtons[] = {{&OkButton, Give, 0, 73}, {&CancelButton, ReturnToHub, 0, 74}};

const DonationPage kCouncil = {.state = STATE_COUNCIL_DONATION,
                               .hub = STATE_COUNCIL,
                               .recipient = DonationTo::Council,
                               .totals = CouncilDonationTotal,
                               .person = 33,
                               .personAt = {139, 262},
                               .title = 196,
                               .titleAt = {279, 267},
                               .trackAt = {315, 388},
                               .knobFrom = 342,
                               .knobTo = 483,
                               .knobY = 393,
                               .labelsY = 362,
                               .buttons = kCouncilButtons};
const DonationPage kChurch = {.state = STATE_CHURCH_DONATION,
                              .hub = STATE_CHURCH,
                              .recipient = DonationTo::Church,
                              .totals = ChurchDonationTotal,
                              .person = 31,
                              .personAt = {139, 254},
                              .title = 198,
                              .titleAt = {260, 259},
                              .trackAt = {301, 396},
                              .knobFrom = 329,
                              .knobTo = 470,
                              .knobY = 402,
                              .labelsY = 370,
                              .buttons = kChurchButtons};

void Init(const DonationPage& shown) {
    // Set first, because the lines below already read the state and the knob's limits through it.
    page = &shown;
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(page->state);
    CenterImageInView(kBackground);
    // The upper end is fixed here from the money of this moment: a house with 1200 gets a range of
    // 0 to 1200, starting at 0.
    PlaceSlider(DonationSlider, 0, Houses[CurrentHouse()].money, 0, page->knobFrom, page->knobTo, page->knobY);
    PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    DrawCursor();
}

void Update() { UpdateBankPage(page->buttons, CardTips::None); }

void Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    DrawPicture(page->person, 0, 0, page->personAt);
    DrawPageText(page->title, page->titleAt);
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, page->trackAt);
    // Comes before Value is read for the sum below, so the printed figure belongs to this frame's
    // slider position.
    FollowSlider(DonationSlider);
    DrawAmount(0, {kLowestX, page->labelsY}, TEXT_MONEY_UNIT);
    DrawAmount(Houses[CurrentHouse()].money, {kHighestX, page->labelsY}, TEXT_MONEY_UNIT);
    DrawPicture(PICTURE_SMALL_ICONS, 0, 0, kSumIcon);
    DrawAmount(DonationSlider.Value(), kSum, TEXT_MONEY_UNIT);
    DrawPicture(kIconsPicture, kGiftIconCell, 0, kGiftIcon);
    DrawPageText(kTotalText, kTotalTextAt);
    // The record has already chosen the institution's array, so the house is the whole index.
    DrawAmount(page->totals[CurrentHouse()], kTotal, TEXT_MONEY_UNIT);
    DrawButtons(page->buttons);
    EndFrame();
}

}  // namespace

uint32_t CouncilDonationScreen_Run() {
    return RunStandardScreen(
        {CouncilDonationScreen_Init, CouncilDonationScreen_Update, CouncilDonationScreen_Draw});
}
void CouncilDonationScreen_Init() { Init(kCouncil); }
void CouncilDonationScreen_Update() { Update(); }
void CouncilDonationScreen_Draw() { Draw(); }

uint32_t ChurchDonationScreen_Run() {
    return RunStandardScreen(
        {ChurchDonationScreen_Init, ChurchDonationScreen_Update, ChurchDonationScreen_Draw});
}
void ChurchDonationScreen_Init() { Init(kChurch); }
void ChurchDonationScreen_Update() { Update(); }
void ChurchDonationScreen_Draw() { Draw(); }
