#include "screens/enterprises/EnterprisesScreen.h"

#include "engine/QavCursor.h"
#include "engine/QavMouse.h"
#include "engine/QavRandom.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/GameMusic.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"

namespace {

// The loop plays while the state is the hub or one of its screens.
bool InEnterprisesGroup(uint32_t state) {
    return state >= STATE_ENTERPRISES && state <= STATE_ENTERPRISE_SETTINGS;
}
bool IsEnterprisesScreen(uint32_t state) {
    return state > STATE_ENTERPRISES && state <= STATE_ENTERPRISE_SETTINGS;
}

// Each random sound plays at a drawn frame when a draw of 0..range gives the hit.
struct RandomSound {
    int32_t range;
    uint32_t sound;
};
constexpr RandomSound kRandomSounds[] = {
    {305, SOUND_WORKSHOP_FIRST},
    {388, SOUND_WORKSHOP_FIRST + 1},
    {180, SOUND_WORKSHOP_FIRST + 2},
    {190, SOUND_WORKSHOP_FIRST + 3},
};
constexpr int32_t kRandomHit = 50;

void GoToRingTarget(int32_t state) { GoToState(uint32_t(state)); }

// Places 1 to 6 lead to the categories 0 to 5, place 7 to the sale settings, place 8 to the town.
constexpr ButtonRow kRing[] = {
    {&RingButtons[0], GoToRingTarget, STATE_ENTERPRISE_0, 50},
    {&RingButtons[1], GoToRingTarget, STATE_ENTERPRISE_0 + 1, 51},
    {&RingButtons[2], GoToRingTarget, STATE_ENTERPRISE_0 + 2, 52},
    {&RingButtons[3], GoToRingTarget, STATE_ENTERPRISE_0 + 3, 53},
    {&RingButtons[4], GoToRingTarget, STATE_ENTERPRISE_0 + 4, 54},
    {&RingButtons[5], GoToRingTarget, STATE_ENTERPRISE_5, 55},
    {&RingButtons[6], GoToRingTarget, STATE_ENTERPRISE_SETTINGS, 3},
    {&RingButtons[7], GoToRingTarget, STATE_TOWN, 20},
};
// The panel's buttons that a ring place sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};

}  // namespace

uint32_t EnterprisesScreen_Run() {
    const uint32_t state =
        RunStandardScreen({EnterprisesScreen_Init, EnterprisesScreen_Update, EnterprisesScreen_Draw});
    if (!InEnterprisesGroup(state)) StopSound(SOUND_CITY_LOOP);
    return state;
}

bool EnterprisesScreen_Init() {
    BeginScreenInit();
    // Back from one of the hub's screens the loop still plays.
    if (!IsEnterprisesScreen(ReturnState)) PlaySound(SOUND_CITY_LOOP, 1);
    ApplyPanelLayout();
    SetupSidePanel(STATE_ENTERPRISES);
    if (!QuitDialogOpen) MusicKeepAlive();
    DrawCursor();
    return true;
}

bool EnterprisesScreen_Update() {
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

bool EnterprisesScreen_Draw() {
    if (!DrawTimer.Due()) return true;
    DrawSidePanel();
    for (const RandomSound& s : kRandomSounds)
        if (GameRandom.RandomRange(0, s.range) == kRandomHit) PlaySound(s.sound, 0);
    EndFrame();
    return true;
}
