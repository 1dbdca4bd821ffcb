/*
 * Edits a house's name as glyphs in that house's buffer and copies it into the house's record when
 * the entry ends. BeginHouseNameEntry sets the cursor, typing and backspace move it together with
 * the cursor glyph, and CommitName writes the name back. The functions take the house from
 * CurrentPlayer at each call, so it must not change while an entry is active.
 */
#include "shell/HouseNameEntry.h"

#include <algorithm>

#include "shell/GlyphHelpers.h"
#include "world/GlyphText.h"

HouseNameEntryRecord HouseNameEntry;

namespace {

constexpr uint32_t kNameLength = PlayerRecord::kNameGlyphs;

PlayerRecord& CurrentHouse() { return Houses[CurrentPlayer % HOUSE_COUNT]; }
uint8_t* CurrentBuffer() { return HouseNameEntry.buffers[CurrentPlayer % HOUSE_COUNT]; }

void LoadBuffer(uint8_t house) {
    uint8_t* buffer = HouseNameEntry.buffers[house];
    std::copy(Houses[house].name, Houses[house].name + kNameLength, buffer);
    buffer[kNameLength] = QAV_GLYPH_BLANK;
}

// The buffer blanked from the cursor on becomes the current house's name; the entry ends.
void CommitName() {
    uint8_t* buffer = CurrentBuffer();
    // This also wipes the cursor glyph, which must not become part of the name. At cursor 12 it
    // lies behind the name and the loop does nothing.
    for (uint32_t i = HouseNameEntry.cursor; i < kNameLength; ++i) buffer[i] = QAV_GLYPH_BLANK;
    CurrentHouse().SetNameGlyphs(buffer);
    HouseNameEntry.active = 0;
}

}  // namespace

void LoadHouseNameBuffers() {
    for (uint8_t h = 0; h < HOUSE_COUNT; ++h) LoadBuffer(h);
    HouseNameEntry.active = 0;
    HouseNameEntry.cursor = 0;
}

void BeginHouseNameEntry() {
    if (HouseNameEntry.active) return;
    const uint8_t house = CurrentPlayer % HOUSE_COUNT;
    LoadBuffer(house);
    const uint8_t* name = Houses[house].name;
    // The answer is 0 for a blank name and for a name of one glyph, so the first glyph is examined
    // as well.
    const int32_t last = LastGlyphIndex(name, int32_t(kNameLength));
    // A blank name is typed from its first place.
    HouseNameEntry.cursor = last == 0 && name[0] == QAV_GLYPH_BLANK ? 0 : uint32_t(last + 1);
    HouseNameEntry.buffers[house][HouseNameEntry.cursor] = QAV_GLYPH_TEXT_CURSOR;
    HouseNameEntry.active = 1;
}

void EndHouseNameEntry() {
    if (HouseNameEntry.active) CommitName();
}

void TypeHouseNameCharacter(uint32_t character) {
    if (!HouseNameEntry.active) return;
    const uint8_t glyph = KeyCharToGlyph(character);
    if (glyph == QAV_GLYPH_END) return;
    if (glyph == QAV_GLYPH_NEWLINE) {
        // KeyCharToGlyph has already cleared the active flag here, so EndHouseNameEntry would do
        // nothing and the name would be lost.
        CommitName();
        return;
    }
    uint32_t& c = HouseNameEntry.cursor;
    if (c >= kNameLength) return;
    uint8_t* buffer = CurrentBuffer();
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
