#pragma once
#include <cstdint>

// One text's entry header in a text archive, 20 bytes as stored. The font reads two little-endian words:
// the text's length in glyph codes (byte 4) and the offset of its first code in the string data (byte 8,
// which the archive loader sets).
struct StringRecord {
    uint8_t bytes[20];

    uint32_t Length() const { return Word(4); }
    uint32_t Offset() const { return Word(8); }

private:
    uint32_t Word(int at) const {
        return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
               (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
    }
};

static_assert(sizeof(StringRecord) == 20);
