/*
 * Opens a picture archive from disk or memory and turns its entries into surfaces in the display's
 * pixel format. Opening validates the directory of offsets, and an entry's stored size is later
 * derived from neighbouring offsets, so reading pixels rests on that validation. Loading goes from
 * the entry header through size and format checks to surface creation, then reads or unpacks the
 * pixels into a temporary array and converts them row by row. The public methods take one mutex,
 * and the private ones expect it to be held already.
 */
#include "engine/QavResource.h"

#include <cstring>
#include <new>

#include "engine/FactorMath.h"
#include "engine/Qav2D.h"
#include "engine/QavImage.h"
#include "engine/QavLittleEndian.h"
#include "engine/QavPictureLimits.h"
#include "engine/QavRowPackets.h"

namespace {

// Largest value of a channel of 0 to 8 bits.
constexpr float kChannelMaximum[9] = {0.0f, 1.0f, 3.0f, 7.0f, 15.0f, 31.0f, 63.0f, 127.0f, 255.0f};

// The low byte of an entry header's flags and the entry information flag of each examined bit.
struct EntryFlagBit {
    uint32_t headerBit;
    uint32_t infoFlag;
};
constexpr EntryFlagBit kEntryFlagBits[] = {
    {0x01, QAV_IMG_VIDEOMEM},
    {0x02, QAV_ENTRY_PACKED},
    {0x04, QAV_IMG_SRCKEY},
    {0x10, QAV_ENTRY_FLAG4},
};

// Converts pixels of the entry's format into the surface's: each of red, green and blue is taken out of its
// mask, scaled from the entry's channel width to the surface's (the product in double, truncated) and put
// at the surface's position.
class ChannelConverter {
public:
    // The bit counts index a table of nine values, so they must not exceed 8; LoadEntry checks the
    // entry's counts before it builds a converter.
    ChannelConverter(const QavPixelFormat& from, const QavPixelFormat& to) {
        const uint32_t fromMasks[3] = {from.redMask, from.greenMask, from.blueMask};
        const uint32_t fromBits[3] = {from.redBits, from.greenBits, from.blueBits};
        const uint32_t toMasks[3] = {to.redMask, to.greenMask, to.blueMask};
        const uint32_t toBits[3] = {to.redBits, to.greenBits, to.blueBits};
        for (int c = 0; c < 3; ++c) {
            mask_[c] = fromMasks[c];
            fromShift_[c] = QavMaskShift(fromMasks[c]);
            toShift_[c] = QavMaskShift(toMasks[c]);
            const float fromMax = kChannelMaximum[fromBits[c]];
            // A channel with no bits in the entry has a maximum of 0; scale 1 avoids dividing by
            // it.
            scale_[c] = fromMax == 0.0f ? 1.0f : kChannelMaximum[toBits[c]] / fromMax;
        }
    }

    // The converted value, not cut to the surface's pixel size.
    uint64_t Convert(uint32_t pixel) const {
        uint64_t value = 0;
        for (int c = 0; c < 3; ++c) {
            const uint32_t channel = (pixel & mask_[c]) >> fromShift_[c];
            // Going from 5 to 6 bits of green, 0x0200 holds channel value 16; 16 x 63/31 is about
            // 32.5, truncated to 32, and shifted left by 5 gives 0x0400.
            value |= uint64_t(MulTrunc(channel, scale_[c])) << toShift_[c];
        }
        return value;
    }

private:
    uint32_t mask_[3];
    uint32_t fromShift_[3];
    uint32_t toShift_[3];
    float scale_[3];
};

// Both depths keep a pixel in one u16, which is what the pixel array and the row loops in
// LoadEntry work with.
bool ConvertibleDepth(const QavPixelFormat& format) {
    return format.bitsPerPixel == 15 || format.bitsPerPixel == 16;
}

}  // namespace

QavErrorCode QAV_RESOURCE::Open(const char* fileName) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The archive open until now is closed first, so it is gone even when the new one cannot be
    // opened.
    CloseLocked();
    if (fileName == nullptr || !file_.Open(fileName, 1)) return QAV_ERR_FILE;
    return ReadDirectory();
}

