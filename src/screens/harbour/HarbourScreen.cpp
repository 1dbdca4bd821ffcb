#include "screens/harbour/HarbourScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "shell/ButtonTable.h"
#include "shell/GameMusic.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/StateNumbers.h"
#include "shell/Transitions.h"

namespace {

void GoToRingTarget(int32_t state) { GoToState(uint32_t(state)); }

// The ring places the hub answers, 1 to 4 and 8. Place 4 shows the empty ring picture, yet leads to the
// information page.
constexpr ButtonRow kRing[] = {
    {&RingButtons[0], GoToRingTarget, STATE_SHIPYARD, 65},
    {&RingButtons[1], GoToRingTarget, STATE_FLEET_REPAIR, 66},
    {&RingButtons[2], GoToRingTarget, STATE_FLEET_LIST, 67},
    {&RingButtons[3], GoToRingTarget, STATE_HARBOUR_INFO, 68},
    {&RingButtons[7], GoToRingTarget, STATE_TOWN, 20},
};
// The panel's buttons that a ring place sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};

}  // namespace

uint32_t HarbourScreen_Run() {
    return RunStandardScreen({HarbourScreen_Init, HarbourScreen_Update, HarbourScreen_Draw});
}

bool HarbourScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_HARBOUR);
    if (!QuitDialogOpen) MusicKeepAlive();
    DrawCursor();
    return true;
}

bool HarbourScreen_Update() {
    if (MouseState.RightDown && MouseState.RightReleased) {
        MouseState.RightReleased = 0;
        GoToState(STATE_TOWN);
        return true;
    }
    if (UpdateButtons(kRing) >= 0) {
        ResetButtons(kTurnButtons);
        return true;
    }
    if (UpdateTurnButtons(true) || UpdateMenuButtons()) return true;
    SidePanel_FleetButtons();
    return true;
}

bool HarbourScreen_Draw() {
    if (!DrawTimer.Due()) return true;
    DrawSidePanel();
    EndFrame();
    return true;
}
