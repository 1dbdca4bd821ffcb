#pragma once
#include <cstdint>

#include "world/WorldHash.h"

// The hash of the game's state (64-bit FNV-1a), to compare two runs of the game: equal hashes, equal games.
// HashWorld's bytes, then the current house, the weekly histories, the message queues and the bytes of
// the save block's game rows (not the kept fields, the loading and music globals, the slot table nor the
// screens' working values).
uint64_t HashGameState();
