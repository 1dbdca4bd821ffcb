#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "Synth.h"

// Encoding through FFmpeg's libraries: mono audio to an MP3 file (libmp3lame), and frames drawn by a callback
// to an AVI file (MPEG-4 part 2 video).
namespace audiodata {

bool EncodeMp3(const std::string& path, const Samples& samples, int bitRate, std::string& error);

// An RGB frame, 3 bytes per pixel, rows top to bottom.
struct RgbFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

using FrameSource = std::function<void(int frameIndex, RgbFrame& frame)>;

bool EncodeAvi(const std::string& path, int width, int height, int framesPerSecond, int frameCount,
               const FrameSource& drawFrame, std::string& error);

}  // namespace audiodata
