// The settings' two restarts on a started game: replaying the intro saves
// first and then disposes the old world; the reset blocks saving before the
// world goes, and the fresh world it starts autosaves in the same run.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "game/core/startup/PlayVideoComponent.h"
#include "game/goals/Quest.h"
#include "game/save/SaveView.h"
#include "game/save/Serialization.h"
#include "game/states/SettingsState.h"
#include "tests/game/save/RestartFixture.h"

namespace {

using namespace canopy;

// Notes, as the world goes, whether saving was blocked by then.
struct WitnessQuest : Quest {
    explicit WitnessQuest(std::optional<bool>& blocked) : blockedAtDispose(blocked) {}
    void Dispose(World& world) override {
        // Reads the flag from inside the disposal, because a look at it after the reset has
        // returned could not tell whether the block or the disposal came first.
        blockedAtDispose = Serialization::IsSavingBlocked();
        Quest::Dispose(world);
    }
    // Refers to a variable of the test, so the answer outlives the quest. It stays empty if
    // Dispose is not reached, which the test tells apart from a false.
    std::optional<bool>& blockedAtDispose;
};

class SettingsRestartTest : public ::testing::Test, protected save_testing::RestartFixture {};

TEST_F(SettingsRestartTest, ReplayingTheIntroSavesFirstThenDisposesTheOldWorld) {
    ASSERT_TRUE(StartGame());
    std::shared_ptr<World> old = World::Instance();
    // Gives the save something to recognise: the quest's type name is in the text only if the
    // world was written before its disposal emptied the list.
    old->Quests.push_back(std::make_shared<Quest>());
    old->Experience = 77;

    SettingsState::ReplayIntro();
    EXPECT_NE(Save().find("Canopy.Quest"), std::string::npos) << "saved while its quest was still there";
    EXPECT_TRUE(old->Quests.empty()) << "then disposed";
    EXPECT_FALSE(prefs->HasKey(PlayVideoComponent::VIDEO_PREFIX)) << "the intro plays again";
    // The old world has lost its quests by now, so writing it again would change this text.
    const std::string saved = Save();
    Serialization::Save();
    EXPECT_EQ(Save(), saved) << "the disposed world is never written";

    ASSERT_TRUE(UntilAnotherWorldIsLoaded(old.get()));
    EXPECT_EQ(World::Instance()->Experience, 77) << "the game went on from the save";
    EXPECT_FALSE(Serialization::IsSavingBlocked());
}

TEST_F(SettingsRestartTest, AResetBlocksSavingBeforeTheWorldGoesAndTheFreshWorldAutosaves) {
    ASSERT_TRUE(StartGame());
    // Holding the old world keeps its address taken, so the pointer comparison in the wait below
    // cannot mistake a new world for it.
    std::shared_ptr<World> old = World::Instance();
    std::optional<bool> blockedAtDispose;
    old->Quests.push_back(std::make_shared<WitnessQuest>(blockedAtDispose));
    // Puts a save in place first; otherwise the missing key after the reset would prove nothing.
    Serialization::Save();
    ASSERT_FALSE(Save().empty());

    SettingsState::ResetProgression();
    ASSERT_TRUE(blockedAtDispose.has_value());
    EXPECT_TRUE(*blockedAtDispose) << "blocked before the world was disposed";
    EXPECT_FALSE(prefs->HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY));
    EXPECT_FALSE(prefs->HasKey(PlayVideoComponent::VIDEO_PREFIX));
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "progressReset"), analytics->events.end());
    Serialization::Save();
    EXPECT_FALSE(prefs->HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY)) << "the disposed world is never written";

    ASSERT_TRUE(UntilAnotherWorldIsLoaded(old.get()));
    EXPECT_TRUE(World::Instance()->Quests.empty()) << "a fresh world";
    EXPECT_FALSE(Serialization::IsSavingBlocked());
    // One second past the interval makes the autosave due, and the frames give it the chance to
    // run.
    clock->Advance(SaveView::DEFAULT_SAVE_INTERVAL + 1.0);
    Frames(2);
    EXPECT_TRUE(prefs->HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY)) << "the fresh world autosaves in the same run";
}

}  // namespace
