#include "platform/media/AudioStreamDecoder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/media/AudioDecoder.h"

namespace platform::media {
namespace {
constexpr int kMaxInputRate = 384000;
}

AudioStreamDecoder::~AudioStreamDecoder() {
    av_frame_free(&frame_);
    swr_free(&resampler_);
    avcodec_free_context(&codec_);
}

bool AudioStreamDecoder::Open(AVFormatContext* format) {
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || codec == nullptr) return false;
    codec_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    if (codec_ == nullptr || frame_ == nullptr) return false;
    if (avcodec_parameters_to_context(codec_, format->streams[stream_]->codecpar) < 0) return false;
    if (avcodec_open2(codec_, codec, nullptr) < 0) return false;
    if (codec_->sample_rate <= 0 || codec_->sample_rate > kMaxInputRate || codec_->ch_layout.nb_channels <= 0)
        return false;

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, kPcmRate, &codec_->ch_layout,
                            codec_->sample_fmt, codec_->sample_rate, 0, nullptr) < 0)
        return false;
    return swr_init(resampler_) >= 0;
}

bool AudioStreamDecoder::Decode(const AVPacket* packet) {
    const int sent = avcodec_send_packet(codec_, packet);
    if (sent == AVERROR_INVALIDDATA) return true;
    if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
    return ReceiveFrames();
}

bool AudioStreamDecoder::Flush() {
    if (flushed_) return true;
    flushed_ = true;
    avcodec_send_packet(codec_, nullptr);  // fails only when the end was already sent
    if (!ReceiveFrames()) return false;
    return Convert(nullptr, 0);
}

void AudioStreamDecoder::Reset() {
    avcodec_flush_buffers(codec_);
    swr_close(resampler_);
    swr_init(resampler_);
    pending_.clear();
    readPos_ = 0;
    flushed_ = false;
}

size_t AudioStreamDecoder::TakeFrames(int16_t* out, size_t frames) {
    const size_t count = std::min(frames, Queued());
    if (count == 0) return 0;
    std::memcpy(out, pending_.data() + readPos_, count * 2 * sizeof(int16_t));
    readPos_ += count * 2;
    if (readPos_ == pending_.size()) {
        pending_.clear();
        readPos_ = 0;
    }
    return count;
}

bool AudioStreamDecoder::ReceiveFrames() {
    for (;;) {
        const int result = avcodec_receive_frame(codec_, frame_);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        const bool ok = Convert(const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
        av_frame_unref(frame_);
        if (!ok) return false;
    }
}

bool AudioStreamDecoder::Convert(const uint8_t** input, int inputSamples) {
    for (;;) {
        const int room = swr_get_out_samples(resampler_, inputSamples);
        if (room < 0) return false;
        if (room == 0) return true;
        if (readPos_ > 0) {
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(readPos_));
            readPos_ = 0;
        }
        const size_t used = pending_.size();
        pending_.resize(used + static_cast<size_t>(room) * 2);
        auto* target = reinterpret_cast<uint8_t*>(pending_.data() + used);
        const int made = swr_convert(resampler_, &target, room, input, inputSamples);
        if (made < 0) {
            pending_.resize(used);
            return false;
        }
        pending_.resize(used + static_cast<size_t>(made) * 2);
        // A flush (no input) repeats until the resampler has nothing left.
        if (input != nullptr || made == 0) return true;
    }
}

}  // namespace platform::media
