/*
 * Fills the output with blanks, then maps each byte of the text by range arithmetic for digits and
 * letters, or by a scan of a small table for the rest.
 */
#include "world/GlyphText.h"

#include <algorithm>
#include <iterator>

namespace {

struct GlyphOf {
    unsigned char character;
    uint8_t glyph;
};

constexpr GlyphOf kSpecialGlyphs[] = {
    {0xE4, 62}, {0xF6, 63}, {0xFC, 64}, {0xC4, 65}, {0xD6, 66}, {0xDC, 67}, {'.', 70}, {',', 73}, {':', 75},
    {'(', 76},  {')', 77},  {'-', 83},  {'<', 85},  {'>', 86},  {'%', 91},  {'&', 92}, {'*', 97},
};

uint8_t Glyph(unsigned char c) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    // Capitals take codes 10 to 35 and small letters 36 to 61: 'C' gives 12 and 'c' gives 38.
    if (c >= 'A' && c <= 'Z') return uint8_t(10 + c - 'A');
    if (c >= 'a' && c <= 'z') return uint8_t(36 + c - 'a');
    for (const GlyphOf& special : kSpecialGlyphs)
        if (special.character == c) return special.glyph;
    return QAV_GLYPH_BLANK;
}

}  // namespace

int32_t TextToGlyphs(const char* text, uint8_t (&glyphs)[12]) {
    std::fill(std::begin(glyphs), std::end(glyphs), QAV_GLYPH_BLANK);
    int32_t n = 0;
    // The cast keeps bytes from 0x80 upwards positive where char is signed; without it the umlauts
    // would not match their table keys.
    for (; n < 12 && text[n] != '\0'; ++n) glyphs[n] = Glyph(static_cast<unsigned char>(text[n]));
    return n;
}
