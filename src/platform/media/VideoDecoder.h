#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/MediaBytes.h"
#include "platform/media/MediaLimits.h"

// Decodes a local AVI file: its pictures scaled to a requested size in 16-bit 5-6-5 pixels, and the audio
// met on the way as interleaved 16-bit stereo at 44.1 kHz (see AudioDecoder.h). Times come from what is
// decoded, never from the file's header: each picture's time is at least the previous one's and at most
// kMaxPictureMs after it.
namespace platform::media {

class VideoDecoder {
public:
    static constexpr int kMaxSide = kMaxVideoSide;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False for a missing file, a file of another kind, or one without a video stream that decodes to at
    // least one picture.
    bool Open(const char* path);
    // The same for an AVI held in memory (bytes.kind is not looked at).
    bool Open(const MediaBytes& bytes);
    void Close();
    bool IsOpen() const;
    int Width() const;
    int Height() const;
    bool HasAudio() const;
    // How long what has been decoded so far lasts, in milliseconds: the last picture's time plus one
    // picture's length, or the end of the decoded sound when that is later. Once NextFrame has returned
    // false, the length of the whole play.
    int64_t DecodedMs() const;

    // Decodes the next picture, scaled to width x height (stretched to fill) into pixels (rows of width);
    // timeMs is its presentation time from the start. Pictures that cannot be shown are skipped. False at
    // the end of the file.
    bool NextFrame(uint16_t* pixels, int width, int height, int64_t& timeMs);
    // Hands out the audio decoded so far and forgets it.
    void TakeAudio(std::vector<int16_t>& out);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::media
