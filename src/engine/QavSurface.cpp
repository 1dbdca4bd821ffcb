/*
 * Keeps reference-counted pixel buffers and finds where two of them differ. A write is announced
 * through Touch or NoteDrawn before the pixels change, so that drawing still owed from the old
 * pixels can be done first and the stamp is renewed. On a recorded surface the written rectangles
 * collect in a QavDrawnArea. QavFindChanges takes such areas, compares the two surfaces only
 * there, and turns the differing tiles into a short list of rectangles.
 */
#include "engine/QavSurface.h"

#include "engine/QavBlit.h"
#include "engine/QavFrameRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// 15-bit pixels fill two whole bytes; 0 marks a depth that Create refuses.
uint32_t BytesPerPixelOf(uint32_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 15:
        case 16: return 2;
        case 24: return 3;
        case 32: return 4;
        default: return 0;
    }
}

bool Contains(const QavRect& outer, const QavRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

QavRect Union(const QavRect& a, const QavRect& b) {
    return QavRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
}

int64_t Area(const QavRect& r) { return r.Width() * r.Height(); }

}  // namespace

void QavDrawnArea::Add(const QavRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        // Returning here after entries were dropped or shifted loses no coverage: a dropped
        // rectangle lies inside rect, which lies inside this one.
        if (Contains(rects_[i], rect)) return;
        if (!Contains(rect, rects_[i])) rects_[kept++] = rects_[i];
    }
    count_ = kept;
    if (count_ < kMax) {
        rects_[count_++] = rect;
        return;
    }
    // The list is full, so the new rectangle widens one entry. With 0..10 by 0..10 held, adding
    // 10..20 by 0..10 makes the area 200, a growth of 100. On a tie the earlier entry wins.
    int best = 0;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < count_; ++i) {
        const int64_t growth = Area(Union(rects_[i], rect)) - Area(rects_[i]);
        if (growth < bestGrowth) best = i, bestGrowth = growth;
    }
    rects_[best] = Union(rects_[best], rect);
}

QavSurface* QavSurface::Create(int32_t width, int32_t height, const QavPixelFormat& format, bool videoMemory) {
    if (width < 1 || width > 65535 || height < 1 || height > 65535) return nullptr;
    const uint32_t bytesPerPixel = BytesPerPixelOf(format.bitsPerPixel);
    if (bytesPerPixel == 0) return nullptr;
    // Rows start on 4-byte boundaries.
    const uint32_t pitch = (uint32_t(width) * bytesPerPixel + 3u) & ~3u;
    // A 24-bit row of 3 pixels has 9 bytes and a pitch of 12. The largest 32-bit surface needs
    // about 17 billion bytes, hence the 64-bit product.
    const uint64_t size = uint64_t(pitch) * uint32_t(height);
    auto* surface = new (std::nothrow) QavSurface;
    if (surface == nullptr) return nullptr;
    surface->pixels_ = new (std::nothrow) uint8_t[size]();
    if (surface->pixels_ == nullptr) {
        delete surface;
        return nullptr;
    }
    surface->width_ = width;
    surface->height_ = height;
    surface->bytesPerPixel_ = bytesPerPixel;
    surface->pitch_ = pitch;
    surface->format_ = format;
    surface->videoMemory_ = videoMemory;
    return surface;
}

QavSurface::~QavSurface() {
    delete record_;
    for (int i = 0; i < attachedCount_; ++i) attached_[i]->Release();
    delete[] pixels_;
}

