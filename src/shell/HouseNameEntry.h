#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The typing of a house name on the new game screen: one edit buffer per house of 12 name glyphs and one
// place for the cursor glyph behind them. The screen starts an entry for the current house; typed
// characters then edit that house's buffer until the entry ends.
struct HouseNameEntryRecord {
    uint8_t active = 0;
    uint32_t cursor = 0;  // 0..12
    uint8_t buffers[HOUSE_COUNT][PlayerRecord::kNameGlyphs + 1] = {};
};

extern HouseNameEntryRecord HouseNameEntry;

// Every house's buffer := its 12 name glyphs and a blank; no entry active, cursor 0.
void LoadHouseNameBuffers();
// Starts typing the name of the current house: its buffer is the name again, the cursor stands behind the
// name's last glyph that is not blank (at 0 for a blank name) and shows the cursor glyph there. An entry
// already running goes on.
void BeginHouseNameEntry();
// Ends an active entry as Return does: the buffer is blanked from the cursor on and its 12 glyphs become
// the current house's name. Nothing happens while no entry is active.
void EndHouseNameEntry();

// A typed character: a letter or digit is inserted at the cursor while the name has room; Return ends the
// entry (EndHouseNameEntry). Nothing happens while no entry is active.
void TypeHouseNameCharacter(uint32_t character);
// Backspace: the cursor moves back one place, leaving a blank behind it.
void HouseNameBackspace();
