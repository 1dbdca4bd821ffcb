#pragma once
#include <cstdint>

#include "engine/QavGlyphCodes.h"

// The glyph code of a typed character: digits 0..9, capitals 10..35, small letters 36..61. Return (13)
// gives QAV_GLYPH_NEWLINE and ends the house-name entry; every other character gives QAV_GLYPH_END, which
// callers ignore.
uint8_t KeyCharToGlyph(uint32_t character);

// The index of the last glyph that is not a blank, looking back from length - 1; 0 when all are blank.
int32_t LastGlyphIndex(const uint8_t* glyphs, int32_t length);
