/*
 * Ties a picture's surface reference to the rectangles, frame cell, colour keys and format used to
 * draw it. Create picks one of three builders, and each hands its new surface to TakeSurface,
 * which caches the format and channel shifts that fills onto this image need later. The position
 * and frame setters only change stored numbers; Blit passes the rectangles and blitFlags to the
 * blitter. The flags record memory placement and which keys are set, so they must change together
 * with the surface, as in MoveToMemory.
 */
#include "engine/QavImage.h"

#include <cstring>

#include "engine/Qav2D.h"

namespace {

bool SupportedDepth(uint32_t bitsPerPixel) {
    return bitsPerPixel == 15 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

// Edge arithmetic wraps like the 32-bit coordinates it works on instead of overflowing.
int32_t Offset(int32_t edge, int64_t by) { return int32_t(int64_t(edge) + by); }

// The edges of cell `index` of `cell` pixels along one axis.
void PlaceCell(int32_t index, int32_t cell, int32_t& low, int32_t& high) {
    low = index * cell;
    high = low + cell;
}

// Steps one axis's cell index, stopping at the last cell within `extent`; false, with the index and the
// edges at the first cell, when the step goes below it.
bool StepCell(int32_t& index, int32_t step, int32_t cell, int32_t extent, int32_t& low, int32_t& high) {
    // The sum is taken in 64 bits, so a large step can't overflow before the range tests.
    int64_t next = int64_t(index) + step;
    if (next < 0) {
        index = 0;
        PlaceCell(0, cell, low, high);
        return false;
    }
    // With cells of 32 in an extent of 128, index 4 would start at 128, past the picture, and
    // becomes 128 / 32 - 1 = 3. The edges are left to the caller on this path.
    if (next * cell >= extent) next = extent / cell - 1;
    index = int32_t(next);
    return true;
}

// An 8-bit channel value in a channel of the given width.
uint32_t ScaleChannel(uint8_t value, uint32_t bits) {
    if (bits == 0) return 0;
    // A value of 255 becomes 255 >> 3 = 31 in a 5-bit channel and 255 << 2 = 1020 in a 10-bit one.
    return bits <= 8 ? uint32_t(value) >> (8 - bits) : uint32_t(value) << (bits - 8);
}

}  // namespace

QavErrorCode cQavImage::Create(QAV_2D& display, int32_t w, int32_t h, uint32_t createFlags,
                               const QavPixelFormat* format) {
    if (display.CheckOpen() != QAV_OK) return QAV_ERR_NOT_OPEN;
    // An image that still holds a surface loses it and gets an error with nothing created; only a
    // further call creates the new one.
    if (surface != nullptr) {
        surface->Release();
        surface = nullptr;
        return QAV_ERR_HAS_SURFACE;
    }
    // The primary bit is tested first, so it wins when the back buffer bit is set too.
    if (createFlags & QAV_IMG_PRIMARY) return CreatePrimary(display, createFlags);
    if (createFlags & QAV_IMG_BACKBUFFER) return CreateBackBuffer(display, w, h, createFlags);
    // Only the depth and the three colour masks are taken from the caller's format;
    // QavMakePixelFormat supplies the rest.
    const QavPixelFormat wanted =
        format != nullptr ? QavMakePixelFormat(format->bitsPerPixel, format->redMask, format->greenMask,
                                               format->blueMask)
                          : display.Format();
    return CreatePicture(w, h, createFlags, wanted);
}

// The display's primary surface at the mode's size, with one or two back buffers attached for flipping.
QavErrorCode cQavImage::CreatePrimary(QAV_2D& display, uint32_t createFlags) {
    QavSurface* primary = QavSurface::Create(display.ModeWidth(), display.ModeHeight(), display.Format(), true);
    if (primary == nullptr) return QAV_ERR_PRIMARY;
    if (createFlags & QAV_IMG_FLIP) {
        const int backBuffers = (createFlags & QAV_IMG_TWOBACK) ? 2 : 1;
        for (int i = 0; i < backBuffers; ++i) {
            QavSurface* back = QavSurface::Create(primary->Width(), primary->Height(), primary->Format(), true);
            if (back == nullptr) {
                // The image doesn't hold the primary yet, so its reference must be given back
                // here; the image stays without a surface.
                primary->Release();
                return QAV_ERR_PRIMARY;
            }
            primary->Attach(back);
        }
    }
    flags |= QAV_IMG_VIDEOMEM | QAV_IMG_PRIMARY;
    TakeSurface(primary);
    return QAV_OK;
}

// The drawing target: the primary's attached back buffer when flipping, else a surface of its own in the
// display's format. It carries no colour keys.
QavErrorCode cQavImage::CreateBackBuffer(QAV_2D& display, int32_t w, int32_t h, uint32_t createFlags) {
    QavSurface* back = nullptr;
    if (createFlags & QAV_IMG_FLIP) {
        // The display's primary image must already exist with a flip chain, so it has to be
        // created before a flipping back buffer.
        QavSurface* primary = display.PrimaryImage().surface;
        back = primary != nullptr ? primary->Attached(0) : nullptr;
        if (back == nullptr) return QAV_ERR_PRIMARY;
        // The buffer is shared with the primary's chain. This reference is the image's own, and
        // Release later gives it back.
        back->AddRef();
        flags |= QAV_IMG_VIDEOMEM;
    } else if (createFlags & QAV_IMG_SYSMEM) {
        if (createFlags & QAV_IMG_3D) return QAV_ERR_ARGUMENT;
        back = QavSurface::Create(w, h, display.Format(), false);
        if (back == nullptr) return QAV_ERR_BACKBUFFER;
        flags |= QAV_IMG_SYSMEM;
    } else {
        back = QavSurface::Create(w, h, display.Format(), true);
        if (back == nullptr) return QAV_ERR_BACKBUFFER;
        flags |= QAV_IMG_VIDEOMEM;
    }
    // The attached back buffer has the mode's size whatever size was asked for.
    width = frameWidth = back->Width();
    height = frameHeight = back->Height();
    frameColumn = frameRow = 0;
    flags = (flags | QAV_IMG_BACKBUFFER) & ~(QAV_IMG_SRCKEY | QAV_IMG_DESTKEY);
    TakeSurface(back);
    return QAV_OK;
}

// A plain picture of the asked size and format, in video or system memory.
QavErrorCode cQavImage::CreatePicture(int32_t w, int32_t h, uint32_t createFlags, const QavPixelFormat& wanted) {
    if (w < 1 || w > 65535 || h < 1 || h > 65535) return QAV_ERR_ARGUMENT;
    flags &= ~QAV_IMG_3D;
    if (!SupportedDepth(wanted.bitsPerPixel)) {
        pixelFormat = QavPixelFormat{};
        return QAV_ERR_PIXEL_FORMAT;
    }
    // Without the video bit the picture goes to system memory, whatever other bits are set.
    const bool video = (createFlags & QAV_IMG_VIDEOMEM) != 0;
    QavSurface* created = QavSurface::Create(w, h, wanted, video);
    if (created == nullptr) {
        flags &= video ? ~QAV_IMG_VIDEOMEM : ~QAV_IMG_SYSMEM;
        return video ? QAV_ERR_VIDEO_SURFACE : QAV_ERR_SURFACE;
    }
    flags |= video ? QAV_IMG_VIDEOMEM : QAV_IMG_SYSMEM;
    width = frameWidth = w;
    height = frameHeight = h;
    // Both rectangles start as the whole picture at the origin, so a Blit with -1 for both axes
    // draws all of it at 0, 0.
    sourceRect = destRect = QavRect{0, 0, w, h};
    TakeSurface(created);
    return QAV_OK;
}

// Keeps a new surface and takes over its pixel format.
void cQavImage::TakeSurface(QavSurface* created) {
    // The caller's reference passes to the image without an AddRef. An older pointer would be
    // overwritten unreleased, so Create must find or leave surface null first.
    surface = created;
    pixelFormat = created->Format();
    channelShifts[0] = QavMaskShift(pixelFormat.redMask);
    channelShifts[1] = QavMaskShift(pixelFormat.greenMask);
    channelShifts[2] = QavMaskShift(pixelFormat.blueMask);
    channelShifts[3] = QavMaskShift(pixelFormat.alphaMask);
    // This drops any key bits, so colour keys have to be set after creation.
    blitFlags = QAV_BLT_WAIT;
}

void cQavImage::Release() {
    if (surface != nullptr) surface->Release();
    surface = nullptr;
    width = height = frameWidth = frameHeight = frameColumn = frameRow = 0;
    // The reload bits go with the other flags, though the file name, archive pointer and index
    // stay; SetSource must run again to set the bits.
    sourceKey = destKey = flags = blitFlags = 0;
    sourceRect = destRect = QavRect{};
}

// A blit or fill that meets a lost surface gives the lost surfaces their memory back (target first) and
// draws nothing this time.
QavErrorCode cQavImage::FailLost(QavSurface* first, QavSurface* second) {
    if (first != nullptr && first->IsLost()) first->Restore();
    if (second != nullptr && second->IsLost()) second->Restore();
    return QAV_ERR_BLIT;
}

QavErrorCode cQavImage::Blit(cQavImage& target, int32_t x, int32_t y) {
    if (target.surface == nullptr) return QAV_ERR_NO_TARGET;
    if (surface == nullptr) return QAV_ERR_NO_SOURCE;
    // Works on a copy, so the stored rectangle doesn't move. With destRect spanning 10 to 42, x =
    // 100 draws at 100 to 132. As -1 means "keep", drawing at exactly -1 takes SetPosition first
    // and then -1 here.
    QavRect dest = destRect;
    if (x != -1) dest.left = x, dest.right = Offset(x, destRect.Width());
    if (y != -1) dest.top = y, dest.bottom = Offset(y, destRect.Height());
    if (target.surface->IsLost() || surface->IsLost()) return FailLost(target.surface, surface);
    return QavBlitSurface(*surface, sourceRect, *target.surface, dest, blitFlags) ? QAV_OK : QAV_ERR_BLIT;
}

QavErrorCode cQavImage::FillRect(cQavImage& target, const QavFillRecord& fill) {
    if (target.surface == nullptr) return QAV_ERR_NO_TARGET;
    // The filling image may have no surface of its own; its surface matters only for this lost
    // test, and its blitFlags go to the fill.
    if (target.surface->IsLost() || (surface != nullptr && surface->IsLost()))
        return FailLost(target.surface, surface);
    if (fill.mode != 0) return QAV_ERR_BLIT;
    // The colour is built for the surface it lands in, from that surface's own channel widths.
    const QavPixelFormat& format = target.pixelFormat;
    // With a 5-bit red channel at shift 11, red 255 gives 31 << 11 = 0xF800. No alpha bits are
    // set.
    const uint32_t value = ScaleChannel(fill.red, format.redBits) << target.channelShifts[0] |
                           ScaleChannel(fill.green, format.greenBits) << target.channelShifts[1] |
                           ScaleChannel(fill.blue, format.blueBits) << target.channelShifts[2];
    return QavFillSurface(*target.surface, fill.rect, value, blitFlags) ? QAV_OK : QAV_ERR_BLIT;
}

QavErrorCode cQavImage::SetColorKey(uint32_t key, uint32_t kind) {
    if (surface == nullptr) return QAV_ERR_KEY_SURFACE;
    // The kind is compared whole, so passing both key bits at once matches neither branch and is
    // refused.
    if (kind == QAV_IMG_SRCKEY) {
        // The key lives in four places that must agree: the surface, the image's copy and flag bit
        // that GetColorKey reads, and the blitFlags bit that makes Blit apply it.
        surface->SetSourceKey(key);
        sourceKey = key;
        flags |= QAV_IMG_SRCKEY;
        blitFlags |= QAV_BLT_KEYSRC;
        return QAV_OK;
    }
    if (kind == QAV_IMG_DESTKEY) {
        surface->SetDestKey(key);
        destKey = key;
        flags |= QAV_IMG_DESTKEY;
        blitFlags |= QAV_BLT_KEYDEST;
        return QAV_OK;
    }
    return QAV_ERR_ARGUMENT;
}

QavErrorCode cQavImage::GetColorKey(uint32_t& key, uint32_t kind) const {
    if (surface == nullptr) return QAV_ERR_KEY_SURFACE;
    // Cleared before the kind is checked, so a missing key or bad kind leaves 0; without a surface
    // the caller's value is untouched.
    key = 0;
    if (kind == QAV_IMG_SRCKEY) {
        if (!(flags & QAV_IMG_SRCKEY)) return QAV_ERR_NO_SRC_KEY;
        key = sourceKey;
        return QAV_OK;
    }
    if (kind == QAV_IMG_DESTKEY) {
        if (!(flags & QAV_IMG_DESTKEY)) return QAV_ERR_NO_DEST_KEY;
        key = destKey;
        return QAV_OK;
    }
    return QAV_ERR_ARGUMENT;
}

void cQavImage::SetPosition(int32_t x, int32_t y) {
    // The size comes from the frame cell, so this undoes a stretch set up with SetDestRect, while
    // MoveBy keeps it.
    destRect = QavRect{x, y, Offset(x, frameWidth), Offset(y, frameHeight)};
}

void cQavImage::SetDestRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    destRect = QavRect{x, y, Offset(x, w), Offset(y, h)};
}

