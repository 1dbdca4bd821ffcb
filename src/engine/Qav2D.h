#pragma once
#include <cstdint>
#include <vector>

#include "engine/QavError.h"
#include "engine/QavImage.h"
#include "engine/QavPixelFormat.h"
#include "platform/Video.h"

// Display flags.
enum : uint32_t {
    QAV_2D_FULLSCREEN = 0x20,
    QAV_2D_WIDESURFACES = 0x2000,  // surfaces may be wider than the screen
    QAV_2D_GAMMA = 0x4000,         // a gamma ramp is available
};

// Options of LoadImageFile: the creation flags of the new surface (Targa files only).
struct QavImageFileOptions {
    uint32_t reserved[4] = {};
    uint32_t createFlags = 0;
};

// The display: the primary image (the frame shown) and the back-buffer image every screen draws into, both
// 16-bit 5-6-5 surfaces in memory. Flip shows the back buffer in the platform's window, through the gamma
// ramp that SetGamma computed. "Video memory" is a placement mark; GetMemoryState reports a fixed amount.
class QAV_2D {
public:
    // The amount of local video memory reported: enough for the largest set of resident pictures.
    static constexpr uint32_t kVideoMemoryBytes = 64u * 1024u * 1024u;
    static constexpr uint32_t kFpsOff = 0xFFFFFFFFu;

    QAV_2D();

    // Needs the platform's window to be open; the argument is not read.
    QavErrorCode Open(uint32_t reserved = 0);
    // A failure shows an "Error" box. Only 16 bits per pixel can be set; the refresh rate is not read.
    QavErrorCode SetMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t refreshRate,
                         uint32_t modeFlags);
    // The flip flags (0x800 wait, 0x1000 stretch) change nothing: every frame is scaled to the window.
    QavErrorCode Flip(uint32_t flipFlags);
    void Close();
    QavErrorCode SetGamma(float red, float green, float blue);
    QavErrorCode GetGamma(float& red, float& green, float& blue) const;
    QavErrorCode GetMemoryState(uint32_t& total, uint32_t& free, uint32_t kind) const;
    float GetFps() const { return frameRate_; }
    QavErrorCode SetFpsInterval(uint8_t enable, uint32_t intervalMs);
    QavErrorCode CheckOpen() const { return open_ ? QAV_OK : QAV_ERR_NOT_OPEN; }
    bool HasCaps(uint32_t mask) const { return (flags_ & mask) == mask; }
    QavErrorCode CopyImage(cQavImage& source, cQavImage& target, uint32_t flags);

    // Picture files, chosen by the end of the name (case-sensitive): "tga" or "TGA" is read as Targa, "jpg",
    // "JPG", "jpeg" or "JPEG" as JPEG; any other name gives 1. The image's old surface is released first,
    // whatever follows. A Targa file gets a surface with the options' creation flags (system memory without
    // options), a JPEG file one in system memory; the pixels are converted to the surface's format. On
    // success the file becomes the image's reload source (names of up to 259 characters).
    QavErrorCode LoadImageFile(cQavImage& image, const char* name, const QavImageFileOptions* options);
    // Writes a 16-bit image as an uncompressed Targa file (names ending in "tga" or "TGA"; any other gives
    // 1), bottom row first, pixels x1r5g5b5. The file is written under a temporary name and then renamed, so
    // a failed save leaves a former file whole. The third argument is not read.
    QavErrorCode SaveImageFile(cQavImage& image, const char* name, uint32_t reserved);

    cQavImage& PrimaryImage() { return primary_; }
    cQavImage& BackBufferImage() { return backBuffer_; }
    // The format every surface is created in unless another one is asked for.
    const QavPixelFormat& Format() const { return kQavFormat565; }
    // The size of the display mode: the size of the primary surface; 0 before SetMode and after Close.
    int32_t ModeWidth() const { return modeWidth_; }
    int32_t ModeHeight() const { return modeHeight_; }

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    uint32_t Flags() const { return flags_; }
    uint32_t FpsInterval() const { return interval_; }
    uint32_t TotalVideoMemory() const { return totalVideoMemory_; }
    uint32_t FreeVideoMemory() const { return freeVideoMemory_; }
    const platform::video::GammaRamp& SavedRamp() const { return savedRamp_; }
    const platform::video::GammaRamp& CurrentRamp() const { return currentRamp_; }

private:
    QavErrorCode SetModeSurfaces(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t modeFlags);
    QavErrorCode ModeFailed(QavErrorCode code);
    QavErrorCode LoadTargaFile(cQavImage& image, const char* name, const QavImageFileOptions* options);
    QavErrorCode LoadJpegFile(cQavImage& image, const char* name);
    bool Present();
    void CountFrame();

    bool open_ = false;
    bool gammaControl_ = false;  // the ramp can be read and set (after SetMode)
    bool gammaSet_ = false;      // SetGamma has handed a ramp to the device
    float gammaFactors_[3] = {1.0f, 1.0f, 1.0f};
    int32_t modeWidth_ = 0;
    int32_t modeHeight_ = 0;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t frames_ = 0;
    uint32_t interval_ = 500;
    uint32_t totalVideoMemory_ = 0;
    uint32_t freeVideoMemory_ = 0;
    uint32_t flags_ = 0;
    float frameRate_ = 0.0f;
    platform::video::GammaRamp savedRamp_ = {};
    platform::video::GammaRamp currentRamp_ = {};
    cQavImage primary_;
    cQavImage backBuffer_;
    // The platform's present count after the last frame; the rectangles of this frame that changed, in
    // back-buffer and in picture coordinates.
    uint64_t presentMark_ = ~uint64_t{0};
    std::vector<QavRect> changed_;
    std::vector<platform::video::Rect> rects_;
};
