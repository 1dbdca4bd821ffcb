#pragma once
#include <cstddef>
#include <cstdint>

// JPEG pictures through libjpeg, decoded into 24-bit buffers: width x height pixels of three bytes (red,
// green, blue), rows top first, no gaps. Buffers are allocated here and freed by the caller with delete[].
// libjpeg's errors never end the program and are never shown: its error exit jumps back into the operation
// that failed, which cleans up and fails quietly.

// The loader constructs one for the length of its JPEG branch; it holds nothing.
class JpegFile {};

// The file is outside input. Besides libjpeg's own checks the reader applies the game's limits: a size
// within the pictures' limit (QavPictureSizeAccepted) checked before decompression starts, at most
// kJpegMaxMemory bytes for libjpeg's working buffers, at most kJpegMaxScans scans, and no data lost: a
// stream that ends early or whose coded data is damaged is refused, not shown with grey or garbled parts.
constexpr long kJpegMaxMemory = 64L << 20;
constexpr int kJpegMaxScans = 64;

// A new 24-bit buffer, or null on any failure (missing file, not a JPEG, corrupt or incomplete stream,
// CMYK/YCCK, too large). The outputs are 0 on failure.
uint8_t* JpegLoad(const char* name, uint32_t* width, uint32_t* height);
// The same from the bytes of a file in memory.
uint8_t* JpegLoadMemory(const uint8_t* data, size_t size, uint32_t* width, uint32_t* height);
// 1 with the size from the file's header, 0 on failure.
int JpegReadSize(const char* name, uint32_t* width, uint32_t* height);
// colour 0 writes grey; quality 0..100. 1 when the file is written, 0 on failure.
int JpegSave(const char* name, const uint8_t* buffer, uint32_t width, uint32_t height, int colour, int quality);

void JpegStoreRgbRow(const uint8_t* row, uint32_t width, uint8_t* buffer, uint32_t rowIndex);
void JpegStoreGreyRow(const uint8_t* row, uint32_t width, uint8_t* buffer, uint32_t rowIndex);

// Helpers on 24-bit buffers.
uint8_t* RgbPackRows(const uint8_t* source, uint32_t width, uint32_t sourcePitch, uint32_t height);
uint8_t* RgbPadRows(const uint8_t* source, uint32_t width, uint32_t height, uint32_t* pitch);
int RgbFlipRows(uint8_t* buffer, uint32_t rowBytes, uint32_t height);
int RgbSwapRedBlue(uint8_t* buffer, uint32_t width, uint32_t height);
int RgbToGrey(uint8_t* buffer, uint32_t width, uint32_t height);
