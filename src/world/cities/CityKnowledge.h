#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// Which cities a house knows: the ones nearest to its home, more with every rank.

// Per house, the city slots ordered by distance from its home city (nearest first; ties lower slot
// first); the entries after the last slot in use are 0.
extern uint8_t NearestCities[HOUSE_COUNT][100];

// Fills NearestCities for the house; false, with nothing changed, when its home city is no slot.
bool SortCitiesByDistance(uint8_t house);
// Sets the house's known flags by its rank (5, 12, 25, 40, 58, 75 nearest, all at rank 6); false, with
// nothing changed, for a rank outside 0..6.
bool RevealCitiesByRank(uint8_t house);
