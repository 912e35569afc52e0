/*
 * Plays one complete run without a window, from preparing the data folder and script to the exit
 * code, stepping the runtime by a fixed time per frame.
 */
#include "app/HeadlessRun.h"

#include <memory>

#include "app/GameRun.h"
#include "app/ScriptRun.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/views/WorldPicker.h"

namespace canopy::app {

int RunHeadless(const CommandLine& options) {
    if (!PrepareDataDir(options)) return 2;
    ScriptRun script;
    // Checked before the runtime exists, so there is nothing to shut down on failure.
    if (!script.Load(options, false)) return 2;

    engine::Runtime runtime(GameRuntimeOptions(options, FrameFollowingClock(options)));
    RegisterTypes(runtime);
    InstallAudio(runtime, options, false);
    // The whole render path runs, recorded instead of drawn.
    runtime.Rendering().SetRenderer(std::make_unique<engine::NullRenderer>());
    runtime.Gestures().SetPicker(WorldPicker::Picker(runtime));

    GameStart game(runtime);
    StartReport start(options);
    for (long long frame = 0; !script.ShouldStop(frame, options) || StillLoading(frame); ++frame) {
        if (script.IsActive()) script.BeforeFrame(runtime, FIXED_FRAME_SECONDS);
        runtime.RunFrame(FIXED_FRAME_SECONDS);
        // Leaves the loop but not the function: FinishRun still quits, saves and writes the
        // report.
        if (game.Failed(runtime)) break;
        start.AfterFrame(runtime);
        script.AfterFrame();
    }
    // Evaluated from the inside out: the run ends first, then the start report and the script may
    // adjust its exit code.
    return script.Finish(start.Finish(FinishRun(runtime, options)), options);
}

}  // namespace canopy::app
