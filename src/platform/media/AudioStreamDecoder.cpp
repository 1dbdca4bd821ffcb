/*
 * Decodes one audio stream and converts it to the 16-bit stereo queue in pending_. After Open,
 * Decode sends a packet to the codec and ReceiveFrames collects the frames, which pass through
 * Convertible, SetUpFor and Convert into the queue, where TakeFrames picks them up. At the end of
 * the input Flush brings out what the codec and the resampler still hold. After that, or after a
 * seek, Reset must come before further packets.
 */
#include "platform/media/AudioStreamDecoder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/media/AudioDecoder.h"
#include "platform/media/MediaLimits.h"

namespace platform::media {
namespace {

// A frame the resampler can read: samples, a known format, an accepted rate and channel count, and data
// for each of its planes at least as long as its samples.
bool Convertible(const AVFrame& frame) {
    // The format is checked against its range before the size calculation below relies on it.
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    if (frame.nb_samples <= 0 || format <= AV_SAMPLE_FMT_NONE || format >= AV_SAMPLE_FMT_NB) return false;
    if (frame.sample_rate < kMinInputRate || frame.sample_rate > kMaxInputRate) return false;
    if (channels < 1 || channels > kMaxInputChannels || av_channel_layout_check(&frame.ch_layout) == 0)
        return false;
    if (frame.extended_data == nullptr) return false;
    // Receives the bytes one plane needs. 1152 stereo samples of planar float take 1152 * 4 = 4608
    // bytes in each of two planes; as packed 16-bit they take 4608 bytes in a single plane.
    int planeBytes = 0;
    if (av_samples_get_buffer_size(&planeBytes, channels, frame.nb_samples, format, 1) < 0) return false;
    // For audio only linesize[0] is set, and it holds for each plane.
    if (frame.linesize[0] < planeBytes) return false;
    const int planes = av_sample_fmt_is_planar(format) ? channels : 1;
    for (int i = 0; i < planes; ++i)
        if (frame.extended_data[i] == nullptr) return false;
    return true;
}

}  // namespace

AudioStreamDecoder::~AudioStreamDecoder() {
    av_frame_free(&frame_);
    DropResampler();
    avcodec_free_context(&codec_);
}

bool AudioStreamDecoder::Open(AVFormatContext* format) {
    const AVCodec* codec = nullptr;
    // Also picks the decoder. On failure stream_ holds a negative error code.
    stream_ = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || codec == nullptr) return false;
    codec_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    // What was allocated before a failure here or below is left to the destructor.
    if (codec_ == nullptr || frame_ == nullptr) return false;
    if (avcodec_parameters_to_context(codec_, format->streams[stream_]->codecpar) < 0) return false;
    return avcodec_open2(codec_, codec, nullptr) >= 0;
}

bool AudioStreamDecoder::Decode(const AVPacket* packet) {
    const int sent = avcodec_send_packet(codec_, packet);
    // A damaged packet is passed over, so that playback goes on with the next one.
    if (sent == AVERROR_INVALIDDATA) return true;
    if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
    return ReceiveFrames();
}

bool AudioStreamDecoder::Flush() {
    if (flushed_) return true;
    // Set before the work, so a flush that fails is not tried again until Reset.
    flushed_ = true;
    avcodec_send_packet(codec_, nullptr);  // fails only when the end was already sent
    if (!ReceiveFrames()) return false;
    // The resampler comes last, because the codec's final frames must go through it first. Null
    // input asks it for its held-back samples.
    return resampler_ == nullptr || Convert(nullptr, 0);
}

void AudioStreamDecoder::Reset() {
    // Also takes the codec out of the draining state that Flush put it in; it would accept no
    // packets otherwise.
    avcodec_flush_buffers(codec_);
    // The resampler's held samples belong to the old position and must not run into the new one.
    DropResampler();
    pending_.clear();
    readPos_ = 0;
    made_ = 0;
    flushed_ = false;
}

size_t AudioStreamDecoder::TakeFrames(int16_t* out, size_t frames) {
    const size_t count = std::min(frames, Queued());
    if (count == 0) return 0;
    // A frame is two int16_t values, and readPos_ counts values: taking 100 frames copies 400
    // bytes and moves readPos_ by 200.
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
        // The codec wants another packet, or has been drained; both are normal ends.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        if (result < 0) return false;
        bool ok = true;
        // A frame that cannot be converted, or for which no resampler can be set up, is dropped
        // without an error. Only a failing Convert stops decoding.
        if (Convertible(*frame_) && SetUpFor(*frame_))
            ok = Convert(const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
        av_frame_unref(frame_);
        if (!ok) return false;
    }
}

bool AudioStreamDecoder::SetUpFor(const AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    if (resampler_ != nullptr && format == inputFormat_ && frame.sample_rate == inputRate_ &&
        av_channel_layout_compare(&frame.ch_layout, &inputLayout_) == 0)
        return true;
    // The input changed in mid-stream: the old resampler's remaining samples are queued first, so
    // they play before the new frame.
    if (resampler_ != nullptr) Convert(nullptr, 0);
    DropResampler();
    if (av_channel_layout_copy(&inputLayout_, &frame.ch_layout) < 0) return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, kPcmRate, &inputLayout_, format,
                            frame.sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler_) < 0) {
        DropResampler();
        return false;
    }
    inputFormat_ = format;
    inputRate_ = frame.sample_rate;
    return true;
}

// Leaves resampler_ null, which SetUpFor and Flush read as "none set up". Calling it again does no
// harm.
void AudioStreamDecoder::DropResampler() {
    swr_free(&resampler_);
    av_channel_layout_uninit(&inputLayout_);
    inputFormat_ = AV_SAMPLE_FMT_NONE;
    inputRate_ = 0;
}

bool AudioStreamDecoder::Convert(const uint8_t** input, int inputSamples) {
    for (;;) {
        // An upper bound that includes samples held from earlier calls; 1152 samples at 22050 Hz
        // need room for at least 2304 frames.
        const int room = swr_get_out_samples(resampler_, inputSamples);
        if (room < 0) return false;
        if (room == 0) return true;
        // Drops the values already taken, so the queue does not keep growing while it is read.
        if (readPos_ > 0) {
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(readPos_));
            readPos_ = 0;
        }
        const size_t used = pending_.size();
        pending_.resize(used + static_cast<size_t>(room) * 2);
        // Taken after the resize, which may move the storage.
        auto* target = reinterpret_cast<uint8_t*>(pending_.data() + used);
        const int made = swr_convert(resampler_, &target, room, input, inputSamples);
        if (made < 0) {
            pending_.resize(used);
            return false;
        }
        // Cuts the queue back to what was really written, as room is only an estimate.
        pending_.resize(used + static_cast<size_t>(made) * 2);
        made_ += made;
        // A flush (no input) repeats until the resampler has nothing left.
        if (input != nullptr || made == 0) return true;
    }
}

}  // namespace platform::media
