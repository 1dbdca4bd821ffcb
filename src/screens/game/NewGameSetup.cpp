#include "screens/game/NewGameSetup.h"
