/*
 * Runs a 16-bit display from two surfaces in memory: screens draw into the back buffer, and the
 * primary surface keeps a copy of the frame last shown. Open comes first, then SetMode, which
 * makes both surfaces, turns on the recording of drawn areas and fills the identity gamma ramp;
 * Flip and SetGamma need that done. Flip compares what was drawn with the primary copy and hands
 * the platform the rectangles that differ, then brings the copy up to date. The platform's present
 * count tells whether that copy still matches the window.
 */
#include "engine/Qav2D.h"

#include <algorithm>
#include <cstring>

#include "engine/QavFrameRecord.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"

namespace {

// Time of the last frame-rate measurement, one for the whole program.
uint32_t lastFpsMeasurement = 0;

// A gamma entry scaled by a factor, computed in double and truncated; anything outside 0..65535 is 65535.
uint16_t ScaleRampEntry(uint16_t entry, float factor) {
    // The test is written in the negative so that a NaN product also lands on 65535; converting
    // such a value or an out-of-range one to uint16_t would be undefined. Entry 32896 at factor
    // 1.5 gives 49344; at factor 2 it is 65792 and becomes 65535.
    const double scaled = double(entry) * double(factor);
    if (!(scaled >= 0.0 && scaled < 65536.0)) return 65535;
    return uint16_t(scaled);
}

}  // namespace

QAV_2D::QAV_2D() = default;

QavErrorCode QAV_2D::Open(uint32_t) {
    if (!platform::video::IsOpen()) return QAV_ERR_ARGUMENT;
    open_ = true;
    flags_ |= QAV_2D_WIDESURFACES | QAV_2D_GAMMA;
    totalVideoMemory_ = freeVideoMemory_ = kVideoMemoryBytes;
    return QAV_OK;
}

QavErrorCode QAV_2D::SetMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t,
                             uint32_t modeFlags) {
    const QavErrorCode result = SetModeSurfaces(width, height, bitsPerPixel, modeFlags);
    if (result != QAV_OK) platform::ShowMessageBox("Error", "QAV_2D::SetMode(..) failed !");
    return result;
}

// Gives the mode back when a surface of it could not be made.
QavErrorCode QAV_2D::ModeFailed(QavErrorCode code) {
    modeWidth_ = modeHeight_ = 0;
    return code;
}

QavErrorCode QAV_2D::SetModeSurfaces(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t modeFlags) {
    if (!open_) return QAV_ERR_NOT_OPEN;
    const bool fullScreen = (modeFlags & QAV_IMG_FLIP) != 0;
    // The platform shows 16-bit pictures of the window's size, scaling them to the screen.
    const bool windowSize = int64_t(width) == platform::video::Width() && int64_t(height) == platform::video::Height();
    const uint32_t twoBack = modeFlags & QAV_IMG_TWOBACK;
    if (fullScreen) {
        flags_ |= QAV_2D_FULLSCREEN;
        if (bitsPerPixel != 16 || !windowSize) return QAV_ERR_MODE;
    } else {
        flags_ &= ~QAV_2D_FULLSCREEN;
        if (bitsPerPixel != 16) return QAV_ERR_DESKTOP_DEPTH;
        if (!windowSize) return QAV_ERR_MODE;
    }
    modeWidth_ = int32_t(width);
    modeHeight_ = int32_t(height);
    presentMark_ = ~uint64_t{0};  // new surfaces: the first frame is shown whole

    const uint32_t primaryFlags = (fullScreen ? QAV_IMG_PRIMARY | QAV_IMG_FLIP : QAV_IMG_PRIMARY) | twoBack;
    QavErrorCode result = primary_.Create(*this, -1, -1, primaryFlags);
    if (result != QAV_OK) return ModeFailed(result);
    const uint32_t backFlags = fullScreen ? QAV_IMG_BACKBUFFER | QAV_IMG_FLIP
                                          : QAV_IMG_BACKBUFFER | (modeFlags & QAV_IMG_3D);
    result = backBuffer_.Create(*this, int32_t(width), int32_t(height), backFlags);
    if (result != QAV_OK) return ModeFailed(result);
    // Present asks this surface for the areas drawn since the last frame, so recording has to be
    // on before anything draws into it.
    if (!backBuffer_.surface->RecordDrawing(true)) return ModeFailed(QAV_ERR_MEMORY);
    backBuffer_.SetSourceRect(0, 0, int32_t(width), int32_t(height));
    backBuffer_.SetDestRect(0, 0, int32_t(width), int32_t(height));

    // The device's own ramp is the identity; SetGamma scales it.
    for (int i = 0; i < 256; ++i) {
        // 257 spreads 0..255 over the full 16 bits: 255 * 257 = 65535 and 128 * 257 = 32896.
        const uint16_t entry = uint16_t(i * 257);
        savedRamp_.red[i] = savedRamp_.green[i] = savedRamp_.blue[i] = entry;
    }
    gammaControl_ = true;

    QavFillRecord clear;
    clear.rect = QavRect{0, 0, int32_t(width), int32_t(height)};
    backBuffer_.FillRect(backBuffer_, clear);
    // Stored only once both surfaces exist: when creating one fails, Width() and Height() keep
    // their former values while ModeWidth() and ModeHeight() drop to 0.
    width_ = width;
    height_ = height;
    return QAV_OK;
}

