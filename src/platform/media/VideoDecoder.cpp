#include "platform/media/VideoDecoder.h"

#include <new>

#include "platform/media/AudioStreamDecoder.h"
#include "platform/media/LocalMediaInput.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace platform::media {

struct VideoDecoder::State {
    LocalMediaInput input;
    AudioStreamDecoder audio;
    bool hasAudio = false;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    int64_t startPts = 0;
    double frameMs = 40.0;  // used when a picture carries no time
    int64_t frameCount = 0;
    bool endOfInput = false;

    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    bool Open(const char* path);
    bool ReadMore();
    int64_t TimeOf(const AVFrame& picture) const;
};

bool VideoDecoder::State::Open(const char* path) {
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (packet == nullptr || frame == nullptr || !input.Open(path)) return false;
    AVFormatContext* format = input.Format();
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || decoder == nullptr) return false;
    codec = avcodec_alloc_context3(decoder);
    if (codec == nullptr || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0) return false;
    if (avcodec_open2(codec, decoder, nullptr) < 0) return false;
    if (codec->width < 1 || codec->height < 1 || codec->width > kMaxSide || codec->height > kMaxSide) return false;

    const AVStream* video = format->streams[stream];
    timeBase = video->time_base;
    startPts = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    const AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameMs = 1000.0 * rate.den / rate.num;
    hasAudio = audio.Open(format);
    return true;
}

// Feeds the decoders the next packet; at the end of the file it flushes them instead. False once
// nothing more can come.
bool VideoDecoder::State::ReadMore() {
    if (endOfInput) return false;
    if (av_read_frame(input.Format(), packet) < 0) {
        endOfInput = true;
        avcodec_send_packet(codec, nullptr);
        if (hasAudio) audio.Flush();
        return true;
    }
    bool ok = true;
    if (packet->stream_index == stream) {
        const int sent = avcodec_send_packet(codec, packet);
        ok = sent >= 0 || sent == AVERROR_INVALIDDATA || sent == AVERROR(EAGAIN);
    } else if (hasAudio && packet->stream_index == audio.StreamIndex()) {
        // A broken audio track only silences the sound, never the picture.
        if (!audio.Decode(packet)) hasAudio = false;
    }
    av_packet_unref(packet);
    return ok;
}

int64_t VideoDecoder::State::TimeOf(const AVFrame& picture) const {
    const int64_t pts = picture.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return static_cast<int64_t>(frameMs * static_cast<double>(frameCount));
    return av_rescale_q(pts - startPts, timeBase, AVRational{1, 1000});
}

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const char* path) {
    Close();
    auto* state = new (std::nothrow) State;
    if (state == nullptr) return false;
    state_.reset(state);
    if (!state->Open(path)) {
        Close();
        return false;
    }
    return true;
}

void VideoDecoder::Close() { state_.reset(); }
bool VideoDecoder::IsOpen() const { return state_ != nullptr; }
int VideoDecoder::Width() const { return state_ ? state_->codec->width : 0; }
int VideoDecoder::Height() const { return state_ ? state_->codec->height : 0; }
bool VideoDecoder::HasAudio() const { return state_ && state_->hasAudio; }

int64_t VideoDecoder::DurationMs() const {
    if (state_ == nullptr) return -1;
    const int64_t duration = state_->input.Format()->duration;
    return duration == AV_NOPTS_VALUE || duration < 0 ? -1 : av_rescale(duration, 1000, AV_TIME_BASE);
}

bool VideoDecoder::NextFrame(uint16_t* pixels, int width, int height, int64_t& timeMs) {
    if (state_ == nullptr || pixels == nullptr || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    State& s = *state_;
    for (;;) {
        const int result = avcodec_receive_frame(s.codec, s.frame);
        if (result == AVERROR(EAGAIN)) {
            if (!s.ReadMore()) return false;
            continue;
        }
        if (result < 0) return false;  // the end of the file, or a decoder failure
        if (s.frame->width < 1 || s.frame->height < 1 || s.frame->width > kMaxSide || s.frame->height > kMaxSide) {
            av_frame_unref(s.frame);
            return false;
        }
        s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height,
                                        static_cast<AVPixelFormat>(s.frame->format), width, height,
                                        AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
        bool ok = s.scaler != nullptr;
        if (ok) {
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(pixels)};
            const int strides[1] = {width * 2};
            ok = sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, planes, strides) > 0;
        }
        timeMs = s.TimeOf(*s.frame);
        ++s.frameCount;
        av_frame_unref(s.frame);
        return ok;
    }
}

void VideoDecoder::TakeAudio(std::vector<int16_t>& out) {
    out.clear();
    if (state_ == nullptr || !state_->hasAudio) return;
    out.resize(state_->audio.Queued() * 2);
    state_->audio.TakeFrames(out.data(), out.size() / 2);
}

}  // namespace platform::media
