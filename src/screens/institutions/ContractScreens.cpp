/*
 * Serves the contract pages of the council, the church and the tavern with one set of functions.
 * Each page's Init hands over its constant record; the shared Init stores it and chooses the view,
 * and all later steps and button actions read these two variables, so a page's Init must run
 * before its Update and Draw. The view is fixed for the visit, while the offer or the running
 * contract behind it is looked up again for each frame. OK takes an offer in the offer view and
 * merely leaves in the other two.
 */
#include "screens/institutions/ContractScreens.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/SubScreenButtons.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "screens/institutions/ContractRules.h"
#include "screens/institutions/HubScreens.h"
#include "screens/institutions/PageFleet.h"
#include "shell/CountedTexts.h"
#include "shell/GameImages.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/houses/ContractTaking.h"
#include "worldview/GameFonts.h"

namespace {

// What tells the three pages apart.
struct ContractPage {
    uint32_t state;
    // The state that OK and cancel lead to.
    uint32_t hub;
    // The key for both lookups, this week's offer and the house's running contract, and for taking
    // the offer.
    int32_t kind;
    int32_t noOfferText;
    int32_t runningText;
    // The picture of the person at the page's top left, drawn from its cell 0, 0.
    uint32_t person;
};
constexpr ContractPage kCouncil = {STATE_COUNCIL_CONTRACT, STATE_COUNCIL, kContractCouncil, 191, 192, 33};
constexpr ContractPage kChurch = {STATE_CHURCH_CONTRACT, STATE_CHURCH, kContractChurch, 203, 204, 31};
constexpr ContractPage kTavern = {STATE_TAVERN_CONTRACT, STATE_TAVERN, kContractTavern, 183, 184, 34};

constexpr uint32_t kBackground = 217;
constexpr uint32_t kIconsPicture = 47;  // cell 3 the points, cell 4 the money
constexpr int32_t kPointsIcon = 3, kMoneyIcon = 4;
constexpr int32_t kPointsUnitText = 104, kTermText = 28, kWeeksText = 113;
constexpr uint32_t kTakeTooltip = 61, kCancelTooltip = 62;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kPerson = {140, 180}, kOk = {493, 556}, kCancel = {433, 558};
constexpr PagePoint kNoOfferText = {260, 180}, kOfferText = {148, 184}, kRunningText = {260, 184};
constexpr PagePoint kPointsIconAt = {192, 388}, kMoneyIconAt = {194, 468};
constexpr int32_t kFigureX = 340, kUnitX = 352, kPointsY = 420, kMoneyY = 502;
constexpr PagePoint kTermTextAt = {180, 570};
constexpr int32_t kTermX = 318, kWeeksX = 330;

// Init keeps the address of its argument, so only records that outlive the page, like the three
// constants above, may be passed to it.
const ContractPage* page = &kCouncil;
// Not chosen again after an offer is taken, because the same click also leaves the page.
ContractView view = ContractView::NoOffer;

void ReturnToHub(int32_t) { GoToState(page->hub); }
// The fleet is the one selected at the click, not at the Init, so the player can still change it
// while reading the offer.
void TakeOffer(int32_t) {
    ReturnToHub(0);
    TakeContractOffer(CurrentHouse(), page->kind, PageFleetSlot(Houses[CurrentHouse()], SelectedFleet));
}

constexpr ButtonRow kOfferButtons[] = {
    {&OkButton, TakeOffer, 0, kTakeTooltip},
    {&CancelButton, ReturnToHub, 0, kCancelTooltip},
};
constexpr ButtonRow kOkButton[] = {{&OkButton, ReturnToHub, 0, TOOLTIP_OK}};

// The number ends at x 340 and its unit starts at 352, so figures of different length stay
// aligned. The unit's text is picked by the value, which lets its wording follow the count.
void DrawFigure(int32_t value, int32_t y, int32_t unitText) {
    MainFont.DrawNumberRight(ContentXAt(kFigureX), y, value);
    MainFont.DrawString(ContentXAt(kUnitX), y, TextForCount(unitText, value));
}

// Stands in for both rewards; the line with the weeks is left out altogether.
void DrawNoFigures() {
    MainFont.DrawText(ContentXAt(kFigureX), kPointsY, "***");
    MainFont.DrawText(ContentXAt(kFigureX), kMoneyY, "***");
}

// The rewards and the weeks the contract runs.
void DrawTerms(const ContractRecord& contract) {
    DrawFigure(contract.rewardPoints, kPointsY, kPointsUnitText);
    DrawFigure(contract.rewardMoney, kMoneyY, TEXT_MONEY_UNIT);
    DrawPageText(kTermText, kTermTextAt);
    MainFont.DrawNumberRight(ContentXAt(kTermX), kTermTextAt.y, contract.weeksLeft);
    DrawPageText(TextForCount(kWeeksText, contract.weeksLeft), {kWeeksX, kTermTextAt.y});
}

void DrawView() {
    switch (view) {
        case ContractView::NoOffer:
            DrawPageText(page->noOfferText, kNoOfferText);
            DrawNoFigures();
            return;
        case ContractView::Offer:
            // The lookup can give null even in this view; the text and the figures are then left
            // out rather than read through the pointer.
            if (const ContractRecord* offer = CurrentContractOffer(CurrentHouse(), page->kind)) {
                // The offer brings its own text number; the town's text and the amount are
                // inserted into that text.
                MainFont.DrawStringFormatted(ContentXAt(kOfferText.x), kOfferText.y, offer->text,
                                             OfferTownText(*offer), offer->amount);
                DrawTerms(*offer);
            }
            return;
        case ContractView::Running:
            DrawPageText(page->runningText, kRunningText);
            if (const ContractRecord* contract = Houses[CurrentHouse()].FindContractOfKind(page->kind)) {
                // A contract with 0 weeks left still shows the running text, but stars instead of
                // its rewards. With 3 weeks left it shows both rewards and the 3 with the text for
                // weeks.
                if (contract->weeksLeft != 0) {
                    DrawTerms(*contract);
                } else {
                    DrawNoFigures();
                }
            }
            return;
    }
}

// Update and Draw both take their table from here, so a button that is drawn is also one that
// reacts. Cancel belongs to the offer alone, although Init places it for each view.
std::span<const ButtonRow> Buttons() {
    if (view == ContractView::Offer) return kOfferButtons;
    return kOkButton;
}

void Init(const ContractPage& shown) {
    // Set before anything else, since the side panel's state and the choice of the view below are
    // read through it.
    page = &shown;
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(page->state);
    CenterImageInView(kBackground);
    PlacePageButton(CancelButton, kCancel, PICTURE_CANCEL);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    view = ChooseContractView(CurrentHouse(), page->kind);
    DrawCursor();
}

void Update() { UpdateBankPage(Buttons(), CardTips::None); }

void Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[kBackground].Blit(BackBuffer, -1, -1);
    DrawPicture(page->person, 0, 0, kPerson);
    DrawPicture(kIconsPicture, kPointsIcon, 0, kPointsIconAt);
    DrawPicture(kIconsPicture, kMoneyIcon, 0, kMoneyIconAt);
    DrawView();
    DrawButtons(Buttons());
    EndFrame();
}

}  // namespace

uint32_t CouncilContractScreen_Run() {
    return RunStandardScreen(
        {CouncilContractScreen_Init, CouncilContractScreen_Update, CouncilContractScreen_Draw});
}
void CouncilContractScreen_Init() { Init(kCouncil); }
void CouncilContractScreen_Update() { Update(); }
void CouncilContractScreen_Draw() { Draw(); }

uint32_t ChurchContractScreen_Run() {
    return RunStandardScreen(
        {ChurchContractScreen_Init, ChurchContractScreen_Update, ChurchContractScreen_Draw});
}
void ChurchContractScreen_Init() { Init(kChurch); }
void ChurchContractScreen_Update() { Update(); }
void ChurchContractScreen_Draw() { Draw(); }

uint32_t TavernContractScreen_Run() {
    // Only the tavern passes the result of its run through KeepTavernLoop; the council and the
    // church return theirs unchanged.
    return KeepTavernLoop(RunStandardScreen(
        {TavernContractScreen_Init, TavernContractScreen_Update, TavernContractScreen_Draw}));
}
void TavernContractScreen_Init() { Init(kTavern); }
void TavernContractScreen_Update() { Update(); }
void TavernContractScreen_Draw() { Draw(); }
