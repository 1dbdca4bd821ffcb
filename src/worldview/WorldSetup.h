#pragma once
#include <cstdint>

#include "world/houses/NewGameHouses.h"

// The world set-up once per run, and the four default houses of a new game.

// The steps of the boot set-up, in the order the world needs them.
enum class BootSetupStep {
    BuildMapSurface,
    LoadStringTable,   // "./resource/karvel.str"
    LoadTooltipTable,  // "./resource/tooltips.str"
    CreateTextFonts,   // needs the game texts
    CreateSmallFonts,
    SetGameDate,  // week 3 of 1180
    InitCities,
    BuildTravelTable,   // needs the city positions
    LoadWorldData,      // "./resource/karvel.gkf"; takes the year of the game date
    InitTradingHouses,  // needs the map, the cities and the ship templates
    InitHistoryEvents,
    InitContractOffers,  // needs the world data's offer steps
    ClearMessageQueues,
    Done,  // every step succeeded
};

// Runs the boot set-up from the working directory (the game's data folder), after the pictures it draws
// with are loaded (0 to 2, 3, 6 to 11, 42, 43, 184 to 187). Stops at the first step that fails and returns
// it; Done when all succeeded.
BootSetupStep RunBootSetup();

// Sets the world up anew for a new game, as the boot did: every city record and the per-game records of
// the houses (tavern missions, donations, sea encounters, open offers, the chronicle's new mark) back to
// their start, then the boot's world steps from the game date on (date, cities, travel, world data with
// its variations, the default houses, chronicle, contract offers, message queues). The map, the texts and
// the fonts of the boot stay. Stops at the first step that fails and returns it; Done when all succeeded.
BootSetupStep RunNewGameWorldSetup();

// SetUpNewGameHouses, then the map markers of house 0; false when a house's fleet cannot be added.
bool InitTradingHouses();
// A price lowered by the current house's attributes 0, 2 and 5 (the first argument is not read).
int32_t DiscountedPrice(uint8_t house, int32_t price);
