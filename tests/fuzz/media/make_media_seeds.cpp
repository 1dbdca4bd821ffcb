// Writes the media fuzz targets' seeds into a folder: short MP3s and AVIs (with PCM, MP3 or no sound), the
// kinds the game plays, small enough for many runs a second.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/MediaEncoder.h"

using namespace platform::media;

namespace {

// The tone is interleaved stereo with the same sine in both channels. Multiplying before dividing
// keeps the frame count exact: 60 ms gives 60 * 44100 / 1000 = 2646 frames, or 5292 samples.
std::vector<int16_t> Tone(int ms) {
    const size_t frames = static_cast<size_t>(ms) * 44100 / 1000;
    std::vector<int16_t> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        stereo[i * 2] = stereo[i * 2 + 1] =
            static_cast<int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.06));
    return stereo;
}

// Each picture is one flat grey of three equal bytes a pixel, so three pictures hold 0, 40 and 80.
// From the eighth on the shade wraps: 280 becomes 24.
std::vector<std::vector<uint8_t>> Pictures(int count, int width, int height) {
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < count; ++i)
        pictures.emplace_back(static_cast<size_t>(width) * static_cast<size_t>(height) * 3,
                              static_cast<uint8_t>(40 * i));
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_media_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "mp3");
    std::filesystem::create_directories(folder / "avi");
    // The returned string lives until the whole expression below ends, so its c_str() stays valid
    // during the call.
    const auto at = [&](const char* name) { return (folder / name).string(); };
    // The first failure skips the remaining writes, while seeds already written stay in the
    // folder.
    const bool ok =
        WriteMp3(at("mp3/tone.mp3").c_str(), Tone(60)) &&
        WriteAvi(at("avi/silent.avi").c_str(), 16, 16, 10, Pictures(3, 16, 16), {}) &&
        WriteAvi(at("avi/pcm.avi").c_str(), 16, 16, 10, Pictures(3, 16, 16), Tone(60)) &&
        WriteAvi(at("avi/mp3.avi").c_str(), 16, 16, 10, Pictures(3, 16, 16), Tone(60), AviSound::Mp3);
    if (!ok) std::fprintf(stderr, "make_media_seeds: could not write the seeds into %s\n", argv[1]);
    return ok ? 0 : 1;
}
