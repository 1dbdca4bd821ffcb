/*
 * Reads a style from the recipe, composes short motifs with a seeded random generator and mixes
 * lead, bass, drums and drone into one sample buffer. Times are worked out from the tempo as beat,
 * slot, bar and section lengths, while pitches stay scale degrees until MidiOf and Frequency turn
 * them into hertz. A single generator supplies the progressions, the notes and the seeds of the
 * instruments, so the same recipe gives the same draws, and adding or moving a draw changes
 * everything composed after it. Trimming, fading and normalizing come last, on the full mix.
 */
#include "MusicTrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "SourceLines.h"

namespace audiodata {
namespace {

using Scale = std::array<int, 7>;

// Semitones above the root for the seven degrees of each mode, looked up by the name used in
// recipes.
const std::map<std::string, Scale>& Modes() {
    static const std::map<std::string, Scale> kModes{
        {"ionian", {0, 2, 4, 5, 7, 9, 11}},     {"dorian", {0, 2, 3, 5, 7, 9, 10}},
        {"phrygian", {0, 1, 3, 5, 7, 8, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"aeolian", {0, 2, 3, 5, 7, 8, 10}},
    };
    return kModes;
}

// Chord roots as scale degrees, one per bar pair.
constexpr std::array<std::array<int, 4>, 6> kProgressions{{
    {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 4, 3, 0}, {0, 5, 3, 4}, {0, 2, 3, 0}, {0, 6, 3, 4},
}};

constexpr int kBeatsPerBar = 4;
constexpr int kSlotsPerBar = 8;    // eighth notes
constexpr int kMotifSlots = 16;    // two bars
constexpr int kSectionBars = 8;

// The defaults stand for keys a recipe leaves out. The scale starts as all zeros, which would put
// every degree of an octave on one pitch, so ReadStyle has to fill it.
struct Style {
    double length = 180, tempo = 96, gain = 0.85;
    int root = 50;
    Scale scale{};
    std::string lead = "pluck";
    bool bass = true, drone = false, drums = true;
    uint32_t seed = 1;
};

struct Note {
    int slot;       // start, in eighths from the motif's start
    int slots;      // length in eighths
    int degree;     // scale degree above the lead's base octave
};

// Equal temperament around MIDI note 69 at 440 Hz: each 12 notes double the frequency, so note 57
// gives 220 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Splits a degree into an octave and a step of the scale. With root 50 in dorian, degree 9 is
// octave 1, step 2, so the note is 50 + 12 + 3 = 65.
int MidiOf(const Style& style, int degree, int octaveShift) {
    // Rounds down for negative degrees too, where plain division rounds towards zero. Degree -1
    // must give octave -1 and step 6; with octave 0 the step would be -1, outside the scale array.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return style.root + 12 * (octave + octaveShift) + style.scale[size_t(step)];
}

// A two-bar motif: a random walk over the scale that lands on chord tones on the strong beats.
std::vector<Note> ComposeMotif(NoiseSource& rng, int chordDegree) {
    std::vector<Note> notes;
    // Starts in the octave above the lead's base, on the chord's root: chord 3 starts the walk at
    // degree 10.
    int degree = 7 + chordDegree % 7;
    int slot = 0;
    while (slot < kMotifSlots) {
        // Four eighths are two beats, so the first and third beat of each bar are strong. Notes
        // starting there last 2 to 4 eighths, the others 1 or 2, cut to fit the end of the motif.
        const bool strong = slot % 4 == 0;
        const int slots = std::min(kMotifSlots - slot, strong ? 2 + int(rng.NextInt(3)) : 1 + int(rng.NextInt(2)));
        // Slot 0 is exempt from rests, so a motif holds at least one note. RenderMusicTrack
        // depends on this when it calls motif.back().
        if (slot != 0 && rng.NextInt(100) < 18) {  // a rest
            slot += slots;
            continue;
        }
        degree += int(rng.NextInt(5)) - 2;
        // Keeps the walk within about an octave and a half. The chord snap below may still step
        // just outside: over chord 0, degree 13 moves to 14.
        degree = std::clamp(degree, 3, 13);
        // The strict comparison keeps the lower tone on a tie. Over chord 3 the tones begin 3, 5,
        // 7, so degree 6 becomes 5. The walk then goes on from the snapped degree.
        if (strong) {  // the nearest tone of the chord
            int best = degree;
            int bestDistance = 99;
            for (int octave = 0; octave <= 2; ++octave) {
                for (int third : {0, 2, 4}) {
                    const int candidate = chordDegree % 7 + third + 7 * octave;
                    if (std::abs(candidate - degree) < bestDistance) {
                        best = candidate;
                        bestDistance = std::abs(candidate - degree);
                    }
                }
            }
            degree = best;
        }
        notes.push_back({slot, slots, degree});
        slot += slots;
    }
    return notes;
}

void PlayLead(const Style& style, Samples& out, double start, double duration, int midi, uint32_t seed) {
    const double f = Frequency(midi);
    if (style.lead == "pluck") {
        // A plucked string rings 0.35 s past its written length, into the next note; the sustained
        // leads below stop 5 % early instead, which separates repeated notes.
        AddPluck(out, start, duration + 0.35, f, 0.32, 0.996, seed);
        return;
    }
    ToneRecipe tone;
    tone.start = start;
    tone.duration = duration * 0.95;
    tone.frequency = tone.endFrequency = f;
    tone.wave = style.lead == "reed" ? Wave::Saw : Wave::Triangle;
    tone.lowpass = style.lead == "reed" ? 1800 : 2600;
    tone.gain = style.lead == "reed" ? 0.16 : 0.26;
    tone.vibratoRate = 5.0;
    tone.vibratoDepth = 0.004;
    // The release is capped at a third of the note so that it fits beside the attack in short
    // notes. At tempo 200 an eighth lasts 0.15 s, the tone 0.1425 s and the release 0.0475 s.
    tone.envelope = Envelope{0.04, std::min(0.1, tone.duration / 3), 0.0};
    AddTone(out, tone);
}

// Beats one and three get a tone falling from 120 to 55 Hz with a burst of noise, beats two and
// four a noise burst alone. A further short burst halfway to the next beat comes by chance. These
// draws use the track's generator, so switching the drums off also changes the sections composed
// later.
void PlayDrums(Samples& out, double barStart, double beat, NoiseSource& rng) {
    for (int b = 0; b < kBeatsPerBar; ++b) {
        const double t = barStart + b * beat;
        if (b % 2 == 0) {
            ToneRecipe drum;
            drum.start = t;
            drum.duration = 0.3;
            drum.frequency = 120;
            drum.endFrequency = 55;
            drum.gain = 0.45;
            drum.envelope = Envelope{0.002, 0.05, 14};
            AddTone(out, drum);
            AddNoise(out, NoiseRecipe{t, 0.08, 0.25, 400, 0, 0, 0, Envelope{0.001, 0.02, 30}, rng.NextInt(1000)});
        } else {
            AddNoise(out, NoiseRecipe{t, 0.06, 0.14, 6000, 1800, 0, 0, Envelope{0.001, 0.02, 45}, rng.NextInt(1000)});
        }
        if (rng.NextInt(100) < 45) {
            AddNoise(out, NoiseRecipe{t + beat / 2, 0.04, 0.07, 8000, 3000, 0, 0, Envelope{0.001, 0.015, 60},
                                    rng.NextInt(1000)});
        }
    }
}

bool ReadStyle(const RecipeSection& section, const std::string& sourceName, Style& style, std::string& error) {
    bool found = false;
    for (const RecipeLine& line : section.lines) {
        if (line.word != "set") {
            error = datafile::SourcePlace(sourceName, line.lineNumber) + "a music section has only \"set\" lines";
            return false;
        }
        found = true;
        RecipeValues v(line, {"length", "tempo", "root", "mode", "lead", "bass", "drone", "drums", "seed", "gain"});
        style.length = v.Number("length", style.length);
        style.tempo = v.Number("tempo", style.tempo);
        style.root = int(v.Number("root", style.root));
        style.gain = v.Number("gain", style.gain);
        style.seed = uint32_t(v.Number("seed", style.seed));
        // The switches are numbers, any value but 0 meaning on; "bass=yes" fails in Check as not a
        // number.
        style.bass = v.Number("bass", style.bass) != 0;
        style.drone = v.Number("drone", style.drone) != 0;
        style.drums = v.Number("drums", style.drums) != 0;
        style.lead = v.Word("lead", style.lead);
        // A line that names no mode gets dorian.
        const std::string mode = v.Word("mode", "dorian");
        if (!v.Check(sourceName, error)) return false;
        const auto it = Modes().find(mode);
        if (it == Modes().end()) {
            error = datafile::SourcePlace(sourceName, line.lineNumber) + "unknown mode \"" + mode + "\"";
            return false;
        }
        style.scale = it->second;
    }
    const bool leadKnown = style.lead == "pluck" || style.lead == "flute" || style.lead == "reed";
    // A "set" line is required even though the other values have defaults, because the scale is
    // filled in nowhere else.
    if (!found || !leadKnown || style.length < 10 || style.length > 900 || style.tempo < 40 || style.tempo > 200 ||
        style.root < 30 || style.root > 80 || style.gain <= 0 || style.gain > 1) {
        error = datafile::SourcePlace(sourceName, section.lineNumber) + section.name +
                ": needs a set line with length 10..900 s, tempo 40..200, root 30..80, gain 0..1 and a lead of "
                "pluck, flute or reed";
        return false;
    }
    return true;
}

}  // namespace

bool RenderMusicTrack(const RecipeSection& section, const std::string& sourceName, Samples& samples,
                      std::string& error) {
    Style style;
    if (!ReadStyle(section, sourceName, style, error)) return false;
    // At tempo 96 a beat lasts 0.625 s, an eighth 0.3125 s, a bar 2.5 s and a section 20 s, so a
    // track of 180 s has nine sections.
    const double beat = 60.0 / style.tempo;
    const double slot = beat * kBeatsPerBar / kSlotsPerBar;
    const double bar = beat * kBeatsPerBar;
    const double sectionLength = bar * kSectionBars;
    samples.assign(size_t(style.length * kSampleRate), 0.0f);
    NoiseSource rng(style.seed);

    std::vector<Note> motifA, motifB;
    for (int sectionIndex = 0; sectionIndex * sectionLength < style.length; ++sectionIndex) {
        const double sectionStart = sectionIndex * sectionLength;
        const auto& progression = kProgressions[rng.NextInt(kProgressions.size())];
        // The motifs are made in even sections and kept for the odd one that follows, although
        // that section draws a progression of its own. Section 0 is even, so they are filled
        // before their first use.
        if (sectionIndex % 2 == 0) {
            motifA = ComposeMotif(rng, progression[0]);
            motifB = ComposeMotif(rng, progression[2]);
        }
        const bool interlude = sectionIndex % 4 == 3;  // every fourth section rests the lead
        for (int part = 0; part < 4; ++part) {
            const double partStart = sectionStart + part * 2 * bar;
            const int chord = progression[size_t(part)];
            if (!interlude) {
                // Part 2 takes the B motif and the other parts the A motif, which gives A A B A.
                const std::vector<Note>& motif = part == 2 ? motifB : motifA;
                for (const Note& note : motif) {
                    // The last A ends on the root.
                    const bool last = part == 3 && &note == &motif.back();
                    const int degree = last ? 7 : note.degree;
                    PlayLead(style, samples, partStart + note.slot * slot, note.slots * slot,
                             MidiOf(style, degree, 0), rng.NextInt(100000));
                }
            }
            // Two plucks per bar, an octave below the lead's base, alternate between the chord's
            // root and the tone four degrees higher. Each rings 0.2 s into the next.
            for (int half = 0; half < 4 && style.bass; ++half) {
                const int degree = half % 2 == 0 ? chord : chord + 4;
                AddPluck(samples, partStart + half * bar / 2, bar / 2 + 0.2, Frequency(MidiOf(style, degree, -1)),
                         0.4, 0.994, rng.NextInt(100000));
            }
            for (int b = 0; b < 2 && style.drums; ++b) PlayDrums(samples, partStart + b * bar, beat, rng);
        }
        if (style.drone) {
            // Holds the root and the fifth degree through the section. The extra 0.5 s overlaps
            // the next section's 0.6 s attack, so the drone does not drop out at the seam.
            for (int interval : {0, 4}) {
                ToneRecipe drone;
                drone.start = sectionStart;
                drone.duration = sectionLength + 0.5;
                drone.frequency = drone.endFrequency = Frequency(MidiOf(style, interval, -1));
                drone.wave = Wave::Triangle;
                drone.gain = 0.08;
                drone.lowpass = 900;
                drone.envelope = Envelope{0.6, 0.6, 0.0};
                AddTone(samples, drone);
            }
        }
    }
    // Notes of the last section can run past the end and lengthen the buffer. Cutting comes before
    // the fade, so the 3 s fade-out ends on the last sample kept, and normalizing follows so that
    // the fades are part of the level it works from.
    samples.resize(size_t(style.length * kSampleRate));
    const Envelope fade{1.5, 3.0, 0.0};
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= float(fade.Gain(double(i) / kSampleRate, style.length));
    }
    Normalize(samples, float(style.gain));
    return true;
}

}  // namespace audiodata