void cQavImage::SetSourceRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    sourceRect = QavRect{x, y, Offset(x, w), Offset(y, h)};
}

void cQavImage::MoveBy(int32_t dx, int32_t dy) {
    destRect = QavRect{Offset(destRect.left, dx), Offset(destRect.top, dy), Offset(destRect.right, dx),
                       Offset(destRect.bottom, dy)};
}

void cQavImage::ScrollSource(int32_t dx, int32_t dy) {
    // Nothing is clamped to the picture and the frame indexes don't follow, so the next frame
    // placement puts the edges back on the grid.
    sourceRect = QavRect{Offset(sourceRect.left, dx), Offset(sourceRect.top, dy), Offset(sourceRect.right, dx),
                         Offset(sourceRect.bottom, dy)};
}

QavErrorCode cQavImage::SetFrameWidth(int32_t w) {
    if (w < 1) return QAV_ERR_ARGUMENT;
    frameWidth = w;
    // Only the right edge moves. destRect keeps its old width, so a Blit stretches until
    // SetPosition or SetDestRect changes it.
    sourceRect.right = Offset(sourceRect.left, w);
    return QAV_OK;
}

QavErrorCode cQavImage::SetFrameHeight(int32_t h) {
    if (h < 1) return QAV_ERR_ARGUMENT;
    frameHeight = h;
    sourceRect.bottom = Offset(sourceRect.top, h);
    return QAV_OK;
}

