/*
 * Starts the game from its real content with a fake clock and preferences kept in memory, then
 * runs frames until it reports itself loaded. The test class wraps this in a reset of the globals
 * before and after.
 */
#include "support/AuthoredGame.h"

#include "engine/prefs/MemoryPreferences.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "support/GameTestRuntime.h"

namespace testing_support {

std::unique_ptr<engine::Runtime> StartAuthoredGame(std::shared_ptr<engine::FakeClock> clock) {
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.clock = std::move(clock);
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    auto runtime = std::make_unique<engine::Runtime>(std::move(options));
    canopy::RegisterGameTypes(*runtime);
    runtime->Scenes().LoadSceneAsync("Startup");
    // 600 frames of a sixtieth make ten seconds of game time at most, so a start that hangs still
    // returns.
    for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(1.0f / 60.0f);
    return runtime;
}

void AuthoredGameTest::SetUp() {
    ResetGameGlobals();
    runtime = StartAuthoredGame(std::make_shared<engine::FakeClock>());
    ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
}

void AuthoredGameTest::TearDown() {
    // The runtime goes first, while the globals it was started with are still in place.
    runtime.reset();
    ResetGameGlobals();
}

}  // namespace testing_support
