/*
 * Sets up a run before its first frame, watches its start-up while frames pass, and ends it with
 * an exit code. A caller makes the data folder, builds the runtime from GameRuntimeOptions, and
 * adds types and audio before GameStart begins loading. After each frame it asks GameStart about
 * failure and lets StartReport act, and FinishRun comes last. Loading state, content failure, the
 * world, the notification scheduler and the link opener are reached through static calls, so
 * FinishRun has to clear what the set-up installed.
 */
#include "app/GameRun.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "game/core/startup/WorldReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/notify/DesktopNotificationScheduler.h"
#include "engine/net/RecordingUrlOpener.h"
#include "engine/net/SpawnUrlOpener.h"
#include "engine/notify/FakeNotificationScheduler.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/core/BuildParameters.h"
#include "game/services/Notifications.h"
#include "game/core/startup/ContentFailure.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/services/Analytics.h"
#include "game/services/CloudSave.h"
#include "game/services/InAppPurchasing.h"
#include "game/ui/links/ExternalLinks.h"
#include "game/world/World.h"

namespace canopy::app {
namespace {

// The intro plays its clip (once) and loads the start-up scene "Startup".
constexpr const char* FIRST_SCENE = "Intro";

// A file that cannot be opened puts the stream in a failed state; the output then does nothing and
// the result is false. An existing file is replaced.
bool WriteReport(const std::filesystem::path& file, const nlohmann::json& report) {
    std::ofstream out(file);
    out << report.dump(2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool PrepareDataDir(const CommandLine& options) {
    std::error_code error;
    // The return value is false for a folder that already exists, so only the error code tells a
    // failure. Missing parent folders are made as well.
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::fprintf(stderr, "canopy: cannot create the data folder %s: %s\n", options.dataDir.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

std::shared_ptr<engine::FakeClock> FrameFollowingClock(const CommandLine& options) {
    // Used only to read the shifted time once. The time away must go in here, because
    // GameRuntimeOptions takes a given clock as it is and does not shift it again.
    const engine::SystemClock shifted(options.timeAway);
    auto clock = std::make_shared<engine::FakeClock>(shifted.UtcNow(), shifted.LocalNow().OffsetMinutes());
    clock->SetFollowFrames(true);
    return clock;
}

engine::RuntimeOptions GameRuntimeOptions(const CommandLine& options, std::shared_ptr<engine::Clock> clock) {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.contentRoot = options.contentDir;
    runtimeOptions.clock = clock ? std::move(clock) : std::make_shared<engine::SystemClock>(options.timeAway);
    runtimeOptions.preferences = std::make_shared<engine::SqlitePreferences>(options.dataDir / "preferences.db");
    // The flag tells a given seed of 0 from no seed, as randomSeed is 0 in both cases.
    runtimeOptions.seedRandom = options.seed.has_value();
    runtimeOptions.randomSeed = options.seed.value_or(0);
    // Comes after the clock and the preferences are set, since the scheduler is built on one and
    // restored with the other.
    InstallNotificationScheduler(runtimeOptions, !options.headless && !options.offscreen);
    // Only a window run leaves for the browser; scripted runs record the address.
    if (!options.headless && !options.offscreen)
        ExternalLinks::SetOpener(std::make_shared<engine::SpawnUrlOpener>());
    else
        ExternalLinks::SetOpener(std::make_shared<engine::RecordingUrlOpener>());
    // The analytics event log lives next to the preferences.
    Analytics::SetDataFolder(options.dataDir);
    // So do the cloud record of bought Suns and the sandbox store's purchases.
    CloudSave::SetDataFolder(options.dataDir);
    InAppPurchasing::SetDataFolder(options.dataDir);
    return runtimeOptions;
}

void InstallNotificationScheduler(const engine::RuntimeOptions& options, bool onDesktop) {
    std::shared_ptr<engine::NotificationScheduler> scheduler;
    if (onDesktop)
        scheduler = std::make_shared<engine::DesktopNotificationScheduler>(BuildParameters::ProductName, options.preferences);
    else
        scheduler = std::make_shared<engine::FakeNotificationScheduler>(options.preferences);
    // Restored before it is handed over, and by the run's clock, so the time away counts when the
    // kept schedule is read.
    scheduler->Restore(options.clock->UtcNow());
    Notifications::SetScheduler(std::move(scheduler));
}

void InstallAudio(engine::Runtime& runtime, const CommandLine& options, bool shownInWindow) {
    runtime.Audio().SetBackend(engine::MakeAudioBackend(ChosenAudio(options, shownInWindow)));
}

void RegisterTypes(engine::Runtime& runtime) {
    RegisterGameTypes(runtime);
}

// Starts the load and keeps its handle for Failed. The types must be registered by then, as
// RunHeadless does.
GameStart::GameStart(engine::Runtime& runtime) {
    // With --seed this seed plays the run again.
    engine::Log::Info("Random seed: " + std::to_string(runtime.RandomSeed()));
    load = runtime.Scenes().LoadSceneAsync(FIRST_SCENE);
}

// Covers two ways to fail: the first scene does not load, which is noticed here, or the start-up
// itself reports broken content. It goes on returning true after the first failure, while reported
// keeps the message to one print.
bool GameStart::Failed(engine::Runtime& runtime) {
    // Without its scene there is no start-up to find the broken content.
    if (load->IsDone() && !load->Succeeded())
        ContentFailure::Fail(runtime, std::string("Scenes/") + FIRST_SCENE + ".json could not be loaded");
    if (!ContentFailure::HasFailed()) return false;
    if (!reported) std::fprintf(stderr, "canopy: %s", ContentFailure::Message().c_str());
    reported = true;
    return true;
}

// The limit is 60 * 600 = 36000, so frame 35999 may still wait and frame 36000 may not.
bool StillLoading(long long frame) {
    return !GameInitializer::IsGameLoaded() && !ContentFailure::HasFailed() && frame < MAX_LOADING_FRAMES;
}

void StartReport::AfterFrame(engine::Runtime& runtime) {
    if (done || file.empty() || !GameInitializer::IsGameLoaded()) return;
    // Set before writing, so a failed write is not tried again each frame. Finish later turns the
    // failure into exit code 2, unless the run already has another error code.
    done = true;
    if (!WriteReport(file, BuildWorldReport(World::Instance().get(), true, runtime.Time()))) {
        std::fprintf(stderr, "canopy: cannot write the report %s\n", file.c_str());
        failed = true;
    }
}

// Everything the report and the exit code need is read first, because quitting and dropping the
// world take it away.
int FinishRun(engine::Runtime& runtime, const CommandLine& options) {
    const bool loaded = GameInitializer::IsGameLoaded();
    // Read before quitting: the start-up component clears it when it goes.
    const bool contentFailed = ContentFailure::HasFailed();
    nlohmann::json report = BuildWorldReport(World::Instance().get(), loaded, runtime.Time());
    report["sounds"] = runtime.Audio().Requested();
    runtime.Quit();
    // Saved after Quit, so preferences set while quitting are kept too.
    runtime.Prefs().Save();
    Notifications::SetScheduler(nullptr);
    ExternalLinks::SetOpener(nullptr);
    // The world goes with the run, while the bus its entities listen to still stands.
    World::SetInstance(nullptr);

    // An unwritable report gives 2 even when the content failed or the game did not load.
    if (!options.reportFile.empty() && !WriteReport(options.reportFile, report)) {
        std::fprintf(stderr, "canopy: cannot write the report %s\n", options.reportFile.c_str());
        return 2;
    }
    // Returns without logging: GameStart::Failed has already printed the reason.
    if (contentFailed) return 1;
    if (!loaded) {
        engine::Log::Error("The game did not finish loading within the run");
        return 1;
    }
    return 0;
}

}  // namespace canopy::app