QavErrorCode cQavImage::SetFrame(int32_t column, int32_t row) {
    if (column < 0 || row < 0) return QAV_ERR_ARGUMENT;
    // The indexes are stored even when the edges aren't moved. In a picture 128 wide with cells of
    // 32, column 3 is placed since 96 <= 96, but column 4 leaves the edges alone and the call
    // still returns QAV_OK.
    frameColumn = column;
    frameRow = row;
    // An axis whose cell would reach past the picture keeps its edges.
    if (int64_t(column) * frameWidth <= int64_t(width) - frameWidth)
        PlaceCell(column, frameWidth, sourceRect.left, sourceRect.right);
    if (int64_t(row) * frameHeight <= int64_t(height) - frameHeight)
        PlaceCell(row, frameHeight, sourceRect.top, sourceRect.bottom);
    return QAV_OK;
}

QavErrorCode cQavImage::StepFrame(int32_t columnStep, int32_t rowStep) {
    // Without a frame cell there is no neighbouring cell to step to.
    if (frameWidth <= 0 || frameHeight <= 0) return QAV_OK;
    // A column step below zero ends the call at column 0, before the row is touched.
    if (!StepCell(frameColumn, columnStep, frameWidth, width, sourceRect.left, sourceRect.right))
        return QAV_ERR_ARGUMENT;
    if (!StepCell(frameRow, rowStep, frameHeight, height, sourceRect.top, sourceRect.bottom))
        return QAV_ERR_ARGUMENT;
    // StepCell places edges only when it fails, so after two good steps both axes are placed here
    // from the new indexes.
    PlaceCell(frameColumn, frameWidth, sourceRect.left, sourceRect.right);
    PlaceCell(frameRow, frameHeight, sourceRect.top, sourceRect.bottom);
    return QAV_OK;
}

