#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Small deterministic synthesis building blocks shared by the sound effects and the music: oscillators,
// filtered noise, plucked strings and bells, mixed into a mono float buffer at kSampleRate.
namespace audiodata {

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

// A linear congruential generator, so every build gives the same noise.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next();  // -1 .. 1
    uint32_t NextInt(uint32_t range);  // 0 .. range - 1

private:
    uint32_t state_;
};

enum class Wave { Sine, Square, Triangle, Saw };
bool ParseWave(const std::string& name, Wave& wave);

// Linear attack from 0, linear release to 0 at the end, exponential decay (per second) in between.
struct Envelope {
    double attack = 0.005;
    double release = 0.02;
    double decay = 0.0;
    double Gain(double t, double duration) const;
};

struct ToneRecipe {
    double start = 0, duration = 0.1, frequency = 440, endFrequency = 440, gain = 0.5;
    Wave wave = Wave::Sine;
    Envelope envelope;
    double vibratoRate = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
    double lowpass = 0;                        // cut-off in Hz, 0 for none
};

struct NoiseRecipe {
    double start = 0, duration = 0.1, gain = 0.5;
    double lowpass = 0, highpass = 0;  // cut-offs in Hz, 0 for none
    double pulseRate = 0, pulseDepth = 0;  // tremolo
    Envelope envelope;
    uint32_t seed = 1;
};

// Each adds its sound into out, growing it when the sound ends past its end.
void AddTone(Samples& out, const ToneRecipe& tone);
void AddNoise(Samples& out, const NoiseRecipe& noise);
void AddPluck(Samples& out, double start, double duration, double frequency, double gain, double damping,
              uint32_t seed);
void AddBell(Samples& out, double start, double duration, double frequency, double gain);

// Scales the buffer so its largest magnitude is peak (a silent buffer stays silent).
void Normalize(Samples& samples, float peak);
// Makes the first fadeSamples samples blend from the samples that follow index length, then cuts the buffer to
// length, so a looping sound has no seam.
void FoldLoop(Samples& samples, size_t length, size_t fadeSamples);

}  // namespace audiodata
