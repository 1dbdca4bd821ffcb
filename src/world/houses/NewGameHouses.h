#pragma once
#include <cstdint>

// The houses of a new game, without the map that shows them.

// The new game's houses: house 0 human in Prag, house 1 computer in Palermo, houses 2 and 3 taking no part,
// each with its default name, 3000 money, rank 0, attributes 1 and one fleet of one type-3 ship at home;
// then the known cities, the trade factors and CurrentPlayer 0. Loans, investments, contracts and debt are
// left as they are. False when a house's fleet cannot be added (the houses after it are left unchanged).
bool SetUpNewGameHouses();
// The house's six attributes set to 1.
void ResetHouseAttributes(uint8_t house);
// Empties the message queues of all four houses; true.
bool ClearMessageQueues();
