#include "screens/game/NewGameScreen.h"

#include "world/GameState.h"

// Being built.
uint32_t NewGameScreen_Run() { return CurrentState; }
