#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameRun.h"
#include "app/HeadlessRun.h"
#include "app/PlaceholderWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameInitializer.h"

namespace canopy::app {
namespace {

using Clock = std::chrono::steady_clock;

// A stall (a breakpoint, a dragged window) must not leap the game forward.
constexpr float MAX_FRAME_SECONDS = 0.1f;
constexpr int DEFAULT_FRAME_RATE = 60;
// How long to wait for the game to load before showing the stand-in anyway.
constexpr double STAND_IN_WAIT_SECONDS = 2.0;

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

// The scenes bring no camera yet; until they do, show the stand-in.
void AddStandInWhenNeeded(engine::Runtime& runtime, bool& decided) {
    if (decided) return;
    if (!GameInitializer::IsGameLoaded() && runtime.Time().RealtimeSinceStartup() < STAND_IN_WAIT_SECONDS) return;
    decided = true;
    if (runtime.FindObjectOfType<engine::Camera>()) return;
    engine::Log::Info("No camera in the scenes: drawing the stand-in world");
    PlaceholderWorld::Create(runtime);
}

}  // namespace

int RunWindow(const CommandLine& options) {
    if (!PrepareDataDir(options)) return 2;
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
    engine::Runtime runtime(GameRuntimeOptions(options, options.offscreen ? FrameFollowingClock() : nullptr));
    RegisterTypes(runtime);
    runtime.Rendering().SetRenderer(std::move(renderer));
    StartGame(runtime);

    bool standInDecided = false;
    const long long fixedFrames = static_cast<long long>(options.seconds / FIXED_FRAME_SECONDS + 0.5);
    const bool timed = options.offscreen || options.secondsGiven;
    Clock::time_point last = Clock::now();
    for (long long frame = 0; !runtime.HasQuit(); ++frame) {
        const engine::WindowEvents events = window->PumpEvents();
        if (events.quitRequested) break;
        // The UI hears each event first, then the gestures.
        for (const engine::InputEvent& event : events.input) runtime.Gestures().Feed(event);
        float seconds = FIXED_FRAME_SECONDS;
        if (options.offscreen) {
            if (frame >= fixedFrames) break;
        } else {
            if (timed && runtime.Time().RealtimeSinceStartup() >= options.seconds) break;
            const Clock::time_point now = Clock::now();
            seconds = std::min(std::chrono::duration<float>(now - last).count(), MAX_FRAME_SECONDS);
            last = now;
        }
        AddStandInWhenNeeded(runtime, standInDecided);
        runtime.Gestures().Update(seconds);
        runtime.RunFrame(seconds);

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
    const int result = FinishRun(runtime, options);
    runtime.Rendering().SetRenderer(nullptr);
    return result != 0 ? result : screenshotFailed;
}

}  // namespace canopy::app
