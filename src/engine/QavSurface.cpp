#include "engine/QavSurface.h"

#include <cstring>
#include <new>

namespace {

uint32_t BytesPerPixelOf(uint32_t bitsPerPixel) {
    switch (bitsPerPixel) {
        case 15:
        case 16: return 2;
        case 24: return 3;
        case 32: return 4;
        default: return 0;
    }
}

}  // namespace

QavSurface* QavSurface::Create(int32_t width, int32_t height, const QavPixelFormat& format, bool videoMemory) {
    if (width < 1 || width > 65535 || height < 1 || height > 65535) return nullptr;
    const uint32_t bytesPerPixel = BytesPerPixelOf(format.bitsPerPixel);
    if (bytesPerPixel == 0) return nullptr;
    // Rows start on 4-byte boundaries.
    const uint32_t pitch = (uint32_t(width) * bytesPerPixel + 3u) & ~3u;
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
    for (int i = 0; i < attachedCount_; ++i) attached_[i]->Release();
    delete[] pixels_;
}

void QavSurface::Release() {
    if (--references_ == 0) delete this;
}

bool QavSurface::Attach(QavSurface* backBuffer) {
    if (backBuffer == nullptr || attachedCount_ == kMaxAttached) return false;
    attached_[attachedCount_++] = backBuffer;
    return true;
}

uint32_t QavSurface::PixelAt(int32_t x, int32_t y) const {
    uint32_t value = 0;
    std::memcpy(&value, Row(y) + uint64_t(uint32_t(x)) * bytesPerPixel_, bytesPerPixel_);
    return value;
}

void QavSurface::SetPixelAt(int32_t x, int32_t y, uint32_t value) {
    std::memcpy(Row(y) + uint64_t(uint32_t(x)) * bytesPerPixel_, &value, bytesPerPixel_);
}
