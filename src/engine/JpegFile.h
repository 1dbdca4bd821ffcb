#pragma once
#include <cstddef>
#include <cstdint>

// JPEG pictures through libjpeg, decoded into 24-bit buffers: width x height pixels of three bytes (red,
// green, blue), rows top first, no gaps. Buffers are allocated here and freed by the caller with delete[].
// libjpeg's errors never end the program and are never shown: its error exit jumps back into the operation
// that failed, which cleans up and fails quietly.

// The loader constructs one for the length of its JPEG branch; it holds nothing.
class JpegFile {};

// Largest picture the reader accepts, in pixels per side and in total.
constexpr uint32_t kJpegMaxSide = 16384;
constexpr size_t kJpegMaxPixels = size_t{64} << 20;

// A new 24-bit buffer, or null on any failure (missing file, not a JPEG, corrupt stream, CMYK/YCCK, too
// large). The outputs are 0 until the picture's size is known.
uint8_t* JpegLoad(const char* name, uint32_t* width, uint32_t* height);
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
