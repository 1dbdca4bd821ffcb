/*
 * Streams a decoded music file into a mixer voice. Open prepares the decoder and the voice;
 * StartVoice fills the queue, starts the sound and sets a timer whose ticks call Refill. Samples
 * pass from the decoder through pending_ to the voice. Stop ends the timer but leaves decoder and
 * pending_ as they are, while Restart rewinds and empties them.
 */
#include "engine/QavMusic.h"

#include "engine/QavVolume.h"
#include "platform/Timers.h"

namespace {
constexpr size_t kDecodeFrames = 4096;
}

QAV_MUSIC::~QAV_MUSIC() { Close(); }

QavErrorCode QAV_MUSIC::Open(const char* fileName) {
    open_ = 0;
    if (fileName == nullptr) return QAV_ERR_FILE;
    Close();
    if (!decoder_.Open(fileName)) return QAV_ERR_DEVICE;
    voice_ = platform::audio::CreateStream(platform::media::kPcmChannels, platform::media::kPcmRate, kQueueFrames);
    if (voice_ == 0) return QAV_ERR_DEVICE;
    // The gain belongs to the voice, so each new voice is given the kept volume_, which also
    // outlives Close.
    platform::audio::SetGain(voice_, qav_volume::HundredthsDbToGain(volume_));
    open_ = 1;
    return QAV_OK;
}

QavErrorCode QAV_MUSIC::Play(uint8_t) {
    if (!open_) return QAV_ERR_AUDIO_NOT_OPEN;
    if (playing_) return QAV_ERR_PLAYING;
    StartVoice();
    playing_ = 1;
    return QAV_OK;
}

QavErrorCode QAV_MUSIC::Restart() {
    if (!open_) return QAV_ERR_AUDIO_NOT_OPEN;
    StopVoice();
    // A fresh voice drops what was queued and counts its position from 0 again.
    platform::audio::DestroyVoice(voice_);
    voice_ = platform::audio::CreateStream(platform::media::kPcmChannels, platform::media::kPcmRate, kQueueFrames);
    platform::audio::SetGain(voice_, qav_volume::HundredthsDbToGain(volume_));
    decoder_.Rewind();
    // Samples decoded before the rewind must go, or they would sound ahead of the beginning.
    pending_.clear();
    pendingFrame_ = 0;
    StartVoice();
    playing_ = 1;
    return QAV_OK;
}

int64_t QAV_MUSIC::GetPosition() const {
    if (!open_ || !playing_ || voice_ == 0) return 0;
    const auto frames = static_cast<int64_t>(platform::audio::GetPosition(voice_));
    // Multiplying first keeps fractions of a second: a quarter of kPcmRate in frames gives
    // 2,500,000 units.
    return frames * kUnitsPerSecond / platform::media::kPcmRate;
}

QavErrorCode QAV_MUSIC::Stop() {
    if (!open_) return QAV_ERR_AUDIO_NOT_OPEN;
    if (playing_) {
        StopVoice();
        playing_ = 0;
    }
    return QAV_OK;
}

QavErrorCode QAV_MUSIC::SetVolume(float volume) {
    if (!open_) return QAV_ERR_AUDIO_NOT_OPEN;
    volume_ = qav_volume::ToHundredthsDb(volume);
    if (voice_ != 0) platform::audio::SetGain(voice_, qav_volume::HundredthsDbToGain(volume_));
    return QAV_OK;
}

void QAV_MUSIC::Close() {
    if (playing_) {
        StopVoice();
        playing_ = 0;
    }
    if (voice_ != 0) platform::audio::DestroyVoice(voice_);
    voice_ = 0;
    decoder_.Close();
    pending_ = {};
    pendingFrame_ = 0;
}

void QAV_MUSIC::StartVoice() {
    // Filled before playback starts, so the voice has samples at once instead of waiting for the
    // first tick.
    Refill();
    platform::audio::Play(voice_, false);
    if (refillTimer_ == 0) refillTimer_ = platform::timers::Start(kRefillMs, true, &QAV_MUSIC::OnRefillTimer, this);
}

void QAV_MUSIC::StopVoice() {
    platform::audio::Stop(voice_);
    if (refillTimer_ != 0) platform::timers::Kill(refillTimer_);
    refillTimer_ = 0;
}

void QAV_MUSIC::OnRefillTimer(void* self) { static_cast<QAV_MUSIC*>(self)->Refill(); }

// Tops the voice's queue up from the decoder; what does not fit waits in pending_ for the next tick.
void QAV_MUSIC::Refill() {
    if (voice_ == 0) return;
    for (;;) {
        // A frame is two samples. If 1,000 of 4,096 frames were written, 3,096 remain and the next
        // write starts at sample 2,000.
        const size_t pendingFrames = pending_.size() / 2 - pendingFrame_;
        if (pendingFrames == 0) {
            if (decoder_.AtEnd()) return;
            pending_.resize(kDecodeFrames * 2);
            pending_.resize(decoder_.Read(pending_.data(), kDecodeFrames) * 2);
            pendingFrame_ = 0;
            // A read that yields nothing ends the loop even when AtEnd was false; otherwise it
            // would spin.
            if (pending_.empty()) return;
            continue;
        }
        const size_t written = platform::audio::WriteStream(voice_, pending_.data() + pendingFrame_ * 2, pendingFrames);
        pendingFrame_ += written;
        // A short write means the voice takes no more for now.
        if (written < pendingFrames) return;
    }
}
