#pragma once
#include <cstdint>

#include "world/PlayerRecord.h"

// The typing of a house name on the new game screen: one edit buffer per house of 12 name glyphs and one
// place for the cursor glyph behind them. The screen sets the entry active and places the cursor; typed
// characters then edit the buffer of the current house.
struct HouseNameEntryRecord {
    uint8_t active = 0;
    uint32_t cursor = 0;  // 0..12
    uint8_t buffers[HOUSE_COUNT][PlayerRecord::kNameGlyphs + 1] = {};
};

extern HouseNameEntryRecord HouseNameEntry;

// A typed character: a letter or digit is inserted at the cursor while the name has room; Return blanks
// the rest of the name from the cursor on, gives the 12 glyphs to the house and ends the entry. Nothing
// happens while no entry is active.
void TypeHouseNameCharacter(uint32_t character);
// Backspace: the cursor moves back one place, leaving a blank behind it.
void HouseNameBackspace();
