#pragma once
// What the fuzz targets share: a headless display in the game's mode, and the game booted on the built
// data set (build/game, or the folder in KARVEL_FUZZ_GAME) for targets whose reader feeds the running game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The built data set: KARVEL_FUZZ_GAME, else the game folder beside the program's bin folder.
std::filesystem::path FuzzGameFolder();
// A headless 1024 x 768 display in the game's 16-bit mode; aborts when it cannot be opened.
void OpenFuzzDisplay();
// The display, the game's archive, the pictures the boot draws with and the boot's world set-up, run in the
// data folder; aborts when any of it fails.
void BootFuzzGame();
// The bytes of a file of the data folder (a name relative to it); aborts when it cannot be read.
std::vector<uint8_t> ReadGameFile(const char* name);
