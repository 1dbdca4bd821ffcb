#pragma once
#include <cstdint>

#include "engine/QavRect.h"
#include "engine/QavSurface.h"

// Blit flags an image passes with every blit: wait for the blitter (always set; our blits never have to
// wait), leave out source pixels equal to the source surface's source key, write only onto target pixels equal
// to the target surface's destination key.
enum : uint32_t {
    QAV_BLT_WAIT = 0x01,
    QAV_BLT_KEYSRC = 0x02,
    QAV_BLT_KEYDEST = 0x04,
};

// Copies the source rectangle of one surface onto the destination rectangle of another (or the same one),
// stretching when the sizes differ. The destination is clipped to the target; the source rectangle must lie
// inside its surface, both rectangles must be non-empty and both surfaces must have the same pixel layout,
// else nothing is drawn and the result is false. A destination key needs one set on the target.
bool QavBlitSurface(const QavSurface& source, const QavRect& sourceRect, QavSurface& target, const QavRect& destRect,
                    uint32_t blitFlags);

// Fills the rectangle, clipped to the target, with one pixel value (cut to the pixel size). With
// QAV_BLT_KEYDEST only target pixels equal to the target's destination key are written. An inverted
// rectangle, or a destination key without one on the target, fills nothing and gives false.
bool QavFillSurface(QavSurface& target, const QavRect& rect, uint32_t value, uint32_t blitFlags);
