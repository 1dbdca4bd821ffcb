// Time of one game week on the built world with four active computer houses: the whole week (the houses'
// turns, the sea encounters and AdvanceWeek), AdvanceWeek alone, and the runner's invariant check. Every
// run times the same weeks 261..520 of seed 1, so figures compare across builds.
#include <benchmark/benchmark.h>

#include <string>

#include "WeekBenchWorld.h"
#include "WorldRunner.h"
#include "world/GameWeek.h"
#include "world/SeaEncounters.h"
#include "world/WeeklySimulation.h"
#include "world/records/CityRecord.h"

bool SetUpBenchWorld(benchmark::State& state) {
    std::string error;
    if (!worldrunner::SetUpWorld(KARVEL_GAME_DATA_DIR, 1, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int week = 0; week < kWeeksBefore; ++week) worldrunner::RunWeek();
    return true;
}

namespace {

void BM_Week(benchmark::State& state) {
    if (!SetUpBenchWorld(state)) return;
    for (auto _ : state) worldrunner::RunWeek();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Week)->Iterations(kWeeksTimed)->Unit(benchmark::kMicrosecond);

void BM_AdvanceWeek(benchmark::State& state) {
    if (!SetUpBenchWorld(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        PlayTurnsFrom(0);
        RollEncounters();
        state.ResumeTiming();
        AdvanceWeek();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdvanceWeek)->Iterations(kWeeksTimed)->Unit(benchmark::kMicrosecond);

// The week's market rules alone, each over every city of the world of week 260, 260 times over: what each
// costs of BM_Week. The world drifts from one run of a rule to the next as it would over weeks.
void BM_TownTrade(benchmark::State& state) {
    if (!SetUpBenchWorld(state)) return;
    for (auto _ : state) SimulateTownTrade();
}
BENCHMARK(BM_TownTrade)->Iterations(kWeeksTimed)->Unit(benchmark::kMicrosecond);

template <void (CityRecord::*Rule)()>
void BM_CityRule(benchmark::State& state) {
    if (!SetUpBenchWorld(state)) return;
    for (auto _ : state)
        for (CityRecord& city : Cities)
            if (city.exists == 1) (city.*Rule)();
}
BENCHMARK(BM_CityRule<&CityRecord::UpdatePrices>)
    ->Name("BM_CityPrices")
    ->Iterations(kWeeksTimed)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityRule<&CityRecord::UpdateMarket>)
    ->Name("BM_CityMarket")
    ->Iterations(kWeeksTimed)
    ->Unit(benchmark::kMicrosecond);

// The check karvel-world makes after every week, on the world of week 260.
void BM_InvariantCheck(benchmark::State& state) {
    if (!SetUpBenchWorld(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(worldrunner::FindBrokenInvariant());
}
BENCHMARK(BM_InvariantCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
