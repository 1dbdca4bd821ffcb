#include "GlyphCodes.h"

namespace glyphs {

namespace {
// Codes 62 to 99; 0 to 61 are digits, capitals and small letters in order.
constexpr char32_t kUpper[] = {
    U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß', U'\'', U'.', U'?',   // 62..71
    U'!', U',', U';', U':', U'(', U')', U'"', U'+', U'=', U'#',    // 72..81
    U'@', U'-', U'_', U'<', U'>', U'[', U']', U'$', U'°', U'%',    // 82..91
    U'&', U'/', U'§', U'é', U'~', U'*', U'„', U'“'};               // 92..99
static_assert(sizeof(kUpper) / sizeof(kUpper[0]) == kGlyphCount - 62);
}  // namespace

char32_t CharacterOf(int code) {
    if (code < 0 || code >= kGlyphCount) return 0;
    if (code < 10) return U'0' + code;
    if (code < 36) return U'A' + (code - 10);
    if (code < 62) return U'a' + (code - 36);
    return kUpper[code - 62];
}

uint8_t CodeOf(char32_t c) {
    if (c == U' ') return kBlank;
    if (c == U'\n') return kNewLine;
    if (c == U'_') return kNone;  // the cursor cell is not a character of the texts
    for (int code = 0; code < kGlyphCount; ++code)
        if (CharacterOf(code) == c) return static_cast<uint8_t>(code);
    return kNone;
}

}  // namespace glyphs
