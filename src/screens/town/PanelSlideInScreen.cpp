#include "screens/town/PanelSlideInScreen.h"

#include "world/GameState.h"

// Being built.
uint32_t PanelSlideInScreen_Run() { return CurrentState; }
