/*
 * Loads a WAVE file into memory as 16-bit samples, gives them to a platform voice and controls
 * that voice. A voice_ of 0 means there is no buffer, and the playback and setting calls then
 * return the buffer error, so Load has to succeed first. Positions cross the interface as bytes of
 * the file's format but are frames inside. A timed play adds a timer that calls back into the
 * object, which is why releasing the sample also ends the timer.
 */
#include "engine/QavSample.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/QavVolume.h"
#include "engine/QavWaveFile.h"
#include "platform/Timers.h"

namespace {

constexpr uint32_t kMinFrequency = 100;
constexpr uint32_t kMaxFrequency = 100000;
constexpr uint32_t kReadPiece = 16384;  // bytes converted per read

// Tag 1 is PCM. The block size must equal channels times bytes per sample, 4 for 16-bit stereo,
// because frame counts and byte positions are computed from it.
bool IsPlayableFormat(const QAV_WAVEFILE& reader) {
    const uint16_t bits = reader.BitsPerSample();
    const uint16_t channels = reader.Channels();
    return reader.FormatTag() == 1 && (bits == 8 || bits == 16) && (channels == 1 || channels == 2) &&
           reader.BlockAlign() == static_cast<uint32_t>(channels) * (bits / 8u) &&
           reader.SamplesPerSecond() >= kMinFrequency && reader.SamplesPerSecond() <= kMaxFrequency;
}

// A voice setting the platform took is kept; one it did not take (or without a voice) is the buffer error.
template <typename T>
QavErrorCode Applied(bool taken, T& setting, T value) {
    if (!taken) return QAV_ERR_SOUND_BUFFER;
    setting = value;
    return QAV_OK;
}

// A kept voice setting, while there is a voice.
template <typename T>
QavErrorCode ReadBack(bool hasVoice, const T& setting, T& out) {
    if (!hasVoice) return QAV_ERR_SOUND_BUFFER;
    out = setting;
    return QAV_OK;
}

// Reads the whole data as 16-bit samples; false when the file delivers less than its data size.
bool ReadSamples(QAV_WAVEFILE& reader, size_t frames, platform::audio::PcmBuffer& pcm) {
    const bool eightBit = reader.BitsPerSample() == 8;
    const size_t bytesPerSample = eightBit ? 1 : 2;
    const size_t total = frames * reader.Channels();
    pcm.samples.resize(total);
    uint8_t piece[kReadPiece];
    size_t done = 0;
    while (done < total) {
        const size_t wanted = (total - done) * bytesPerSample;
        // The piece size is even, so a 16-bit sample is never split between two reads.
        const uint32_t ask = static_cast<uint32_t>(wanted < kReadPiece ? wanted : kReadPiece);
        if (reader.Read(piece, ask) != ask) return false;
        const size_t count = ask / bytesPerSample;
        for (size_t i = 0; i < count; ++i) {
            // Eight-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512. Sixteen-bit ones are assembled low byte first.
            pcm.samples[done + i] =
                eightBit
                    ? static_cast<int16_t>((piece[i] - 128) * 256)
                    : static_cast<int16_t>(static_cast<uint16_t>(piece[2 * i] | (piece[2 * i + 1] << 8)));
        }
        done += count;
    }
    return true;
}

}  // namespace

QAV_SAMPLE::~QAV_SAMPLE() {
    Release();
    loaded_ = false;
    playing_ = false;
}

QavErrorCode QAV_SAMPLE::Load(const char* fileName, QAV_SOUND* device) {
    if (device == nullptr || !device->IsOpen()) return QAV_ERR_AUDIO_NOT_OPEN;
    Release();
    std::unique_ptr<QAV_WAVEFILE> reader(new (std::nothrow) QAV_WAVEFILE);
    if (!reader) return QAV_ERR_MEMORY;
    if (!reader->Open(fileName)) return QAV_ERR_WAVE;
    if (!IsPlayableFormat(*reader)) return QAV_ERR_SOUND_BUFFER;
    // Rounds down, so a partial frame at the end of the data is left out.
    const size_t frames = reader->DataSize() / reader->BlockAlign();
    if (frames == 0) return QAV_ERR_SOUND_BUFFER;

    auto pcm = std::make_shared<platform::audio::PcmBuffer>();
    pcm->channels = reader->Channels();
    pcm->sampleRate = static_cast<int>(reader->SamplesPerSecond());
    if (!ReadSamples(*reader, frames, *pcm)) return QAV_ERR_SOUND_BUFFER;

    const platform::audio::VoiceId voice = platform::audio::CreateVoice(pcm);
    if (voice == 0) return QAV_ERR_SOUND_BUFFER;
    // The fields are filled in only once the voice exists. While voice_ is set, frames_ and
    // blockAlign_ are therefore at least 1, and SetPosition can divide by blockAlign_.
    voice_ = voice;
    frames_ = frames;
    blockAlign_ = reader->BlockAlign();
    frequency_ = reader->SamplesPerSecond();
    pan_ = 0;
    loaded_ = true;
    return QAV_OK;
}

