#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Converts the readable text of a text source (UTF-8 with the marks {s} {n} {br} {tab} {sp}) into glyph codes
// of the game's bitmap font (GlyphCodes.h).
namespace textdata {

// False with a message for a character the font does not hold or an unknown mark.
bool EncodeGlyphText(std::string_view utf8, std::vector<uint8_t>& glyphs, std::string& error);

}  // namespace textdata
