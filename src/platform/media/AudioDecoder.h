#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/media/MediaBytes.h"

// Decodes the audio of a local MP3 (or AVI) file into interleaved 16-bit stereo at the mixer's rate.
namespace platform::media {

constexpr int kPcmRate = 44100;
constexpr int kPcmChannels = 2;

class AudioDecoder {
public:
    AudioDecoder();
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // False for a missing file, a file of another kind, or one without a decodable audio stream.
    bool Open(const char* path);
    // The same for a file held in memory (MP3 or AVI as bytes.kind says).
    bool Open(const MediaBytes& bytes);
    void Close();
    bool IsOpen() const;

    // Writes up to frames frames into out; fewer only at the end of the file, 0 once it is reached
    // (or after a decoding error).
    size_t Read(int16_t* out, size_t frames);
    bool AtEnd() const;
    // Back to the first sample.
    bool Rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::media
