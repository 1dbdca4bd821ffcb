// The yardstick the frame benchmarks are read against: a plain copy of one 1024 x 768 16-bit frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void BM_PlainFrameCopy(benchmark::State& state) {
    std::vector<uint16_t> from(1024 * 768, 0x1234), to(1024 * 768);
    for (auto _ : state) {
        from[size_t(state.iterations()) % from.size()] ^= 1;  // the copy must really happen every time
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
