#include "screens/harbour/HarbourScreen.h"

#include "screens/common/HubFamily.h"
#include "shell/ScreenProtocol.h"
#include "shell/StateNumbers.h"

namespace {

// The ring places the hub answers, 1 to 4 and 8. Place 4 shows the empty ring picture, yet leads to the
// information page.
constexpr HubPlace kPlaces[] = {
    {1, 65, STATE_SHIPYARD},     {2, 66, STATE_FLEET_REPAIR}, {3, 67, STATE_FLEET_LIST},
    {4, 68, STATE_HARBOUR_INFO}, {8, 20, STATE_TOWN},
};
constexpr HubFamily kHarbour = {.state = STATE_HARBOUR, .places = kPlaces};

}  // namespace

uint32_t HarbourScreen_Run() {
    return RunStandardScreen({HarbourScreen_Init, HarbourScreen_Update, HarbourScreen_Draw});
}
void HarbourScreen_Init() { HubInit(kHarbour); }
void HarbourScreen_Update() { HubUpdate(kHarbour); }
void HarbourScreen_Draw() { HubDraw(); }