QavErrorCode QAV_RESOURCE::OpenMemory(const uint8_t* data, size_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    CloseLocked();
    if (!file_.OpenMemory(data, size)) return QAV_ERR_FILE;
    return ReadDirectory();
}

// Runs with the mutex held, right after file_ was opened and the old directory dropped. Except for
// an empty archive, every failure closes the file again.
QavErrorCode QAV_RESOURCE::ReadDirectory() {
    uint8_t header[kHeaderSize];
    // The comparison leaves out the text's terminating zero, so only its seven characters have to
    // match.
    if (!file_.ReadAt(0, kHeaderSize, header) ||
        std::memcmp(header, kRefusedMagic, sizeof kRefusedMagic - 1) == 0) {
        CloseLocked();
        return QAV_ERR_FILE;
    }
    storageType_ = 0;
    const uint32_t count = QavReadU32(header + kCountOffset);
    // An archive without entries is reported but stays open with count_ 0, so GetCount then
    // succeeds and gives 0.
    if (count == 0) return QAV_ERR_EMPTY;
    const uint64_t fileSize = file_.GetSize();
    // Computed in 64 bits, since a count straight from the file times 4 could wrap in 32 bits and
    // pass the size check below.
    const uint64_t directoryBytes = uint64_t(count) * 4;
    if (count > MAX_QAV_IMAGES || fileSize < kHeaderSize + directoryBytes) {
        CloseLocked();
        return QAV_ERR_FILE;
    }
    directory_.reset(new (std::nothrow) uint32_t[count]);
    if (directory_ == nullptr) {
        CloseLocked();
        return QAV_ERR_MEMORY;
    }
    // Cannot go below zero, because the file was just found to hold the header and the whole
    // directory. With 3 entries in a file of 1000 bytes the directory starts at 988.
    directoryStart_ = fileSize - directoryBytes;
    // Sized for the largest accepted count, so the count check above must come before this read.
    uint8_t raw[MAX_QAV_IMAGES * 4];
    if (!file_.ReadAt(int64_t(directoryStart_), uint32_t(directoryBytes), raw)) {
        CloseLocked();
        return QAV_ERR_FILE;
    }
    // Entries follow each other after the archive header, and the last one ends before the directory.
    uint64_t nextFree = kHeaderSize;
    for (uint32_t i = 0; i < count; ++i) {
        directory_[i] = QavReadU32(raw + i * 4);
        // The first offset must be at least 80 and each later one at least 180 past its
        // predecessor. This keeps the subtraction in StoredSize from wrapping; an entry with no
        // stored bytes still passes.
        if (directory_[i] < nextFree) {
            CloseLocked();
            return QAV_ERR_FILE;
        }
        nextFree = uint64_t(directory_[i]) + kEntryHeaderSize;
    }
    if (nextFree > directoryStart_) {
        CloseLocked();
        return QAV_ERR_FILE;
    }
    // Set last: until the whole directory is accepted count_ stays 0, and ReadEntryInfoLocked
    // refuses every index.
    count_ = count;
    return QAV_OK;
}

void QAV_RESOURCE::CloseLocked() {
    directory_.reset();
    file_.Close();
    count_ = 0;
    directoryStart_ = 0;
}

void QAV_RESOURCE::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    CloseLocked();
}

QavErrorCode QAV_RESOURCE::GetCount(uint32_t& count) const {
    std::lock_guard<std::mutex> lock(mutex_);
    count = file_.IsOpen() ? count_ : 0;
    return file_.IsOpen() ? QAV_OK : QAV_ERR_FILE;
}

// The bytes between this entry's header and the next entry, or the directory for the last one. An
// entry at 80 followed by one at 500 has 500 - 80 - 180 = 240 bytes. The index must be below
// count_.
uint64_t QAV_RESOURCE::StoredSize(uint32_t index) const {
    const uint64_t end = index + 1 < count_ ? directory_[index + 1] : directoryStart_;
    return end - directory_[index] - kEntryHeaderSize;
}

QavErrorCode QAV_RESOURCE::ReadEntryInfo(QavEntryInfo& info, int32_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ReadEntryInfoLocked(info, index);
}

