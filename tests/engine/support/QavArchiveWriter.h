#pragma once
// Writes resource archives for tests: the 80-byte archive header with the entry count at 28, each entry as a
// 180-byte header and its pixels (raw u16, or row packets), and the directory of entry offsets at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/QavLittleEndian.h"
#include "engine/QavPixelFormat.h"

struct QavArchiveEntry {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t frameWidth = 0;  // 0: the whole width is one frame
    uint32_t frameHeight = 0;
    uint32_t sourceKey = 0;
    uint32_t destKey = 0;
    uint8_t flags = 0;  // bit 0 video memory, bit 1 row packets, bit 2 source key valid, bit 4 passed on
    QavPixelFormat format = kQavFormat565;
    std::vector<uint16_t> pixels;  // width x height, rows top to bottom
    // When not empty, stored as the entry's data instead of the pixels (for hand-made packets).
    std::vector<uint8_t> stored;
};

enum : uint8_t {
    kArchiveVideoMemory = 0x01,
    kArchivePacked = 0x02,
    kArchiveSourceKey = 0x04,
};

struct QavArchiveImage {
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> offsets;  // of each entry's header
};

class QavArchiveWriter {
public:
    void Add(const QavArchiveEntry& entry) { entries_.push_back(entry); }
    QavArchiveImage Build() const;
    bool Write(const std::string& path) const;

    // Row packets for 16-bit pixels: a row equal to an earlier one becomes a copy, runs of three or more equal
    // pixels a repeat, anything else literal pixels.
    static std::vector<uint8_t> EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width,
                                                 uint32_t height);

private:
    std::vector<QavArchiveEntry> entries_;
};

bool QavWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
