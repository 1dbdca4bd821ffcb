/*
 * Packs pictures into one archive held in memory. EncodeArchive appends a header and the pixels
 * for each entry, noting where each begins, and writes those offsets last. It asks
 * EncodeRowPackets for a packed form of each picture and keeps that only when it is smaller than
 * the raw pixels.
 */
#include "ArchiveWriter.h"

#include <cstring>

#include "engine/QavLittleEndian.h"

namespace art {


std::vector<uint8_t> EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width, uint32_t height) {
    std::vector<uint8_t> out;
    constexpr uint32_t kMinRun = 3;
    for (uint32_t y = 0; y < height; ++y) {
        const uint16_t* row = pixels.data() + static_cast<size_t>(y) * width;
        size_t countAt = out.size();
        // Holds the place of the row's packet count, which is known only once the row is done. It
        // is found again by index because appending may move the buffer.
        QavAppendU16(out, 0);
        uint16_t packets = 0;
        uint32_t x = 0;
        while (x < width) {
            uint32_t run = 1;
            while (x + run < width && row[x + run] == row[x] && run < 0xFFFF) ++run;
            // A run packet takes six bytes, as much as three literal pixels, so shorter repeats
            // stay in a literal stretch.
            if (run >= kMinRun) {
                QavAppendU16(out, 0);
                QavAppendU16(out, static_cast<uint16_t>(run));
                QavAppendU16(out, row[x]);
                x += run;
            } else {
                uint32_t end = x;
                // Extends the stretch over repeats of one or two pixels and stops where a run of
                // three begins, leaving that for the next packet.
                while (end < width && end - x < 0xFFFF) {
                    uint32_t r = 1;
                    while (end + r < width && row[end + r] == row[end] && r < kMinRun) ++r;
                    if (r >= kMinRun) break;
                    end += r;
                }
                // A last step of two pixels can take the stretch to 0x10000, one more than its u16
                // count can hold.
                if (end - x > 0xFFFF) end = x + 0xFFFF;
                QavAppendU16(out, 1);
                QavAppendU16(out, static_cast<uint16_t>(end - x));
                for (uint32_t i = x; i < end; ++i) QavAppendU16(out, row[i]);
                x = end;
            }
            ++packets;
        }
        QavWriteU16(&out[countAt], packets);
    }
    return out;
}

std::vector<uint8_t> EncodeArchive(const std::vector<ArchiveEntry>& entries) {
    std::vector<uint8_t> out(kArchiveHeaderSize, 0);
    std::memcpy(out.data(), kArchiveTag, sizeof(kArchiveTag));
    QavWriteU32(&out[28], static_cast<uint32_t>(entries.size()));
    std::vector<uint32_t> directory;
    for (const ArchiveEntry& e : entries) {
        directory.push_back(static_cast<uint32_t>(out.size()));
        std::vector<uint8_t> packed = EncodeRowPackets(e.pixels, e.width, e.height);
        // Packing can lose: the row A A A A B C takes 2 + 6 + 8 = 16 bytes as packets but 12 raw,
        // so it is stored raw.
        bool usePackets = packed.size() < e.pixels.size() * 2;
        size_t at = out.size();
        // The new bytes are zero, so header fields not written below read as 0.
        out.resize(at + kEntryHeaderSize, 0);
        QavWriteU32(&out[at + 0], e.width);
        QavWriteU32(&out[at + 4], e.height);
        QavWriteU32(&out[at + 8], static_cast<uint32_t>(e.x));
        QavWriteU32(&out[at + 12], static_cast<uint32_t>(e.y));
        QavWriteU32(&out[at + 16], e.frameWidth);
        QavWriteU32(&out[at + 20], e.frameHeight);
        QavWriteU32(&out[at + 32], e.keyed ? kColourKey : 0);
        uint32_t flags = (e.videoMemory ? 1u : 0u) | (usePackets ? 2u : 0u) | (e.keyed ? 4u : 0u);
        QavWriteU32(&out[at + 40], flags);
        QavWriteU32(&out[at + 76], 16);
        QavWriteU32(&out[at + 80], 0xF800);
        QavWriteU32(&out[at + 84], 0x07E0);
        QavWriteU32(&out[at + 88], 0x001F);
        QavWriteU32(&out[at + 92], 0);
        QavWriteU32(&out[at + 96], 5);
        QavWriteU32(&out[at + 100], 6);
        QavWriteU32(&out[at + 104], 5);
        if (usePackets) {
            out.insert(out.end(), packed.begin(), packed.end());
        } else {
            for (uint16_t p : e.pixels) QavAppendU16(out, p);
        }
    }
    // The directory has no stored position here; it starts four bytes per entry before the end of
    // the file.
    for (uint32_t offset : directory) QavAppendU32(out, offset);
    return out;
}

}  // namespace art
