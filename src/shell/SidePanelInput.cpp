#include <span>

#include "engine/QavMouse.h"
#include "engine/QavSlider.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/ImageGroups.h"
#include "shell/MouseInRect.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/SidePanelParts.h"
#include "shell/Tooltips.h"
#include "shell/Transitions.h"
#include "shell/TurnFlow.h"

namespace {

void GoTo(int32_t state) { GoToState(uint32_t(state)); }
void EndTheTurn(int32_t) { CurrentState = EndTurn(); }
void GoToOptions(int32_t state) { GoToSystemScreen(uint32_t(state), OptionsImageList); }
void GoToSaveOrLoad(int32_t state) { GoToSystemScreen(uint32_t(state), SaveLoadImageList); }

// The end-of-turn button first: it answers on every screen; the statistics and chronicle buttons only when
// the screen enables them.
constexpr ButtonRow kTurnRows[] = {
    {&EndTurnButton, EndTheTurn, 0, 23},
    {&PanelStatisticsButton, GoTo, STATE_STATISTICS, 21},
    {&PanelChronicleButton, GoTo, STATE_CHRONICLE, 22},
};

// Their tooltips stand 46 pixels left of the pointer.
constexpr int32_t kMenuTooltipDx = -46;
constexpr ButtonRow kMenuRows[] = {
    {&PanelOptionsButton, GoToOptions, STATE_OPTIONS, 122, kMenuTooltipDx},
    {&PanelLoadButton, GoToSaveOrLoad, STATE_LOAD, 120, kMenuTooltipDx},
    {&PanelSaveButton, GoToSaveOrLoad, STATE_SAVE, 121, kMenuTooltipDx},
};

constexpr int32_t kFleetSlotSize = 19;
constexpr int32_t kFleetTooltipDx = -22;
constexpr int32_t kFleetTooltipDy = -16;

// A press on a slot whose fleet lies in port picks it: its city becomes the current city and the screen is
// set up again for it. Once per press, however long the button is held; never a press a slider holds.
void PickFleet(uint32_t slot) {
    if (!MouseState.LeftDown || !MouseState.LeftReleased || QAV_SLIDER::PressTaken(MouseState.LeftDown))
        return;
    PlayerRecord& house = PanelHouse();
    const FleetRecord* fleet = house.GetFleet(slot);
    if (fleet == nullptr || !fleet->LiesIn(fleet->city)) return;
    MouseState.LeftReleased = 0;
    PlaySound(SOUND_BUTTON_PRESS, 0);
    house.SetCurrentCity(fleet->city);
    SelectedFleet = int32_t(slot);
    ScreenNeedsInit = 1;
    FleetPicked = 1;
}

}  // namespace

bool UpdateTurnButtons(bool enabled) {
    const std::span<const ButtonRow> rows(kTurnRows);
    return UpdateButtons(enabled ? rows : rows.first(1)) >= 0;
}

bool UpdateMenuButtons() { return UpdateButtons(kMenuRows) >= 0; }

bool SidePanel_FleetButtons() {
    FleetPicked = 0;
    for (uint32_t slot = 0; slot < PlayerRecord::kFleetSlots; ++slot) {
        const int32_t left = PanelXAt(FLEET_SLOT_X + FLEET_SLOT_STEP * int32_t(slot));
        if (!MouseInRect(left, left + kFleetSlotSize, FLEET_SLOT_Y, FLEET_SLOT_Y + kFleetSlotSize)) continue;
        PickFleet(slot);
        ShowTooltip(TOOLTIP_FIRST_FLEET_SLOT + slot, MouseState.MouseX + kFleetTooltipDx,
                    MouseState.MouseY + kFleetTooltipDy);
        return true;
    }
    return false;
}

void ResetPanelButtons() {
    ResetButtons(kTurnRows);
    ResetButtons(kMenuRows);
}

void UpdateSubScreenButtons(std::span<const ButtonRow> rows) {
    if (UpdateButtons(rows) >= 0) {
        ResetPanelButtons();
        return;
    }
    if (UpdateTurnButtons(false) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
}
