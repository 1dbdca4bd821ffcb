#pragma once
#include <cstdint>

// The upkeep step of a computer house's turn: repairs the hulls of fleets that lie in their city, then
// repairs and staffs its enterprises, then repairs its warehouses, each while the money stays above a
// reserve. Each repair is paid at once, so later ones see less money. Always true.
bool AiMaintain(uint8_t house);
