/*
 * Hires workers for the house's enterprises in its current city. Init puts the city and the
 * house's first enterprise into the shared trade state; the arrows change the enterprise there,
 * and City and Shown look the records up from it at each use. The slider holds the number to hire
 * and is set anew after each step and each hiring, because the free places differ. Without an
 * enterprise the slot is -1 and an empty page with just OK appears. The Run ends in KeepTavernLoop
 * to keep the tavern's sound going between its pages.
 */
#include "screens/institutions/TavernWorkersScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeState.h"
#include "screens/common/TradeWidgets.h"
#include "screens/institutions/BankPages.h"
#include "screens/institutions/HubScreens.h"
#include "shell/ButtonHandling.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "world/actions/WorkerHiring.h"
#include "world/records/CityRecord.h"
#include "worldview/GameFonts.h"

// The page shows the trade state's enterprise slot in its shown city, the house's current city.

QAV_SLIDER WorkersSlider;

namespace {

// Pictures.
constexpr uint32_t kEmptyPage = 216, kWorkersPage = 217, kHirePicture = 119, kIconsPicture = 47;
constexpr int32_t kWorkersIconCell = 6;
// Texts.
constexpr int32_t kTitleText = 188, kNoEnterpriseText = 189;
constexpr int32_t kNewWorkersText = 42, kCostText = 43, kStaffingText = 44, kWorkersUnitText = 103;
constexpr uint8_t kPercentGlyph = 91;

// Places: x from the main view's left edge, y absolute.
constexpr PagePoint kEmptyOk = {500, 480}, kNoEnterpriseAt = {194, 252}, kEmptyBox = {220, 300};
constexpr PagePoint kOk = {496, 552}, kTitleAt = {152, 168}, kBox = {144, 234}, kLine = {396, 260};
// Counted from the picture's corner, unlike the places around it, and therefore added to GetX and
// GetY in Init.
constexpr PagePoint kHireFromPage = {318, 329};  // from the workers page's corner
constexpr int32_t kPrevArrowDx = 69, kNextArrowDx = 130,
                  kArrowDy = 11;  // the box's arrows, as it places them
constexpr PagePoint kTrack = {160, 468};
// The knob's x limits and its height, from the main view's edge; Init turns the x values into
// screen positions for SetTrack.
constexpr int32_t kKnobFrom = 187, kKnobTo = 329, kKnobY = 472;
constexpr PagePoint kLowest = {158, 444}, kLowestUnit = {168, 444}, kHighest = {346, 444};
constexpr PagePoint kIconAt = {427, 398};
constexpr int32_t kLabelX = 160, kFigureX = 364, kUnitX = 374;
constexpr int32_t kNewWorkersY = 524, kCostY = 553, kStaffingY = 582;

CityRecord& City() { return TradeCity(Trade); }
// Null when the trade state names no enterprise, so callers either test it or have just set a
// valid slot.
const EnterpriseRecord* Shown() { return StoreEnterprise(Trade, CurrentHouse()); }

// The slider runs over the shown enterprise's free places from 0; the action needs a free place.
void ShowPlaces(const EnterpriseRecord& enterprise) {
    const int32_t free = FreeWorkerPlaces(enterprise);
    WorkersSlider.SetRange(0, free);
    // Back to 0 on purpose: a number chosen for another enterprise could lie above the new range.
    WorkersSlider.SetValue(0);
    // Looks at the places alone; DrawWorkers narrows this further by the cost.
    SetButtonEnabled(ActionButton, free > 0);
}

void ReturnToTavern(int32_t) { GoToState(STATE_TAVERN); }
void Hire(int32_t) {
    // The trade state's city and slot are the ones drawn, so the workers go to the enterprise on
    // the page.
    HireWorkers(CurrentHouse(), int32_t(Trade.shownCity), Trade.enterprise, WorkersSlider.Value());
    // The hiring has used up places, so the range must shrink: with 10 free and 4 hired the slider
    // then runs from 0 to 6 and stands at 0 again.
    if (const EnterpriseRecord* e = Shown()) ShowPlaces(*e);
}
void Step(int32_t direction) {
    const CityRecord& city = City();
    const int32_t slot = direction < 0 ? city.PrevEnterprise(CurrentHouse(), Trade.enterprise)
                                       : city.NextEnterprise(CurrentHouse(), Trade.enterprise);
    // A negative slot means there is no other enterprise, and the same slot means the search came
    // back round. Returning early keeps the slider's value in both cases.
    if (slot < 0 || slot == Trade.enterprise) return;
    Trade.enterprise = slot;
    // Must follow the change of slot, since Shown reads the slot from the trade state.
    ShowPlaces(*Shown());
}

constexpr ButtonRow kWorkersButtons[] = {
    {&OkButton, ReturnToTavern, 0, TOOLTIP_OK},
    {&ActionButton, Hire},
    {&PrevButton, Step, -1},
    {&NextButton, Step, 1},
};
constexpr ButtonRow kEmptyButtons[] = {{&OkButton, ReturnToTavern, 0, TOOLTIP_OK}};

void DrawFigure(int32_t label, int32_t y, int32_t value, int32_t unitText) {
    DrawPageText(label, {kLabelX, y});
    DrawAmount(value, {kFigureX, y}, unitText);
}

void DrawWorkers(const EnterpriseRecord& e) {
    ImageTable[kWorkersPage].Blit(BackBuffer, -1, -1);
    DrawPageText(kTitleText, kTitleAt);
    DrawEnterpriseBox(ContentXAt(kBox.x), kBox.y, e.kind, &e);
    DrawEnterpriseLine(ContentXAt(kLine.x), kLine.y, 0, e);
    DrawPicture(PICTURE_SLIDER_TRACK, 0, 0, kTrack);
    // Comes before Value is read, so number, cost and staffing below all fit this frame's slider
    // position.
    FollowSlider(WorkersSlider);

    const int32_t free = FreeWorkerPlaces(e);
    // The number chosen, not yet hired; the three figures below are a preview of what the hire
    // button would do.
    const int32_t hired = WorkersSlider.Value();
    const int32_t cost = WorkersCost(hired);
    MainFont.DrawNumber(ContentXAt(kLowest.x), kLowest.y, 0);
    DrawPageText(kWorkersUnitText, kLowestUnit);
    DrawAmount(free, kHighest, kWorkersUnitText);
    DrawPicture(kIconsPicture, kWorkersIconCell, 0, kIconAt);
    DrawFigure(kNewWorkersText, kNewWorkersY, hired, kWorkersUnitText);
    DrawFigure(kCostText, kCostY, cost, TEXT_MONEY_UNIT);
    DrawPageText(kStaffingText, {kLabelX, kStaffingY});
    // Takes the chosen number along, so the percentage moves with the slider before anyone is
    // hired.
    MainFont.DrawNumberRight(ContentXAt(kFigureX), kStaffingY, StaffingPercent(e, hired));
    MainFont.DrawGlyph(ContentXAt(kUnitX), kStaffingY, kPercentGlyph);

    // Judged in each drawn frame because the cost changes with the slider: a house with money for
    // 5 workers loses the button at 6 and gets it back at 5. With no free place it stays off even
    // though the house could pay.
    SetButtonEnabled(ActionButton, free > 0 && Houses[CurrentHouse()].money >= cost);
    ActionButton.Draw(BackBuffer);
}

}  // namespace

