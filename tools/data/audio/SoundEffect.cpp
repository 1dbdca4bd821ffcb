/*
 * Mixes one sound effect from the layers of its recipe section. RenderSoundEffect goes over the
 * lines twice: first for the "set" values, then for the layers, which AddLayer reads, checks and
 * adds to the shared buffer. The settings may therefore stand anywhere in the section, yet the
 * seed is known before the first layer is made. The mix is then brought to its exact length, by
 * folding it into a loop or by cutting and padding, and normalized.
 */
#include "SoundEffect.h"

#include "SourceLines.h"

namespace audiodata {
namespace {

// Shared by tones and noise, whose key lists must both allow these three names or Check would
// refuse them.
Envelope ReadEnvelope(RecipeValues& v) {
    return Envelope{v.Number("attack", 0.005), v.Number("release", 0.02), v.Number("decay", 0.0)};
}

// Adds one layer to out, or returns false with a message and leaves out as it was: every check
// comes before the call that adds sound.
bool AddLayer(const RecipeLine& line, uint32_t seed, Samples& out, const std::string& where, std::string& error) {
    if (line.word == "tone") {
        RecipeValues v(line, {"start", "dur", "freq", "to", "wave", "gain", "attack", "release", "decay",
                              "vibrato", "depth", "low"});
        ToneRecipe tone;
        tone.start = v.Number("start", 0);
        tone.duration = v.Number("dur", 0.1);
        tone.frequency = v.Number("freq", 440);
        // Without "to" the end frequency equals the start, which gives a steady tone. "freq" must
        // be read first for this.
        tone.endFrequency = v.Number("to", tone.frequency);
        tone.gain = v.Number("gain", 0.5);
        tone.envelope = ReadEnvelope(v);
        tone.vibratoRate = v.Number("vibrato", 0);
        tone.vibratoDepth = v.Number("depth", 0.01);
        tone.lowpass = v.Number("low", 0);
        const std::string wave = v.Word("wave", "sine");
        // Comes before the wave and frequency tests, so a mistyped key is reported ahead of what
        // follows from it.
        if (!v.Check(where, error)) return false;
        if (!ParseWave(wave, tone.wave)) {
            error = datafile::SourcePlace(where, line.lineNumber) + "unknown wave \"" + wave + "\"";
            return false;
        }
        if (tone.frequency <= 0 || tone.endFrequency <= 0) {
            error = datafile::SourcePlace(where, line.lineNumber) + "frequencies must be above 0";
            return false;
        }
        AddTone(out, tone);
        return true;
    }
    if (line.word == "noise") {
        RecipeValues v(line, {"start", "dur", "gain", "low", "high", "pulse", "pulsedepth", "attack", "release",
                              "decay"});
        NoiseRecipe noise;
        noise.start = v.Number("start", 0);
        noise.duration = v.Number("dur", 0.1);
        noise.gain = v.Number("gain", 0.5);
        noise.lowpass = v.Number("low", 0);
        noise.highpass = v.Number("high", 0);
        noise.pulseRate = v.Number("pulse", 0);
        noise.pulseDepth = v.Number("pulsedepth", 0.5);
        noise.envelope = ReadEnvelope(v);
        noise.seed = seed;
        if (!v.Check(where, error)) return false;
        AddNoise(out, noise);
        return true;
    }
    if (line.word == "pluck" || line.word == "bell") {
        RecipeValues v(line, {"start", "dur", "freq", "gain", "damping"});
        const double start = v.Number("start", 0), duration = v.Number("dur", 0.5);
        const double frequency = v.Number("freq", 440), gain = v.Number("gain", 0.5);
        const double damping = v.Number("damping", 0.996);
        if (!v.Check(where, error)) return false;
        if (frequency <= 0) {
            error = datafile::SourcePlace(where, line.lineNumber) + "frequencies must be above 0";
            return false;
        }
        if (line.word == "pluck") AddPluck(out, start, duration, frequency, gain, damping, seed);
        else AddBell(out, start, duration, frequency, gain);
        return true;
    }
    error = datafile::SourcePlace(where, line.lineNumber) + "unknown layer \"" + line.word + "\"";
    return false;
}

}  // namespace

bool RenderSoundEffect(const RecipeSection& section, const std::string& sourceName, Samples& samples,
                       std::string& error) {
    double length = 1.0, peak = 0.8, loopFade = 0.0, seed = 1;
    samples.clear();
    uint32_t layerSeed = 0;
    // Later "set" lines override earlier ones key by key, and the ranges are tested once on the
    // result.
    for (const RecipeLine& line : section.lines) {
        if (line.word != "set") continue;
        RecipeValues v(line, {"length", "peak", "loop", "seed"});
        length = v.Number("length", length);
        peak = v.Number("peak", peak);
        loopFade = v.Number("loop", loopFade);
        seed = v.Number("seed", seed);
        if (!v.Check(sourceName, error)) return false;
    }
    // A loop fade may take up at most half the effect: with a length of 2 s, loop=1 passes and
    // loop=1.2 fails.
    if (length <= 0 || length > 30 || peak <= 0 || peak > 1 || loopFade < 0 || loopFade > length / 2) {
        error = datafile::SourcePlace(sourceName, section.lineNumber) + section.name +
                ": length must lie in 0..30 s, peak in 0..1 and loop in 0..length / 2";
        return false;
    }
    for (const RecipeLine& line : section.lines) {
        if (line.word == "set") continue;
        // Gives every layer its own seed, so two equal noise layers do not simply double each
        // other. With seed 1 the layers get 978, 979 and so on; with seed 2 they start at 1955.
        // Tones count too, so inserting any layer changes the noise of those after it.
        if (!AddLayer(line, uint32_t(seed) * 977u + ++layerSeed, samples, sourceName, error)) return false;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole number
    // does not lose one.
    const size_t frames = size_t(length * kSampleRate + 0.5);
    if (loopFade > 0) {
        // FoldLoop gets the mix uncut, with whatever rings on past the length. The other branch
        // cuts that tail off, or fills up with silence when the layers end early.
        FoldLoop(samples, frames, size_t(loopFade * kSampleRate));
    } else {
        samples.resize(frames, 0.0f);
    }
    // Has to come after the length is settled, so that a tail that was cut off does not count
    // towards the level.
    Normalize(samples, float(peak));
    return true;
}

}  // namespace audiodata
