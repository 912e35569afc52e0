#pragma once
// What every way of playing shares: the data folder, the runtime set up for
// the game, the start from the scene "Intro", and the end (quit the way
// the game quits, save the preferences, write the report).

#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"

namespace canopy::app {

constexpr float FIXED_FRAME_SECONDS = 1.0f / 60.0f;

// False, with a message on stderr, when the data folder cannot be made.
bool PrepareDataDir(const CommandLine& options);

// A clock that follows the frames, so two minutes of fixed frames see two
// minutes pass; it starts the time away after the real now.
std::shared_ptr<engine::FakeClock> FrameFollowingClock(const CommandLine& options);

// Content, preferences in the data folder, and the clock (the device's,
// shifted by the time away, when null).
engine::RuntimeOptions GameRuntimeOptions(const CommandLine& options, std::shared_ptr<engine::Clock> clock);

// Due notifications shown by the desktop, or recorded only (headless and
// offscreen runs), from a schedule kept in the preferences.
void InstallNotificationScheduler(const engine::RuntimeOptions& options, bool onDesktop);

// The sound backend the options ask for (ChosenAudio), on the runtime's event layer.
void InstallAudio(engine::Runtime& runtime, const CommandLine& options, bool shownInWindow);

// The game's and the engine's component and asset classes.
void RegisterTypes(engine::Runtime& runtime);

// The start of the game: loads the scene "Intro" (which goes on to
// "Startup") and tells, after each frame, whether the start-up failed on
// broken content.
class GameStart {
public:
    explicit GameStart(engine::Runtime& runtime);
    // True once the start-up has failed; the message goes to stderr once.
    bool Failed(engine::Runtime& runtime);

private:
    std::shared_ptr<engine::AsyncOperation> load;
    bool reported = false;
};

// The longest a run goes on past its time for the game to load, in fixed
// frames (ten minutes of game time).
constexpr long long MAX_LOADING_FRAMES = 60LL * 600;

// Whether a run whose time is up before the frame of that number must go
// on: the game is still loading, and a report of a half-loaded world says
// nothing. Gives up at MAX_LOADING_FRAMES, and at once when the start-up failed.
bool StillLoading(long long frame);

// The report asked for with --report-start: written after the frame in
// which the game finished loading, before any frame has ticked the world.
class StartReport {
public:
    explicit StartReport(const CommandLine& options) : file(options.reportStartFile) {}
    // Call after every frame.
    void AfterFrame(engine::Runtime& runtime);
    // The exit code of FinishRun, or 2 when the start report could not be written.
    int Finish(int exitCode) const { return failed && exitCode == 0 ? 2 : exitCode; }

private:
    std::filesystem::path file;
    bool done = false;
    bool failed = false;
};

// Quits, saves, writes the report when asked (the world's, and under "sounds"
// each sound event path asked for with its count); the process exit code: 0 when
// the game loaded, 1 when it did not (broken content among the reasons), 2
// when the report could not be written.
int FinishRun(engine::Runtime& runtime, const CommandLine& options);

}  // namespace canopy::app
