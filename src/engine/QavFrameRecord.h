#pragma once
#include <cstdint>
#include <vector>

#include "engine/QavRect.h"
#include "engine/QavSurface.h"

// One drawing operation on a surface: a copy from another surface (or the same one), a fill, or a copy out of
// it into another surface. Pixel writes are fills of one pixel.
struct QavDrawOp {
    enum class Kind : uint8_t { Copy, Fill, CopyOut, Unknown };

    Kind kind = Kind::Unknown;
    bool sourceKeyed = false;
    bool destKeyed = false;
    const QavSurface* other = nullptr;  // Copy: the source; CopyOut: the surface written
    uint64_t stamp = 0;                 // Copy: the source's stamp; CopyOut: the written surface's after it
    QavRect source;                     // Copy, CopyOut: the source rectangle
    QavRect dest;                       // Copy, CopyOut: the destination rectangle; Fill: the rectangle
    QavRect area;                       // of the recorded surface: what a Copy or Fill writes, a CopyOut reads
    uint32_t value = 0;                 // Copy: the source key; Fill: the pixel value
    uint32_t destKey = 0;

    // A write whose result does not depend on what the target held: drawing it twice draws what once does.
    bool Pure(const QavSurface& target) const {
        return (kind == Kind::Copy && other != &target && !destKeyed) || (kind == Kind::Fill && !destKeyed);
    }
    bool Writes() const { return kind == Kind::Copy || kind == Kind::Fill || kind == Kind::Unknown; }
    bool SameAs(const QavDrawOp& o) const {
        return kind == o.kind && kind != Kind::Unknown && sourceKeyed == o.sourceKeyed && destKeyed == o.destKeyed &&
               other == o.other && (kind == Kind::CopyOut || stamp == o.stamp) && source == o.source &&
               dest == o.dest && value == o.value && destKey == o.destKey;
    }
};

// Draws the operation into the target, only inside `within` (and its area); false when a copy within one
// surface found no memory for its source. Implemented with the blits.
bool QavDraw(const QavDrawOp& op, QavSurface& target, const QavRect& within);

// The record of one surface's drawing, frame by frame. Screens draw their whole picture every frame; the
// record holds back each operation and compares it with the one at the same place in the frame before. Where
// every operation covering a pixel is the same, and in the same order, the pixel is what it was: only the
// areas of the operations that differ (in this frame and the last) are drawn, with this frame's operations
// cut to them. The operations are held back until the frame ends or someone needs the pixels (a copy out of
// the surface over a part still owed, a direct read or write, a change of a source); from there on the frame
// draws as it goes.
class QavFrameRecord {
public:
    explicit QavFrameRecord(QavSurface& target);
    ~QavFrameRecord();
    QavFrameRecord(const QavFrameRecord&) = delete;
    QavFrameRecord& operator=(const QavFrameRecord&) = delete;

    // A copy or fill onto the surface; false when one drawn at once could not be.
    bool Draw(const QavDrawOp& op);
    // A copy out of the surface (`out`, area: what it reads) into `written`, drawn as `copy` when it is.
    bool CopyOut(const QavDrawOp& out, const QavDrawOp& copy, QavSurface& written);
    // Someone writes the pixels directly, or they became undefined: nothing of this frame is known to match.
    void UnknownWrite();
    // Someone reads the pixels directly: what they must show is drawn.
    void DrawOwed();
    // The same, and the rest of the frame is drawn as it comes (a source of a held-back operation is about to
    // change, or the pixels are written outside the record).
    void Settle();
    // The frame is shown: what is still owed is drawn; the surface's Drawn() holds what this frame wrote.
    void EndFrame();

    // How many operations, or parts of them, the frame that ended last drew.
    int DrawnLastFrame() const { return drawnLastFrame_; }
    // How many operations this frame holds so far. A frame that never ends (drawing without a flip) holds at
    // most kMaxFrameOperations: past that it is drawn as it comes and the next frame is drawn whole.
    static constexpr size_t kMaxFrameOperations = 1 << 16;
    size_t HeldOperations() const { return ops_.size(); }

private:
    void StartHolding();
    void EndHolding();
    // Whether the operation is the last frame's at the same place; if not, both areas differ.
    bool Compare(const QavDrawOp& op, bool comparable);
    void Keep(const QavDrawOp& op, bool same);
    // The areas that may differ from the pixels as they stand, were the frame drawn up to now.
    QavDrawnArea Owed() const;

    QavSurface& target_;
    std::vector<QavDrawOp> last_;    // the frame before
    std::vector<QavDrawOp> ops_;     // this frame so far
    QavDrawnArea differing_;         // what this frame's operations so far draw other than the last one's
    QavDrawnArea covered_;           // what this frame's operations so far draw
    bool holding_ = false;           // no operation of this frame drawn yet
    bool nothingOwed_ = true;        // known since the last operation: the pixels are right as they stand
    bool sameSoFar_ = true;          // every operation so far as in the frame before
    bool lastSameAsBefore_ = false;  // the frame before drew what the one before it drew
    uint64_t mark_ = 0;              // what the held-back operations' sources carry
    int drawnOperations_ = 0;
    int drawnLastFrame_ = 0;
};

// A surface marked by a record is about to change.
void QavSourceChanging(uint64_t mark);