uint32_t TavernWorkersScreen_Run() {
    return KeepTavernLoop(
        RunStandardScreen({TavernWorkersScreen_Init, TavernWorkersScreen_Update, TavernWorkersScreen_Draw}));
}

void TavernWorkersScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_TAVERN_WORKERS);
    // Both pictures are centred before it is known which is needed, so Draw can blit either.
    CenterImageInView(kEmptyPage);
    CenterImageInView(kWorkersPage);
    const uint8_t house = CurrentHouse();
    Trade.shownCity = uint32_t(HouseCityShown(house));
    CityRecord& city = City();
    const int32_t count = city.CountEnterprises(house);
    // Chooses the button table in Update, while Draw goes by Shown; the slot -1 set below has to
    // go with it, so that both pick the empty page.
    Trade.hasEnterprises = count >= 1 ? 1 : 0;
    if (!Trade.hasEnterprises) {
        Trade.enterprise = -1;
        PlacePageButton(OkButton, kEmptyOk, PICTURE_OK);
        DrawCursor();
        // Slider, hire button and arrows are not set up on this path, which is why Update must use
        // the table with OK alone.
        return;
    }
    Trade.enterprise = city.FirstEnterprise(house);
    // Hands over just the knob's picture; the track is painted separately in DrawWorkers. The
    // range is still missing here and comes from ShowPlaces at the end of Init.
    WorkersSlider.Init(&Display, nullptr, nullptr, &ImageTable[PICTURE_SLIDER_KNOB]);
    WorkersSlider.SetScale(1);
    WorkersSlider.SetTrack(ContentXAt(kKnobFrom), ContentXAt(kKnobTo), kKnobY);
    PlacePageButton(OkButton, kOk, PICTURE_OK);
    const cQavImage& page = ImageTable[kWorkersPage];
    InitButton(ActionButton, page.GetX() + kHireFromPage.x, page.GetY() + kHireFromPage.y, kHirePicture);
    // The box's corner plus the arrow offsets: the left arrow stands at x 213 and the right one at
    // 274, both at y 245.
    PlacePageButton(PrevButton, {kBox.x + kPrevArrowDx, kBox.y + kArrowDy}, PICTURE_ARROW_LEFT);
    PlacePageButton(NextButton, {kBox.x + kNextArrowDx, kBox.y + kArrowDy}, PICTURE_ARROW_RIGHT);
    // One enterprise leaves nothing to step to. This follows the placing of the arrows, so that
    // the disabled state is the last one set.
    if (count < 2) {
        PrevButton.Disable();
        NextButton.Disable();
    }
    // Shown is dereferenced unchecked: the count was at least 1, so FirstEnterprise has given a
    // slot of this house.
    ShowPlaces(*Shown());
    DrawCursor();
}

void TavernWorkersScreen_Update() {
    if (Trade.hasEnterprises) return UpdateBankPage(kWorkersButtons, CardTips::None);
    UpdateBankPage(kEmptyButtons, CardTips::None);
}

void TavernWorkersScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    const EnterpriseRecord* e = Shown();
    if (e == nullptr) {
        ImageTable[kEmptyPage].Blit(BackBuffer, -1, -1);
        DrawPageText(kNoEnterpriseText, kNoEnterpriseAt);
        // Kind 0 with a null enterprise draws the box without a record behind it.
        DrawEnterpriseBox(ContentXAt(kEmptyBox.x), kEmptyBox.y, 0, nullptr);
    } else {
        DrawWorkers(*e);
    }
    // Drawn after either page's picture so that it lies on top; Init has placed it for the page in
    // use.
    OkButton.Draw(BackBuffer);
    EndFrame();
}
