// Per-frame CPU work of the full authored world on the window path: the
// real game started from content/ (four areas, their obstacles, buildings,
// ground and the camera rig), then each frame's scene update, routines,
// tweens, late pass, render submission and the UI over it (the HUD and the
// screens of the Game scene, laid out and drawn). Submission goes to the null
// renderer, which counts the draw calls a GL frame would make; the GPU's own
// work is not part of it. Budget: a median of 0.25 ms per frame on one core
// (the counter budget_ms).

#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/AuthoredGame.h"

namespace {

constexpr double BUDGET_MS = 0.25;

void BM_AuthoredWorldFrame(benchmark::State& state) {
    bench_support::AuthoredGame world;
    if (!world.ReadyFor(state)) return;

    for (auto _ : state) world.Frame();

    engine::Runtime& runtime = *world.runtime;
    const auto stats = runtime.Rendering().LastFrameStats();
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["instances"] = static_cast<double>(stats.instances);
    state.counters["components"] = static_cast<double>(runtime.LiveComponentCount());
    state.counters["budget_ms"] = BUDGET_MS;
    char label[128];
    std::snprintf(label, sizeof label, "%zu instances in %zu draw calls, %zu live components", stats.instances,
                  static_cast<std::size_t>(world.null->LastFrame().DrawCount()), runtime.LiveComponentCount());
    state.SetLabel(label);
}
BENCHMARK(BM_AuthoredWorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
