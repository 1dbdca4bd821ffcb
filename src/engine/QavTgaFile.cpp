#include "engine/QavTgaFile.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr uint32_t kPixelBytes = 2;
// A run-length file no larger than this holds no pixel data worth decoding.
constexpr uint64_t kLeastRunLengthFile = 36;
// The most pixels one packet of the run-length form yields, and the fewest bytes such a packet takes.
constexpr uint64_t kMostPixelsPerPacket = 128;
constexpr uint64_t kLeastPacketBytes = 1 + kPixelBytes;

bool RefusedImageType(uint8_t type) {
    // No image, black and white (raw and run-length), and the compressed colour-mapped types.
    return type == 0 || type == 3 || type == 11 || type == 32 || type == 33;
}

}  // namespace

QAV_TGAFILE::QAV_TGAFILE() : width_(0), height_(0) { std::memset(header_, 0, sizeof header_); }

QAV_TGAFILE::~QAV_TGAFILE() {
    Close();
    std::memset(header_, 0, sizeof header_);
}

uint64_t QAV_TGAFILE::DataStart() const {
    uint64_t start = kHeaderSize + uint64_t(IdLength());
    if (ColourMapType() != 0) start += uint64_t(Word(5)) * ColourMapEntryBits() / 8;
    return start;
}

bool QAV_TGAFILE::HeaderAcceptable() const {
    if (RefusedImageType(ImageType())) return false;
    if (Depth() != 15 && Depth() != 16) return false;
    if (!QavPictureSizeAccepted(Word(12), Word(14))) return false;
    const uint64_t fileSize = QAV_FILE::GetSize();
    const uint64_t start = DataStart();
    if (start > fileSize) return false;
    const uint64_t pixels = uint64_t(Word(12)) * Word(14);
    const uint64_t stored = fileSize - start;
    // The file must be able to hold the picture it announces, so that nothing is allocated for data that
    // is not there.
    if (ImageType() == kTypeRunLength)
        return pixels <= (stored / kLeastPacketBytes + 1) * kMostPixelsPerPacket;
    return pixels * kPixelBytes <= stored;
}

bool QAV_TGAFILE::Open(const char* name, int mode) {
    return name != nullptr && QAV_FILE::Open(name, mode) && CheckOpened();
}

bool QAV_TGAFILE::OpenMemory(const void* data, size_t size) {
    return QAV_FILE::OpenMemory(data, size) && CheckOpened();
}

bool QAV_TGAFILE::CheckOpened() {
    if (ReadAt(0, kHeaderSize, header_) && HeaderAcceptable()) return true;
    Close();
    return false;
}

bool QAV_TGAFILE::GetSize(uint32_t& outWidth, uint32_t& outHeight) {
    if (!IsOpen()) return false;
    width_ = Word(12);
    height_ = Word(14);
    outWidth = width_;
    outHeight = height_;
    return true;
}

bool QAV_TGAFILE::GetPixelFormat(QavPixelFormat& out) const {
    if (!IsOpen()) return false;
    // Open accepts only 15- and 16-bit files: x1r5g5b5 with the attribute bit as alpha.
    out = QavMakePixelFormat(16, 0x7C00, 0x03E0, 0x001F);
    out.alphaMask = 0x8000;
    return true;
}

bool QAV_TGAFILE::ReadPixels(uint8_t* buffer, uint64_t capacity, const QavPixelFormat* target) {
    if (!IsOpen() || buffer == nullptr) return false;
    const uint64_t pixelBytes = uint64_t(width_) * height_ * kPixelBytes;
    const uint64_t bytesPerPixel = target != nullptr ? target->bitsPerPixel / 8 : kPixelBytes;
    if (capacity < uint64_t(width_) * height_ * bytesPerPixel || capacity < pixelBytes) return false;
    if (Depth() != 15 && Depth() != 16) return false;
    const bool read = ImageType() == kTypeRunLength
                          ? DecodeRunLength(buffer, pixelBytes)
                          : pixelBytes <= UINT32_MAX && DataStart() <= INT32_MAX &&
                                ReadAt(int64_t(DataStart()), uint32_t(pixelBytes), buffer);
    if (!read) Close();
    return read;
}

// A packet byte with bit 7 set is followed by one pixel written (byte & 0x7F) + 1 times; one with bit 7
// clear by byte + 1 pixels copied as they are. A packet that would pass the end of the picture, or packed
// data that ends before the picture is full, refuses the file.
bool QAV_TGAFILE::DecodeRunLength(uint8_t* out, uint64_t outBytes) {
    const uint64_t fileSize = QAV_FILE::GetSize();
    const uint64_t start = DataStart();
    if (fileSize <= kLeastRunLengthFile || start >= fileSize) return false;
    const uint64_t packedBytes = fileSize - start;
    if (packedBytes > UINT32_MAX || start > INT32_MAX) return false;
    std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[packedBytes]);
    if (packed == nullptr || !ReadAt(int64_t(start), uint32_t(packedBytes), packed.get())) return false;

    uint64_t in = 0;
    uint64_t written = 0;
    while (written < outBytes) {
        if (in >= packedBytes) return false;
        const uint8_t packet = packed[in++];
        const uint64_t count = uint64_t(packet & 0x7F) + 1;
        if (count * kPixelBytes > outBytes - written) return false;
        if (packet & 0x80) {
            if (packedBytes - in < kPixelBytes) return false;
            for (uint64_t i = 0; i < count; ++i, written += kPixelBytes)
                std::memcpy(out + written, packed.get() + in, kPixelBytes);
            in += kPixelBytes;
        } else {
            const uint64_t bytes = count * kPixelBytes;
            if (packedBytes - in < bytes) return false;
            std::memcpy(out + written, packed.get() + in, bytes);
            in += bytes;
            written += bytes;
        }
    }
    return true;
}
