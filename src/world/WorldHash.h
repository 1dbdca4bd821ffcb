#pragma once
#include <cstddef>
#include <cstdint>

// Hashes of the world (64-bit FNV-1a), to compare two runs: equal hashes, equal worlds.

// Adds n bytes to a running hash.
void HashBytes(uint64_t& hash, const uint8_t* data, size_t n);
// Over the four packed houses and the hundred packed city slots.
uint64_t HashWorld();