void QavSurface::Release() {
    // The acquire and release ordering lets the thread that deletes the surface see what other
    // threads wrote before their own Release.
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

// Any earlier record is discarded even when recording stays on, and the drawn area starts empty.
// Only a failed allocation while turning it on gives false.
bool QavSurface::RecordDrawing(bool on) {
    delete record_;
    record_ = on ? new (std::nothrow) QavFrameRecord(*this) : nullptr;
    drawn_.Clear();
    return record_ != nullptr || !on;
}

void QavSurface::Touch() {
    // Row calls this before handing out its pointer, so operations still waiting to read this
    // surface get the old pixels.
    if (pendingMark_ != 0) BeforeSourceChange();
    if (record_ != nullptr) record_->UnknownWrite();
    stamp_ = NextStamp();
}

// The caller must have checked that there is a record.
void QavSurface::BringUpToDate() const { record_->DrawOwed(); }

void QavSurface::BeforeSourceChange() {
    const uint64_t mark = pendingMark_;
    // Cleared before the call, so that a write to this surface during it does not come back here.
    pendingMark_ = 0;
    QavSourceChanging(mark);
}

// Takes over the caller's reference without adding one, and the destructor releases it. On false
// the caller still owns it.
bool QavSurface::Attach(QavSurface* backBuffer) {
    if (backBuffer == nullptr || attachedCount_ == kMaxAttached) return false;
    attached_[attachedCount_++] = backBuffer;
    return true;
}

uint32_t QavSurface::PixelAt(int32_t x, int32_t y) const {
    uint32_t value = 0;
    // This is the const Row, so owed drawing is done first and the stamp stays. With 3-byte pixels
    // the top byte of value remains 0.
    std::memcpy(&value, Row(y) + uint64_t(uint32_t(x)) * bytesPerPixel_, bytesPerPixel_);
    return value;
}

// A fill of one pixel, so that a recorded surface records it like any other drawing.
void QavSurface::SetPixelAt(int32_t x, int32_t y, uint32_t value) {
    QavFillSurface(*this, QavRect{x, y, x + 1, y + 1}, value, 0);
}

namespace {

constexpr int32_t kTile = 32;

uint16_t Load16(const uint8_t* p) {
    uint16_t value;
    std::memcpy(&value, p, 2);
    return value;
}

// x0 must not exceed x1, since the length is converted to unsigned.
bool RowsDiffer(const QavSurface& a, const QavSurface& b, int32_t y, int32_t x0, int32_t x1) {
    const uint32_t n = a.BytesPerPixel();
    return std::memcmp(a.Row(y) + uint64_t(x0) * n, b.Row(y) + uint64_t(x0) * n, uint64_t(x1 - x0) * n) != 0;
}

// The rectangle cut to the rows and columns in which the surfaces differ; false when they do not.
bool CutToDifference(const QavSurface& a, const QavSurface& b, QavRect& r) {
    const uint32_t n = a.BytesPerPixel();
    // The bounds start inside out, so the first differing row sets them and top >= bottom means
    // that none was found.
    int32_t top = r.bottom, bottom = r.top, left = r.right, right = r.left;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        if (!RowsDiffer(a, b, y, r.left, r.right)) continue;
        top = std::min(top, y);
        bottom = y + 1;
        const uint8_t* pa = a.Row(y);
        const uint8_t* pb = b.Row(y);
        const auto same = [&](int32_t x) {
            return n == 2 ? Load16(pa + uint64_t(x) * 2) == Load16(pb + uint64_t(x) * 2)
                          : std::memcmp(pa + uint64_t(x) * n, pb + uint64_t(x) * n, n) == 0;
        };
        // The scans need no bounds check: this row is known to differ, so a differing pixel stops
        // both. Differences at 5 and 9 give x0 = 5 and x1 = 10.
        int32_t x0 = r.left, x1 = r.right;
        while (same(x0)) ++x0;
        while (same(x1 - 1)) --x1;
        left = std::min(left, x0);
        right = std::max(right, x1);
    }
    if (top >= bottom) return false;
    r = QavRect{left, top, right, bottom};
    return true;
}

}  // namespace

void QavFindChanges(const QavSurface& a, const QavSurface& b, const QavDrawnArea& areas,
                    std::vector<QavRect>& changed) {
    changed.clear();
    const int32_t width = std::min(a.Width(), b.Width()), height = std::min(a.Height(), b.Height());
    // Rounded up, so a width of 100 gives 4 columns, the last 4 pixels wide.
    const int32_t columns = (width + kTile - 1) / kTile, tileRows = (height + kTile - 1) / kTile;
    // The buffer is kept between calls, so two threads must not run this function at once.
    static std::vector<uint8_t> marked;
    marked.assign(size_t(columns) * size_t(tileRows), 0);
    for (const QavRect& area : areas) {
        const int32_t x0 = std::max(area.left, 0), x1 = std::min(area.right, width);
        const int32_t y0 = std::max(area.top, 0), y1 = std::min(area.bottom, height);
        for (int32_t y = y0; y < y1; ++y) {
            // One comparison of the whole span skips equal rows before any tile is looked at.
            if (!RowsDiffer(a, b, y, x0, x1)) continue;
            uint8_t* row = marked.data() + size_t(y / kTile) * size_t(columns);
            for (int32_t tx = x0 / kTile; tx * kTile < x1; ++tx)
                if (!row[tx] && RowsDiffer(a, b, y, std::max(x0, tx * kTile), std::min(x1, (tx + 1) * kTile)))
                    row[tx] = 1;
        }
    }
    // Runs of marked tiles in a tile row; a run below one of the same columns extends it.
    for (int32_t ty = 0; ty < tileRows; ++ty) {
        const uint8_t* row = marked.data() + size_t(ty) * size_t(columns);
        for (int32_t tx = 0; tx < columns;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int32_t end = tx;
            while (end < columns && row[end]) ++end;
            // A run covers whole tiles, so a difference outside the areas but inside a marked tile
            // is reported too.
            const QavRect run{tx * kTile, ty * kTile, std::min(end * kTile, width), std::min((ty + 1) * kTile, height)};
            // Only an exact match of columns is joined, which keeps the result rectangular and
            // free of unmarked tiles.
            auto above = std::find_if(changed.begin(), changed.end(), [&](const QavRect& r) {
                return r.left == run.left && r.right == run.right && r.bottom == run.top;
            });
            if (above != changed.end())
                above->bottom = run.bottom;
            else
                changed.push_back(run);
            tx = end;
        }
    }
    size_t kept = 0;
    // r is a copy and kept never passes the entry being read, so the list can be rewritten in
    // place.
    for (QavRect r : changed)
        if (CutToDifference(a, b, r)) changed[kept++] = r;
    changed.resize(kept);
    if (changed.size() <= size_t(kMaxChanged)) return;
    QavRect bounds = changed.front();
    for (const QavRect& r : changed) bounds = Union(bounds, r);
    changed.assign(1, bounds);
}
