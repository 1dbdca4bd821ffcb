#pragma once

// Reads the world data file into the world: every stored city becomes the start state of its city slot
// (with random variations drawn from GameRandom in a fixed order), the shared tables fill the goods
// weights, ship templates, enterprise type tables and warehouse tables, and the built-in fleet-unit
// templates and rule constants are set. Needs the game date set and GameRandom seeded.
//
// Refuses, returning false with nothing changed and nothing drawn, a file that cannot be read, is
// shorter than the layout, has the wrong magic or a city count outside 1..100, or holds a value that a
// rule divides by or loops on below 1: a goods weight, a ship template's capacity, maximum hull or hull,
// an enterprise level's maximum condition, store capacity or maximum workers, a warehouse level's
// maximum condition, or a city's base stock at the bottom of its variation. Also refused: an enterprise
// entry whose kind, level, good or category is no valid index, and a city value whose variation does not
// fit in 32 bits.
bool LoadWorldData(const char* path);
