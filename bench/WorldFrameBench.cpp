// Per-frame CPU work of the full authored world on the window path: the
// real game started from content/ (four areas, their obstacles, buildings,
// ground and the camera rig), then each frame's scene update, routines,
// tweens, late pass, render submission and the UI over it (the HUD and the
// screens of the Game scene, laid out and drawn). Submission goes to the null
// renderer, which counts the draw calls a GL frame would make; the GPU's own
// work is not part of it. Budget: a median of 2 ms per frame on one core.

#include <cstdint>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/views/WorldPicker.h"
#include "game/world/World.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void BM_AuthoredWorldFrame(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    auto runtime = std::make_unique<engine::Runtime>(options);
    canopy::RegisterGameTypes(*runtime);
    auto backend = std::make_unique<engine::NullRenderer>();
    engine::NullRenderer* null = backend.get();
    runtime->Rendering().SetRenderer(std::move(backend));
    runtime->Gestures().SetPicker(canopy::WorldPicker::Picker(*runtime));
    runtime->Scenes().LoadSceneAsync("Startup");
    for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(FRAME);
    if (!canopy::GameInitializer::IsGameLoaded()) {
        state.SkipWithError("the game did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) runtime->RunFrame(FRAME);  // start-up animations settle

    for (auto _ : state) runtime->RunFrame(FRAME);

    const auto stats = runtime->Rendering().LastFrameStats();
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["instances"] = static_cast<double>(stats.instances);
    state.counters["components"] = static_cast<double>(runtime->LiveComponentCount());
    char label[128];
    std::snprintf(label, sizeof label, "%zu instances in %zu draw calls, %zu live components", stats.instances,
                  static_cast<std::size_t>(null->LastFrame().DrawCount()), runtime->LiveComponentCount());
    state.SetLabel(label);

    runtime->Quit();
    canopy::World::SetInstance(nullptr);
}
BENCHMARK(BM_AuthoredWorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
