#include "app/ScriptRun.h"

#include "app/GameRun.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/startup/GameInitializer.h"
#include "game/states/GameFSM.h"

namespace canopy::app {

bool ScriptRun::Load(const CommandLine& options, bool drawn) {
    if (options.scriptFile.empty()) return true;
    std::string error;
    script = engine::InputScript::Load(options.scriptFile, error);
    if (!script) {
        std::fprintf(stderr, "canopy: %s\n", error.c_str());
        return false;
    }
    if (script->HasScreenshots() && !drawn) {
        std::fprintf(stderr, "canopy: %s: screenshot needs frames that are drawn: use --offscreen\n",
                     options.scriptFile.string().c_str());
        script.reset();
        return false;
    }
    return true;
}

void ScriptRun::BeforeFrame(engine::Runtime& runtime, float seconds) {
    if (!script) {
        runtime.Gestures().Update(seconds);
        return;
    }
    // Taps wait for the loaded world and its idle state.
    const GameFSM* fsm = GameInitializer::IsGameLoaded() ? GameFSM::Instance() : nullptr;
    if (!input && fsm && fsm->HasBegun()) {
        input = std::make_unique<engine::ScriptedInput>(runtime.Gestures(), runtime.Scenes());
        engine::UiSystem& ui = runtime.Ui();
        input->SetScreenLocator([&ui](engine::SceneObject& object) { return ui.ScreenPointOf(object); });
        script->Start(
            *input, [&ui](engine::SceneObject& object) { return ui.ScreenPointOf(object); },
            [&runtime](const std::filesystem::path& file) {
                if (!runtime.Rendering().SaveScreenshot(file)) return false;
                engine::Log::Info("Screenshot written to " + file.string());
                return true;
            });
    }
    if (!input) {
        runtime.Gestures().Update(seconds);
        return;
    }
    script->BeforeFrame();
    input->Step(seconds);
}

void ScriptRun::AfterFrame() {
    if (script && input) script->AfterFrame();
}

bool ScriptRun::ShouldStop(long long frame, const CommandLine& options) const {
    const auto frames = static_cast<long long>(options.seconds / FIXED_FRAME_SECONDS + 0.5);
    if (!script) return frame >= frames;
    if (options.secondsGiven) return frame >= frames || script->Failed();
    return (input && script->IsDone()) || frame >= MAX_SCRIPT_FRAMES;
}

int ScriptRun::Finish(int exitCode, const CommandLine& options) const {
    if (!script) return exitCode;
    if (script->Failed()) {
        std::fprintf(stderr, "canopy: %s\n", script->Error().c_str());
        return 1;
    }
    if (!input || !script->IsDone()) {
        std::fprintf(stderr, "canopy: %s: the script did not finish within the run\n", options.scriptFile.string().c_str());
        return 1;
    }
    return exitCode;
}

}  // namespace canopy::app
