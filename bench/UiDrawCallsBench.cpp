// What the UI costs the GPU in draw calls: the real game started from
// content/, the HUD with the job panel of a small rock in Area1 opened by a
// scripted tap, drawn to the null renderer, which splits the 2D path's quads
// into runs exactly as the GL backend does. Budget: at most 20 UI draw calls.
// The time measured is the frame's, as in the world frame bench.

#include <cstdio>

#include <benchmark/benchmark.h>

#include "bench/AuthoredGame.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"
#include "game/states/GameFSM.h"
#include "game/states/JobStartState.h"

namespace {

constexpr float FRAME = bench_support::AuthoredGame::FRAME;
constexpr std::size_t UI_DRAW_CALL_BUDGET = 20;

void BM_HudWithJobPanelDrawCalls(benchmark::State& state) {
    bench_support::AuthoredGame world;
    if (!world.ReadyFor(state)) return;
    engine::Runtime* runtime = world.runtime.get();
    const canopy::GameFSM* fsm = canopy::GameFSM::Instance();

    engine::ScriptedInput input(runtime->Gestures(), runtime->Scenes());
    engine::UiSystem& ui = runtime->Ui();
    input.SetScreenLocator([&ui](engine::SceneObject& object) { return ui.ScreenPointOf(object); });
    input.Wait(2.0f);  // as the job-panel script: the start-up fade lets taps through
    input.Tap("UI/QuestUnlockedScreen/QuestUnlockedScreen/ContinueButton");  // the first quest's popup
    input.Wait(0.5f);
    input.Tap("Area1/ForestView/SmallRock_0_6");
    input.Wait(1.0f);  // the panel opens and settles
    for (int i = 0; i < 600 && !input.IsDone(); ++i) {
        input.Step(FRAME);
        runtime->RunFrame(FRAME);
    }

    if (!dynamic_cast<const canopy::JobStartState*>(fsm->CurrentState())) {
        state.SkipWithError("the job panel did not open");
        return;
    }

    for (auto _ : state) runtime->RunFrame(FRAME);

    const auto& frame = world.null->LastFrame();
    const std::size_t drawCalls = runtime->Rendering().LastFrameStats().quadDrawCalls;
    state.counters["ui_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["ui_quads"] = static_cast<double>(frame.quads.size());
    char label[128];
    std::snprintf(label, sizeof label, "%zu UI quads in %zu draw calls (budget %zu)", frame.quads.size(), drawCalls,
                  UI_DRAW_CALL_BUDGET);
    state.SetLabel(label);
    if (drawCalls > UI_DRAW_CALL_BUDGET) state.SkipWithError(label);
}
BENCHMARK(BM_HudWithJobPanelDrawCalls)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
