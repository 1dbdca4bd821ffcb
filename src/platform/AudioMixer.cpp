/*
 * Mixes voices into interleaved 16-bit stereo, resampling each to the output rate by linear
 * interpolation. The control calls look a voice up by id and change its state; an unknown id gives
 * false or 0. Mix lets MixVoice add each playing voice to a shared 32-bit accumulator and clamps
 * the sums at the end. A buffer voice steps a 32.32 position through shared samples, while a
 * stream voice drains a ring that WriteStream fills. Nothing here locks, so the caller must keep
 * calls from different threads apart.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace platform::audio {
namespace {
constexpr int kMaxRate = 1000000;
constexpr float kMaxGain = 16.0f;
constexpr size_t kMaxStreamFrames = size_t{1} << 24;  // about six minutes at 44.1 kHz
constexpr uint64_t kOne = uint64_t{1} << 32;          // one frame in 32.32 fixed point

// A rate of 44100 gives exactly kOne; 22050 gives half of it, so each source frame spans two
// output frames.
uint64_t StepFor(int rate) { return (static_cast<uint64_t>(rate) << 32) / kOutputRate; }

// Linear interpolation between two samples; frac is the 32-bit fraction of a frame.
int32_t Lerp(int32_t a, int32_t b, uint64_t frac) {
    // The difference can reach 65535, so its product with the 16-bit fraction needs 64 bits. From
    // 100 to 200 at half a frame, 100 * 32768 >> 16 adds 50.
    return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * static_cast<int64_t>(frac >> 16)) >> 16);
}
}  // namespace

// One voice of either kind; isStream decides which group of fields is in use. The buffer stays
// null for a stream, the ring for a buffer voice.
struct Mixer::Voice {
    VoiceId id = 0;
    bool isStream = false;
    int channels = 2;
    uint64_t step = kOne;
    bool playing = false;
    bool loop = false;
    float gain = 1.0f;
    float pan = 0.0f;
    int32_t leftQ16 = 65536;  // gain and pan folded into per-channel factors, 16.16 fixed point
    int32_t rightQ16 = 65536;

    // Buffer voice: position in 32.32 frames within the buffer.
    std::shared_ptr<const PcmBuffer> buffer;
    uint64_t position = 0;

    // Stream voice: a ring of capacity frames, the fraction of the frame being played, frames consumed.
    std::unique_ptr<int16_t[]> ring;
    size_t capacity = 0;
    size_t readFrame = 0;
    size_t queued = 0;
    uint64_t fraction = 0;
    size_t played = 0;

    size_t Frames() const { return isStream ? queued : buffer->Frames(); }

    // Must run after each change of gain or pan, as mixing reads only the factors. Gain 1 with pan
    // 0.25 keeps right at 65536 and takes left to 49152.
    void UpdateFactors() {
        const double left = gain * (pan > 0 ? 1.0 - pan : 1.0);
        const double right = gain * (pan < 0 ? 1.0 + pan : 1.0);
        leftQ16 = static_cast<int32_t>(left * 65536.0);
        rightQ16 = static_cast<int32_t>(right * 65536.0);
    }
};

// Defined here, where Voice is complete, because voices_ owns its elements through unique_ptr.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer::Voice* Mixer::Find(VoiceId id) const {
    for (const auto& v : voices_)
        if (v->id == id) return v.get();
    return nullptr;
}

VoiceId Mixer::CreateVoice(std::shared_ptr<const PcmBuffer> buffer) {
    if (buffer == nullptr || (buffer->channels != 1 && buffer->channels != 2) || buffer->sampleRate <= 0 ||
        buffer->sampleRate > kMaxRate)
        return 0;
    auto v = std::unique_ptr<Voice>(new (std::nothrow) Voice);
    if (v == nullptr) return 0;
    v->id = nextId_++;
    v->channels = buffer->channels;
    v->step = StepFor(buffer->sampleRate);
    // The move leaves the parameter null, so channels and rate are taken from it beforehand.
    v->buffer = std::move(buffer);
    voices_.push_back(std::move(v));
    return voices_.back()->id;
}

VoiceId Mixer::CreateStream(int channels, int sampleRate, size_t capacityFrames) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || sampleRate > kMaxRate || capacityFrames == 0 ||
        capacityFrames > kMaxStreamFrames)
        return 0;
    auto v = std::unique_ptr<Voice>(new (std::nothrow) Voice);
    if (v == nullptr) return 0;
    v->ring.reset(new (std::nothrow) int16_t[capacityFrames * static_cast<size_t>(channels)]);
    if (v->ring == nullptr) return 0;
    v->id = nextId_++;
    v->isStream = true;
    v->channels = channels;
    v->capacity = capacityFrames;
    v->step = StepFor(sampleRate);
    voices_.push_back(std::move(v));
    return voices_.back()->id;
}

bool Mixer::Destroy(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const auto& v) { return v->id == id; });
    if (it == voices_.end()) return false;
    voices_.erase(it);
    return true;
}

// Rings are freed with their voices; a shared buffer lives on while someone else holds it.
void Mixer::DestroyAll() { voices_.clear(); }

bool Mixer::Play(VoiceId id, bool loop) {
    Voice* v = Find(id);
    if (v == nullptr) return false;
    v->playing = true;
    v->loop = loop;
    return true;
}

bool Mixer::Stop(VoiceId id) {
    Voice* v = Find(id);
    if (v == nullptr) return false;
    v->playing = false;
    return true;
}

bool Mixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v != nullptr && v->playing;
}

bool Mixer::SetPosition(VoiceId id, size_t frame) {
    Voice* v = Find(id);
    if (v == nullptr || v->isStream || frame > v->buffer->Frames()) return false;
    v->position = static_cast<uint64_t>(frame) << 32;
    return true;
}

size_t Mixer::GetPosition(VoiceId id) const {
    const Voice* v = Find(id);
    if (v == nullptr) return 0;
    return v->isStream ? v->played : static_cast<size_t>(v->position >> 32);
}

bool Mixer::SetGain(VoiceId id, float gain) {
    Voice* v = Find(id);
    // std::clamp would pass a NaN through, and UpdateFactors would then convert it to an integer,
    // which is undefined.
    if (v == nullptr || std::isnan(gain)) return false;
    v->gain = std::clamp(gain, 0.0f, kMaxGain);
    v->UpdateFactors();
    return true;
}

bool Mixer::SetPan(VoiceId id, float pan) {
    Voice* v = Find(id);
    if (v == nullptr || std::isnan(pan)) return false;
    v->pan = std::clamp(pan, -1.0f, 1.0f);
    v->UpdateFactors();
    return true;
}

bool Mixer::SetRate(VoiceId id, int sampleRate) {
    Voice* v = Find(id);
    if (v == nullptr || sampleRate <= 0 || sampleRate > kMaxRate) return false;
    v->step = StepFor(sampleRate);
    return true;
}

size_t Mixer::WriteStream(VoiceId id, const int16_t* interleaved, size_t frames) {
    Voice* v = Find(id);
    if (v == nullptr || !v->isStream || interleaved == nullptr) return 0;
    // Only free space is filled, so frames not yet played are never overwritten.
    const size_t count = std::min(frames, v->capacity - v->queued);
    const size_t ch = static_cast<size_t>(v->channels);
    size_t writeFrame = (v->readFrame + v->queued) % v->capacity;
    // The free part may wrap round the ring's end, which takes a second run. With capacity 10,
    // readFrame 6 and 3 queued, writing 5 frames puts one at 9 and four at 0 to 3.
    for (size_t done = 0; done < count;) {
        const size_t run = std::min(count - done, v->capacity - writeFrame);
        std::copy(interleaved + done * ch, interleaved + (done + run) * ch, v->ring.get() + writeFrame * ch);
        done += run;
        writeFrame = (writeFrame + run) % v->capacity;
    }
    v->queued += count;
    return count;
}

size_t Mixer::StreamQueued(VoiceId id) const {
    const Voice* v = Find(id);
    return v != nullptr && v->isStream ? v->queued : 0;
}

// Adds v to acc and returns early when the voice ends or a stream runs dry; what it has not
// touched keeps the other voices' sums.
void Mixer::MixVoice(Voice& v, int32_t* acc, size_t frames) {
    const size_t ch = static_cast<size_t>(v.channels);
    for (size_t i = 0; i < frames && v.playing; ++i) {
        const int16_t* first;
        const int16_t* next;
        uint64_t frac;
        if (v.isStream) {
            if (v.queued == 0) return;  // starved: silence until the next write
            first = v.ring.get() + v.readFrame * ch;
            // The last queued frame has no successor yet, so it is interpolated with itself.
            next = v.queued > 1 ? v.ring.get() + ((v.readFrame + 1) % v.capacity) * ch : first;
            frac = v.fraction;
        } else {
            const size_t total = v.buffer->Frames();
            const size_t index = static_cast<size_t>(v.position >> 32);
            // Reached with an empty buffer or after SetPosition to the very end.
            if (index >= total) {
                v.playing = false;  // a one-shot voice that has played out stands at its start again
                v.position = 0;
                return;
            }
            const int16_t* data = v.buffer->samples.data();
            first = data + index * ch;
            const bool hasNext = index + 1 < total;
            // A looping voice blends its last frame into its first, so the seam is interpolated
            // like any other step.
            next = hasNext ? first + ch : (v.loop ? data : first);
            frac = v.position & (kOne - 1);
        }
        const int32_t left = Lerp(first[0], next[0], frac);
        const int32_t right = ch == 2 ? Lerp(first[1], next[1], frac) : left;
        // At gain 16 the product can reach 2^35, hence the 64-bit multiplication.
        acc[2 * i] += static_cast<int32_t>((static_cast<int64_t>(left) * v.leftQ16) >> 16);
        acc[2 * i + 1] += static_cast<int32_t>((static_cast<int64_t>(right) * v.rightQ16) >> 16);

        if (v.isStream) {
            const uint64_t advanced = v.fraction + v.step;
            // A step above one frame can ask for more than is queued, and the cap keeps queued
            // from wrapping below 0. At 88200 Hz with one frame left, two are due but one is
            // consumed.
            const size_t consumed = std::min(static_cast<size_t>(advanced >> 32), v.queued);
            v.fraction = advanced & (kOne - 1);
            v.readFrame = (v.readFrame + consumed) % v.capacity;
            v.queued -= consumed;
            v.played += consumed;
        } else {
            v.position += v.step;
            const uint64_t end = static_cast<uint64_t>(v.buffer->Frames()) << 32;
            // The remainder keeps the overshoot: in a 100-frame loop, 99.5 plus a step of 1 goes
            // on at 0.5, where a reset to 0 would shift the timing.
            if (v.loop && end > 0)
                v.position %= end;
            else if (v.position >= end) {
                v.playing = false;
                v.position = 0;
            }
        }
    }
}

void Mixer::Mix(int16_t* out, size_t frames) {
    accumulator_.assign(frames * 2, 0);
    for (auto& v : voices_)
        if (v->playing) MixVoice(*v, accumulator_.data(), frames);
    // Clamping waits until all voices are summed, so a peak in one can still be cancelled by
    // another; a final 40000 becomes 32767.
    for (size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(accumulator_[i], INT16_MIN, INT16_MAX));
}

}  // namespace platform::audio
