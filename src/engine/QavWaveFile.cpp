/*
 * Walks the chunks of a RIFF form straight from the file, keeps the format fields and the place of
 * the data chunk, and then serves the data bytes in sequence. Both ways of opening drop the
 * previous file first and go through ReadHeaders, which reads the format and lets Rewind locate
 * the data. Read moves through that chunk with remaining_ and bytesRead_, whose sum stays the
 * chunk's size until Rewind sets them afresh.
 */
#include "engine/QavWaveFile.h"

#include <cstring>
#include <new>

namespace {

constexpr int64_t kFormOffset = 12;  // after "RIFF", the form size and "WAVE"
constexpr uint32_t kFormatMin = 16;
constexpr uint16_t kFormatPcm = 1;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

QAV_WAVEFILE::~QAV_WAVEFILE() { Close(); }

void QAV_WAVEFILE::Close() {
    FreeFormat();
    file_.Close();
}

void QAV_WAVEFILE::FreeFormat() {
    delete[] extra_;
    // Close runs again from the destructor after a failed open, so the pointer must be null by
    // then.
    extra_ = nullptr;
    hasFormat_ = false;
    formatTag_ = channels_ = bitsPerSample_ = extraCount_ = 0;
    samplesPerSecond_ = 0;
}

bool QAV_WAVEFILE::Open(const char* fileName) {
    Close();
    return fileName != nullptr && file_.Open(fileName, 1) && ReadHeaders();
}

bool QAV_WAVEFILE::OpenMemory(const uint8_t* data, size_t size) {
    Close();
    return file_.OpenMemory(data, size) && ReadHeaders();
}

bool QAV_WAVEFILE::ReadHeaders() {
    uint8_t header[12];
    const int64_t fileSize = static_cast<int64_t>(file_.GetSize());
    if (!file_.ReadAt(0, sizeof header, header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        Close();
        return false;
    }
    riffEnd_ = 8 + static_cast<int64_t>(U32(header + 4));
    // The header may claim more than the file has; the cut keeps the chunk walk within the file.
    if (riffEnd_ > fileSize) riffEnd_ = fileSize;

    Chunk fmt;
    if (!FindChunk("fmt ", fmt) || !ReadFormat(fmt) || !Rewind()) {
        Close();
        return false;
    }
    dataSize_ = data_.size;
    // Widened before the multiplication, since above 4294967 data bytes the product no longer fits
    // 32 bits. ReadFormat has already refused a rate of 0. 88200 bytes at 176400 per second give
    // 500 ms.
    durationMs_ = static_cast<uint32_t>(static_cast<uint64_t>(dataSize_) * 1000u / bytesPerSecond_);
    return true;
}

bool QAV_WAVEFILE::FindChunk(const char id[4], Chunk& out) const {
    int64_t position = kFormOffset;
    while (position + 8 <= riffEnd_) {
        uint8_t head[8];
        if (!file_.ReadAt(position, sizeof head, head)) return false;
        const uint32_t size = U32(head + 4);
        if (std::memcmp(head, id, 4) == 0) {
            out.dataOffset = position + 8;
            out.size = size;
            return true;
        }
        // A chunk of 5 bytes moves the walk by 14: 8 for id and size, 5 of data, 1 of padding. The
        // 64-bit position cannot wrap on a huge size.
        position += 8 + static_cast<int64_t>(size) + (size & 1u);  // chunks are padded to an even length
    }
    return false;
}

bool QAV_WAVEFILE::ReadFormat(const Chunk& fmt) {
    uint8_t block[kFormatMin];
    if (fmt.size < kFormatMin || !file_.ReadAt(fmt.dataOffset, kFormatMin, block)) return false;
    const uint16_t tag = U16(block);
    const uint32_t bytesPerSecond = U32(block + 8);
    const uint16_t blockAlign = U16(block + 12);
    if (bytesPerSecond == 0 || blockAlign == 0) return false;

    uint16_t extraCount = 0;
    if (tag != kFormatPcm) {
        // The extra count and its bytes belong to the format chunk; they must not be taken from beyond it.
        uint8_t count[2];
        if (fmt.size < kFormatMin + 2 || !file_.ReadAt(fmt.dataOffset + kFormatMin, 2, count)) return false;
        extraCount = U16(count);
        // The 2 is the count field itself: 22 extra bytes need a chunk of at least 40.
        if (static_cast<uint32_t>(kFormatMin + 2 + extraCount) > fmt.size) return false;
    }
    if (extraCount != 0) {
        extra_ = new (std::nothrow) uint8_t[extraCount];
        // A block left by a failed read is freed by the Close in ReadHeaders.
        if (extra_ == nullptr || !file_.ReadAt(fmt.dataOffset + kFormatMin + 2, extraCount, extra_))
            return false;
    }
    formatTag_ = tag;
    channels_ = U16(block + 2);
    samplesPerSecond_ = U32(block + 4);
    bitsPerSample_ = U16(block + 14);
    extraCount_ = extraCount;
    bytesPerSecond_ = bytesPerSecond;
    blockAlign_ = blockAlign;
    hasFormat_ = true;
    return true;
}

bool QAV_WAVEFILE::Rewind() {
    if (!file_.IsOpen()) return false;
    Chunk data;
    if (!FindChunk("data", data)) return false;
    // FindChunk vouches only for the chunk's id and size, so its end is checked here before Read
    // relies on it.
    if (data.dataOffset + static_cast<int64_t>(data.size) > static_cast<int64_t>(file_.GetSize())) return false;
    data_ = data;
    remaining_ = data.size;
    bytesRead_ = 0;
    return true;
}

uint32_t QAV_WAVEFILE::Read(void* buffer, uint32_t bytes) {
    if (!file_.IsOpen() || buffer == nullptr) return 0;
    const uint32_t count = bytes < remaining_ ? bytes : remaining_;
    if (count == 0) return 0;
    if (!file_.ReadAt(data_.dataOffset + bytesRead_, count, buffer)) return 0;
    // The counters move only after a successful read, so a failed one leaves the position
    // unchanged.
    remaining_ -= count;
    bytesRead_ += count;
    return count;
}

uint8_t QAV_WAVEFILE::GetSilenceByte() const { return hasFormat_ && bitsPerSample_ == 8 ? 0x80 : 0; }
