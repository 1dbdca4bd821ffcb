#pragma once
#include <cstdint>

// The largest picture any reader hands to the display: no more pixels than the biggest picture the game
// draws, the 2,048 x 1,536 sea map (6 MB at 16 bits), and no side longer than 16,384 pixels (the font strips
// are up to 8,000 wide and a few pixels high). The archive, Targa and JPEG readers refuse a larger picture
// before anything is allocated for it, whatever the file claims.
inline constexpr uint32_t kQavMaxPictureSide = 16384;
inline constexpr uint64_t kQavMaxPicturePixels = uint64_t{2048} * 1536;

constexpr bool QavPictureSizeAccepted(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kQavMaxPictureSide && height <= kQavMaxPictureSide &&
           width * height <= kQavMaxPicturePixels;
}