QavErrorCode QAV_SAMPLE::Play(uint8_t loop) {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    // Stopping keeps the cursor, so playing again continues from where it stood unless the end was
    // reached.
    Stop();
    // A buffer that has played to its end stands at its beginning again.
    if (platform::audio::GetPosition(voice_) >= frames_) platform::audio::SetPosition(voice_, 0);
    if (!platform::audio::Play(voice_, loop == 1)) {
        playing_ = false;
        return QAV_ERR_SOUND_BUFFER;
    }
    playing_ = true;
    return QAV_OK;
}

QavErrorCode QAV_SAMPLE::PlayFor(uint32_t milliseconds) {
    const QavErrorCode result = Play(1);
    if (result != QAV_OK) return result;
    // Ends the timer of an earlier PlayFor, which would otherwise cut this one short.
    KillTimer();
    // The timer holds a plain pointer to this sample, so it must be killed before the object goes
    // away; Release does that, also from the destructor.
    timerId_ = platform::timers::Start(milliseconds, true, &QAV_SAMPLE::OnPlayTimer, this);
    return QAV_OK;
}

void QAV_SAMPLE::OnPlayTimer(void* self) { static_cast<QAV_SAMPLE*>(self)->StopTimed(); }

// Killing the timer first makes the stop happen once per PlayFor.
void QAV_SAMPLE::StopTimed() {
    KillTimer();
    Stop();
}

void QAV_SAMPLE::KillTimer() {
    if (timerId_ != 0) platform::timers::Kill(timerId_);
    timerId_ = 0;
}

QavErrorCode QAV_SAMPLE::Stop() {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    if (!platform::audio::Stop(voice_)) return QAV_ERR_SOUND_BUFFER;
    playing_ = false;
    return QAV_OK;
}

// Asks the platform rather than playing_, which stays set when a sample played once runs out by
// itself.
QavErrorCode QAV_SAMPLE::IsPlaying() {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    return platform::audio::IsPlaying(voice_) ? QAV_ERR_PLAYING : QAV_OK;
}

QavErrorCode QAV_SAMPLE::SetVolume(float v) {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    // The setting passes through hundredths of a decibel to a linear gain; unlike frequency and
    // pan it is not kept for reading back.
    const float gain = qav_volume::HundredthsDbToGain(qav_volume::ToHundredthsDb(v));
    return platform::audio::SetGain(voice_, gain) ? QAV_OK : QAV_ERR_SOUND_BUFFER;
}

QavErrorCode QAV_SAMPLE::SetFrequency(uint32_t hertz) {
    // Clamped before it is applied, so GetFrequency returns the value in force: a request for 50
    // reads back as 100.
    hertz = std::clamp(hertz, kMinFrequency, kMaxFrequency);
    return Applied(voice_ != 0 && platform::audio::SetRate(voice_, static_cast<int>(hertz)), frequency_, hertz);
}

QavErrorCode QAV_SAMPLE::GetFrequency(uint32_t& hertz) { return ReadBack(voice_ != 0, frequency_, hertz); }

QavErrorCode QAV_SAMPLE::SetPan(int32_t pan) {
    pan = std::clamp(pan, qav_volume::kPanLeft, qav_volume::kPanRight);
    return Applied(voice_ != 0 && platform::audio::SetPan(voice_, qav_volume::PanToBalance(pan)), pan_, pan);
}

QavErrorCode QAV_SAMPLE::GetPan(int32_t& pan) { return ReadBack(voice_ != 0, pan_, pan); }

QavErrorCode QAV_SAMPLE::SetPosition(int32_t byteOffset) {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    if (byteOffset < 0) byteOffset = 0;
    // Rounds down to a whole frame: with 4-byte blocks, offset 10 selects frame 2, which
    // corresponds to byte 8.
    const size_t frame = static_cast<size_t>(byteOffset) / blockAlign_;
    if (frame >= frames_ || !platform::audio::SetPosition(voice_, frame)) return QAV_ERR_SOUND_BUFFER;
    return QAV_OK;
}

QavErrorCode QAV_SAMPLE::GetPosition(uint32_t& playCursor) {
    if (voice_ == 0) return QAV_ERR_SOUND_BUFFER;
    const size_t frame = platform::audio::GetPosition(voice_);
    // A buffer that played to its end reports its cursor back at the start.
    playCursor = frame >= frames_ ? 0 : static_cast<uint32_t>(frame * blockAlign_);
    return QAV_OK;
}

void QAV_SAMPLE::Release() {
    // The timer goes first so that its callback cannot arrive for a voice being destroyed. Without
    // a voice the rest only resets fields, so repeated calls do no harm.
    KillTimer();
    if (voice_ != 0) {
        platform::audio::Stop(voice_);
        platform::audio::DestroyVoice(voice_);
    }
    // Zeroing the voice also makes GetFrequency and GetPan fail, although their last values remain
    // stored.
    voice_ = 0;
    frames_ = 0;
    playing_ = false;
}
