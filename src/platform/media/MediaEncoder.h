#pragma once
#include <cstdint>
#include <vector>

// Writes short MP3 and AVI files, so that tests and the data builder can make their own media.
namespace platform::media {

// Interleaved 16-bit stereo at 44.1 kHz as an MP3 file.
bool WriteMp3(const char* path, const std::vector<int16_t>& stereo);

// Pictures of width x height (even sides), each width * height * 3 bytes of 8-bit red, green, blue, at fps
// pictures a second; with audio (interleaved 16-bit stereo at 44.1 kHz, stored as sound says) when it is not
// empty.
enum class AviSound { Pcm, Mp3 };
bool WriteAvi(const char* path, int width, int height, int fps,
              const std::vector<std::vector<uint8_t>>& pictures, const std::vector<int16_t>& stereo,
              AviSound sound = AviSound::Pcm);

}  // namespace platform::media
