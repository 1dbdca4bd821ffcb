// WAVE files: the chunks found and checked, the data read to its end in pieces, then again after a rewind.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/QavWaveFile.h"

namespace {

uint64_t ReadToEnd(QAV_WAVEFILE& wave) {
    uint8_t piece[4096];
    uint64_t total = 0;
    while (const uint32_t got = wave.Read(piece, sizeof piece)) total += got;
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QAV_WAVEFILE wave;
    if (!wave.OpenMemory(data, size)) return 0;
    FUZZ_CHECK(wave.HasFormat() && wave.BlockAlign() > 0 && wave.BytesPerSecond() > 0);
    FUZZ_CHECK(wave.DataSize() <= size);
    wave.GetSilenceByte();
    FUZZ_CHECK(ReadToEnd(wave) == wave.DataSize());
    FUZZ_CHECK(wave.Rewind() && ReadToEnd(wave) == wave.DataSize());
    return 0;
}