void cQavImage::GetPosition(int32_t& x, int32_t& y) const {
    x = destRect.left;
    y = destRect.top;
}

QavErrorCode cQavImage::GetPixelFormat(QavPixelFormat& out) const {
    if (surface == nullptr) return QAV_ERR_SURFACE;
    out = pixelFormat;
    return QAV_OK;
}

QavErrorCode cQavImage::GetPixel(int32_t x, int32_t y, uint32_t& value) const {
    // Release zeroes both sizes, so a released image already fails this range test, before the
    // surface test.
    if (x < 0 || x >= width || y < 0 || y >= height) return QAV_ERR_ARGUMENT;
    if (surface == nullptr) return QAV_ERR_LOCK;
    value = surface->PixelAt(x, y);
    return QAV_OK;
}

QavErrorCode cQavImage::PutPixel(int32_t x, int32_t y, uint32_t value) {
    if (x < 0 || x >= width || y < 0 || y >= height) return QAV_ERR_ARGUMENT;
    if (surface == nullptr) return QAV_ERR_LOCK;
    surface->SetPixelAt(x, y, value);
    return QAV_OK;
}

QavErrorCode cQavImage::SetSource(const char* fileName, uint32_t kind, uint32_t) {
    if (!(kind & QAV_IMG_FILE) || fileName == nullptr) return QAV_ERR_ARGUMENT;
    const size_t length = std::strlen(fileName);
    // The terminator needs a place too: 259 characters fit in the 260 bytes, 260 don't. A refused
    // name leaves the old one in place.
    if (length >= sizeof sourceFileName) return QAV_ERR_ARGUMENT;
    std::memcpy(sourceFileName, fileName, length + 1);
    flags |= QAV_IMG_FILE;
    return QAV_OK;
}

