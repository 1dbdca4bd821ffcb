#include "platform/media/AudioDecoder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/media/AudioStreamDecoder.h"
#include "platform/media/LocalMediaInput.h"

namespace platform::media {

struct AudioDecoder::State {
    LocalMediaInput input;
    AudioStreamDecoder audio;
    AVPacket* packet = nullptr;
    bool endOfInput = false;  // the demuxer has no more packets (the decoder may still hold samples)
    bool failed = false;

    ~State() { av_packet_free(&packet); }
};

AudioDecoder::AudioDecoder() = default;
AudioDecoder::~AudioDecoder() = default;

bool AudioDecoder::Open(const char* path) {
    Close();
    auto* state = new (std::nothrow) State;
    if (state == nullptr) return false;
    state_.reset(state);
    state->packet = av_packet_alloc();
    if (state->packet == nullptr || !state->input.Open(path) || !state->audio.Open(state->input.Format())) {
        Close();
        return false;
    }
    return true;
}

void AudioDecoder::Close() { state_.reset(); }

bool AudioDecoder::IsOpen() const { return state_ != nullptr; }

bool AudioDecoder::AtEnd() const {
    return state_ == nullptr || state_->failed || (state_->endOfInput && state_->audio.Drained());
}

size_t AudioDecoder::Read(int16_t* out, size_t frames) {
    if (state_ == nullptr) return 0;
    State& s = *state_;
    size_t done = 0;
    while (done < frames && !s.failed) {
        done += s.audio.TakeFrames(out + done * kPcmChannels, frames - done);
        if (done == frames) break;
        if (s.endOfInput) {
            if (s.audio.Drained()) break;
            if (!s.audio.Flush()) s.failed = true;
            continue;
        }
        const int result = av_read_frame(s.input.Format(), s.packet);
        if (result < 0) {
            s.endOfInput = true;
            continue;
        }
        const bool ok = s.packet->stream_index != s.audio.StreamIndex() || s.audio.Decode(s.packet);
        av_packet_unref(s.packet);
        if (!ok) s.failed = true;
    }
    return done;
}

bool AudioDecoder::Rewind() {
    if (state_ == nullptr) return false;
    State& s = *state_;
    if (av_seek_frame(s.input.Format(), s.audio.StreamIndex(), 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    s.audio.Reset();
    s.endOfInput = false;
    s.failed = false;
    return true;
}

}  // namespace platform::media
