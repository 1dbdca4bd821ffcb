// The floor under the week: the random draws of one whole week (week 261 of seed 1, as BM_Week runs it)
// from the same generator, with the same spans and the same count of each, and nothing else. The week's
// rules cannot run faster than their own chain of draws; BM_Week over BM_DrawChain says how close they are.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/QavRandom.h"

namespace {

struct SpanDraws {
    int32_t span;   // RandomRange(0, span - 1)
    int32_t draws;  // times drawn in the week
};

constexpr int32_t kChanceDraws = 394;  // Chance(percent) draws
constexpr SpanDraws kWeekDraws[] = {
    {1, 110}, {2, 440},   {3, 1359}, {4, 1288},  {5, 40},   {6, 14035}, {7, 14},    {8, 4},     {9, 499},
    {10, 24}, {11, 3543}, {12, 4},   {13, 2078}, {14, 4},   {15, 4},    {18, 2},    {21, 3538}, {26, 390},
    {80, 1},  {81, 4},    {97, 5},   {100, 101}, {101, 98}, {5582, 1},  {12289, 1}, {13790, 1}, {15079, 1},
};

int64_t DrawOneWeek() {
    int64_t sum = 0;
    for (int32_t i = 0; i < kChanceDraws; ++i) sum += GameRandom.Chance(50) ? 1 : 0;
    for (const SpanDraws& s : kWeekDraws)
        for (int32_t i = 0; i < s.draws; ++i) sum += GameRandom.RandomRange(0, s.span - 1);
    return sum;
}

void BM_DrawChain(benchmark::State& state) {
    GameRandom.Seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(DrawOneWeek());
    int64_t draws = kChanceDraws;
    for (const SpanDraws& s : kWeekDraws) draws += s.draws;
    state.counters["draws"] = double(draws);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawChain)->Unit(benchmark::kMicrosecond);

}  // namespace
