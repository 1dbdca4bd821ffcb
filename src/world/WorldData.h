#pragma once
#include <cstdint>
#include <span>

// Reads the world data file into the world: every stored city becomes the start state of its city slot
// (with random variations drawn from GameRandom in a fixed order), the shared tables fill the goods
// weights, ship templates, enterprise type tables and warehouse tables, and the built-in fleet-unit
// templates and rule constants are set. Needs the game date set and GameRandom seeded.
//
// Refuses, returning false with nothing changed and nothing drawn, a file that cannot be read, is
// shorter than the layout, has the wrong magic or a city count outside 1..100, or holds a value outside
// the range the rules can use (the loader's table of ranges): among them every value a rule divides by
// or loops on must be at least 1 (goods weights, ship capacities and hulls, enterprise and warehouse
// maximum conditions, store capacities, maximum workers, a city's base stock at the bottom of its
// variation), the rates must be finite numbers of a few percent, and amounts and prices must stay far
// enough inside 32 bits that the rules' products do not overflow. Also refused: an enterprise entry whose
// kind, level, good or category is no valid index, and a city value whose variation does not fit in 32
// bits.
bool LoadWorldData(const char* path);
// The same from the bytes of a file in memory (at least the layout's size; the rest is ignored).
bool LoadWorldData(std::span<const uint8_t> bytes);
