#pragma once
// Short test media made on the spot: a sine tone as MP3 and solid-colour pictures as AVI, in a temporary
// folder removed with the fixture.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/MediaEncoder.h"

class TempMediaFolder {
public:
    TempMediaFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "karvel-media-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempMediaFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

// Interleaved stereo at 44.1 kHz: a sine of hz in one channel (0 left, 1 right), silence in the other.
inline std::vector<int16_t> SineTone(double hz, int ms, int channel = 0, double amplitude = 12000.0) {
    const size_t frames = static_cast<size_t>(ms) * 44100 / 1000;
    std::vector<int16_t> samples(frames * 2, 0);
    for (size_t i = 0; i < frames; ++i)
        samples[i * 2 + static_cast<size_t>(channel)] =
            static_cast<int16_t>(amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / 44100.0));
    return samples;
}

inline std::vector<uint8_t> SolidPicture(int width, int height, uint32_t rgb) {
    std::vector<uint8_t> picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t i = 0; i < picture.size(); i += 3) {
        picture[i] = static_cast<uint8_t>(rgb >> 16);
        picture[i + 1] = static_cast<uint8_t>(rgb >> 8);
        picture[i + 2] = static_cast<uint8_t>(rgb);
    }
    return picture;
}
