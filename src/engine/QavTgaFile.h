#pragma once
#include <cstdint>

#include "engine/QavFile.h"
#include "engine/QavPictureLimits.h"
#include "engine/QavPixelFormat.h"

// A Targa picture file opened for reading: the 18-byte header is read and checked by Open, the pixels are
// delivered by ReadPixels in the file's own 16-bit form (x1r5g5b5, little-endian, rows as stored).
//
// The file is outside input. Open accepts only what the game writes and reads: 15- or 16-bit pixels, raw or
// run-length encoded, with the identification field, the colour map and (for raw pixels) the pixel data
// inside the file, and a size within the pictures' limit (QavPictureSizeAccepted). Rows are always taken
// as stored bottom row first; the descriptor is not read.
//
// Calling order: Open (mode 1), GetSize, GetPixelFormat, ReadPixels, Close. ReadPixels uses the size that
// GetSize stored.
class QAV_TGAFILE : public QAV_FILE {
public:
    static constexpr uint32_t kHeaderSize = 18;
    // The run-length image type; every other accepted type is read as raw pixels.
    static constexpr uint8_t kTypeRunLength = 10;

    QAV_TGAFILE();
    ~QAV_TGAFILE() override;

    bool Open(const char* name, int mode) override;
    bool OpenMemory(const void* data, size_t size) override;
    // False when no file is open.
    bool GetSize(uint32_t& outWidth, uint32_t& outHeight);
    bool GetPixelFormat(QavPixelFormat& out) const;
    // Fills a buffer of capacity bytes with width x height pixels of 2 bytes. The target format only sets
    // the bytes per pixel the capacity must hold (its depth / 8; the file's 2 when null).
    bool ReadPixels(uint8_t* buffer, uint64_t capacity, const QavPixelFormat* target);

    const uint8_t* Header() const { return header_; }

private:
    uint8_t IdLength() const { return header_[0]; }
    uint8_t ColourMapType() const { return header_[1]; }
    uint8_t ImageType() const { return header_[2]; }
    uint16_t Word(int at) const { return uint16_t(header_[at] | header_[at + 1] << 8); }
    uint8_t ColourMapEntryBits() const { return header_[7]; }
    uint8_t Depth() const { return header_[16]; }
    // Bytes from the start of the file to the first pixel byte.
    uint64_t DataStart() const;
    bool HeaderAcceptable() const;
    // Reads and checks the header of the file just opened; closes it when refused.
    bool CheckOpened();
    bool DecodeRunLength(uint8_t* out, uint64_t outBytes);

    uint32_t width_;
    uint32_t height_;
    uint8_t header_[kHeaderSize];
};
