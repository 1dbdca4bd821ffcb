/*
 * Unpacks a picture row by row from a stream of u16 words, with a bounds-checked reader for the
 * input and a running byte count for the output. Each packet is checked against the space left in
 * its row before it writes, so output never passes the row's end, and earlier rows serve as the
 * source for row copies.
 */
#include "engine/QavRowPackets.h"

#include <cstring>

#include "engine/QavLittleEndian.h"

namespace {

class PacketReader {
public:
    PacketReader(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}

    bool Word(uint16_t& value) {
        // Since position_ never passes size_, the subtraction cannot wrap; adding to position_
        // instead could.
        if (size_ - position_ < 2) return false;
        value = QavReadU16(data_ + position_);
        position_ += 2;
        return true;
    }
    // The next count u16 words, or null when the data ends before them.
    const uint8_t* Words(uint32_t count) {
        const uint64_t bytes = uint64_t(count) * 2;
        if (size_ - position_ < bytes) return nullptr;
        const uint8_t* words = data_ + position_;
        position_ += bytes;
        return words;
    }

private:
    const uint8_t* data_;
    uint64_t size_;
    uint64_t position_ = 0;
};

}  // namespace

bool QavDecodeRowPackets(const uint8_t* data, uint64_t size, uint32_t width, uint32_t height, uint16_t* out) {
    PacketReader in(data, size);
    auto* bytes = reinterpret_cast<uint8_t*>(out);
    const uint64_t rowBytes = uint64_t(width) * 2;
    uint64_t written = 0;  // bytes decoded so far
    for (uint32_t row = 0; row < height; ++row) {
        const uint64_t rowEnd = written + rowBytes;
        uint16_t packets = 0;
        if (!in.Word(packets)) return false;
        for (uint32_t p = 0; p < packets; ++p) {
            uint16_t type = 0;
            if (!in.Word(type)) return false;
            if (type == 0) {
                uint16_t count = 0, pixel = 0;
                // A run that would cross the row's end is refused before its first pixel is
                // written. A count of 0 is accepted and writes nothing.
                if (!in.Word(count) || !in.Word(pixel) || rowEnd - written < uint64_t(count) * 2) return false;
                for (uint32_t i = 0; i < count; ++i, written += 2) std::memcpy(bytes + written, &pixel, 2);
            } else if (type == 1) {
                uint16_t count = 0;
                if (!in.Word(count) || rowEnd - written < uint64_t(count) * 2) return false;
                const uint8_t* pixels = in.Words(count);
                if (pixels == nullptr) return false;
                for (uint32_t i = 0; i < count; ++i, written += 2) {
                    const uint16_t pixel = QavReadU16(pixels + uint64_t(i) * 2);
                    std::memcpy(bytes + written, &pixel, 2);
                }
            } else if (type == 2) {
                uint16_t sourceRow = 0;
                if (!in.Word(sourceRow)) return false;
                const uint64_t from = uint64_t(sourceRow) * width;
                // The row must still be empty and the source fully decoded, so the two ranges
                // never overlap. At width 4, row 1 starts at byte 8: source row 0 ends at 8 and is
                // accepted, source row 1 would end at 16 and is refused.
                if (rowEnd - written < rowBytes || from + rowBytes > written) return false;
                std::memcpy(bytes + written, bytes + from, rowBytes);
                written += rowBytes;
            }
        }
        // Packets cannot overshoot, so this catches rows that came out short, including a row with
        // no packets.
        if (written != rowEnd) return false;
    }
    return true;
}
