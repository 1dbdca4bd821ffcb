#include "platform/media/VideoDecoder.h"

#include <algorithm>
#include <new>

#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioStreamDecoder.h"
#include "platform/media/LocalMediaInput.h"

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace platform::media {
namespace {

// A picture the scaler can read: a size within bounds, a format it takes, and data for each plane.
bool Showable(const AVFrame& picture) {
    if (picture.width < 1 || picture.height < 1 || picture.width > kMaxVideoSide ||
        picture.height > kMaxVideoSide)
        return false;
    const auto format = static_cast<AVPixelFormat>(picture.format);
    if (format <= AV_PIX_FMT_NONE || format >= AV_PIX_FMT_NB || sws_isSupportedInput(format) == 0)
        return false;
    const int planes = av_pix_fmt_count_planes(format);
    if (planes < 1 || planes > AV_NUM_DATA_POINTERS) return false;
    for (int i = 0; i < planes; ++i)
        if (picture.data[i] == nullptr || picture.linesize[i] == 0) return false;
    return true;
}

}  // namespace

struct VideoDecoder::State {
    LocalMediaInput input;
    AudioStreamDecoder audio;
    bool hasAudio = false;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    bool holding = false;  // frame holds the next picture, not yet handed out
    AVPacket* packet = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    int64_t startPts = 0;
    double frameMs = 40.0;  // one picture's length, and its time step when a picture carries no time
    int64_t frameCount = 0;
    int64_t lastMs = -1;  // the time of the last picture handed out
    bool endOfInput = false;

    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    bool Start();
    bool ReadMore();
    bool Receive();
    int64_t TimeOf(const AVFrame& picture) const;
};

// Opens the video stream (and the sound when there is one) and decodes up to the first picture.
bool VideoDecoder::State::Start() {
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    if (packet == nullptr || frame == nullptr) return false;
    AVFormatContext* format = input.Format();
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || decoder == nullptr) return false;
    codec = avcodec_alloc_context3(decoder);
    if (codec == nullptr || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0)
        return false;
    if (avcodec_open2(codec, decoder, nullptr) < 0) return false;
    if (codec->width < 1 || codec->height < 1 || codec->width > kMaxSide || codec->height > kMaxSide)
        return false;

    const AVStream* video = format->streams[stream];
    timeBase = video->time_base;
    if (timeBase.num <= 0 || timeBase.den <= 0) timeBase = AVRational{1, 1000};
    startPts = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    const AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        frameMs = std::clamp(1000.0 * rate.den / rate.num, 1.0, static_cast<double>(kMaxPictureMs));
    hasAudio = audio.Open(format);
    holding = Receive();
    return holding;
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

// Decodes into frame the next picture that can be shown; false at the end of the file or on a failure.
bool VideoDecoder::State::Receive() {
    for (;;) {
        const int result = avcodec_receive_frame(codec, frame);
        if (result == AVERROR(EAGAIN)) {
            if (!ReadMore()) return false;
            continue;
        }
        if (result < 0) return false;
        if (Showable(*frame)) return true;
        av_frame_unref(frame);
    }
}

// The picture's time from the start, kept within [last, last + kMaxPictureMs] of the previous picture.
int64_t VideoDecoder::State::TimeOf(const AVFrame& picture) const {
    const int64_t pts = picture.best_effort_timestamp;
    const int64_t earliest = std::max<int64_t>(lastMs, 0);
    const int64_t latest = lastMs < 0 ? kMaxPictureMs : lastMs + kMaxPictureMs;
    int64_t ms = static_cast<int64_t>(frameMs * static_cast<double>(frameCount));
    int64_t ticks = 0;
    if (pts != AV_NOPTS_VALUE && !__builtin_sub_overflow(pts, startPts, &ticks) && ticks >= 0)
        ms = av_rescale_q(ticks, timeBase, AVRational{1, 1000});  // INT64_MIN when it does not fit
    return std::clamp(ms, earliest, latest);
}

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(const char* path) {
    Close();
    state_.reset(new (std::nothrow) State);
    if (state_ != nullptr && state_->input.Open(path) && state_->Start()) return true;
    Close();
    return false;
}

bool VideoDecoder::Open(const MediaBytes& bytes) {
    Close();
    state_.reset(new (std::nothrow) State);
    if (state_ != nullptr && state_->input.Open(MediaBytes{bytes.data, bytes.size, MediaKind::Avi}) &&
        state_->Start())
        return true;
    Close();
    return false;
}

void VideoDecoder::Close() { state_.reset(); }
bool VideoDecoder::IsOpen() const { return state_ != nullptr; }
int VideoDecoder::Width() const { return state_ ? state_->codec->width : 0; }
int VideoDecoder::Height() const { return state_ ? state_->codec->height : 0; }
bool VideoDecoder::HasAudio() const { return state_ && state_->hasAudio; }

int64_t VideoDecoder::DecodedMs() const {
    if (state_ == nullptr) return 0;
    const State& s = *state_;
    const int64_t pictures = s.lastMs < 0 ? 0 : s.lastMs + static_cast<int64_t>(s.frameMs);
    const int64_t sound = s.hasAudio ? s.audio.Made() * 1000 / kPcmRate : 0;
    return std::max(pictures, sound);
}

bool VideoDecoder::NextFrame(uint16_t* pixels, int width, int height, int64_t& timeMs) {
    if (state_ == nullptr || pixels == nullptr || width < 1 || height < 1 || width > kMaxSide ||
        height > kMaxSide)
        return false;
    State& s = *state_;
    if (!s.holding && !s.Receive()) return false;
    s.holding = false;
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
    s.lastMs = timeMs;
    ++s.frameCount;
    av_frame_unref(s.frame);
    return ok;
}

void VideoDecoder::TakeAudio(std::vector<int16_t>& out) {
    out.clear();
    if (state_ == nullptr || !state_->hasAudio) return;
    out.resize(state_->audio.Queued() * 2);
    state_->audio.TakeFrames(out.data(), out.size() / 2);
}

}  // namespace platform::media
