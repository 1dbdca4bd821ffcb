/*
 * Shows the fleets of the current house side by side and offers only the way back to the harbour.
 * Init prepares the page, the OK button and the two arrows that the fleet boxes need; Draw then
 * goes through the slots and lets DrawSlot read each fleet afresh from the house record. Nothing
 * here changes a fleet.
 */
#include "screens/harbour/FleetListScreen.h"

#include "engine/QavCursor.h"
#include "screens/common/ScreenIds.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TradeWidgets.h"
#include "screens/harbour/HarbourRules.h"
#include "screens/harbour/HarbourWidgets.h"
#include "shell/ButtonHandling.h"
#include "shell/ButtonTable.h"
#include "shell/GameImages.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"
#include "worldview/GameFonts.h"

namespace {

constexpr uint32_t kWarningPicture = 49;
constexpr int32_t kWarningText = 14;
constexpr int32_t kCapacityIconCell = 1;

// The boxes of fleet slots 0 to 3 (x from the main view's left edge), and what stands under each box.
struct BoxPlace {
    int32_t x, y;
};
// Indexed by slot, two boxes to a row. The offsets below are added to a box's corner, so moving a
// box moves its lines too: the place line of slot 2 stands at 382 + 204 = 586.
constexpr BoxPlace kBoxes[PlayerRecord::kFleetSlots] = {{80, 94}, {370, 94}, {80, 382}, {370, 382}};
constexpr int32_t kPlaceDx = 4, kNoFleetDx = 7, kPlaceDy = 204;
constexpr int32_t kIconDx = 4, kIconDy = 246;
constexpr int32_t kCapacityDx = 80, kUnitDx = 92, kCapacityDy = 256;
constexpr int32_t kWarningDx = 128, kWarningDy = 250, kWarningTextDx = 156;
constexpr int32_t kOkX = 586, kOkY = 650;

void ReturnToHarbour(int32_t) { GoToState(STATE_HARBOUR); }

constexpr ButtonRow kButtons[] = {{&OkButton, ReturnToHarbour, 0, TOOLTIP_OK}};

// An empty slot gives a null fleet, which still gets its box and a place text; the return after
// that keeps the capacity line from reading through the null pointer.
void DrawSlot(int32_t slot) {
    const int32_t x = ContentXAt(kBoxes[slot].x), y = kBoxes[slot].y;
    const FleetRecord* fleet = Houses[CurrentHouse()].GetFleet(uint32_t(slot));
    DrawFleetBox(x, y, fleet);
    const FleetPlaceLine place = FleetPlace(fleet);
    if (fleet == nullptr) {
        MainFont.DrawString(x + kNoFleetDx, y + kPlaceDy, place.text);
        return;
    }
    MainFont.DrawStringTwoStrings(x + kPlaceDx, y + kPlaceDy, place.firstCity, place.secondCity, place.text);
    DrawPictureCell(PICTURE_SMALL_ICONS, kCapacityIconCell, 0, x + kIconDx, y + kIconDy);
    MainFont.DrawNumberRight(x + kCapacityDx, y + kCapacityDy, fleet->capacity);
    MainFont.DrawString(x + kUnitDx, y + kCapacityDy, TEXT_WEIGHT_UNIT);
    // The mark is kept by the house for each slot, not in the fleet record, and only the value 1
    // shows the warning.
    if (Houses[CurrentHouse()].GetFleetMark(uint32_t(slot)) == 1) {
        DrawPictureCell(kWarningPicture, 0, 0, x + kWarningDx, y + kWarningDy);
        MainFont.DrawString(x + kWarningTextDx, y + kCapacityDy, kWarningText);
    }
}

}  // namespace

uint32_t FleetListScreen_Run() {
    return RunStandardScreen({FleetListScreen_Init, FleetListScreen_Update, FleetListScreen_Draw});
}

void FleetListScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_FLEET_LIST);
    CenterImageInView(PICTURE_WIDE_PAGE);
    InitButton(OkButton, ContentXAt(kOkX), kOkY, PICTURE_OK);
    // The boxes draw their arrows, which do nothing here.
    InitButton(PrevButton, 0, 0, PICTURE_ARROW_LEFT);
    // The arrow buttons are shared with other screens, so they are set up again here and then
    // disabled; kButtons lists only OK, which leaves them without an action.
    InitButton(NextButton, 0, 0, PICTURE_ARROW_RIGHT);
    PrevButton.Disable();
    NextButton.Disable();
    DrawCursor();
}

void FleetListScreen_Update() { UpdateSubScreenButtons(kButtons); }

void FleetListScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    ImageTable[PICTURE_WIDE_PAGE].Blit(BackBuffer, -1, -1);
    for (int32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) DrawSlot(slot);
    // Drawn after the slots, so that it lies over them and the page.
    OkButton.Draw(BackBuffer);
    EndFrame();
}