QavErrorCode QAV_2D::Flip(uint32_t) {
    QavSurface* front = primary_.surface;
    QavSurface* back = backBuffer_.surface;
    if (front == nullptr || back == nullptr) return QAV_ERR_NOT_OPEN;
    // The record is closed before the check for lost surfaces, so a frame that is not shown ends
    // its record too.
    if (QavFrameRecord* record = back->Record(); record != nullptr) record->EndFrame();
    QavErrorCode result = QAV_OK;
    if (front->IsLost() || back->IsLost()) {
        // The frame drawn into lost memory is not shown; the owners reload their pictures.
        front->Restore();
        back->Restore();
    } else if (!Present()) {
        result = QAV_ERR_FLIP;
    }
    // Counted for lost and refused frames as well, so GetFps gives the rate of Flip calls that
    // found both surfaces.
    CountFrame();
    return result;
}

// Shows the back buffer (in a window: its source rectangle) and keeps the shown frame in the primary surface.
// Only the parts drawn since the last frame that differ from the shown one are handed to the platform; the
// whole frame when the window showed something else meanwhile.
bool QAV_2D::Present() {
    QavSurface& back = *backBuffer_.surface;
    QavSurface& front = *primary_.surface;
    QavRect shown{0, 0, back.Width(), back.Height()};
    if (!(flags_ & QAV_2D_FULLSCREEN)) {
        const QavRect& r = backBuffer_.sourceRect;
        // The source rectangle may reach beyond the buffer, so it is cut to it: -20..300 in a 640
        // wide buffer becomes 0..300. If nothing is left, Flip returns QAV_ERR_FLIP.
        shown = QavRect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, back.Width()),
                        std::min(r.bottom, back.Height())};
        if (shown.Width() <= 0 || shown.Height() <= 0) return false;
    }
    shown.right = std::min(shown.right, front.Width());
    shown.bottom = std::min(shown.bottom, front.Height());
    if (shown.Width() <= 0 || shown.Height() <= 0) return false;

    if (platform::video::PresentCount() != presentMark_) {
        changed_.assign(1, shown);
    } else {
        QavFindChanges(back, front, back.Drawn(), changed_);
        // Drawing outside the shown rectangle is not part of this frame.
        for (QavRect& r : changed_)
            r = QavRect{std::max(r.left, shown.left), std::max(r.top, shown.top), std::min(r.right, shown.right),
                        std::min(r.bottom, shown.bottom)};
        std::erase_if(changed_, [](const QavRect& r) { return r.Width() <= 0 || r.Height() <= 0; });
    }
    rects_.clear();
    // PresentChanged gets positions relative to the shown picture, whose first pixel is passed as
    // the pointer: with shown.left 100, a change at 130 goes out as 30. changed_ itself stays in
    // buffer coordinates for the copy below.
    for (const QavRect& r : changed_)
        rects_.push_back(platform::video::Rect{int(r.left - shown.left), int(r.top - shown.top), int(r.Width()),
                                               int(r.Height())});
    const auto* pixels = reinterpret_cast<const uint16_t*>(back.RowAsIs(shown.top)) + shown.left;
    // The stride is given in 2-byte pixels, hence the halved pitch. On failure the primary copy
    // and the drawn areas stay untouched, so the next Flip can still find these changes.
    if (!platform::video::PresentChanged(pixels, int(shown.Width()), int(shown.Height()), int(back.Pitch() / 2),
                                         gammaSet_ ? &currentRamp_ : nullptr, rects_.data(), rects_.size()))
        return false;
    const uint32_t n = back.BytesPerPixel();
    for (const QavRect& r : changed_) {
        front.NoteDrawn(r);
        for (int32_t y = r.top; y < r.bottom; ++y)
            std::memcpy(front.DrawRow(y) + uint64_t(r.left) * n, back.RowAsIs(y) + uint64_t(r.left) * n,
                        uint64_t(r.Width()) * n);
    }
    back.ClearDrawn();
    // Read after our own present, so a different value at the next Flip means that something else
    // was presented in between.
    presentMark_ = platform::video::PresentCount();
    return true;
}

