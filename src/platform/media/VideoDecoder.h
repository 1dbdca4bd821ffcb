#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Decodes a local AVI file: its pictures scaled to a requested size in 16-bit 5-6-5 pixels, and the audio
// met on the way as interleaved 16-bit stereo at 44.1 kHz (see AudioDecoder.h).
namespace platform::media {

class VideoDecoder {
public:
    static constexpr int kMaxSide = 8192;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False for a missing file, a file of another kind, or one without a decodable video stream.
    bool Open(const char* path);
    void Close();
    bool IsOpen() const;
    int Width() const;
    int Height() const;
    bool HasAudio() const;
    // The length of the file in milliseconds, -1 when the file does not say.
    int64_t DurationMs() const;

    // Decodes the next picture, scaled to width x height (stretched to fill) into pixels (rows of width);
    // timeMs is its presentation time from the start. False at the end of the file.
    bool NextFrame(uint16_t* pixels, int width, int height, int64_t& timeMs);
    // Hands out the audio decoded so far and forgets it.
    void TakeAudio(std::vector<int16_t>& out);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::media
