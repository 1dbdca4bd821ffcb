#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/QavPixelFormat.h"
#include "engine/QavRect.h"

// The parts of a surface drawn since it was last cleared: at most kMax rectangles that together cover every
// pixel written. A rectangle inside one already held adds nothing; one that would exceed the count is merged
// into the held rectangle whose bounds grow least.
class QavDrawnArea {
public:
    static constexpr int kMax = 16;

    void Add(const QavRect& rect);
    void Clear() { count_ = 0; }
    int Count() const { return count_; }
    const QavRect* begin() const { return rects_; }
    const QavRect* end() const { return rects_ + count_; }

private:
    QavRect rects_[kMax];
    int count_ = 0;
};

class QavFrameRecord;

// One surface: a pixel buffer in memory with its format, its colour keys and its placement. "Video memory" is
// only a placement mark; such a surface can be lost (its pixels undefined until its picture is reloaded) and
// is then restored, a system-memory surface never is. A primary surface holds the back buffers of its flip
// chain. Surfaces are reference counted: the last Release frees the pixels and the attached back buffers.
class QavSurface {
public:
    static constexpr int kMaxAttached = 2;

    // Null when the size is not 1..65535 on each axis, the depth is not 15, 16, 24 or 32 bits, or the pixels
    // cannot be allocated. The pixels start at 0.
    static QavSurface* Create(int32_t width, int32_t height, const QavPixelFormat& format, bool videoMemory);

    QavSurface(const QavSurface&) = delete;
    QavSurface& operator=(const QavSurface&) = delete;

    // Pictures are loaded and released on a worker thread while the main one draws: the count is atomic.
    void AddRef() { references_.fetch_add(1, std::memory_order_relaxed); }
    void Release();

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    uint32_t BytesPerPixel() const { return bytesPerPixel_; }
    uint32_t Pitch() const { return pitch_; }  // bytes from one row to the next
    // Writable pixels, written somewhere unknown: the surface counts as changed (a new stamp).
    uint8_t* Row(int32_t y) {
        Touch();
        return DrawRow(y);
    }
    // The pixels as they are meant to be: a recorded surface first draws what its record still owes.
    const uint8_t* Row(int32_t y) const {
        if (record_ != nullptr) BringUpToDate();
        return RowAsIs(y);
    }
    // The pixels as they stand, for the engine's own readers that asked the record first.
    const uint8_t* RowAsIs(int32_t y) const { return pixels_ + uint64_t(pitch_) * uint32_t(y); }
    // Writable pixels for a writer that reports what it writes with NoteDrawn before writing.
    uint8_t* DrawRow(int32_t y) { return pixels_ + uint64_t(pitch_) * uint32_t(y); }
    const QavPixelFormat& Format() const { return format_; }
    bool InVideoMemory() const { return videoMemory_; }

    // The pixel at (x, y) in the surface's format; the coordinates must lie inside the surface.
    uint32_t PixelAt(int32_t x, int32_t y) const;
    void SetPixelAt(int32_t x, int32_t y, uint32_t value);

    bool IsLost() const { return lost_; }
    // What the display does when it loses its video memory; system-memory surfaces are not affected.
    void MarkLost() { lost_ = videoMemory_, Touch(); }
    // Gives a lost surface its memory back; the pixels stay undefined until the picture is reloaded.
    void Restore() { lost_ = false, Touch(); }

    bool HasSourceKey() const { return hasSourceKey_; }
    uint32_t SourceKey() const { return sourceKey_; }
    void SetSourceKey(uint32_t key) { sourceKey_ = key, hasSourceKey_ = true; }
    bool HasDestKey() const { return hasDestKey_; }
    uint32_t DestKey() const { return destKey_; }
    void SetDestKey(uint32_t key) { destKey_ = key, hasDestKey_ = true; }

    // A value unique among all surfaces that changes whenever the pixels may have: equal stamps, same pixels.
    uint64_t Stamp() const { return stamp_; }

    // A recorded surface (the display's back buffer) keeps a record of each frame's drawing: what a frame
    // draws as the frame before did is not drawn again, and the surface notes the rectangles it really wrote
    // (Drawn), clipped to the surface, so that only they need showing. False when no record can be made.
    bool RecordDrawing(bool on);
    QavFrameRecord* Record() const { return record_; }
    // Every writer calls this before it writes the rectangle.
    void NoteDrawn(const QavRect& rect) {
        if (pendingMark_ != 0) BeforeSourceChange();
        stamp_ = NextStamp();
        if (record_ != nullptr) drawn_.Add(rect);
    }
    const QavDrawnArea& Drawn() const { return drawn_; }
    void ClearDrawn() { drawn_.Clear(); }

    // A record that has not drawn an operation reading this surface yet marks it: a change of its pixels
    // makes the record draw first.
    void MarkPending(uint64_t mark) { pendingMark_ = mark; }

    // Back buffers of a flip chain; the primary holds a reference to each.
    bool Attach(QavSurface* backBuffer);
    QavSurface* Attached(int index) const { return index >= 0 && index < attachedCount_ ? attached_[index] : nullptr; }

private:
    QavSurface() = default;
    ~QavSurface();

    // Surfaces are loaded on a worker thread while the main one draws: the stamps come from one atomic count.
    static uint64_t NextStamp() { return lastStamp_.fetch_add(1, std::memory_order_relaxed) + 1; }
    void Touch();
    void BringUpToDate() const;
    void BeforeSourceChange();

    static inline std::atomic<uint64_t> lastStamp_{0};

    std::atomic<int> references_{1};
    int32_t width_ = 0;
    int32_t height_ = 0;
    uint32_t bytesPerPixel_ = 0;
    uint32_t pitch_ = 0;
    uint8_t* pixels_ = nullptr;
    QavPixelFormat format_;
    bool videoMemory_ = false;
    bool lost_ = false;
    bool hasSourceKey_ = false;
    bool hasDestKey_ = false;
    uint32_t sourceKey_ = 0;
    uint32_t destKey_ = 0;
    QavSurface* attached_[kMaxAttached] = {};
    int attachedCount_ = 0;
    QavFrameRecord* record_ = nullptr;
    QavDrawnArea drawn_;
    uint64_t stamp_ = NextStamp();
    uint64_t pendingMark_ = 0;
};

// Where two surfaces of the same size and pixel size differ within the given areas: tiles of 32 x 32 pixels
// holding a difference, joined into rectangles and each cut to the pixels that differ. More than kMaxChanged
// rectangles become their common bounds. The result replaces what `changed` held.
constexpr int kMaxChanged = 64;
void QavFindChanges(const QavSurface& a, const QavSurface& b, const QavDrawnArea& areas,
                    std::vector<QavRect>& changed);
