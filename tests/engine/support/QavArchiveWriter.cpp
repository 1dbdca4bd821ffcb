/*
 * Serialises archive entries for tests and saves them to disk. Write calls Build, which appends
 * every entry to one growing byte vector and notes where each header starts, then closes with
 * those offsets. Packed entries get their pixel data from EncodeRowPackets, which works on pixels
 * alone and knows nothing of the headers.
 */
#include "QavArchiveWriter.h"

#include <algorithm>
#include <cstdio>

bool QavWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first so that it happens even after a short write. Its result counts because
    // buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// Each row is a packet count followed by its packets: 0 repeats a pixel, 1 lists pixels, 2 copies
// a row. The row 5 5 5 7 becomes 2, then 0 3 5, then 1 1 7.
std::vector<uint8_t> QavArchiveWriter::EncodeRowPackets(const std::vector<uint16_t>& pixels, uint32_t width,
                                                        uint32_t height) {
    std::vector<uint8_t> out;
    for (uint32_t y = 0; y < height; ++y) {
        const uint16_t* row = pixels.data() + size_t(y) * width;
        // A copy packet addresses byte r x width, the start of row r / 2 for even r.
        uint32_t copyOf = y;
        // copyOf equal to y means no match yet, so the first equal row wins. The bound keeps the
        // doubled row number within 16 bits.
        for (uint32_t earlier = 0; earlier < y && copyOf == y; ++earlier)
            if (2 * earlier <= 0xFFFF && std::equal(row, row + width, pixels.data() + size_t(earlier) * width))
                copyOf = earlier;
        std::vector<uint8_t> packets;
        uint16_t count = 0;
        if (copyOf != y) {
            QavAppendU16(packets, 2);
            QavAppendU16(packets, uint16_t(2 * copyOf));
            count = 1;
        } else {
            for (uint32_t x = 0; x < width;) {
                uint32_t run = 1;
                while (x + run < width && row[x + run] == row[x] && run < 0xFFFF) ++run;
                if (run >= 3) {
                    QavAppendU16(packets, 0);
                    QavAppendU16(packets, uint16_t(run));
                    QavAppendU16(packets, row[x]);
                    x += run;
                } else {
                    // Stops where three equal pixels begin. At least one pixel is always taken,
                    // since a run of three here would have gone to the branch above, so x
                    // advances.
                    uint32_t literal = 0;
                    while (x + literal < width && literal < 0xFFFF &&
                           !(x + literal + 2 < width && row[x + literal] == row[x + literal + 1] &&
                             row[x + literal] == row[x + literal + 2]))
                        ++literal;
                    QavAppendU16(packets, 1);
                    QavAppendU16(packets, uint16_t(literal));
                    for (uint32_t i = 0; i < literal; ++i) QavAppendU16(packets, row[x + i]);
                    x += literal;
                }
                ++count;
            }
        }
        QavAppendU16(out, count);
        out.insert(out.end(), packets.begin(), packets.end());
    }
    return out;
}

QavArchiveImage QavArchiveWriter::Build() const {
    QavArchiveImage archive;
    std::vector<uint8_t>& out = archive.bytes;
    out.assign(80, 0);
    const char name[] = "KARVEL RESOURCES";
    std::copy(name, name + sizeof name - 1, out.begin());
    QavWriteU32(&out.at(28), uint32_t(entries_.size()));
    for (const QavArchiveEntry& e : entries_) {
        // Taken before the header is appended. The first is 80; after a raw 2 x 2 entry the next
        // is 80 + 180 + 8 = 268.
        archive.offsets.push_back(uint32_t(out.size()));
        std::vector<uint8_t> header;
        // Eleven fields fill 44 bytes, with the flags at 40; padding to 76 then fixes where the
        // pixel format starts.
        for (uint32_t field : {e.width, e.height, uint32_t(e.x), uint32_t(e.y), e.frameWidth, e.frameHeight, 0u, 0u,
                               e.sourceKey, e.destKey, uint32_t(e.flags)})
            QavAppendU32(header, field);
        header.resize(76, 0);
        for (uint32_t field : {e.format.bitsPerPixel, e.format.redMask, e.format.greenMask, e.format.blueMask,
                               e.format.alphaMask, e.format.redBits, e.format.greenBits, e.format.blueBits})
            QavAppendU32(header, field);
        header.resize(180, 0);
        out.insert(out.end(), header.begin(), header.end());
        // Hand-made data wins even over the packed flag, which still goes into the header
        // unchanged.
        if (!e.stored.empty()) {
            out.insert(out.end(), e.stored.begin(), e.stored.end());
        } else if (e.flags & kArchivePacked) {
            const std::vector<uint8_t> packets = EncodeRowPackets(e.pixels, e.width, e.height);
            out.insert(out.end(), packets.begin(), packets.end());
        } else {
            for (uint16_t pixel : e.pixels) QavAppendU16(out, pixel);
        }
    }
    for (uint32_t offset : archive.offsets) QavAppendU32(out, offset);
    return archive;
}

bool QavArchiveWriter::Write(const std::string& path) const { return QavWriteBytes(path, Build().bytes); }
