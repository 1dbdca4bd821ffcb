/*
 * Lets the current player choose between giving way and fighting, and turns the pressed button
 * into a state change. Init settles EncounterFleet, which the fight and outcome screens go on to
 * read, so it must run before a choice is taken. Update then matches presses against kChoices, and
 * Draw shows the text in its frame.
 */
#include "screens/sea/SeaEncounterScreen.h"

#include "engine/QavCursor.h"
#include "shell/ButtonTable.h"
#include "shell/GameAudio.h"
#include "shell/InfoBoxes.h"
#include "shell/ScreenProtocol.h"
#include "shell/ScreenState.h"
#include "shell/SidePanel.h"
#include "shell/Transitions.h"
#include "world/actions/SeaFightRules.h"
#include "worldview/GameFonts.h"

namespace {

constexpr int32_t kFrameX = 15, kFrameY = 620, kFrameHeight = 100;  // x from ContentX
constexpr int32_t kTextX = 74, kTextY = 628;
constexpr int32_t kEncounterText = 127;
constexpr uint32_t kEvadeTooltip = 28, kFightTooltip = 27;

// The handler for both rows: the row's argument is the state to enter, so another choice needs
// only another row.
void Choose(int32_t state) { GoToState(uint32_t(state)); }

// Ring place 1 gives way, ring place 2 fights.
const ButtonRow kChoices[] = {
    {&RingButtons[0], Choose, STATE_SEA_EVADE, kEvadeTooltip},
    {&RingButtons[1], Choose, STATE_SEA_FIGHT, kFightTooltip},
};

}  // namespace

uint32_t SeaEncounterScreen_Run() {
    return RunStandardScreen({SeaEncounterScreen_Init, SeaEncounterScreen_Update, SeaEncounterScreen_Draw});
}

void SeaEncounterScreen_Init() {
    BeginScreenInit();
    ApplyPanelLayout();
    SetupSidePanel(STATE_SEA_ENCOUNTER);
    // A forced encounter may name a slot without a fleet: a fleet at sea meets the opponent instead.
    const int32_t slot = ChooseEncounterFleet(Houses[CurrentPlayer], EncounterFleet);
    // A negative answer leaves EncounterFleet as it was, so later screens still test for a slot
    // below 0.
    if (slot >= 0) EncounterFleet = slot;
    MusicCrossfade(MUSIC_WEEK_SUMMARY, MUSIC_SEA_ENCOUNTER);
    PlaySound(SOUND_ENCOUNTER, 0);
    DrawCursor();
}

void SeaEncounterScreen_Update() {
    UpdateButtons(kChoices);
}

void SeaEncounterScreen_Draw() {
    if (!DrawTimer.Due()) return;
    DrawSidePanel();
    DrawScrollFrame(ContentXAt(kFrameX), kFrameY, kFrameHeight, false);
    TextFont10.DrawString(ContentXAt(kTextX), kTextY, kEncounterText);
    EndFrame();
}
