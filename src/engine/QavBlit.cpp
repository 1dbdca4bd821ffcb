/*
 * Copies and fills pixel rectangles on surfaces, with optional stretching and source and
 * destination keys. The two public blit and fill calls check their arguments, clip the destination
 * and pack the work into a QavDrawOp, which Perform either hands to a frame record or draws at
 * once through QavDraw. QavDraw cuts the operation to a given area and picks the pixel loop by
 * kind, pixel size and keys. Throughout, the clip only limits which target pixels are visited;
 * source positions are computed from the full, unclipped rectangles.
 */
#include "engine/QavBlit.h"

#include "engine/QavFrameRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

// Load and Store move the first N bytes of a uint32_t. With the low byte first these are the low
// bits of the value; in the other byte order a 2- or 3-byte pixel would end up in the high bits
// and match no key.
static_assert(std::endian::native == std::endian::little, "pixels are stored little-endian");

namespace {

// Where the source pixels are read from: the surface itself, or a copy of its source rectangle when source
// and destination overlap on the same surface.
struct SourceView {
    const uint8_t* origin;  // pixel (x0, y0)
    // Bytes from one row to the next: the surface's pitch, or the tight row size when the view is
    // a copy.
    uint32_t pitch;
    int32_t x0;
    int32_t y0;

