/*
 * Builds the whole WAVE file in memory, a 44-byte header followed by the samples as little-endian
 * 16-bit words, and writes it in one go with WriteFileAtomically.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "DataFiles.h"
#include "engine/QavLittleEndian.h"

namespace audiodata {
namespace {


void PutId(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(id[i]));
}

}  // namespace

bool WriteWaveFile(const std::string& path, const Samples& samples, std::string& error) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes + 1);
    PutId(out, "RIFF");
    // Counts everything after this field: 36 more header bytes plus the data, so one second of
    // sound gives 36 + 44100 = 44136.
    QavAppendU32(out, 36 + dataBytes);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    QavAppendU32(out, 16);
    QavAppendU16(out, 1);                // PCM
    QavAppendU16(out, 1);                // mono
    QavAppendU32(out, kSampleRate);
    QavAppendU32(out, kSampleRate * 2);  // bytes per second
    QavAppendU16(out, 2);                // block align
    QavAppendU16(out, 16);               // bits per sample
    PutId(out, "data");
    QavAppendU32(out, dataBytes);
    for (float v : samples) {
        // Clamping first keeps loud samples from wrapping round; 1 becomes 32767, -1 becomes
        // -32767 and 0.5 becomes 16384.
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        QavAppendU16(out, uint16_t(int16_t(s)));
    }
    return datafile::WriteFileAtomically(path, out, error);
}

}  // namespace audiodata