// Separate from ReadEntryInfo because LoadEntry calls it while LoadImage already holds the mutex,
// and a std::mutex cannot be locked twice by the same thread. A refused index or failed read
// leaves info unchanged.
QavErrorCode QAV_RESOURCE::ReadEntryInfoLocked(QavEntryInfo& info, int32_t index) {
    if (!file_.IsOpen() || index < 0 || uint32_t(index) >= count_) return QAV_ERR_INDEX;
    uint8_t h[kEntryHeaderRead];
    if (!file_.ReadAt(directory_[index], kEntryHeaderRead, h)) return QAV_ERR_SURFACE;
    info.index = uint32_t(index);
    info.width = QavReadU32(h + 0);
    info.height = QavReadU32(h + 4);
    info.x = QavReadU32(h + 8);
    info.y = QavReadU32(h + 12);
    const uint32_t frameWidth = QavReadU32(h + 16);
    const uint32_t frameHeight = QavReadU32(h + 20);
    // Whole frames only: a width of 100 with frames of 30 gives 3 columns. A frame wider than the
    // picture gives 0, the same as no frame width.
    info.frameColumns = frameWidth == 0 ? 0 : info.width / frameWidth;
    info.frameRows = frameHeight == 0 ? 0 : info.height / frameHeight;
    info.sourceKey = QavReadU32(h + 32);
    info.destKey = QavReadU32(h + 36);
    info.flags = 0;
    for (const EntryFlagBit& bit : kEntryFlagBits)
        if (h[40] & bit.headerBit) info.flags |= bit.infoFlag;
    info.format.bitsPerPixel = QavReadU32(h + 76);
    info.format.redMask = QavReadU32(h + 80);
    info.format.greenMask = QavReadU32(h + 84);
    info.format.blueMask = QavReadU32(h + 88);
    info.format.alphaMask = QavReadU32(h + 92);
    info.format.redBits = QavReadU32(h + 96);
    info.format.greenBits = QavReadU32(h + 100);
    info.format.blueBits = QavReadU32(h + 104);
    info.format.alphaBits = 0;
    return QAV_OK;
}

// Reads the entry's stored pixels (raw or row packets) into width x height pixels.
QavErrorCode QAV_RESOURCE::ReadPixels(const QavEntryInfo& info, uint16_t* pixels) {
    // Relies on LoadEntry having checked that the stored bytes cover the raw pixels and that their
    // number fits the 32-bit length of a read.
    const int64_t dataStart = int64_t(directory_[info.index]) + kEntryHeaderSize;
    const uint64_t stored = StoredSize(info.index);
    if (!(info.flags & QAV_ENTRY_PACKED))
        return file_.ReadAt(dataStart, uint32_t(uint64_t(info.width) * info.height * 2), pixels) ? QAV_OK
                                                                                                 : QAV_ERR_FILE;
    // Packed data is read whole first; the decoder gets its exact length and so cannot run into
    // the next entry.
    std::unique_ptr<uint8_t[]> packets(new (std::nothrow) uint8_t[stored]);
    if (packets == nullptr) return QAV_ERR_MEMORY;
    if (!file_.ReadAt(dataStart, uint32_t(stored), packets.get())) return QAV_ERR_FILE;
    return QavDecodeRowPackets(packets.get(), stored, info.width, info.height, pixels) ? QAV_OK : QAV_ERR_FILE;
}

QavErrorCode QAV_RESOURCE::LoadImage(QAV_2D& display, cQavImage& image, int32_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (display.CheckOpen() != QAV_OK) return QAV_ERR_NOT_OPEN;
    if (index < 0 || uint32_t(index) > count_) return QAV_ERR_ARGUMENT;
    if (storageType_ != 0) return QAV_ERR_STORAGE;
    // The old picture is dropped only after the checks above, and before LoadEntry, which expects
    // an empty image.
    if (image.surface != nullptr) image.Release();
    const QavErrorCode result = LoadEntry(display, image, index);
    // A failed load leaves no half-made picture behind.
    if (result != QAV_OK && image.surface != nullptr) image.Release();
    return result;
}

