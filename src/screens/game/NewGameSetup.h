#pragma once
#include <cstdint>

// The rules of the new game screen that do not draw.

// Starts the game with the houses as the screen set them up: for each active house its current city and
// fleet at its home, its edited attributes, its cities sorted and revealed; then the first active human
// house has the turn and the city markers are drawn for it.
bool ApplyNewGameSetup();
