#pragma once
// Internal to the media library: the audio stream of a demuxed file decoded and resampled to
// interleaved 16-bit stereo at 44.1 kHz.
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace platform::media {

class AudioStreamDecoder {
public:
    AudioStreamDecoder() = default;
    ~AudioStreamDecoder();
    AudioStreamDecoder(const AudioStreamDecoder&) = delete;
    AudioStreamDecoder& operator=(const AudioStreamDecoder&) = delete;

    // Picks the file's audio stream; false when there is none or it cannot be decoded.
    bool Open(AVFormatContext* format);
    int StreamIndex() const { return stream_; }

    // Feeds one packet of this stream; damaged packets are skipped. False on a decoder failure.
    bool Decode(const AVPacket* packet);
    // At the end of the input: drains the decoder and the resampler into the queue.
    bool Flush();
    // Everything decoded has been taken and the decoder is flushed.
    bool Drained() const { return flushed_ && Queued() == 0; }
    // Forgets what is queued and in the decoder (after a seek).
    void Reset();

    size_t Queued() const { return (pending_.size() - readPos_) / 2; }
    // Moves up to frames queued frames into out (interleaved stereo); returns how many.
    size_t TakeFrames(int16_t* out, size_t frames);

private:
    bool ReceiveFrames();
    bool Convert(const uint8_t** input, int inputSamples);

    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    bool flushed_ = false;
    std::vector<int16_t> pending_;
    size_t readPos_ = 0;  // in samples
};

}  // namespace platform::media
