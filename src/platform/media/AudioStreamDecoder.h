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

// The resampler is set up from the decoded frames themselves, not from the file's header: each frame's
// sample format, channel layout and rate are checked before it is converted, and a change sets the
// resampler up again. A frame without samples, without data for each of its planes, or outside the
// accepted rates and channel counts (MediaLimits.h) is dropped.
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
    // Frames queued since the open or the last reset, taken or not.
    int64_t Made() const { return made_; }
    // Moves up to frames queued frames into out (interleaved stereo); returns how many.
    size_t TakeFrames(int16_t* out, size_t frames);

private:
    bool ReceiveFrames();
    // Sets the resampler up for this frame's format, layout and rate unless it already is; what the
    // previous set-up still holds is queued first. False when the frame cannot be converted.
    bool SetUpFor(const AVFrame& frame);
    void DropResampler();
    bool Convert(const uint8_t** input, int inputSamples);

    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVSampleFormat inputFormat_ = AV_SAMPLE_FMT_NONE;  // what resampler_ was set up for
    AVChannelLayout inputLayout_{};
    int inputRate_ = 0;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    bool flushed_ = false;
    std::vector<int16_t> pending_;
    size_t readPos_ = 0;  // in samples
    int64_t made_ = 0;
};

}  // namespace platform::media
