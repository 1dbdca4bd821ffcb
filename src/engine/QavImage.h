#pragma once
#include <cstdint>

#include "engine/QavBlit.h"
#include "engine/QavError.h"
#include "engine/QavPixelFormat.h"
#include "engine/QavRect.h"
#include "engine/QavSurface.h"

class QAV_2D;
class QAV_RESOURCE;

// Image flags. The same bits serve as the creation flags of Create, the key kinds of the colour-key
// operations and the source kinds of SetSource.
enum : uint32_t {
    QAV_IMG_3D = 0x01,          // creation: a video-memory back buffer of its own usable for 3D
    QAV_IMG_PRIMARY = 0x02,     // the primary surface
    QAV_IMG_BACKBUFFER = 0x04,  // a back buffer
    QAV_IMG_SRCKEY = 0x08,      // a source colour key is set (key kind 8)
    QAV_IMG_DESTKEY = 0x10,     // a destination colour key is set (key kind 16)
    QAV_IMG_FLIP = 0x20,        // creation: the primary with a flip chain, or the back buffer attached to it
    QAV_IMG_VIDEOMEM = 0x40,    // the surface is placed in video memory
    QAV_IMG_SYSMEM = 0x80,      // the surface is placed in system memory
    QAV_IMG_TWOBACK = 0x100,    // creation: two back buffers in the flip chain
    QAV_IMG_FILE = 0x200,       // the reload source is a picture file
    QAV_IMG_ARCHIVE = 0x400,    // the reload source is a resource archive entry
};

// Argument of FillRect. Mode 0 fills the rectangle with the colour; no other mode exists.
struct QavFillRecord {
    uint32_t mode = 0;
    QavRect rect;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// One picture on one surface: which part of it is drawn (source rectangle, a cell of a frame grid) and where
// (destination rectangle), its colour keys, its pixel format and the source it can be reloaded from.
//
// A copy of the record shares the surface without a reference of its own and is never released. Destroying an
// image does not release its surface: the owner calls Release while the display is open.
class cQavImage {
public:
    static constexpr int kMaxSourceName = 260;  // a file source of up to 259 characters

    QavErrorCode Create(QAV_2D& display, int32_t width, int32_t height, uint32_t flags,
                        const QavPixelFormat* format = nullptr);
    void Release();

    // Draws the source rectangle onto the target, at the destination rectangle with x and/or y moved there
    // (-1 keeps that axis of the destination rectangle); clipped to the target, stretched when the sizes differ.
    QavErrorCode Blit(cQavImage& target, int32_t x, int32_t y);
    QavErrorCode FillRect(cQavImage& target, const QavFillRecord& fill);

    QavErrorCode SetColorKey(uint32_t key, uint32_t kind);
    QavErrorCode GetColorKey(uint32_t& key, uint32_t kind) const;

    void SetPosition(int32_t x, int32_t y);
    void SetDestRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void SetSourceRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void MoveBy(int32_t dx, int32_t dy);
    void ScrollSource(int32_t dx, int32_t dy);
    QavErrorCode SetFrameWidth(int32_t width);
    QavErrorCode SetFrameHeight(int32_t height);
    QavErrorCode SetFrame(int32_t column, int32_t row);
    QavErrorCode StepFrame(int32_t columnStep, int32_t rowStep);
    int32_t GetX() const { return destRect.left; }
    int32_t GetY() const { return destRect.top; }
    void GetPosition(int32_t& x, int32_t& y) const;

    QavErrorCode GetPixelFormat(QavPixelFormat& out) const;
    QavErrorCode GetPixel(int32_t x, int32_t y, uint32_t& value) const;
    QavErrorCode PutPixel(int32_t x, int32_t y, uint32_t value);
    bool HasFlags(uint32_t mask) const { return (flags & mask) == mask; }
    QavErrorCode CheckSurface() const { return surface != nullptr ? QAV_OK : QAV_ERR_NOT_OPEN; }

    // Records where the pixels came from: a picture file (kind with bit 0x200; the name is copied) or an
    // archive entry (kind with bit 0x400). A kind without the bit its source needs gives 5.
    QavErrorCode SetSource(const char* fileName, uint32_t kind, uint32_t index);
    QavErrorCode SetSource(QAV_RESOURCE* archive, uint32_t kind, uint32_t index);

    // Rebuilds a video-memory image whose surface was lost, from its reload source (picture file or archive
    // entry), keeping its rectangles and frame cell. A surface that is not lost is left alone. 4 without an
    // open display or a surface, 36 when a lost image has no reload source (its surface is released), 1 when
    // the reload fails.
    QavErrorCode Restore(QAV_2D& display);

    // Moves the pixels to video memory (0x40) or system memory (anything else), keeping the colour keys.
    QavErrorCode MoveToMemory(QAV_2D& display, uint32_t memory);

    int32_t width = 0;  // 0 while the image has no surface
    int32_t height = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameColumn = 0;
    int32_t frameRow = 0;
    uint32_t flags = 0;
    uint32_t blitFlags = 0;
    QavRect sourceRect;
    QavRect destRect;
    uint32_t sourceKey = 0;  // in this image's own pixel format
    uint32_t destKey = 0;
    QavPixelFormat pixelFormat;
    uint32_t channelShifts[4] = {};  // red, green, blue, alpha
    uint32_t archiveIndex = 0;
    QAV_RESOURCE* sourceArchive = nullptr;
    char sourceFileName[kMaxSourceName] = {};
    QavSurface* surface = nullptr;

private:
    QavErrorCode CreatePrimary(QAV_2D& display, uint32_t createFlags);
    QavErrorCode CreateBackBuffer(QAV_2D& display, int32_t width, int32_t height, uint32_t createFlags);
    QavErrorCode CreatePicture(int32_t width, int32_t height, uint32_t createFlags, const QavPixelFormat& wanted);
    void TakeSurface(QavSurface* created);
    QavErrorCode FailLost(QavSurface* first, QavSurface* second);
};
