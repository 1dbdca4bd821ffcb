/*
 * Takes the lead byte's top bits and length, then adds six bits per continuation byte: E2 82 AC
 * gives 0x2, 0x82, 0x20AC.
 */
#include "Utf8.h"

namespace datafile {

bool DecodeUtf8At(std::string_view text, size_t& pos, char32_t& ch) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller keeps pos below text.size(): this byte is read before the length check.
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

}  // namespace datafile