    // Takes y in coordinates of the source surface, whichever memory the view points at, so the
    // pixel loops need not know whether they read a copy.
    const uint8_t* Row(int64_t y) const { return origin + uint64_t(y - y0) * pitch; }
};

// Reads exactly N bytes, so the last 3-byte pixel of a row does not touch the byte after it. The
// upper bytes stay zero, which lets the result be compared whole with a key. memcpy also allows
// addresses that are not aligned.
template <uint32_t N>
inline uint32_t Load(const uint8_t* p) {
    uint32_t value = 0;
    std::memcpy(&value, p, N);
    return value;
}

// Writes the N low bytes of value and leaves the neighbouring pixel alone.
template <uint32_t N>
inline void Store(uint8_t* p, uint32_t value) {
    std::memcpy(p, &value, N);
}

struct Clip {
    int32_t x0, y0, x1, y1;  // the visible part of the destination rectangle, x1 and y1 exclusive
};

// Intersects the rectangle with the target. A span of -10 to 20 on a target 16 wide becomes 0 to
// 16. When the result is false the clip may be inverted and must not be used.
bool ClipToTarget(const QavRect& rect, const QavSurface& target, Clip& clip) {
    clip.x0 = std::max<int32_t>(rect.left, 0);
    clip.y0 = std::max<int32_t>(rect.top, 0);
    clip.x1 = std::min<int32_t>(rect.right, target.Width());
    clip.y1 = std::min<int32_t>(rect.bottom, target.Height());
    return clip.x0 < clip.x1 && clip.y0 < clip.y1;
}

// The source column or row for a destination one, nearest below, as a stretch maps them.
inline int64_t MapAxis(int64_t dest, int64_t destStart, int64_t destSize, int64_t srcStart, int64_t srcSize) {
    // Multiplying before dividing keeps the fraction, and 64 bits keep the product from
    // overflowing. Stretching 3 pixels to 6 maps 0, 1, 2, 3, 4, 5 to 0, 0, 1, 1, 2, 2. The callers
    // pass dest inside its span, so the result stays inside the source span.
    return srcStart + (dest - destStart) * srcSize / destSize;
}

// One row of 16-bit pixels with a source key: a key pixel keeps the target's, any other replaces it. A
// compare and select eight pixels at a time instead of a branch per pixel.
void CopyKeyedRow16(const uint8_t* in, uint8_t* out, int32_t count, uint16_t key) {
    using Lanes = uint16_t __attribute__((vector_size(16)));
    constexpr int32_t kLanes = int32_t(sizeof(Lanes) / sizeof(uint16_t));
    // Adding a scalar to a zero vector spreads the key over all eight lanes.
    const Lanes keys = Lanes{} + key;
    int32_t x = 0;
    // Runs only while a full block is left: 19 pixels take two blocks of eight, and the loop below
    // does the last three.
    for (; x + kLanes <= count; x += kLanes) {
        Lanes source, target;
        std::memcpy(&source, in + uint64_t(x) * 2, sizeof source);
        std::memcpy(&target, out + uint64_t(x) * 2, sizeof target);
        const Lanes isKey = (Lanes)(source == keys);  // all ones where the source pixel is the key
        // Key lanes take back the target pixel just read, so writing the whole block leaves them
        // unchanged.
        const Lanes merged = (target & isKey) | (source & ~isKey);
        std::memcpy(out + uint64_t(x) * 2, &merged, sizeof merged);
    }
    for (; x < count; ++x) {
        const uint32_t pixel = Load<2>(in + uint64_t(x) * 2);
        Store<2>(out + uint64_t(x) * 2, pixel == key ? Load<2>(out + uint64_t(x) * 2) : pixel);
    }
}

// Copies the clipped part of d from s. Both rectangles come in at full size, because the offsets
// and the stretch ratio depend on them; the clip must lie inside d and the view must cover s. The
// keys are template arguments, so their tests cost nothing in the variants without them.
template <uint32_t N, bool kSourceKey, bool kDestKey>
void CopyPixels(const SourceView& src, const QavRect& s, QavSurface& target, const QavRect& d, const Clip& clip,
                uint32_t sourceKey, uint32_t destKey) {
    const int64_t sw = s.Width(), sh = s.Height(), dw = d.Width(), dh = d.Height();
    const bool stretch = sw != dw || sh != dh;
    for (int32_t y = clip.y0; y < clip.y1; ++y) {
        const uint8_t* srcRow = src.Row(MapAxis(y, d.top, dh, s.top, sh));
        uint8_t* out = target.DrawRow(y) + uint64_t(clip.x0) * N;
        if (!stretch && !kSourceKey && !kDestKey) {
            // The offset skips the source columns cut off at the left: with d.left at -5 and the
            // clip starting at 0, the row starts 5 pixels into the source rectangle.
            std::memmove(out, srcRow + uint64_t(s.left + (clip.x0 - d.left) - src.x0) * N,
                         uint64_t(clip.x1 - clip.x0) * N);
            continue;
        }
        // Restricted to unstretched rows, since the block copy reads source pixels that lie side
        // by side.
        if (N == 2 && !stretch && kSourceKey && !kDestKey) {
            const uint8_t* in = srcRow + uint64_t(s.left + (clip.x0 - d.left) - src.x0) * N;
            // A key wider than the pixels matches none of them.
            if (sourceKey > 0xFFFFu)
                std::memmove(out, in, uint64_t(clip.x1 - clip.x0) * N);
            else
                CopyKeyedRow16(in, out, clip.x1 - clip.x0, uint16_t(sourceKey));
            continue;
        }
        // The remaining cases go pixel by pixel: stretches, destination keys, and source keys on
        // 3- or 4-byte pixels. The loop header advances out, so a skipped pixel still moves on.
        for (int32_t x = clip.x0; x < clip.x1; ++x, out += N) {
            const int64_t sx = stretch ? MapAxis(x, d.left, dw, s.left, sw) : s.left + (x - d.left);
            const uint32_t pixel = Load<N>(srcRow + uint64_t(sx - src.x0) * N);
            if (kSourceKey && pixel == sourceKey) continue;
            // Tests what the target holds now, before the write. With both keys a pixel must pass
            // both tests.
            if (kDestKey && Load<N>(out) != destKey) continue;
            Store<N>(out, pixel);
        }
    }
}

// Turns the two run-time flags into template arguments, once per blit instead of once per pixel.
template <uint32_t N>
void CopyByKeys(bool sourceKeyed, bool destKeyed, const SourceView& src, const QavRect& s, QavSurface& target,
                const QavRect& d, const Clip& clip, uint32_t sourceKey, uint32_t destKey) {
    if (sourceKeyed && destKeyed) return CopyPixels<N, true, true>(src, s, target, d, clip, sourceKey, destKey);
    if (sourceKeyed) return CopyPixels<N, true, false>(src, s, target, d, clip, sourceKey, destKey);
    if (destKeyed) return CopyPixels<N, false, true>(src, s, target, d, clip, sourceKey, destKey);
    CopyPixels<N, false, false>(src, s, target, d, clip, sourceKey, destKey);
}

// Right and bottom are exclusive, so rectangles that merely touch, such as 0 to 10 and 10 to 20,
// do not overlap.
bool Overlaps(const QavRect& a, const QavRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

QavRect RectOf(const Clip& clip) { return QavRect{clip.x0, clip.y0, clip.x1, clip.y1}; }

// Copies the operation's source into the target inside the clip; the source is read as it stands.
bool DrawCopy(const QavDrawOp& op, QavSurface& target, const Clip& clip) {
    const QavSurface& source = *op.other;
    const QavRect& s = op.source;
    const uint32_t n = source.BytesPerPixel();
    SourceView view{source.RowAsIs(s.top) + uint64_t(s.left) * n, source.Pitch(), s.left, s.top};
    std::unique_ptr<uint8_t[]> copy;
    // Without the copy, moving a rectangle down its own surface would read rows already
    // overwritten. The test takes the unclipped destination, so it may copy needlessly but cannot
    // miss an overlap.
    if (&source == &target && Overlaps(s, op.dest)) {
        const uint32_t rowBytes = uint32_t(s.Width()) * n;
        copy.reset(new (std::nothrow) uint8_t[uint64_t(rowBytes) * uint64_t(s.Height())]);
        if (copy == nullptr) return false;
        for (int32_t y = s.top; y < s.bottom; ++y)
            std::memcpy(copy.get() + uint64_t(y - s.top) * rowBytes, view.Row(y), rowBytes);
        // The copy keeps the source's x0 and y0, so the coordinates used by the pixel loops stay
        // valid.
        view = SourceView{copy.get(), rowBytes, s.left, s.top};
    }
    // Follows the only failing exit, so a copy that runs out of memory reports no drawn area.
    target.NoteDrawn(RectOf(clip));
    const uint32_t sourceKey = op.value, destKey = op.destKey;
    // The source's pixel size also holds for the target, because QavBlitSurface accepts only equal
    // layouts.
    switch (n) {
        case 2: CopyByKeys<2>(op.sourceKeyed, op.destKeyed, view, s, target, op.dest, clip, sourceKey, destKey); break;
        case 3: CopyByKeys<3>(op.sourceKeyed, op.destKeyed, view, s, target, op.dest, clip, sourceKey, destKey); break;
        default: CopyByKeys<4>(op.sourceKeyed, op.destKeyed, view, s, target, op.dest, clip, sourceKey, destKey); break;
    }
    return true;
}

// Writes value to each pixel of the clip or, when destKeyed is set, only to those that currently
// equal destKey.
template <uint32_t N>
void FillPixels(QavSurface& target, const Clip& clip, uint32_t value, bool destKeyed, uint32_t destKey) {
    for (int32_t y = clip.y0; y < clip.y1; ++y) {
        uint8_t* out = target.DrawRow(y) + uint64_t(clip.x0) * N;
        for (int32_t x = clip.x0; x < clip.x1; ++x, out += N) {
            if (destKeyed && Load<N>(out) != destKey) continue;
            Store<N>(out, value);
        }
    }
}

void DrawFill(const QavDrawOp& op, QavSurface& target, const Clip& clip) {
    target.NoteDrawn(RectOf(clip));
    switch (target.BytesPerPixel()) {
        case 2: FillPixels<2>(target, clip, op.value, op.destKeyed, op.destKey); break;
        case 3: FillPixels<3>(target, clip, op.value, op.destKeyed, op.destKey); break;
        default: FillPixels<4>(target, clip, op.value, op.destKeyed, op.destKey); break;
    }
}

uint32_t CutToPixel(uint32_t value, uint32_t bytesPerPixel) {
    // At 2 bytes the mask is 0xFFFF and 0x12345678 becomes 0x5678. Four bytes are handled apart
    // because shifting a 32-bit value by 32 is undefined.
    return bytesPerPixel >= 4 ? value : value & ((1u << (8 * bytesPerPixel)) - 1u);
}

// Hands the operation to the target's record, or to the record of the surface it copies out of, or draws it.
bool Perform(const QavDrawOp& op, QavSurface& target) {
    // The target's record comes first, so the operation joins whatever that record already holds.
    // For a copy within one surface this test also covers the source.
    if (QavFrameRecord* record = target.Record(); record != nullptr) return record->Draw(op);
    if (op.kind == QavDrawOp::Kind::Copy && op.other != &target) {
        if (QavFrameRecord* record = op.other->Record(); record != nullptr) {
            // The reworked operation looks from the source's side: other names the surface written
            // to and area is the source rectangle. The original goes along with it.
            QavDrawOp out = op;
            out.kind = QavDrawOp::Kind::CopyOut;
            out.other = &target;
            out.area = op.source;
            return record->CopyOut(out, op, target);
        }
    }
    return QavDraw(op, target, op.area);
}

}  // namespace

// Draws the part of the operation inside within. Source positions come from op.source and op.dest,
// not from the cut area, so a stretch drawn in pieces picks the same source pixels as one drawn
// whole.
bool QavDraw(const QavDrawOp& op, QavSurface& target, const QavRect& within) {
    const Clip clip{std::max(op.area.left, within.left), std::max(op.area.top, within.top),
                    std::min(op.area.right, within.right), std::min(op.area.bottom, within.bottom)};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return true;
    if (op.kind == QavDrawOp::Kind::Fill) {
        DrawFill(op, target, clip);
        return true;
    }
    // A kind other than Fill or Copy draws nothing here and counts as success.
    return op.kind != QavDrawOp::Kind::Copy || DrawCopy(op, target, clip);
}

bool QavBlitSurface(const QavSurface& source, const QavRect& s, QavSurface& target, const QavRect& d,
                    uint32_t blitFlags) {
    if (s.left < 0 || s.top < 0 || s.right > source.Width() || s.bottom > source.Height()) return false;
    if (s.Width() <= 0 || s.Height() <= 0 || d.Width() <= 0 || d.Height() <= 0) return false;
    if (!source.Format().SameLayout(target.Format())) return false;
    const bool destKeyed = (blitFlags & QAV_BLT_KEYDEST) != 0;
    if (destKeyed && !target.HasDestKey()) return false;
    Clip clip;
    // A destination wholly outside the target is a success with nothing to draw, unlike the bad
    // arguments above.
    if (!ClipToTarget(d, target, clip)) return true;
    QavDrawOp op;
    op.kind = QavDrawOp::Kind::Copy;
    // Asking for a source key the surface lacks gives a plain copy, whereas a missing destination
    // key fails the call.
    op.sourceKeyed = (blitFlags & QAV_BLT_KEYSRC) != 0 && source.HasSourceKey();
    op.destKeyed = destKeyed;
    op.other = &source;
    op.stamp = source.Stamp();
    op.source = s;
    op.dest = d;
    op.area = RectOf(clip);
    // The value field carries the source key for a copy and the pixel value for a fill.
    op.value = op.sourceKeyed ? source.SourceKey() : 0;
    op.destKey = destKeyed ? target.DestKey() : 0;
    return Perform(op, target);
}

bool QavFillSurface(QavSurface& target, const QavRect& rect, uint32_t value, uint32_t blitFlags) {
    // Only inverted rectangles fail. An empty one passes, leaves an empty clip and returns true.
    if (rect.Width() < 0 || rect.Height() < 0) return false;
    const bool destKeyed = (blitFlags & QAV_BLT_KEYDEST) != 0;
    if (destKeyed && !target.HasDestKey()) return false;
    Clip clip;
    if (!ClipToTarget(rect, target, clip)) return true;
    QavDrawOp op;
    op.kind = QavDrawOp::Kind::Fill;
    op.destKeyed = destKeyed;
    op.dest = rect;
    op.area = RectOf(clip);
    op.value = CutToPixel(value, target.BytesPerPixel());
    op.destKey = destKeyed ? target.DestKey() : 0;
    return Perform(op, target);
}
