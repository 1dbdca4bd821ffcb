#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/QavStringRecord.h"

// The two text archives: numbered texts in the glyph codes of the game's font, drawn by handing a number
// to a font that holds the archive's string table.
//
//   0              header, 324 bytes: "UR_RES_!", version 2 at 8, entry count n at 28, data offset at 32
//   data offset    data block: n entries in text-number order, each a 20-byte entry header (the text's
//                  length in glyph codes at +4) followed by that many glyph codes
//   size - 4 x n   a table of n u32, not read
//
// The file is outside input: the header, the count, the data offset and every entry's length are checked
// against the file. In memory an archive is a string table (a copy of each entry header whose word at +8 is
// the offset of the text's first glyph code in the data block) and the data block itself.

inline constexpr uint32_t TEXT_ARCHIVE_HEADER_SIZE = 324;
inline constexpr uint32_t TEXT_ARCHIVE_VERSION = 2;

// The game texts ("./resource/karvel.str") and the tooltips ("./resource/tooltips.str"): string table,
// entry count, data block and its size. Null and 0 until their loader succeeds.
extern StringRecord* TextTable;
extern uint32_t TextCount;
extern uint8_t* TextData;
extern size_t TextDataSize;
extern StringRecord* TooltipTable;
extern uint32_t TooltipCount;
extern uint8_t* TooltipData;
extern size_t TooltipDataSize;

// Read an archive into the game texts or the tooltips, replacing what they held. On any failure both
// buffers are freed, the archive is left empty and the result is false. An archive without entries is
// valid. Fonts bound to the former table must be bound again.
bool LoadStringTable(const char* path);
bool LoadTooltipTable(const char* path);
// The same from the bytes of an archive file in memory.
bool LoadStringTable(const uint8_t* bytes, size_t size);
bool LoadTooltipTable(const uint8_t* bytes, size_t size);
// Empty an archive and free its buffers (the engine stop).
void FreeStringTable();
void FreeTooltipTable();

// Text numbers the program computes.
// Enterprise type names: 257 + 4 x category + type, except category 5 type 3, whose name is text 560
// (257 + 23 = 280 is the first council contract offer, which saved offers store by number).
constexpr int32_t EnterpriseNameText(int32_t category, int32_t type) {
    return category == 5 && type == 3 ? 560 : 257 + 4 * category + type;
}
