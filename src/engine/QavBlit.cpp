#include "engine/QavBlit.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

static_assert(std::endian::native == std::endian::little, "pixels are stored little-endian");

namespace {

// Where the source pixels are read from: the surface itself, or a copy of its source rectangle when source
// and destination overlap on the same surface.
struct SourceView {
    const uint8_t* origin;  // pixel (x0, y0)
    uint32_t pitch;
    int32_t x0;
    int32_t y0;

    const uint8_t* Row(int64_t y) const { return origin + uint64_t(y - y0) * pitch; }
};

template <uint32_t N>
inline uint32_t Load(const uint8_t* p) {
    uint32_t value = 0;
    std::memcpy(&value, p, N);
    return value;
}

template <uint32_t N>
inline void Store(uint8_t* p, uint32_t value) {
    std::memcpy(p, &value, N);
}

struct Clip {
    int32_t x0, y0, x1, y1;  // the visible part of the destination rectangle, x1 and y1 exclusive
};

bool ClipToTarget(const QavRect& rect, const QavSurface& target, Clip& clip) {
    clip.x0 = std::max<int32_t>(rect.left, 0);
    clip.y0 = std::max<int32_t>(rect.top, 0);
    clip.x1 = std::min<int32_t>(rect.right, target.Width());
    clip.y1 = std::min<int32_t>(rect.bottom, target.Height());
    return clip.x0 < clip.x1 && clip.y0 < clip.y1;
}

// The source column or row for a destination one, nearest below, as a stretch maps them.
inline int64_t MapAxis(int64_t dest, int64_t destStart, int64_t destSize, int64_t srcStart, int64_t srcSize) {
    return srcStart + (dest - destStart) * srcSize / destSize;
}

// One row of 16-bit pixels with a source key: a key pixel keeps the target's, any other replaces it. A
// compare and select eight pixels at a time instead of a branch per pixel.
void CopyKeyedRow16(const uint8_t* in, uint8_t* out, int32_t count, uint16_t key) {
    using Lanes = uint16_t __attribute__((vector_size(16)));
    constexpr int32_t kLanes = int32_t(sizeof(Lanes) / sizeof(uint16_t));
    const Lanes keys = Lanes{} + key;
    int32_t x = 0;
    for (; x + kLanes <= count; x += kLanes) {
        Lanes source, target;
        std::memcpy(&source, in + uint64_t(x) * 2, sizeof source);
        std::memcpy(&target, out + uint64_t(x) * 2, sizeof target);
        const Lanes isKey = (Lanes)(source == keys);  // all ones where the source pixel is the key
        const Lanes merged = (target & isKey) | (source & ~isKey);
        std::memcpy(out + uint64_t(x) * 2, &merged, sizeof merged);
    }
    for (; x < count; ++x) {
        const uint32_t pixel = Load<2>(in + uint64_t(x) * 2);
        Store<2>(out + uint64_t(x) * 2, pixel == key ? Load<2>(out + uint64_t(x) * 2) : pixel);
    }
}

template <uint32_t N, bool kSourceKey, bool kDestKey>
void CopyPixels(const SourceView& src, const QavRect& s, QavSurface& target, const QavRect& d, const Clip& clip,
                uint32_t sourceKey, uint32_t destKey) {
    const int64_t sw = s.Width(), sh = s.Height(), dw = d.Width(), dh = d.Height();
    const bool stretch = sw != dw || sh != dh;
    for (int32_t y = clip.y0; y < clip.y1; ++y) {
        const uint8_t* srcRow = src.Row(MapAxis(y, d.top, dh, s.top, sh));
        uint8_t* out = target.DrawRow(y) + uint64_t(clip.x0) * N;
        if (!stretch && !kSourceKey && !kDestKey) {
            std::memmove(out, srcRow + uint64_t(s.left + (clip.x0 - d.left) - src.x0) * N,
                         uint64_t(clip.x1 - clip.x0) * N);
            continue;
        }
        if (N == 2 && !stretch && kSourceKey && !kDestKey) {
            const uint8_t* in = srcRow + uint64_t(s.left + (clip.x0 - d.left) - src.x0) * N;
            // A key wider than the pixels matches none of them.
            if (sourceKey > 0xFFFFu)
                std::memmove(out, in, uint64_t(clip.x1 - clip.x0) * N);
            else
                CopyKeyedRow16(in, out, clip.x1 - clip.x0, uint16_t(sourceKey));
            continue;
        }
        for (int32_t x = clip.x0; x < clip.x1; ++x, out += N) {
            const int64_t sx = stretch ? MapAxis(x, d.left, dw, s.left, sw) : s.left + (x - d.left);
            const uint32_t pixel = Load<N>(srcRow + uint64_t(sx - src.x0) * N);
            if (kSourceKey && pixel == sourceKey) continue;
            if (kDestKey && Load<N>(out) != destKey) continue;
            Store<N>(out, pixel);
        }
    }
}

template <uint32_t N>
void CopyByKeys(bool sourceKeyed, bool destKeyed, const SourceView& src, const QavRect& s, QavSurface& target,
                const QavRect& d, const Clip& clip, uint32_t sourceKey, uint32_t destKey) {
    if (sourceKeyed && destKeyed) return CopyPixels<N, true, true>(src, s, target, d, clip, sourceKey, destKey);
    if (sourceKeyed) return CopyPixels<N, true, false>(src, s, target, d, clip, sourceKey, destKey);
    if (destKeyed) return CopyPixels<N, false, true>(src, s, target, d, clip, sourceKey, destKey);
    CopyPixels<N, false, false>(src, s, target, d, clip, sourceKey, destKey);
}

// A plain copy into a surface that tracks its drawing writes and notes only the rows it changes: a screen
// that redraws its whole background every frame then reports only what moved.
void CopyChangedRows(const SourceView& src, const QavRect& s, QavSurface& target, const QavRect& d, const Clip& clip,
                     uint32_t n) {
    const uint64_t bytes = uint64_t(clip.x1 - clip.x0) * n;
    int32_t first = clip.y1, last = clip.y0 - 1;
    for (int32_t y = clip.y0; y < clip.y1; ++y) {
        const uint8_t* in = src.Row(s.top + (y - d.top)) + uint64_t(s.left + (clip.x0 - d.left) - src.x0) * n;
        uint8_t* out = target.DrawRow(y) + uint64_t(clip.x0) * n;
        if (std::memcmp(out, in, bytes) == 0) continue;
        std::memmove(out, in, bytes);
        first = std::min(first, y);
        last = y;
    }
    target.NoteDrawn(QavRect{clip.x0, first, clip.x1, last + 1});
}

bool Overlaps(const QavRect& a, const QavRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool QavBlitSurface(const QavSurface& source, const QavRect& s, QavSurface& target, const QavRect& d,
                    uint32_t blitFlags) {
    if (s.left < 0 || s.top < 0 || s.right > source.Width() || s.bottom > source.Height()) return false;
    if (s.Width() <= 0 || s.Height() <= 0 || d.Width() <= 0 || d.Height() <= 0) return false;
    if (!source.Format().SameLayout(target.Format())) return false;
    const bool sourceKeyed = (blitFlags & QAV_BLT_KEYSRC) != 0 && source.HasSourceKey();
    const bool destKeyed = (blitFlags & QAV_BLT_KEYDEST) != 0;
    if (destKeyed && !target.HasDestKey()) return false;

    Clip clip;
    if (!ClipToTarget(d, target, clip)) return true;

    const uint32_t n = source.BytesPerPixel();
    SourceView view{source.Row(s.top) + uint64_t(s.left) * n, source.Pitch(), s.left, s.top};
    std::unique_ptr<uint8_t[]> copy;
    if (&source == &target && Overlaps(s, d)) {
        const uint32_t rowBytes = uint32_t(s.Width()) * n;
        copy.reset(new (std::nothrow) uint8_t[uint64_t(rowBytes) * uint64_t(s.Height())]);
        if (copy == nullptr) return false;
        for (int32_t y = s.top; y < s.bottom; ++y)
            std::memcpy(copy.get() + uint64_t(y - s.top) * rowBytes, view.Row(y), rowBytes);
        view = SourceView{copy.get(), rowBytes, s.left, s.top};
    }

    const bool plain = !sourceKeyed && !destKeyed && s.Width() == d.Width() && s.Height() == d.Height();
    if (plain && target.TracksDrawing()) {
        if (&source == &target) {
            CopyChangedRows(view, s, target, d, clip, n);
            return true;
        }
        if (target.IsBase(source.Stamp(), s, d)) {
            // A repeat of the base copy: only what was drawn over it can differ from the source.
            const QavDrawnArea over = target.DrawnOverBase();
            for (const QavRect& r : over) {
                const Clip part{std::max(r.left, clip.x0), std::max(r.top, clip.y0), std::min(r.right, clip.x1),
                                std::min(r.bottom, clip.y1)};
                if (part.x0 < part.x1 && part.y0 < part.y1) CopyChangedRows(view, s, target, d, part, n);
            }
        } else {
            CopyChangedRows(view, s, target, d, clip, n);
        }
        target.SetBase(source.Stamp(), s, d);
        return true;
    }
    target.NoteDrawn(QavRect{clip.x0, clip.y0, clip.x1, clip.y1});
    const uint32_t sourceKey = source.SourceKey(), destKey = target.DestKey();
    switch (n) {
        case 2: CopyByKeys<2>(sourceKeyed, destKeyed, view, s, target, d, clip, sourceKey, destKey); break;
        case 3: CopyByKeys<3>(sourceKeyed, destKeyed, view, s, target, d, clip, sourceKey, destKey); break;
        default: CopyByKeys<4>(sourceKeyed, destKeyed, view, s, target, d, clip, sourceKey, destKey); break;
    }
    return true;
}

namespace {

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

}  // namespace

bool QavFillSurface(QavSurface& target, const QavRect& rect, uint32_t value, uint32_t blitFlags) {
    if (rect.Width() < 0 || rect.Height() < 0) return false;
    const bool destKeyed = (blitFlags & QAV_BLT_KEYDEST) != 0;
    if (destKeyed && !target.HasDestKey()) return false;
    Clip clip;
    if (!ClipToTarget(rect, target, clip)) return true;
    target.NoteDrawn(QavRect{clip.x0, clip.y0, clip.x1, clip.y1});
    switch (target.BytesPerPixel()) {
        case 2: FillPixels<2>(target, clip, value & 0xFFFFu, destKeyed, target.DestKey()); break;
        case 3: FillPixels<3>(target, clip, value & 0xFFFFFFu, destKeyed, target.DestKey()); break;
        default: FillPixels<4>(target, clip, value, destKeyed, target.DestKey()); break;
    }
    return true;
}
