#include "shell/HouseNameEntry.h"

#include "shell/GlyphHelpers.h"
#include "world/GlyphText.h"

HouseNameEntryRecord HouseNameEntry;

namespace {

constexpr uint32_t kNameLength = PlayerRecord::kNameGlyphs;

uint8_t* CurrentBuffer() { return HouseNameEntry.buffers[CurrentPlayer % HOUSE_COUNT]; }

}  // namespace

void TypeHouseNameCharacter(uint32_t character) {
    if (!HouseNameEntry.active) return;
    uint8_t* buffer = CurrentBuffer();
    uint32_t& c = HouseNameEntry.cursor;
    const uint8_t glyph = KeyCharToGlyph(character);
    if (glyph == QAV_GLYPH_END) return;
    if (glyph == QAV_GLYPH_NEWLINE) {
        for (uint32_t i = c; i < kNameLength; ++i) buffer[i] = QAV_GLYPH_BLANK;
        Houses[CurrentPlayer % HOUSE_COUNT].SetNameGlyphs(buffer);
        HouseNameEntry.active = 0;
        return;
    }
    if (c >= kNameLength) return;
    buffer[c] = glyph;
    buffer[c + 1] = QAV_GLYPH_TEXT_CURSOR;
    ++c;
}

void HouseNameBackspace() {
    if (!HouseNameEntry.active || HouseNameEntry.cursor == 0 || HouseNameEntry.cursor > kNameLength) return;
    uint8_t* buffer = CurrentBuffer();
    uint32_t& c = HouseNameEntry.cursor;
    --c;
    buffer[c] = QAV_GLYPH_TEXT_CURSOR;
    buffer[c + 1] = QAV_GLYPH_BLANK;
}
