// How much faster than real time the authored world plays headless, as
// `canopy --headless` plays it: fixed frames of 1/60 s through the null
// renderer, ten game seconds per iteration. The counter realtime_x is the
// game seconds played per wall second; the goal is at least 100 on one core.

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/AuthoredGame.h"

namespace {

constexpr int FRAMES_PER_ITERATION = 600;

void BM_HeadlessPlay(benchmark::State& state) {
    bench_support::AuthoredGame world;
    if (!world.ReadyFor(state)) return;
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES_PER_ITERATION; ++i) world.Frame();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += FRAMES_PER_ITERATION * static_cast<double>(bench_support::AuthoredGame::FRAME);
    }
    state.counters["realtime_x"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
