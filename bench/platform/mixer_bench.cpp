// The audio mixer's work for one device period (1,024 frames) while the music plays: one stereo stream at
// the output rate, kept full as the music's refill keeps it, as the device thread pulls it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"

namespace {

constexpr size_t kPeriodFrames = 1024;

void BM_MixMusicPeriod(benchmark::State& state) {
    platform::audio::Mixer mixer;
    const platform::audio::VoiceId music =
        mixer.CreateStream(2, platform::audio::kOutputRate, platform::audio::kOutputRate);
    std::vector<int16_t> pcm(kPeriodFrames * 2);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(i * 37 % 20000 - 10000);
    mixer.SetGain(music, 0.5f);
    mixer.Play(music, false);
    std::vector<int16_t> out(kPeriodFrames * 2);
    for (auto _ : state) {
        mixer.WriteStream(music, pcm.data(), kPeriodFrames);
        mixer.Mix(out.data(), kPeriodFrames);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixMusicPeriod);

}  // namespace

BENCHMARK_MAIN();
