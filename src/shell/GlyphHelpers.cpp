#include "shell/GlyphHelpers.h"

#include "engine/QavMouse.h"
#include "shell/GameImages.h"
#include "shell/HouseNameEntry.h"
#include "world/GlyphText.h"

uint8_t KeyCharToGlyph(uint32_t character) {
    if (character == 13) {
        HouseNameEntry.active = 0;
        return GLYPH_NEWLINE;
    }
    if (character >= '0' && character <= '9') return uint8_t(character - '0');
    if (character >= 'A' && character <= 'Z') return uint8_t(10 + character - 'A');
    if (character >= 'a' && character <= 'z') return uint8_t(36 + character - 'a');
    return GLYPH_IGNORED;
}

int32_t LastGlyphIndex(const uint8_t* glyphs, int32_t length) {
    int32_t i = length - 1;
    while (i > 0 && glyphs[i] == GLYPH_BLANK) --i;
    return i < 0 ? 0 : i;
}

bool MouseInRect(int32_t x1, int32_t x2, int32_t y1, int32_t y2) {
    const int32_t x = MouseState.MouseX + BackBuffer.destRect.left;
    const int32_t y = MouseState.MouseY + BackBuffer.destRect.top;
    return x1 < x && x < x2 && y1 < y && y < y2;
}
