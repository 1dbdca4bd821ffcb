#include "ArchiveWriter.h"

#include <cstring>

#include "LittleEndian.h"

namespace art {

using datafile::AppendU16;
using datafile::AppendU32;
using datafile::PutU16At;
using datafile::PutU32At;

std::vector<uint8_t> EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out;
    constexpr uint32_t kMinRun = 3;
    for (uint32_t y = 0; y < height; ++y) {
        const uint16_t* row = pixels.data() + static_cast<size_t>(y) * width;
        size_t countAt = out.size();
        AppendU16(out, 0);
        uint16_t packets = 0;
        uint32_t x = 0;
        while (x < width) {
            uint32_t run = 1;
            while (x + run < width && row[x + run] == row[x] && run < 0xFFFF) ++run;
            if (run >= kMinRun) {
                AppendU16(out, 0);
                AppendU16(out, static_cast<uint16_t>(run));
                AppendU16(out, row[x]);
                x += run;
            } else {
                uint32_t end = x;
                while (end < width && end - x < 0xFFFF) {
                    uint32_t r = 1;
                    while (end + r < width && row[end + r] == row[end] && r < kMinRun) ++r;
                    if (r >= kMinRun) break;
                    end += r;
                }
                if (end - x > 0xFFFF) end = x + 0xFFFF;
                AppendU16(out, 1);
                AppendU16(out, static_cast<uint16_t>(end - x));
                for (uint32_t i = x; i < end; ++i) AppendU16(out, row[i]);
                x = end;
            }
            ++packets;
        }
        PutU16At(out, countAt, packets);
    }
    return out;
}

std::vector<uint8_t> EncodeArchive(const std::vector<ArchiveEntry>& entries) {
    std::vector<uint8_t> out(kArchiveHeaderSize, 0);
    std::memcpy(out.data(), kArchiveTag, sizeof(kArchiveTag));
    PutU32At(out, 28, static_cast<uint32_t>(entries.size()));
    std::vector<uint32_t> directory;
    for (const ArchiveEntry& e : entries) {
        directory.push_back(static_cast<uint32_t>(out.size()));
        std::vector<uint8_t> packed = EncodeRowPackets(e.pixels, e.width, e.height);
        bool usePackets = packed.size() < e.pixels.size() * 2;
        size_t at = out.size();
        out.resize(at + kEntryHeaderSize, 0);
        PutU32At(out, at + 0, e.width);
        PutU32At(out, at + 4, e.height);
        PutU32At(out, at + 8, static_cast<uint32_t>(e.x));
        PutU32At(out, at + 12, static_cast<uint32_t>(e.y));
        PutU32At(out, at + 16, e.frameWidth);
        PutU32At(out, at + 20, e.frameHeight);
        PutU32At(out, at + 32, e.keyed ? kColourKey : 0);
        uint32_t flags = (e.videoMemory ? 1u : 0u) | (usePackets ? 2u : 0u) | (e.keyed ? 4u : 0u);
        PutU32At(out, at + 40, flags);
        PutU32At(out, at + 76, 16);
        PutU32At(out, at + 80, 0xF800);
        PutU32At(out, at + 84, 0x07E0);
        PutU32At(out, at + 88, 0x001F);
        PutU32At(out, at + 92, 0);
        PutU32At(out, at + 96, 5);
        PutU32At(out, at + 100, 6);
        PutU32At(out, at + 104, 5);
        if (usePackets) {
            out.insert(out.end(), packed.begin(), packed.end());
        } else {
            for (uint16_t p : e.pixels) AppendU16(out, p);
        }
    }
    for (uint32_t offset : directory) AppendU32(out, offset);
    return out;
}

}  // namespace art
