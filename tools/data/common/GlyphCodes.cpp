#include "GlyphCodes.h"

namespace glyphs {

namespace {

struct Cell {
    char32_t character;
    bool game;  // the game fixes this code; otherwise the builder chose the glyph
};

// Codes 62 to 99; 0 to 61 are digits, capitals and small letters in order, all fixed by the game.
constexpr Cell kUpper[] = {
    {U'ä', true},  {U'ö', true},  {U'ü', true},  {U'Ä', true},  {U'Ö', true},    // 62..66
    {U'Ü', true},  {U'ß', false}, {U'\'', false}, {U'.', true}, {U'?', true},    // 67..71
    {U'!', true},  {U',', true},  {U';', false}, {U':', true},  {U'(', true},    // 72..76
    {U')', true},  {U'"', false}, {U'+', false}, {U'=', false}, {U'#', false},   // 77..81
    {U'@', false}, {U'-', true},  {U'_', true},  {U'<', true},  {U'>', true},    // 82..86
    {U'[', false}, {U']', false}, {U'$', false}, {U'°', false}, {U'%', true},    // 87..91
    {U'&', true},  {U'/', false}, {U'§', false}, {U'é', false}, {U'~', false},   // 92..96
    {U'*', true},  {U'„', false}, {U'“', false}};                                // 97..99
static_assert(sizeof(kUpper) / sizeof(kUpper[0]) == kGlyphCount - 62);
static_assert(kUpper[kCursorCode - 62].character == U'_');

}  // namespace

char32_t CharacterOf(int code) {
    if (code < 0 || code >= kGlyphCount) return 0;
    if (code < 10) return U'0' + code;
    if (code < 36) return U'A' + (code - 10);
    if (code < 62) return U'a' + (code - 36);
    return kUpper[code - 62].character;
}

uint8_t CodeOf(char32_t c) {
    if (c == U' ') return kBlank;
    if (c == U'\n') return kNewLine;
    if (c == U'_') return kNone;  // the cursor cell is not a character of the texts
    for (int code = 0; code < kGlyphCount; ++code)
        if (CharacterOf(code) == c) return static_cast<uint8_t>(code);
    return kNone;
}

bool IsGameCode(int code) {
    if (code < 0 || code >= kGlyphCount) return false;
    return code < 62 || kUpper[code - 62].game;
}

}  // namespace glyphs
