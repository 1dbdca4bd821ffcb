/*
 * Synthesises tones, noise, plucked strings and bells and mixes them into one float buffer. Each
 * Add function turns seconds into sample positions with ToIndex, grows the buffer with EnsureSize
 * and adds onto what is there, so layers may overlap. AddBell is a stack of AddTone calls.
 * Normalize and FoldLoop rework a whole buffer in place.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace audiodata {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Rounds to the nearest sample, so 0.1 s gives 2205; zero and negative times give 0 before the
// unsigned conversion.
size_t ToIndex(double seconds) { return seconds <= 0 ? 0 : size_t(seconds * kSampleRate + 0.5); }

void EnsureSize(Samples& out, size_t size) {
    if (out.size() < size) out.resize(size, 0.0f);
}

// The share of the gap to its input that a one-pole low-pass closes per sample, about 0.25 for a
// 1000 Hz cut-off.
double OnePoleCoefficient(double cutoff) { return 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate); }

}  // namespace

float NoiseSource::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float(int32_t(state_)) / 2147483648.0f;
}

uint32_t NoiseSource::NextInt(uint32_t range) {
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so the lowest 8 are dropped. A zero range
    // gives 0 but still advances the state.
    return range == 0 ? 0 : (state_ >> 8) % range;
}

bool ParseWave(const std::string& name, Wave& wave) {
    static const std::array<std::pair<const char*, Wave>, 4> kWaves{
        {{"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}}};
    for (const auto& [waveName, value] : kWaves) {
        if (name == waveName) {
            wave = value;
            return true;
        }
    }
    return false;
}

double Envelope::Gain(double t, double duration) const {
    double g = 1.0;
    if (attack > 0 && t < attack) g = t / attack;
    // Where attack and release overlap, the lower ramp wins. A 0.1 s sound with a 0.02 s release
    // has gain 0.5 at t = 0.09. The decay then multiplies the whole sound, ramps included.
    if (release > 0 && t > duration - release) g = std::min(g, std::max(0.0, (duration - t) / release));
    if (decay > 0) g *= std::exp(-decay * t);
    return g;
}

void AddTone(Samples& out, const ToneRecipe& tone) {
    const size_t first = ToIndex(tone.start);
    const size_t count = ToIndex(tone.duration);
    EnsureSize(out, first + count);
    const double a = tone.lowpass > 0 ? OnePoleCoefficient(tone.lowpass) : 1.0;
    double phase = 0, filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double frequency = tone.frequency;
        if (tone.endFrequency != tone.frequency && count > 1) {
            // Glides by equal ratios, so 220 to 880 Hz passes 440 halfway; the count test above
            // avoids dividing by zero.
            frequency *= std::pow(tone.endFrequency / tone.frequency, double(i) / double(count - 1));
        }
        if (tone.vibratoRate > 0) frequency *= 1.0 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoRate * t);
        double v = 0;
        switch (tone.wave) {
            case Wave::Sine: v = std::sin(2 * kPi * phase); break;
            case Wave::Square: v = phase < 0.5 ? 1.0 : -1.0; break;
            case Wave::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Saw: v = 2 * phase - 1; break;
        }
        filtered += a * (v - filtered);
        out[first + i] += float(filtered * tone.gain * tone.envelope.Gain(t, tone.duration));
        // Phase counts cycles and is accumulated, not computed from t, so a changing frequency
        // causes no jumps. Keeping it in 0..1 is what the wave formulas above rely on.
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
    }
}

void AddNoise(Samples& out, const NoiseRecipe& noise) {
    const size_t first = ToIndex(noise.start);
    const size_t count = ToIndex(noise.duration);
    EnsureSize(out, first + count);
    NoiseSource source(noise.seed);
    const double low = noise.lowpass > 0 ? OnePoleCoefficient(noise.lowpass) : 1.0;
    const double high = noise.highpass > 0 ? OnePoleCoefficient(noise.highpass) : 0.0;
    double lowState = 0, highState = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        lowState += low * (source.Next() - lowState);
        highState += high * (lowState - highState);
        // Subtracting the slow average leaves the high part; without a highpass, highState stays 0
        // and nothing is removed.
        double v = lowState - highState;
        if (noise.pulseRate > 0) {
            v *= 1.0 - noise.pulseDepth * 0.5 * (1.0 + std::sin(2 * kPi * noise.pulseRate * t));
        }
        out[first + i] += float(v * noise.gain * noise.envelope.Gain(t, noise.duration));
    }
}

void AddPluck(Samples& out, double start, double duration, double frequency, double gain, double damping,
              uint32_t seed) {
    const size_t first = ToIndex(start);
    const size_t count = ToIndex(duration);
    EnsureSize(out, first + count);
    const size_t period = std::max<size_t>(2, size_t(kSampleRate / frequency + 0.5));
    std::vector<float> ring(period);
    NoiseSource source(seed);
    for (float& v : ring) v = source.Next();
    const Envelope fade{0.0, std::min(0.05, duration / 4), 0.0};
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i % period;
        const float value = ring[at];
        // The ring holds one period of noise, and each pass averages neighbours, so high partials
        // die first and the noise settles into a pitch. At 440 Hz the period is 50 samples.
        ring[at] = float(damping * 0.5 * (value + ring[(at + 1) % period]));
        out[first + i] += float(value * gain * fade.Gain(double(i) / kSampleRate, duration));
    }
}

void AddBell(Samples& out, double start, double duration, double frequency, double gain) {
    // Inharmonic partials: ratio, level and decay (in units of 1 / duration).
    static const std::array<std::array<double, 3>, 6> kPartials{{
        {0.5, 0.35, 2.0}, {1.0, 1.0, 3.0}, {2.0, 0.55, 4.5}, {2.76, 0.4, 6.0}, {4.07, 0.25, 8.0}, {5.4, 0.18, 10.0},
    }};
    for (const auto& [ratio, level, decay] : kPartials) {
        // Skips partials close to or above half the sample rate, which would alias: at 2000 Hz the
        // 5.4 partial (10800) exceeds the limit of 10525.
        if (frequency * ratio > kSampleRate / 2.0 - 500) continue;
        ToneRecipe tone;
        tone.start = start;
        tone.duration = duration;
        // Both ends are set because endFrequency defaults to 440 and would otherwise make the
        // partial glide.
        tone.frequency = tone.endFrequency = frequency * ratio;
        tone.gain = gain * level;
        tone.envelope = Envelope{0.002, std::min(0.05, duration / 4), decay / duration};
        AddTone(out, tone);
    }
}

void Normalize(Samples& samples, float peak) {
    float largest = 0;
    for (float v : samples) largest = std::max(largest, std::fabs(v));
    // Silence has no peak to scale by, and dividing by it would fail.
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (float& v : samples) v *= scale;
}

void FoldLoop(Samples& samples, size_t length, size_t fadeSamples) {
    EnsureSize(samples, length + fadeSamples);
    for (size_t i = 0; i < fadeSamples; ++i) {
        const float w = float(i) / float(fadeSamples);
        // At i = 0 the weight is 0, so the first sample equals the one that followed the loop's
        // last sample. With 4 fade samples the original start returns at weights 0, 0.25, 0.5 and
        // 0.75.
        samples[i] = samples[i] * w + samples[length + i] * (1.0f - w);
    }
    samples.resize(length);
}

}  // namespace audiodata
