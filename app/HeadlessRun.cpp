#include "app/HeadlessRun.h"

#include <memory>

#include "app/GameRun.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/views/WorldPicker.h"

namespace canopy::app {

int RunHeadless(const CommandLine& options) {
    if (!PrepareDataDir(options)) return 2;

    engine::Runtime runtime(GameRuntimeOptions(options, FrameFollowingClock(options)));
    RegisterTypes(runtime);
    // The whole render path runs, recorded instead of drawn.
    runtime.Rendering().SetRenderer(std::make_unique<engine::NullRenderer>());
    runtime.Gestures().SetPicker(WorldPicker::Picker(runtime));

    StartGame(runtime);
    StartReport start(options);
    const auto frames = static_cast<long long>(options.seconds / FIXED_FRAME_SECONDS + 0.5);
    for (long long frame = 0; frame < frames; ++frame) {
        runtime.RunFrame(FIXED_FRAME_SECONDS);
        start.AfterFrame(runtime);
    }
    return start.Finish(FinishRun(runtime, options));
}

}  // namespace canopy::app
