/*
 * Sets up three institution hubs as constant tables and hands them to the common hub code. Each
 * table lists the places of the ring with their target states, and each family adds the entry
 * sound and the range of the hub's own pages. The Init and Update functions pass their family on,
 * while HubDraw takes none. The tavern differs by its looping sound, which KeepTavernLoop ends
 * when the state leaves the tavern.
 */
#include "screens/institutions/HubScreens.h"

#include "screens/common/HubFamily.h"
#include "shell/GameAudio.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateNumbers.h"

namespace {

constexpr uint32_t kBackTooltip = 20;

// The trailing true on the contract row is what ties that place to the house's home city.
constexpr HubPlace kChurchPlaces[] = {
    {1, 69, STATE_CHURCH_COLLECTION},
    {2, 71, STATE_CHURCH_DONATION},
    {3, 70, STATE_CHURCH_CONTRACT, true},
    {8, kBackTooltip, STATE_TOWN},
};
// The entry sound is judged by a range of states, not by the places above: the info page closes
// the range although it has no row there.
constexpr HubFamily kChurch = {.state = STATE_CHURCH,
                               .places = kChurchPlaces,
                               .entrySound = SOUND_CHURCH,
                               .firstPage = STATE_CHURCH_COLLECTION,
                               .lastPage = STATE_CHURCH_INFO,
                               .quietAfterInfoScreens = true};

constexpr HubPlace kCouncilPlaces[] = {
    {1, 47, STATE_COUNCIL_VOTE},
    {2, 45, STATE_FLEET_UNITS},
    {3, 46, STATE_COUNCIL_DONATION},
    {4, 44, STATE_COUNCIL_CONTRACT, true},
    {8, kBackTooltip, STATE_TOWN},
};
constexpr HubFamily kCouncil = {.state = STATE_COUNCIL,
                                .places = kCouncilPlaces,
                                .entrySound = SOUND_COUNCIL,
                                .firstPage = STATE_COUNCIL_VOTE,
                                .lastPage = STATE_COUNCIL_CONTRACT,
                                .quietAfterInfoScreens = true};

constexpr HubPlace kTavernPlaces[] = {
    {1, 58, STATE_TAVERN_TIP},
    {2, 59, STATE_TAVERN_MISSION},
    {3, 60, STATE_TAVERN_WORKERS},
    {4, 57, STATE_TAVERN_CONTRACT, true},
    {8, kBackTooltip, STATE_TOWN},
};
// The only family that sets loop, so its Run has to go through KeepTavernLoop.
constexpr HubFamily kTavern = {.state = STATE_TAVERN,
                               .places = kTavernPlaces,
                               .entrySound = SOUND_TAVERN_LOOP,
                               .loop = 1,
                               .firstPage = STATE_TAVERN_TIP,
                               .lastPage = STATE_TAVERN_CONTRACT,
                               .quietAfterInfoScreens = true};

}  // namespace

uint32_t ChurchScreen_Run() {
    return RunStandardScreen({ChurchScreen_Init, ChurchScreen_Update, ChurchScreen_Draw});
}
void ChurchScreen_Init() { HubInit(kChurch); }
void ChurchScreen_Update() { HubUpdate(kChurch); }
void ChurchScreen_Draw() { HubDraw(); }

uint32_t CouncilScreen_Run() {
    return RunStandardScreen({CouncilScreen_Init, CouncilScreen_Update, CouncilScreen_Draw});
}
void CouncilScreen_Init() { HubInit(kCouncil); }
void CouncilScreen_Update() { HubUpdate(kCouncil); }
void CouncilScreen_Draw() { HubDraw(); }

uint32_t TavernScreen_Run() {
    return KeepTavernLoop(RunStandardScreen({TavernScreen_Init, TavernScreen_Update, TavernScreen_Draw}));
}
void TavernScreen_Init() { HubInit(kTavern); }
void TavernScreen_Update() { HubUpdate(kTavern); }
void TavernScreen_Draw() { HubDraw(); }

uint32_t KeepTavernLoop(uint32_t state) {
    // Relies on the tavern's states being numbered in one block: 27, the mission page, keeps the
    // loop, while 18, the council's donation page, stops it.
    if (state < STATE_TAVERN || state > STATE_TAVERN_CONTRACT) StopSound(SOUND_TAVERN_LOOP);
    return state;
}
