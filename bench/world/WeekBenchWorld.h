#pragma once
#include <benchmark/benchmark.h>

// The world the week benchmarks run: seed 1 after five years (260 weeks) of four computer houses, when the
// houses own fleets, warehouses and enterprises. Each benchmark runs the weeks that follow.
inline constexpr int kWeeksBefore = 260;
inline constexpr int kWeeksTimed = 260;

// False, with the benchmark skipped, when the world cannot be set up.
bool SetUpBenchWorld(benchmark::State& state);
