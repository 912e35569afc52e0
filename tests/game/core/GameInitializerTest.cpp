/*
 * Runs the whole start-up on a test runtime and checks which world comes out of it for different
 * stored preferences: no save, a readable or unreadable save, an editor snapshot, or the delete
 * flag. Each test prepares preferences, content or listeners first, then loads the Startup scene
 * and steps frames until the state it wants is reached. The later tests follow the loaded state
 * itself: when the world begins to tick, what a failing listener does, and what is undone when the
 * start-up goes away.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/states/GameFSM.h"
#include "game/ui/screens/FadeScreen.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::GameInitializer;
using canopy::World;
using testing_support::GameTestRuntime;

// A stored snapshot whose world was last saved at the given UTC time.
std::string SavedSnapshot(const engine::DateTime& lastSave, int level = 4) {
    // The default level 4 cannot be confused with a new game, which begins at 1. Version 9 matches
    // what the game itself saves, so no migration takes part in these tests.
    nlohmann::json world = {{"TemplateName", ""}, {"LastSaveTimeStamp", lastSave.ToIso8601()}, {"ExperienceLevel", level}};
    return nlohmann::json{{"World", world}, {"MigrationVersion", 9}}.dump();
}

class GameInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.AddStartupScenes();
        // Subscribed before the start-up loads, so the signal cannot be missed. It refers to the
        // fixture's counter.
        canopy::EventBus::GameInitializedSignal.AddListener([this] { ++initializedSignals; });
    }

    // Loads the start-up scene and runs until the state machine has begun.
    bool Start() {
        t.runtime->Scenes().LoadSceneAsync("Startup");
        return t.FramesUntil([&] {
            auto* fsm = t.runtime->FindObjectOfType<canopy::GameFSM>();
            // The machine does not exist until its scene is loaded, hence the null check while
            // frames are running.
            return fsm && fsm->HasBegun();
        });
    }
    // Usable only after the start, when both the world and the asset references exist.
    int HardCurrency() const {
        const auto* references = canopy::AssetReferences::Instance();
        return World::Instance()->Inventory.GetAmount(references->HardCurrencyItemType);
    }

    GameTestRuntime t;
    int initializedSignals = 0;
};

TEST_F(GameInitializerTest, NoSaveStartsANewGame) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(World::Exists());
    EXPECT_TRUE(GameInitializer::IsGameLoaded());
    EXPECT_EQ(HardCurrency(), GameTestRuntime::START_UP_HARD_CURRENCY) << "given once, at the start";
    EXPECT_EQ(initializedSignals, 1);
    // The whole list is compared, so both the order and the absence of repeats matter. The pickup
    // comes from the start-up currency.
    EXPECT_EQ(t.analytics->events, (std::vector<std::string>{"prewarm", "itemPickup", "gameInitialized"}));
    // The new game's scenes were loaded to build it, unloaded, and loaded again.
    for (const char* scene : {"World", "Area1", "Area4", "Game"}) EXPECT_TRUE(t.runtime->Scenes().IsLoaded(scene)) << scene;
    // ... and each was read once.
    EXPECT_EQ(t.runtime->Scenes().SourceReads(), t.runtime->Scenes().Scenes().size());
    // The first tick covers only the time from the world's creation to the end of loading.
    EXPECT_LT(World::Instance()->Stats.SecondsPlayedTotal, 1.0f);
    t.Frames(30);
    // 30 frames are half a second, time enough for the fade to finish.
    EXPECT_TRUE(canopy::FadeScreen::Instance()->HasFadedFromWhite());
}

TEST_F(GameInitializerTest, UnreadableSaveIsLoggedAndANewGameStarts) {
    // Created before the start, because the error is logged while the save is being read.
    engine::MemoryLogSink sink;
    t.prefs->SetString("SaveFile", "{ this is not json");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Catched exception where the game could not load: "));
    EXPECT_EQ(HardCurrency(), GameTestRuntime::START_UP_HARD_CURRENCY);
    EXPECT_TRUE(t.prefs->HasKey("SaveFile")) << "left alone until the next save";
}

TEST_F(GameInitializerTest, SavedGameIsAdvancedByTheTimeAwayInOneTick) {
    engine::MemoryLogSink sink;
    // Last saved 86400 seconds ago, which is one day.
    t.prefs->SetString("SaveFile", SavedSnapshot(t.clock->UtcNow().AddSeconds(-86400)));
    ASSERT_TRUE(Start());
    const World& world = *World::Instance();
    EXPECT_EQ(world.ExperienceLevel, 4);
    EXPECT_EQ(HardCurrency(), 0) << "no start-up currency for a saved game";
    EXPECT_NEAR(world.Stats.SecondsPlayedTotal, 86400.0f, 5.0f);
    // Matches the beginning of the number only, so 86400 and 86403 both pass and a few seconds
    // spent loading do no harm.
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "Loaded game time progres: 864"));
    // The time stamp moves up to the present, otherwise the same day would be counted again at the
    // next start.
    EXPECT_NEAR(world.LastSaveTimeStamp.SecondsSince(t.clock->UtcNow()), 0.0, 5.0);
}

TEST_F(GameInitializerTest, ClockSetBackCountsNoTimeAway) {
    // The save lies an hour in the future, so the plain difference would be -3600 seconds. It must
    // count as 0 and not turn the world back.
    t.prefs->SetString("SaveFile", SavedSnapshot(t.clock->UtcNow().AddSeconds(3600)));
    ASSERT_TRUE(Start());
    EXPECT_GE(World::Instance()->Stats.SecondsPlayedTotal, 0.0f);
    EXPECT_LT(World::Instance()->Stats.SecondsPlayedTotal, 1.0f);
}

TEST_F(GameInitializerTest, EditorSnapshotPlaysWithoutTimeAway) {
    const auto lastSave = t.clock->UtcNow().AddSeconds(-86400);
    // Both keys are filled, with levels 7 and 2, so the level shows which one was played.
    t.prefs->SetString("EditorSnapshot", SavedSnapshot(lastSave, 7));
    t.prefs->SetString("SaveFile", SavedSnapshot(lastSave, 2));
    ASSERT_TRUE(Start());
    const World& world = *World::Instance();
    EXPECT_EQ(world.ExperienceLevel, 7);
    // Frames add to both counters, so the difference leaves only the tick made at loading: 1
    // second, not the 86400 since the save.
    EXPECT_NEAR(world.Stats.SecondsPlayedTotal - world.Stats.SecondsPlayedInGame, 1.0f, 1e-4f)
        << "ticked by 1 second only, besides the frames played";
    // Unlike a normal save, the snapshot keeps its old time stamp.
    EXPECT_EQ(world.LastSaveTimeStamp, lastSave);
}

TEST_F(GameInitializerTest, UnreadableEditorSnapshotDoesNotFallBackToTheSave) {
    t.prefs->SetString("EditorSnapshot", "[]");
    t.prefs->SetString("SaveFile", SavedSnapshot(t.clock->UtcNow(), 9));
    ASSERT_TRUE(Start());
    // Level 1 means a new game; a fallback to the save would have given 9.
    EXPECT_EQ(World::Instance()->ExperienceLevel, 1);
    EXPECT_EQ(HardCurrency(), GameTestRuntime::START_UP_HARD_CURRENCY);
}

TEST_F(GameInitializerTest, DeleteSaveFileRemovesTheSaveAtEveryStart) {
    t.prefs->SetInt("DeleteSaveFile", 1);
    t.prefs->SetString("SaveFile", SavedSnapshot(t.clock->UtcNow(), 9));
    ASSERT_TRUE(Start());
    EXPECT_FALSE(t.prefs->HasKey("SaveFile"));
    // The flag is not used up by the deletion, so the next start deletes the save again.
    EXPECT_EQ(t.prefs->GetInt("DeleteSaveFile"), 1);
    EXPECT_EQ(World::Instance()->ExperienceLevel, 1);
}

TEST_F(GameInitializerTest, FrameDriverTicksOnlyOnceLoaded) {
    t.runtime->Scenes().LoadSceneAsync("Startup");
    // Stops in the gap between the creation of the world and the end of loading, the moment at
    // which an early tick would show.
    ASSERT_TRUE(t.FramesUntil([] { return World::Exists(); }));
    ASSERT_FALSE(GameInitializer::IsGameLoaded()) << "installed while the scenes still load";
    t.Frames(1);
    // Exactly 0, as even one frame would have added about 0.017 seconds.
    EXPECT_EQ(World::Instance()->Stats.SecondsPlayedInGame, 0.0f);
    ASSERT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
    // Measured as a difference, because a frame may already have been counted when loading ended.
    const float before = World::Instance()->Stats.SecondsPlayedInGame;
    t.Frames(60);
    EXPECT_NEAR(World::Instance()->Stats.SecondsPlayedInGame - before, 1.0f, 1e-4f);
}

TEST_F(GameInitializerTest, AFailingStepIsLoggedAndLoadingGoesOn) {
    engine::MemoryLogSink sink;
    // Added after the listener from SetUp, and throws in the middle of the start-up's own
    // dispatch.
    canopy::EventBus::GameInitializedSignal.AddListener([] { throw std::runtime_error("listener failed"); });
    ASSERT_TRUE(Start()) << "the state machine still begins";
    EXPECT_TRUE(GameInitializer::IsGameLoaded());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error,
                              "Catched exception where the game could not load: listener failed"));
}

TEST_F(GameInitializerTest, WaitsForTheStateMachineWithoutEnd) {
    // Sets the scenes up again without the state machine, so the start-up has nothing to hand over
    // to.
    t.AddStartupScenes(false);
    t.runtime->Scenes().LoadSceneAsync("Startup");
    ASSERT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
    t.Frames(600);
    EXPECT_EQ(t.analytics->events, (std::vector<std::string>{"prewarm", "itemPickup"}))
        << "gameInitialized waits for the machine";
    // 600 frames are 10 seconds; the limit of 9 leaves room for the exact moment at which ticking
    // began.
    EXPECT_GT(World::Instance()->Stats.SecondsPlayedInGame, 9.0f) << "the world ticks meanwhile";
}

TEST_F(GameInitializerTest, DestroyingTheStartUpEndsLoadedState) {
    ASSERT_TRUE(Start());
    t.runtime->Scenes().UnloadSceneAsync("Startup");
    // One frame lets the unloading take effect. The loaded state is asked for without an instance,
    // so it has to be cleared when the start-up goes.
    t.Frames(1);
    EXPECT_FALSE(GameInitializer::IsGameLoaded());
}

TEST_F(GameInitializerTest, AchievementsListenUntilTheStartUpGoes) {
    const std::string type = "aaaaaaaa-0000-4000-8000-0000000000a1";
    t.AddResource("Achievements/Planting", {{"$type", "PlantAnyTreeAchievementType"}, {"guid", type}});
    // The library names the achievement type by its guid, so both resources must be in the content
    // before the start.
    t.AddResource("AchievementLibrary",
                  {{"$type", "AchievementLibrary"}, {"guid", "aaaaaaaa-0000-4000-8000-0000000000a2"}, {"List", {type}}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(canopy::EventBus::TreePlantedSignal.ListenerCount(), 1u);
    // The signal outlives the runtime that holds the achievement types.
    t.runtime->Quit();
    // A listener left behind would point at achievement types that are gone, and the next planted
    // tree would call it.
    EXPECT_EQ(canopy::EventBus::TreePlantedSignal.ListenerCount(), 0u);
}

}  // namespace