void QAV_2D::CountFrame() {
    if (interval_ == kFpsOff) return;
    ++frames_;
    const uint32_t now = platform::clock::NowMs();
    // Unsigned subtraction stays right when the 32-bit millisecond value wraps. interval_ is at
    // least 10, so the division below has no zero divisor; 30 frames in 500 ms give 60.
    const uint32_t elapsed = now - lastFpsMeasurement;
    if (elapsed >= interval_) {
        frameRate_ = float(double(frames_) * 1000.0 / double(elapsed));
        lastFpsMeasurement = now;
        frames_ = 0;
    }
}

void QAV_2D::Close() {
    modeWidth_ = modeHeight_ = 0;
    primary_.Release();
    backBuffer_.Release();
    flags_ = 0;
}

QavErrorCode QAV_2D::SetGamma(float red, float green, float blue) {
    if (!(flags_ & QAV_2D_GAMMA) || !gammaControl_) return QAV_ERR_NO_GAMMA;
    // The ramp is computed from the identity ramp, not from the current one, so factors do not
    // build up over calls: 0.5 followed by 1.0 is full brightness again. The platform gets the
    // result with the next Present.
    for (int i = 0; i < 256; ++i) {
        currentRamp_.red[i] = ScaleRampEntry(savedRamp_.red[i], red);
        currentRamp_.green[i] = ScaleRampEntry(savedRamp_.green[i], green);
        currentRamp_.blue[i] = ScaleRampEntry(savedRamp_.blue[i], blue);
    }
    gammaFactors_[0] = red;
    gammaFactors_[1] = green;
    gammaFactors_[2] = blue;
    gammaSet_ = true;
    return QAV_OK;
}

QavErrorCode QAV_2D::GetGamma(float& red, float& green, float& blue) const {
    if (!(flags_ & QAV_2D_GAMMA) || !gammaControl_) return QAV_ERR_NO_GAMMA;
    red = gammaFactors_[0];
    green = gammaFactors_[1];
    blue = gammaFactors_[2];
    return QAV_OK;
}

QavErrorCode QAV_2D::GetMemoryState(uint32_t& total, uint32_t& free, uint32_t) const {
    if (!open_) return QAV_ERR_NOT_OPEN;
    total = free = kVideoMemoryBytes;
    return QAV_OK;
}

QavErrorCode QAV_2D::SetFpsInterval(uint8_t enable, uint32_t intervalMs) {
    if (intervalMs < 10) return QAV_ERR_ARGUMENT;
    interval_ = enable == 1 ? intervalMs : kFpsOff;
    return QAV_OK;
}

QavErrorCode QAV_2D::CopyImage(cQavImage& source, cQavImage& target, uint32_t copyFlags) {
    if (!open_ || source.surface == nullptr) return QAV_ERR_NOT_OPEN;
    // This start value makes the plain Create run when video memory was not asked for; when it
    // was, only this same error leads to the second try, and other errors end the copy.
    QavErrorCode result = QAV_ERR_VIDEO_SURFACE;
    if (copyFlags & QAV_IMG_VIDEOMEM) result = target.Create(*this, source.width, source.height, QAV_IMG_VIDEOMEM);
    if (result == QAV_ERR_VIDEO_SURFACE) result = target.Create(*this, source.width, source.height, 0);
    if (result != QAV_OK) return QAV_ERR_SURFACE;
    const QavRect whole{0, 0, source.width, source.height};
    if (!QavBlitSurface(*source.surface, whole, *target.surface, whole, 0)) return QAV_ERR_SURFACE;
    uint32_t key = 0;
    if (source.GetColorKey(key, QAV_IMG_SRCKEY) == QAV_OK) target.SetColorKey(key, QAV_IMG_SRCKEY);
    if (source.GetColorKey(key, QAV_IMG_DESTKEY) == QAV_OK) target.SetColorKey(key, QAV_IMG_DESTKEY);
    return QAV_OK;
}
