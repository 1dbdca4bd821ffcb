/*
 * Turns typed characters into name glyph codes and finds the end of the text in a row of glyphs,
 * as the typing of house names needs.
 */
#include "shell/GlyphHelpers.h"

#include "shell/HouseNameEntry.h"
#include "world/GlyphText.h"

uint8_t KeyCharToGlyph(uint32_t character) {
    if (character == 13) {
        HouseNameEntry.active = 0;
        return QAV_GLYPH_NEWLINE;
    }
    if (character >= '0' && character <= '9') return uint8_t(character - '0');
    if (character >= 'A' && character <= 'Z') return uint8_t(10 + character - 'A');
    if (character >= 'a' && character <= 'z') return uint8_t(36 + character - 'a');
    return QAV_GLYPH_END;
}

int32_t LastGlyphIndex(const uint8_t* glyphs, int32_t length) {
    int32_t i = length - 1;
    while (i > 0 && glyphs[i] == QAV_GLYPH_BLANK) --i;
    // With a length of 0, i starts at -1 and the answer is 0.
    return i < 0 ? 0 : i;
}
