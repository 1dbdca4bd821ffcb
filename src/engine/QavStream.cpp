#include "engine/QavStream.h"

#include <algorithm>
#include <new>

#include "platform/Clock.h"
#include "platform/Timers.h"

QAV_STREAM::~QAV_STREAM() { Close(); }

bool QAV_STREAM::Open(const char* fileName, QAV_SOUND* device) {
    if (fileName == nullptr || device == nullptr || !device->IsOpen()) return false;
    Close();
    reader_ = new (std::nothrow) QAV_WAVEFILE;
    if (reader_ == nullptr) return false;
    if (!reader_->Open(fileName)) {
        delete reader_;
        reader_ = nullptr;
        return false;
    }
    // The voice takes 8 or 16-bit PCM of one or two channels, in whole frames.
    const uint32_t channels = reader_->Channels();
    const uint32_t bits = reader_->BitsPerSample();
    if (reader_->FormatTag() != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        reader_->BlockAlign() != channels * bits / 8)
        return false;

    // bufferLength_ ms of sound, computed in 64 bits, at most the whole data, in whole frames.
    const uint64_t wanted = static_cast<uint64_t>(reader_->BytesPerSecond()) * bufferLength_ / 1000;
    const uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(wanted, reader_->DataSize()));
    bufferSize_ = size - size % reader_->BlockAlign();
    duration_ = reader_->Duration();
    if (bufferSize_ == 0) return false;
    Prime();
    return voice_ != 0;
}

void QAV_STREAM::Prime() {
    if (primed_) return;
    writeCursor_ = 0;
    reader_->Rewind();
    // A fresh voice starts with an empty buffer whose play position is 0.
    platform::audio::DestroyVoice(voice_);
    voice_ = platform::audio::CreateStream(reader_->Channels(), static_cast<int>(reader_->SamplesPerSecond()),
                                           bufferSize_ / reader_->BlockAlign());
    if (voice_ == 0) return;
    FillFromFile(bufferSize_);
    primed_ = 1;
}

// Reads up to bytes from the file into the buffer at the write cursor, in two parts when the region wraps
// past the buffer's end. 0 after a short read, which ends the fill.
int QAV_STREAM::FillFromFile(uint32_t bytes) {
    if (voice_ == 0) return 0;
    const uint32_t first = std::min(bytes, bufferSize_ - writeCursor_);
    const uint32_t parts[2] = {first, bytes - first};
    uint32_t done = 0;
    int result = 1;
    for (uint32_t part : parts) {
        if (part == 0) continue;
        bytes_.resize(part);
        const uint32_t got = reader_->Read(bytes_.data(), part);
        Queue(bytes_.data(), got);
        done += got;
        if (got != part) {
            result = 0;
            break;
        }
    }
    writeCursor_ = (writeCursor_ + done) % bufferSize_;
    return result;
}

int QAV_STREAM::FillSilence(uint32_t bytes) {
    if (voice_ == 0) return 0;
    samples_.assign(static_cast<size_t>(bytes / reader_->BlockAlign()) * reader_->Channels(), 0);
    platform::audio::WriteStream(voice_, samples_.data(), samples_.size() / reader_->Channels());
    writeCursor_ = static_cast<uint32_t>((static_cast<uint64_t>(writeCursor_) + bytes) % bufferSize_);
    return 1;
}

void QAV_STREAM::Queue(const uint8_t* bytes, uint32_t count) {
    const uint32_t align = reader_->BlockAlign();
    const size_t values = static_cast<size_t>(count / align) * reader_->Channels();
    samples_.resize(values);
    if (reader_->BitsPerSample() == 8) {
        for (size_t i = 0; i < values; ++i) samples_[i] = static_cast<int16_t>((bytes[i] - 128) * 256);
    } else {
        for (size_t i = 0; i < values; ++i)
            samples_[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
    platform::audio::WriteStream(voice_, samples_.data(), values / reader_->Channels());
}

uint32_t QAV_STREAM::GetFreeBytes() const {
    if (voice_ == 0 || reader_ == nullptr) return 0;
    const size_t queued = platform::audio::StreamQueued(voice_);
    const size_t capacity = bufferSize_ / reader_->BlockAlign();
    return static_cast<uint32_t>((capacity - std::min(queued, capacity)) * reader_->BlockAlign());
}

int QAV_STREAM::OnTimer() {
    if (busy_.exchange(1) == 1) return 0;
    int result = 1;
    elapsed_ = platform::clock::NowMs() - startTime_;
    if (elapsed_ >= duration_) {
        Stop();
    } else {
        const uint32_t free = GetFreeBytes();
        if (free == 0) {
            result = 0;
        } else {
            const uint32_t remaining = reader_->DataSize() - reader_->BytesRead();
            if (remaining == 0)
                result = FillSilence(free);
            else if (remaining >= free)
                result = FillFromFile(free);
            else if ((result = FillFromFile(remaining)) == 1)
                result = FillSilence(free - remaining);
        }
    }
    busy_.exchange(0);
    return result;
}

void QAV_STREAM::TimerCallback(void* self) { static_cast<QAV_STREAM*>(self)->OnTimer(); }

void QAV_STREAM::Play() {
    if (voice_ == 0) return;
    if (playing_) Stop();
    if (!primed_) Prime();
    if (!platform::audio::Play(voice_, true)) return;
    startTime_ = platform::clock::NowMs();
    refillTimer_ = platform::timers::Start(refillPeriod_, true, &QAV_STREAM::TimerCallback, this);
    playing_ = 1;
    primed_ = 0;
}

// Runs on the main thread like the refills, so it never waits for one; called from a refill it kills the
// timer that is running it, which the timer service allows.
void QAV_STREAM::Stop() {
    if (!playing_) return;
    platform::audio::Stop(voice_);
    platform::timers::Kill(refillTimer_);
    refillTimer_ = 0;
    playing_ = 0;
}

void QAV_STREAM::Close() {
    Stop();
    platform::audio::DestroyVoice(voice_);
    voice_ = 0;
    delete reader_;
    reader_ = nullptr;
    primed_ = 0;
}
