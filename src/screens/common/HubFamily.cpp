/*
 * Runs the parts that the town's hubs have in common, led by the HubFamily each hub passes in.
 * Init decides from ReturnState and PreviousState whether the entry sound starts, update turns
 * clicks into state changes, and draw adds the ambient sounds. KeepHubLoop completes the sound's
 * path: it lets a loop run on into the hub's pages, which is why init need not start it again on
 * the way back.
 */
#include "screens/common/HubFamily.h"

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
#include "world/records/PlayerRecord.h"

namespace {

constexpr int32_t kAmbientHit = 50;

void GoToPlaceTarget(int32_t state) { GoToState(uint32_t(state)); }

// The panel's buttons that a ring place sets back to normal.
constexpr ButtonRow kTurnButtons[] = {{&EndTurnButton}, {&PanelStatisticsButton}, {&PanelChronicleButton}};

bool AtHome() {
    const PlayerRecord& house = Houses[CurrentPlayer % HOUSE_COUNT];
    return house.currentCity == house.homeCity;
}

// Both bounds count as pages. A hub that leaves them at 0 matches state 0 alone.
bool IsOwnPage(const HubFamily& hub, uint32_t state) {
    return state >= hub.firstPage && state <= hub.lastPage;
}

bool IsInfoScreen(uint32_t state) { return state == STATE_STATISTICS || state == STATE_CHRONICLE; }

// A page's set-up names it in ReturnState, and so does a system screen opened from the statistics or the
// chronicle; the statistics and the chronicle themselves keep ReturnState and are known as the screen left.
bool EnteredFromOwnScreens(const HubFamily& hub) {
    if (IsOwnPage(hub, ReturnState)) return true;
    return hub.quietAfterInfoScreens && (IsInfoScreen(ReturnState) || IsInfoScreen(PreviousState));
}

}  // namespace

void HubInit(const HubFamily& hub) {
    BeginScreenInit();
    if (hub.updateAtDrawRate) UpdateTimer.SetRate(DrawRate);
    const bool loopGoesOn = hub.loop && !hub.replayLoop && SoundPlaying(hub.entrySound);
    if (hub.entrySound != 0 && !EnteredFromOwnScreens(hub) && !loopGoesOn)
        PlaySound(hub.entrySound, hub.loop);
    ApplyPanelLayout();
    SetupSidePanel(hub.state);
    DrawCursor();
    if (!QuitDialogOpen) MusicKeepAlive();
}

void HubUpdate(const HubFamily& hub) {
    if (MouseState.RightDown && MouseState.RightReleased) {
        // Uses up the click, so that the town does not see it as well.
        MouseState.RightReleased = 0;
        GoToState(STATE_TOWN);
        return;
    }
    // Built anew at each update, since the home-only places depend on the current player's city.
    // Places count from 1 and RingButtons from 0, so place 8 is RingButtons[7].
    ButtonRow ring[RING_PLACES];
    size_t count = 0;
    const bool atHome = AtHome();
    for (const HubPlace& p : hub.places)
        if ((!p.homeOnly || atHome) && count < RING_PLACES)
            ring[count++] = {&RingButtons[p.place - 1], GoToPlaceTarget, int32_t(p.state), p.tooltip};
    if (UpdateButtons({ring, count}) >= 0) {
        ResetButtons(kTurnButtons);
        return;
    }
    if (UpdateTurnButtons(true) || UpdateMenuButtons()) return;
    SidePanel_FleetButtons();
}

void HubDraw(std::span<const HubAmbientSound> ambient) {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    for (const HubAmbientSound& s : ambient)
        if (GameRandom.RandomRange(0, s.range) == kAmbientHit) PlaySound(s.sound, 0);
    EndFrame();
}

uint32_t KeepHubLoop(const HubFamily& hub, uint32_t state) {
    // Returns the state unchanged, so a hub can pass its Run result straight through.
    if (hub.loop && state != hub.state && !IsOwnPage(hub, state)) StopSound(hub.entrySound);
    return state;
}
