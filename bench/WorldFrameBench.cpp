// Per-frame CPU work of the full authored world on the window path: the
// real game started from content/ (four areas, their obstacles, buildings,
// ground and the camera rig, the day's light turning), then each frame's
// scene update, routines, tweens, late pass, render submission and the UI
// over it (the HUD and the screens of the Game scene, laid out and drawn).
// Submission goes to the null renderer, which counts the draw calls a GL
// frame would make; the GPU's own work is not part of it. Budget: a median
// of 0.25 ms per frame on one core (the counter budget_ms). The second run
// is the same world in the middle of a shower, its rain falling. Draw calls
// stay at most the distinct (mesh, material) pairs drawn (distinct_pairs).

#include <cstdio>
#include <set>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/AuthoredGame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/AssetReferences.h"

namespace {

constexpr double BUDGET_MS = 0.25;

// Every (mesh, material) pair that something enabled draws with.
std::size_t DistinctPairs(const engine::Runtime& runtime) {
    std::set<std::pair<const void*, const void*>> pairs;
    for (const engine::MeshRenderer* r : runtime.FindObjectsOfType<engine::MeshRenderer>())
        if (r->GetMesh() && r->IsActiveAndEnabled()) pairs.emplace(r->GetMesh(), &r->DrawnMaterial());
    for (const engine::ParticleSystem* p : runtime.FindObjectsOfType<engine::ParticleSystem>())
        if (p->IsActiveAndEnabled() && p->ParticleCount() > 0) pairs.emplace(&p->GetMesh(), p->GetMaterial().get());
    return pairs.size();
}

// The rain time just ahead, so the shower has begun and runs on for the
// whole measurement.
void BeginRain(bench_support::AuthoredGame& game) {
    canopy::World& world = *canopy::World::Instance();
    if (const auto* references = canopy::AssetReferences::Instance())
        world.Progression.SetKey(references->RainUnlockedKey);
    const engine::DateTime now = game.runtime->GetClock().LocalNow();
    world.SetNextRainDateTime(now.AddSeconds(canopy::World::RAIN_DURATION / 2.0 - 1.0));
    for (int i = 0; i < 60; ++i) game.Frame();
}

void RunWorldFrames(benchmark::State& state, bool raining) {
    bench_support::AuthoredGame world;
    if (!world.ReadyFor(state)) return;
    if (raining) BeginRain(world);

    for (auto _ : state) world.Frame();

    engine::Runtime& runtime = *world.runtime;
    const auto stats = runtime.Rendering().LastFrameStats();
    const std::size_t pairs = DistinctPairs(runtime);
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["distinct_pairs"] = static_cast<double>(pairs);
    state.counters["instances"] = static_cast<double>(stats.instances);
    state.counters["components"] = static_cast<double>(runtime.LiveComponentCount());
    state.counters["budget_ms"] = BUDGET_MS;
    char label[160];
    std::snprintf(label, sizeof label, "%zu instances in %zu draw calls (%zu mesh-material pairs), %zu live components",
                  stats.instances, static_cast<std::size_t>(world.null->LastFrame().DrawCount()), pairs,
                  runtime.LiveComponentCount());
    state.SetLabel(label);
}

void BM_AuthoredWorldFrame(benchmark::State& state) { RunWorldFrames(state, false); }
void BM_AuthoredWorldFrameInRain(benchmark::State& state) { RunWorldFrames(state, true); }

BENCHMARK(BM_AuthoredWorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AuthoredWorldFrameInRain)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
