#include "GlyphText.h"

#include <array>
#include <cstdio>

namespace textdata {
namespace {

struct CharGlyph {
    char32_t ch;
    uint8_t glyph;
};

// The characters outside A-Z, a-z and 0-9 that the font holds, as the game's own text converter maps them.
constexpr std::array<CharGlyph, 22> kSpecialGlyphs{{
    {U'ä', 62}, {U'ö', 63}, {U'ü', 64}, {U'Ä', 65}, {U'Ö', 66}, {U'Ü', 67},
    {U'.', 70}, {U'?', 71}, {U'!', 72}, {U',', 73}, {U':', 75}, {U'(', 76}, {U')', 77},
    {U'-', 83}, {U'<', 85}, {U'>', 86}, {U'%', 91}, {U'&', 92}, {U'*', 97},
    {U' ', kGlyphBlank}, {U'\t', kGlyphBlank}, {U'\u00A0', kGlyphBlank},
}};

struct Mark {
    std::string_view name;
    uint8_t glyph;
};

constexpr std::array<Mark, 4> kMarks{{
    {"{s}", kGlyphInsertText}, {"{n}", kGlyphInsertNumber}, {"{br}", kGlyphNewLine}, {"{tab}", kGlyphTab},
}};

bool GlyphOf(char32_t ch, uint8_t& glyph) {
    if (ch >= U'0' && ch <= U'9') glyph = uint8_t(ch - U'0');
    else if (ch >= U'A' && ch <= U'Z') glyph = uint8_t(10 + ch - U'A');
    else if (ch >= U'a' && ch <= U'z') glyph = uint8_t(36 + ch - U'a');
    else {
        for (const CharGlyph& special : kSpecialGlyphs) {
            if (special.ch == ch) {
                glyph = special.glyph;
                return true;
            }
        }
        return false;
    }
    return true;
}

// Decodes one UTF-8 character at pos; false for a malformed sequence.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& ch) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t extra = 0;
    if (lead < 0x80) {
        ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        ch = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        ch = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        ch = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (pos + extra >= text.size() && extra > 0) return false;
    for (size_t i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return false;
        ch = (ch << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return true;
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
        if (!DecodeUtf8(utf8, pos, ch)) {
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
