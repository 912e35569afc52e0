#pragma once
// A test runtime with the game's types registered, the game's global state
// reset, and the few data assets the start-up reads.

#include <memory>
#include <string>

#include "support/RecordingAnalyticsService.h"
#include "support/TestRuntime.h"

namespace testing_support {

struct GameTestRuntime : TestRuntime {
    static constexpr const char* HARD_CURRENCY_GUID = "aaaaaaaa-0000-4000-8000-000000000001";
    static constexpr const char* RAIN_KEY_GUID = "aaaaaaaa-0000-4000-8000-000000000002";
    static constexpr int START_UP_HARD_CURRENCY = 25;

    GameTestRuntime();
    ~GameTestRuntime();

    // The start-up scene and the scenes it loads, each nearly empty; the
    // autosave only when asked for.
    void AddStartupScenes(bool withStateMachine = true, bool withSaveView = false);

    std::shared_ptr<RecordingAnalyticsService> analytics;
};

// Clears the game's process-wide state between tests.
void ResetGameGlobals();

}  // namespace testing_support
