#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Writes the resource archive: an 80-byte header, the entries (a 180-byte header and the pixels each) and a
// directory of entry offsets at the end. Pixels are 16-bit 5-6-5, the game display's own format, so they
// load unchanged; each entry is stored raw or as row packets, whichever is smaller.
namespace art {

constexpr uint16_t kColourKey = 0xF81F;  // magenta: the source colour key of every keyed picture
constexpr size_t kArchiveHeaderSize = 80;
constexpr size_t kEntryHeaderSize = 180;
constexpr char kArchiveTag[] = "KARVEL PICTURES";  // never the text the archive reader refuses

struct ArchiveEntry {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t frameWidth = 0;   // 0: the whole width is one frame
    uint32_t frameHeight = 0;
    bool keyed = false;
    bool videoMemory = true;
    std::vector<uint16_t> pixels;  // width x height, row by row
};

// Row packets of a picture: per row a u16 packet count, then runs (type 0: count, pixel) and literal
// stretches (type 1: count, pixels).
std::vector<uint8_t> EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width, uint32_t height);

// The whole archive file; entry i of the vector is archive entry i.
std::vector<uint8_t> EncodeArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace art
