#include "GlyphText.h"

#include <array>
#include <cstdio>

#include "GlyphCodes.h"
#include "Utf8.h"

namespace textdata {
namespace {

struct Mark {
    std::string_view name;
    uint8_t glyph;
};

// {sp} is a blank that the source's trimming keeps: at the start of a unit drawn right after a number.
constexpr std::array<Mark, 5> kMarks{{
    {"{s}", glyphs::kInsertString}, {"{n}", glyphs::kInsertNumber}, {"{br}", glyphs::kNewLine}, {"{tab}", glyphs::kTab},
    {"{sp}", glyphs::kBlank},
}};

// The code of a character of a text: a blank for a space, tab or no-break space, else the character's cell
// where the game fixes that code; false for any other character.
bool GlyphOf(char32_t ch, uint8_t& glyph) {
    if (ch == U' ' || ch == U'\t' || ch == U'\u00A0') {
        glyph = glyphs::kBlank;
        return true;
    }
    glyph = glyphs::CodeOf(ch);
    return glyph < glyphs::kGlyphCount && glyphs::IsGameCode(glyph);
}

}  // namespace

bool EncodeGlyphText(std::string_view utf8, std::vector<uint8_t>& glyphs, std::string& error) {
    glyphs.clear();
    size_t pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] == '{') {
            bool matched = false;
            for (const Mark& mark : kMarks) {
                if (utf8.substr(pos, mark.name.size()) == mark.name) {
                    glyphs.push_back(mark.glyph);
                    pos += mark.name.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                error = "unknown mark at \"" + std::string(utf8.substr(pos, 8)) + "\"";
                return false;
            }
            continue;
        }
        char32_t ch = 0;
        const size_t start = pos;
        if (!datafile::DecodeUtf8At(utf8, pos, ch)) {
            error = "malformed UTF-8";
            return false;
        }
        uint8_t glyph = 0;
        if (!GlyphOf(ch, glyph)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
            error = "the font has no glyph for \"" + std::string(utf8.substr(start, pos - start)) + "\" (" +
                    code + ")";
            return false;
        }
        glyphs.push_back(glyph);
    }
    return true;
}

}  // namespace textdata
