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
    // Opens the audio stream and decodes up to its first samples: a stream that decodes to nothing is
    // refused.
    bool Start() {
        if ((packet = av_packet_alloc()) == nullptr || !audio.Open(input.Format())) return false;
        while (audio.Queued() == 0 && Advance()) {
        }
        return audio.Queued() > 0;
    }
    // Feeds the decoder one more packet, or flushes it at the end of the input. False once nothing
    // more can come.
    bool Advance();
};

bool AudioDecoder::State::Advance() {
    if (failed) return false;
    if (endOfInput) {
        if (audio.Drained()) return false;
        if (!audio.Flush()) failed = true;
        return !failed && audio.Queued() > 0;
    }
    if (av_read_frame(input.Format(), packet) < 0) {
        endOfInput = true;
        return true;
    }
    const bool ok = packet->stream_index != audio.StreamIndex() || audio.Decode(packet);
    av_packet_unref(packet);
    if (!ok) failed = true;
    return ok;
}

AudioDecoder::AudioDecoder() = default;
AudioDecoder::~AudioDecoder() = default;

bool AudioDecoder::Open(const char* path) {
    Close();
    state_.reset(new (std::nothrow) State);
    if (state_ != nullptr && state_->input.Open(path) && state_->Start()) return true;
    Close();
    return false;
}

bool AudioDecoder::Open(const MediaBytes& bytes) {
    Close();
    state_.reset(new (std::nothrow) State);
    if (state_ != nullptr && state_->input.Open(bytes) && state_->Start()) return true;
    Close();
    return false;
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
    while (done < frames) {
        done += s.audio.TakeFrames(out + done * kPcmChannels, frames - done);
        if (done == frames || !s.Advance()) break;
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
