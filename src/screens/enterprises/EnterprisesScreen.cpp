#include "screens/enterprises/EnterprisesScreen.h"

#include "screens/common/HubFamily.h"
#include "shell/GameAudio.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateNumbers.h"

namespace {

// Places 1 to 6 lead to the categories 0 to 5, place 7 to the sale settings, place 8 to the town.
constexpr HubPlace kPlaces[] = {
    {1, 50, STATE_ENTERPRISE_0},       {2, 51, STATE_ENTERPRISE_0 + 1},
    {3, 52, STATE_ENTERPRISE_0 + 2},   {4, 53, STATE_ENTERPRISE_0 + 3},
    {5, 54, STATE_ENTERPRISE_0 + 4},   {6, 55, STATE_ENTERPRISE_5},
    {7, 3, STATE_ENTERPRISE_SETTINGS}, {8, 20, STATE_TOWN},
};
// The loop plays while the state is the hub or one of its screens.
constexpr HubFamily kEnterprises = {.state = STATE_ENTERPRISES,
                                    .places = kPlaces,
                                    .entrySound = SOUND_CITY_LOOP,
                                    .loop = 1,
                                    .firstPage = STATE_ENTERPRISE_0,
                                    .lastPage = STATE_ENTERPRISE_SETTINGS,
                                    .replayLoop = true};
constexpr HubAmbientSound kAmbient[] = {
    {305, SOUND_WORKSHOP_FIRST},
    {388, SOUND_WORKSHOP_FIRST + 1},
    {180, SOUND_WORKSHOP_FIRST + 2},
    {190, SOUND_WORKSHOP_FIRST + 3},
};

}  // namespace

uint32_t EnterprisesScreen_Run() {
    return KeepHubLoop(kEnterprises, RunStandardScreen({EnterprisesScreen_Init, EnterprisesScreen_Update,
                                                        EnterprisesScreen_Draw}));
}
void EnterprisesScreen_Init() { HubInit(kEnterprises); }
void EnterprisesScreen_Update() { HubUpdate(kEnterprises); }
void EnterprisesScreen_Draw() { HubDraw(kAmbient); }
