#pragma once
#include <cstdint>
#include <vector>

// Builds JPEG files in memory for the picture tests and the fuzz seeds.
namespace jpeg_writer {

enum class Scans { Baseline, Progressive, OnePerCoefficient };

// RGB rows (3 bytes a pixel) compressed with the library's defaults and the scans asked for:
// one baseline scan, the library's progression, or one scan per coefficient and component after a DC scan.
std::vector<uint8_t> Compress(const uint8_t* rgb, int width, int height, Scans scans);

}  // namespace jpeg_writer
