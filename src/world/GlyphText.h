#pragma once
#include <cstdint>

#include "engine/QavGlyphCodes.h"

// Converts an 8-bit Latin-1 text into 12 glyph codes of the game's font: digits, letters, umlauts and a
// few punctuation marks; every other character, and every position after the text, stays blank. Writes
// at most 12 codes and returns the number of characters converted.
int32_t TextToGlyphs(const char* text, uint8_t (&glyphs)[12]);
