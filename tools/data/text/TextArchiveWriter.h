#pragma once
#include <cstdint>
#include <vector>

// Lays out a text archive: the 324-byte header with the magic "UR_RES_!" and version 2, the entries in text
// number order (a 20-byte entry header, then the glyph codes), and a table of n u32 after the data block.
namespace textdata {

constexpr uint32_t kArchiveHeaderSize = 324;
constexpr uint32_t kEntryHeaderSize = 20;
constexpr uint32_t kArchiveVersion = 2;

// Entry header words: +0 the text number, +4 the length in glyph codes, +8 the offset of the first glyph code
// within the data block (what the loader sets there too), +12 and +16 zero. The trailing table holds the
// offset of each entry header within the data block.
std::vector<uint8_t> LayOutTextArchive(const std::vector<std::vector<uint8_t>>& texts);

}  // namespace textdata
