/*
 * Sets up a runtime on which the game can start with very little content. The constructor resets
 * the game's globals, installs a recording analytics service, registers the game's types and adds
 * a handful of data assets tied together by guid. A test that wants the whole start-up then calls
 * AddStartupScenes before loading the first scene. The destructor takes the runtime down and
 * resets the globals again for the next test.
 */
#include "support/GameTestRuntime.h"

#include "support/FakeStoreBackend.h"

#include "engine/input/Keyboard.h"
#include "game/dialogs/DialogState.h"
#include "game/core/EventBus.h"
#include "game/raids/RaidSignals.h"
#include "game/core/startup/ContentFailure.h"
#include "game/core/startup/GameTypes.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/raids/RaidSignals.h"
#include "game/save/Serialization.h"
#include "game/services/Analytics.h"
#include "game/services/Audio.h"
#include "game/services/CloudSave.h"
#include "game/services/DebugConsole.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/services/ScreenShowRecorder.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/world/World.h"

namespace testing_support {

// Called by both the constructor and the destructor, so each step has to work without a runtime
// held by the fixture. A fresh store backend is made each time, so purchases and prices scripted
// in one test do not reach the next. State that outlives a runtime needs its reset added here.
void ResetGameGlobals() {
    canopy::EventBus::ResetAllSignals();
    canopy::RaidSignals::RemoveAllListeners();
    canopy::World::SetInstance(nullptr);
    canopy::AnimatedWidget::ClearAnimating();
    
    canopy::CloudSave::ResetForRestart();
    canopy::InAppPurchasing::ResetForRestart();
    // Tests buy from the scripted store, never the platform's.
    canopy::InAppPurchasing::UseBackend(std::make_shared<FakeStoreBackend>());
    canopy::WrenBuilder::WrenBuilderConfigurations::ClearTemporaryParameters();
    canopy::Analytics::SetService(nullptr);
    canopy::Analytics::SetDataFolder({});
    canopy::Localization::Reset();
    canopy::Localization::SetSystemLocale("");
    canopy::ScreenShowRecorder::ResetForRestart();
    canopy::Serialization::ResetForRestart();
    canopy::ContentFailure::Clear();
    canopy::DialogState::ResetForRestart();
    canopy::Notifications::ClearPending();
    canopy::DebugConsole::Reset();
    engine::Keyboard::Device().Clear();
    canopy::Audio::ResetForRestart();
}

GameTestRuntime::GameTestRuntime() : analytics(std::make_shared<RecordingAnalyticsService>()) {
    ResetGameGlobals();
    // Must follow the reset, which sets the service to null.
    canopy::Analytics::SetService(analytics);
    // Comes before the assets and scenes, which name their types by $type.
    canopy::RegisterGameTypes(*runtime);
    AddResource("Items/HardCurrency", {{"$type", "ItemType"}, {"guid", HARD_CURRENCY_GUID}});
    // Points to the hard currency by the guid of the item added above; the two must stay equal.
    // The rain key is named by guid only, and no asset with that guid is added here.
    AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                    {"guid", "aaaaaaaa-0000-4000-8000-000000000003"},
                                    {"HardCurrencyItemType", HARD_CURRENCY_GUID},
                                    {"RainUnlockedKey", {{"guid", RAIN_KEY_GUID}}}});
    AddResource("HardCurrencyBalancing", {{"$type", "HardCurrencyBalancing"},
                                          {"guid", "aaaaaaaa-0000-4000-8000-000000000004"},
                                          {"StartUpHardCurrency", START_UP_HARD_CURRENCY}});
    // The parameters are a list of Key and Value objects, and the values are strings, even for the
    // number and the flag.
    AddResource("BuildConfigurations",
                {{"$type", "WrenBuilderConfigurations"},
                 {"guid", "aaaaaaaa-0000-4000-8000-000000000005"},
                 {"parameters",
                  {{{"Key", "buildNumber"}, {"Value", "3"}}, {{"Key", "debugBuild"}, {"Value", "false"}}}}});
}

GameTestRuntime::~GameTestRuntime() {
    // The runtime goes first, so that anything its teardown writes to the globals is cleared by
    // the reset after it.
    runtime.reset();
    ResetGameGlobals();
}

void GameTestRuntime::AddStartupScenes(bool withStateMachine, bool withSaveView) {
    AddScene("Startup", {{{"name", "GameInitializer"}, {"components", {{{"$type", "GameInitializer"}}}}}});
    AddScene("World");
    for (const char* area : {"Area1", "Area2", "Area3", "Area4"}) AddScene(area);
    // The outermost braces make this an array of one object, so the optional objects can be
    // appended. Fade is in the scene whatever the flags say.
    nlohmann::json game = {{{"name", "Fade"}, {"components", {{{"$type", "FadeScreen"}}}}}};
    if (withStateMachine) game.push_back({{"name", "GameFSM"}, {"components", {{{"$type", "GameFSM"}}}}});
    if (withSaveView) game.push_back({{"name", "SaveView"}, {"components", {{{"$type", "SaveView"}}}}});
    AddScene("Game", game);
}

}  // namespace testing_support
