#pragma once
#include <cstdint>

// The characters behind the glyph codes of the game's bitmap fonts: code g is cell g of every glyph strip.
// The texts of the text archives are written in these codes, so the strips and the texts share this table.
namespace glyphs {

constexpr int kGlyphCount = 100;  // cells in every glyph strip
constexpr uint8_t kNewLine = 200, kBlank = 201, kTab = 202, kInsertString = 203, kInsertNumber = 204, kEnd = 255;
constexpr uint8_t kNone = 255;    // returned for a character that has no glyph
constexpr int kCursorCode = 84;   // the text-entry cursor of the name entry

// The character drawn in cell code (0 for a cell left empty); the cursor cell holds an underscore.
char32_t CharacterOf(int code);
// The glyph code of a character, kBlank for a space, kNewLine for a line break, kNone for a character without
// a glyph.
uint8_t CodeOf(char32_t c);
// True for a code whose glyph the game itself fixes (digits, letters, umlauts, the listed marks and the cursor);
// the strips fill the codes the game leaves open with glyphs of this builder's choosing, which other fonts
// need not share, so the texts keep to the game's codes.
bool IsGameCode(int code);

}  // namespace glyphs
