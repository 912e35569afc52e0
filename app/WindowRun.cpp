#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameRun.h"
#include "app/HeadlessRun.h"
#include "app/ScriptRun.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/InputField.h"
#include "game/views/WorldPicker.h"
#if CANOPY_DEBUG_TOOLS
#include "game/debug/DebugConsoleWindow.h"
#endif

namespace canopy::app {
namespace {

using Clock = std::chrono::steady_clock;

// A stall (a breakpoint, a dragged window) must not leap the game forward.
constexpr float MAX_FRAME_SECONDS = 0.1f;
constexpr int DEFAULT_FRAME_RATE = 60;

int CannotStart(const CommandLine& options, const std::string& what, const std::string& reason) {
    if (options.fallbackHeadless) {
        std::fprintf(stderr, "canopy: cannot start %s (%s); playing headless instead.\n", what.c_str(),
                     reason.c_str());
        return RunHeadless(options);
    }
    std::fprintf(stderr,
                 "canopy: cannot start %s: %s\n"
                 "canopy: use --offscreen to draw without a display, or --headless to play without drawing.\n",
                 what.c_str(), reason.c_str());
    return 3;
}

// The keyboard types into the text field that has the focus, if any.
void TypeIntoFocusedField(const engine::WindowEvents& events) {
    engine::InputField* field = engine::InputField::Focused();
    if (!field) return;
    if (!events.typed.empty()) field->Type(events.typed);
    for (int i = 0; i < events.erased; ++i) field->Erase();
}

}  // namespace

int RunWindow(const CommandLine& options) {
    if (!PrepareDataDir(options)) return 2;
    ScriptRun script;
    if (!script.Load(options, true)) return 2;
    const char* what = options.offscreen ? "the offscreen renderer" : "the window";

    engine::WindowOptions windowOptions;
    windowOptions.offscreen = options.offscreen;
    std::string error;
    // Declared before the runtime, so the GL renderer the runtime holds goes first.
    std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions, &error);
    if (!window) return CannotStart(options, what, error);
    std::unique_ptr<engine::gl::GlRenderer> renderer = engine::gl::GlRenderer::Create(*window, &error);
    if (!renderer) return CannotStart(options, what, error);

    // Offscreen runs are repeatable like headless ones: fixed frames, and a
    // clock that follows them. A window plays in real time.
    engine::Runtime runtime(GameRuntimeOptions(options, options.offscreen ? FrameFollowingClock(options) : nullptr));
    RegisterTypes(runtime);
    InstallAudio(runtime, options, !options.offscreen);
    runtime.Rendering().SetRenderer(std::move(renderer));
    runtime.Rendering().SetDrawOnlyForCapture(options.drawScreenshotsOnly);
    runtime.Gestures().SetPicker(WorldPicker::Picker(runtime));
    GameStart game(runtime);
    StartReport start(options);
#if CANOPY_DEBUG_TOOLS
    // Shown only once the start-up enabled it and its key opened it.
    DebugConsoleWindow console(*window, runtime);
#endif

    const long long fixedFrames = static_cast<long long>(options.seconds / FIXED_FRAME_SECONDS + 0.5);
    const bool timed = options.offscreen || options.secondsGiven;
    Clock::time_point last = Clock::now();
    for (long long frame = 0; !runtime.HasQuit(); ++frame) {
        const engine::WindowEvents events = window->PumpEvents();
        if (events.quitRequested) break;
        // Gestures come before the frame, as a touch screen reports them.
        for (const engine::InputEvent& input : events.input) runtime.Gestures().Feed(input);
        for (const std::string& key : events.keysDown) engine::Keyboard::Device().Press(key);
        TypeIntoFocusedField(events);
        float seconds = FIXED_FRAME_SECONDS;
        if (script.IsActive()) {
            if (script.ShouldStop(frame, options) && !StillLoading(frame)) break;
        } else if (options.offscreen) {
            if (frame >= fixedFrames && !StillLoading(frame)) break;
        } else {
            if (timed && runtime.Time().RealtimeSinceStartup() >= options.seconds && !StillLoading(frame)) break;
            const Clock::time_point now = Clock::now();
            seconds = std::min(std::chrono::duration<float>(now - last).count(), MAX_FRAME_SECONDS);
            last = now;
        }
        script.BeforeFrame(runtime, seconds);
#if CANOPY_DEBUG_TOOLS
        console.BeforeFrame();
#endif
        runtime.RunFrame(seconds);
        // Offscreen, the failure is printed and the run ends; a window shows
        // the error screen until it is closed (or its --seconds are up).
        if (game.Failed(runtime) && options.offscreen) break;
        start.AfterFrame(runtime);
        script.AfterFrame();

        if (!options.offscreen && !window->HasVsync()) {
            // Without vsync, keep to the frame rate the game asks for.
            const int rate = runtime.TargetFrameRate() > 0 ? runtime.TargetFrameRate() : DEFAULT_FRAME_RATE;
            const auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(next);
        }
    }

    int screenshotFailed = 0;
    if (!options.screenshotFile.empty()) {
        if (runtime.Rendering().SaveScreenshot(options.screenshotFile))
            engine::Log::Info("Screenshot written to " + options.screenshotFile.string());
        else
            screenshotFailed = 2;
    }
    const int result = start.Finish(FinishRun(runtime, options));
    runtime.Rendering().SetRenderer(nullptr);
    return script.Finish(result != 0 ? result : screenshotFailed, options);
}

}  // namespace canopy::app
