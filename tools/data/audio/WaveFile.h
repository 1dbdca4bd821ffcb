#pragma once
#include <string>

#include "Synth.h"

namespace audiodata {

// Writes a RIFF WAVE file: PCM, one channel, 16 bits, kSampleRate; samples are clamped to -1..1.
bool WriteWaveFile(const std::string& path, const Samples& samples, std::string& error);

}  // namespace audiodata