QavErrorCode QAV_RESOURCE::LoadEntry(QAV_2D& display, cQavImage& image, int32_t index) {
    QavEntryInfo info;
    if (ReadEntryInfoLocked(info, index) != QAV_OK) return QAV_ERR_ENTRY;
    // Only 15- and 16-bit pictures with channels of up to 8 bits can be converted.
    if (!ConvertibleDepth(info.format) || info.format.redBits > 8 || info.format.greenBits > 8 ||
        info.format.blueBits > 8)
        return QAV_ERR_SURFACE;
    // The stored data must hold what the header promises before anything is allocated for it: the raw pixels,
    // or at least the packet count of every row.
    const uint64_t stored = StoredSize(info.index);
    const uint64_t pixelBytes = uint64_t(info.width) * info.height * 2;
    const uint64_t leastStored = (info.flags & QAV_ENTRY_PACKED) ? uint64_t(info.height) * 2 : pixelBytes;
    // The upper bound matters because the packed size is cast to 32 bits when it is read.
    if (stored < leastStored || stored > UINT32_MAX) return QAV_ERR_FILE;
    if (!QavPictureSizeAccepted(info.width, info.height)) return QAV_ERR_SURFACE;

    const auto width = int32_t(info.width);
    const auto height = int32_t(info.height);
    // Starting with this value makes the second attempt serve two cases: an entry that does not
    // ask for video memory, and one whose video memory surface could not be made. Any other error
    // from the first attempt is not retried.
    QavErrorCode created = QAV_ERR_VIDEO_SURFACE;
    if (info.flags & QAV_IMG_VIDEOMEM) created = image.Create(display, width, height, QAV_IMG_VIDEOMEM);
    if (created == QAV_ERR_VIDEO_SURFACE) created = image.Create(display, width, height, 0);
    if (created != QAV_OK) return QAV_ERR_SURFACE;
    QavPixelFormat surfaceFormat;
    // The conversion target is taken from the surface actually created, so it must exist before
    // the converter is built.
    if (image.GetPixelFormat(surfaceFormat) != QAV_OK) return QAV_ERR_ENTRY;
    if (!ConvertibleDepth(surfaceFormat)) return QAV_ERR_SURFACE;

    std::unique_ptr<uint16_t[]> pixels(new (std::nothrow) uint16_t[pixelBytes / 2]);
    if (pixels == nullptr) return QAV_ERR_MEMORY;
    const QavErrorCode read = ReadPixels(info, pixels.get());
    if (read != QAV_OK) return read;

    const ChannelConverter converter(info.format, surfaceFormat);
    const bool sameFormat = info.format.SameLayout(surfaceFormat);
    QavSurface& surface = *image.surface;
    // Source rows are packed without gaps, while the surface's rows are located through Row, so
    // the copy goes one row at a time.
    for (int32_t y = 0; y < height; ++y) {
        const uint16_t* in = pixels.get() + uint64_t(y) * uint32_t(width);
        auto* out = reinterpret_cast<uint16_t*>(surface.Row(y));
        if (sameFormat) {
            std::memcpy(out, in, uint64_t(uint32_t(width)) * 2);
        } else {
            for (int32_t x = 0; x < width; ++x) out[x] = uint16_t(converter.Convert(in[x]));
        }
    }
    // The key is converted like the pixels so that it still equals them on the surface. From 555
    // to 565, key 0x7C1F becomes 0xF81F.
    if (info.flags & QAV_IMG_SRCKEY) image.SetColorKey(uint32_t(converter.Convert(info.sourceKey)), QAV_IMG_SRCKEY);

    // Derived from the column count, not the header's frame width: a width of 100 in 3 columns
    // gives frames of 33.
    if (info.frameColumns > 0) image.SetFrameWidth(width / int32_t(info.frameColumns));
    if (info.frameRows > 0) image.SetFrameHeight(height / int32_t(info.frameRows));
    image.SetPosition(int32_t(info.x), int32_t(info.y));
    image.SetSource(this, QAV_IMG_ARCHIVE, info.index);
    return QAV_OK;
}