QavErrorCode cQavImage::SetSource(QAV_RESOURCE* archive, uint32_t kind, uint32_t index) {
    // A kind with both source bits is refused here, while the file overload accepts it.
    if ((kind & QAV_IMG_FILE) || !(kind & QAV_IMG_ARCHIVE)) return QAV_ERR_ARGUMENT;
    archiveIndex = index;
    // Only the pointer is stored and Release doesn't free it, so the archive stays the caller's.
    sourceArchive = archive;
    flags |= QAV_IMG_ARCHIVE;
    return QAV_OK;
}

QavErrorCode cQavImage::MoveToMemory(QAV_2D& display, uint32_t memory) {
    if (display.CheckOpen() != QAV_OK) return QAV_ERR_NOT_OPEN;
    if (surface == nullptr) return QAV_ERR_NO_SOURCE;
    // The contents of a lost surface can't be copied, so it has to be restored before a move.
    if (surface->IsLost()) return QAV_ERR_LOST;
    // An exact comparison: the video bit combined with any other bit counts as system memory.
    const bool toVideo = memory == QAV_IMG_VIDEOMEM;
    if (HasFlags(toVideo ? QAV_IMG_VIDEOMEM : QAV_IMG_SYSMEM)) return QAV_OK;
    QavSurface* moved = QavSurface::Create(surface->Width(), surface->Height(), surface->Format(), toVideo);
    if (moved == nullptr) return toVideo ? QAV_ERR_VIDEO_SURFACE : QAV_ERR_SURFACE;
    const QavRect whole{0, 0, surface->Width(), surface->Height()};
    // Copied with no key flags, so pixels of the key colour are carried over as well. Until this
    // succeeds the image keeps its old surface, and a failure changes nothing in it.
    if (!QavBlitSurface(*surface, whole, *moved, whole, 0)) {
        moved->Release();
        return QAV_ERR_SURFACE;
    }
    // The keys belong to the surface and must be read before the old one is released. blitFlags,
    // pixelFormat and the shifts still hold, as the new surface has the same format.
    if (surface->HasSourceKey()) moved->SetSourceKey(surface->SourceKey());
    if (surface->HasDestKey()) moved->SetDestKey(surface->DestKey());
    surface->Release();
    surface = moved;
    // Both placement bits are cleared before one is set, or the early return above could take the
    // image to be in both memories.
    flags = (flags & ~(QAV_IMG_VIDEOMEM | QAV_IMG_SYSMEM)) | (toVideo ? QAV_IMG_VIDEOMEM : QAV_IMG_SYSMEM);
    return QAV_OK;
}
