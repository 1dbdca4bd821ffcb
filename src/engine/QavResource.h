#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/QavError.h"
#include "engine/QavFile.h"
#include "engine/QavPixelFormat.h"

class QAV_2D;
class cQavImage;

// The most entries an archive may hold: the size of the game's image table.
inline constexpr uint32_t MAX_QAV_IMAGES = 400;

// Entry information flags besides QAV_IMG_VIDEOMEM (0x40) and QAV_IMG_SRCKEY (0x08).
enum : uint32_t {
    QAV_ENTRY_PACKED = 0x8000,  // the pixels are stored as row packets
    QAV_ENTRY_FLAG4 = 0x10000,  // header flag bit 4, passed on; nothing acts on it
};

// One entry's header as ReadEntryInfo reports it.
struct QavEntryInfo {
    uint32_t index = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t x = 0;  // the default position, as the header's signed values
    uint32_t y = 0;
    uint32_t frameColumns = 0;  // 0 when the header gives no frame width
    uint32_t frameRows = 0;
    uint32_t sourceKey = 0;  // in the entry's pixel format
    uint32_t destKey = 0;
    uint32_t flags = 0;
    QavPixelFormat format;  // alpha bit count 0
};

// The resource archive: pictures by entry number, each a fixed header and its pixels (raw, or as row
// packets), followed at the end of the file by a directory of entry offsets.
//
//   0                    archive header, 80 bytes: the entry count at 28
//   offset[i]            entry header, 180 bytes, then the entry's stored pixels up to the next entry
//   size - 4 x count     directory: count u32 entry offsets, in entry order
//
// The file is outside input: Open checks the count (1..MAX_QAV_IMAGES) and that every entry lies, in order,
// between the archive header and the directory; LoadImage checks the header of the entry it reads (a size
// within the pictures' limit, QavPictureSizeAccepted, before any memory is asked for) and decodes the pixels
// from the entry's own stored bytes only. Reads are serialised, since the loader thread and the main thread
// both load pictures.
class QAV_RESOURCE {
public:
    static constexpr uint32_t kHeaderSize = 80;
    static constexpr uint32_t kCountOffset = 28;
    static constexpr uint32_t kEntryHeaderSize = 180;
    static constexpr uint32_t kEntryHeaderRead = 116;  // the part of an entry header that is read
    // A header beginning with this text is refused.
    static constexpr char kRefusedMagic[] = "UR_RES!";

    QAV_RESOURCE() = default;
    ~QAV_RESOURCE() = default;
    QAV_RESOURCE(const QAV_RESOURCE&) = delete;
    QAV_RESOURCE& operator=(const QAV_RESOURCE&) = delete;

    QavErrorCode Open(const char* fileName);
    // The same archive from bytes in memory, which must outlive the open archive.
    QavErrorCode OpenMemory(const uint8_t* data, size_t size);
    QavErrorCode GetCount(uint32_t& count) const;
    QavErrorCode ReadEntryInfo(QavEntryInfo& info, int32_t index);
    // Loads the entry into the image in the display's format, with its colour key, frame size and default
    // position, and records the entry as the image's reload source. On failure the image is left empty.
    QavErrorCode LoadImage(QAV_2D& display, cQavImage& image, int32_t index);
    void Close();

private:
    // Checks the header and the directory of the file just opened.
    QavErrorCode ReadDirectory();
    // Reads the entry into the empty image; may leave a surface behind on failure.
    QavErrorCode LoadEntry(QAV_2D& display, cQavImage& image, int32_t index);
    QavErrorCode ReadEntryInfoLocked(QavEntryInfo& info, int32_t index);
    QavErrorCode ReadPixels(const QavEntryInfo& info, uint16_t* pixels);
    uint64_t StoredSize(uint32_t index) const;
    void CloseLocked();

    uint32_t count_ = 0;
    uint32_t storageType_ = 0;
    QAV_FILE file_;
    std::unique_ptr<uint32_t[]> directory_;
    uint64_t directoryStart_ = 0;
    mutable std::mutex mutex_;
};
