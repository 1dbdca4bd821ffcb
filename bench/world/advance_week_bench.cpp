// Time of one game week (AdvanceWeek) on the stand-in world with four active computer houses, after five
// years of play so that the houses own fleets, warehouses and enterprises.
#include <benchmark/benchmark.h>

#include <string>

#include "WorldRunner.h"
#include "world/WeeklySimulation.h"

static void BM_AdvanceWeek(benchmark::State& state) {
    std::string error;
    if (!worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 1, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int week = 0; week < 260; ++week) worldrunner::RunWeek();
    for (auto _ : state) AdvanceWeek();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdvanceWeek)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
