#pragma once
#include <cstdint>

// How a computer house spends attribute points, where a human house uses the promotion screen.

// Right after a rank-up: three more free points, one to attribute 4 and the rest to random attributes.
void AiSpendRankPoints(uint8_t house);
// Spends the free points the house holds: several one by one to random attributes; a single one to a
// random attribute, attribute 5 or attribute 4 by a draw. False when there are none.
bool AiSpendAttributePoints(uint8_t house);
