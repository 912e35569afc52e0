/*
 * Plays an input script into a run frame by frame. Load reads it before the run; BeforeFrame binds
 * it to the runtime once the game can take input, then advances it ahead of the frame, and
 * AfterFrame gives it a turn behind it. ShouldStop and Finish turn its state into the end of the
 * run and the exit code. A null input marks a script that has not started yet.
 */
#include "app/ScriptRun.h"

#include "app/GameRun.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/startup/GameInitializer.h"
#include "game/states/GameFSM.h"

namespace canopy::app {
namespace {

// Where the main camera shows a world point; nothing behind it or off screen.
engine::ScriptedInput::Projector MainCameraProjector(engine::Runtime& runtime) {
    // The camera is looked up on each call, so a change of main camera is followed; the runtime
    // must outlive the projector. Viewport edges count as inside: (1.0, 0.5, 3) gives a point,
    // (1.2, 0.5, 3) nothing.
    return [&runtime](const engine::Vector3& world) -> std::optional<engine::Vector2> {
        const engine::Camera* camera = runtime.Rendering().MainCamera();
        if (!camera) return std::nullopt;
        const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
        const bool inside = viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
                            viewport.y <= 1.0f;
        if (!inside) return std::nullopt;
        return engine::Vector2(camera->ViewportToScreenPoint(viewport));
    };
}

bool GameHasBegun() {
    const GameFSM* fsm = GameInitializer::IsGameLoaded() ? GameFSM::Instance() : nullptr;
    return fsm && fsm->HasBegun();
}

}  // namespace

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
        // Dropping the script keeps IsActive false after a failed Load.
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
    // Taps wait for the loaded world and its idle state, unless the script
    // says where it waits for them (and plays over the intro before).
    if (!input && (script->WaitsForGame() || GameHasBegun())) {
        input = std::make_unique<engine::ScriptedInput>(runtime.Gestures(), runtime.Scenes());
        engine::UiSystem& ui = runtime.Ui();
        input->SetScreenLocator([&ui](engine::SceneObject& object) { return ui.ScreenPointOf(object); });
        // World taps go through the camera and the picker, as a finger's do.
        input->SetProjector(MainCameraProjector(runtime));
        input->SetKeyboard(engine::Keyboard::Device());
        script->Start(
            *input, [&ui](engine::SceneObject& object) { return ui.ScreenPointOf(object); },
            [&runtime](const std::filesystem::path& file) {
                if (!runtime.Rendering().SaveScreenshot(file)) return false;
                engine::Log::Info("Screenshot written to " + file.string());
                return true;
            },
            GameHasBegun);
    }
    if (!input) {
        runtime.Gestures().Update(seconds);
        return;
    }
    // The script goes first, so that what it asks of the input can be stepped in this same frame.
    script->BeforeFrame();
    input->Step(seconds);
}

void ScriptRun::AfterFrame() {
    if (script && input) script->AfterFrame();
}

bool ScriptRun::ShouldStop(long long frame, const CommandLine& options) const {
    // Adding 0.5 rounds to the nearest frame: 2 seconds of 1/60 s frames give 120 even if the
    // division lands just below.
    const auto frames = static_cast<long long>(options.seconds / FIXED_FRAME_SECONDS + 0.5);
    if (!script) return frame >= frames;
    if (options.secondsGiven) return frame >= frames || script->Failed();
    // Without a given length the script decides, up to a cap of 1,728,000 frames, which also ends
    // a run whose game never began.
    return (input && script->IsDone()) || frame >= MAX_SCRIPT_FRAMES;
}

int ScriptRun::Finish(int exitCode, const CommandLine& options) const {
    if (!script) return exitCode;
    // Tested before the unfinished case, so the script's own error is the one printed. Either case
    // replaces the code passed in with 1.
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
