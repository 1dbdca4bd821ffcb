#include "screens/town/TownScreen.h"

#include "world/GameState.h"

// Being built.
uint32_t TownScreen_Run() { return CurrentState; }
