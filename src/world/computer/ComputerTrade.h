#pragma once
#include <cstdint>

// The trading mind of a computer house: every fleet in port picks a reachable known city as its next
// destination, buys one good for the voyage (the one with the best margin there, with ComputerSkill as
// the chance, else a random one) and sails. The goods are sold later by AutoSellCargo. Returns a success
// flag that no caller reads.
bool AiTrade(uint8_t house);
