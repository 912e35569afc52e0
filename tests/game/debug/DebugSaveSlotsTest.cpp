// The debug console's save slots on a started game: a slot keeps the world
// as it was saved and loading it restarts the game there; an empty slot is
// refused before anything of the running game is touched.

#include "game/debug/DebugSaveSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/goals/Quest.h"
#include "game/save/Serialization.h"
#include "tests/game/save/RestartFixture.h"

namespace {

using namespace canopy;

// Both tests start a real game and then watch three things: the save and slot texts in the
// preferences, the current world instance, and the analytics events. A successful load disposes
// the running world, blocks saving and brings up another world some frames later; a refused one
// must leave all of that alone.
class DebugSaveSlotsTest : public ::testing::Test, protected save_testing::RestartFixture {};

TEST_F(DebugSaveSlotsTest, SaveSlot2ThenLoadSlot2RestartsTheGameAtTheSavedState) {
    ASSERT_TRUE(StartGame());
    World::Instance()->Experience = 77;
    DebugSaveSlots::Save(2);
    EXPECT_EQ(prefs->GetString("SaveSlot2"), Save()) << "the slot holds what was just saved";
    EXPECT_TRUE(DebugSaveSlots::IsEmpty(1));

    // Holding the old world keeps it readable after the load has disposed it. It also keeps its
    // address from being reused, so comparing pointers reliably tells the new world from the old.
    std::shared_ptr<World> played = World::Instance();
    // The game moves on to 500 and is saved, so the 77 found at the end can only have come from
    // the slot.
    played->Experience = 500;
    played->Quests.push_back(std::make_shared<Quest>());
    Serialization::Save();

    ASSERT_TRUE(DebugSaveSlots::Load(2));
    EXPECT_TRUE(played->Quests.empty()) << "the played world was disposed";
    EXPECT_EQ(Save(), prefs->GetString("SaveSlot2")) << "the slot became the save";
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "progressReset"), analytics->events.end());
    // The load has just made the slot's text the save. Saving the disposed world now would
    // overwrite it before the restart reads it, so this call must change nothing.
    Serialization::Save();
    EXPECT_EQ(Save(), prefs->GetString("SaveSlot2")) << "the disposed world never writes over it";

    ASSERT_TRUE(UntilAnotherWorldIsLoaded(played.get()));
    EXPECT_EQ(World::Instance()->Experience, 77) << "the game went on from the slot";
    EXPECT_FALSE(Serialization::IsSavingBlocked());
}

TEST_F(DebugSaveSlotsTest, AnEmptySlotIsRefusedAndTheRunningWorldStays) {
    ASSERT_TRUE(StartGame());
    std::shared_ptr<World> played = World::Instance();
    // The quest is a marker for disposal: the other test shows that disposing a world empties this
    // list.
    played->Quests.push_back(std::make_shared<Quest>());
    Serialization::Save();
    const std::string saved = Save();
    prefs->SetString("SaveSlot3", "");

    for (int slot : {1, 3}) EXPECT_FALSE(DebugSaveSlots::Load(slot)) << slot;
    EXPECT_EQ(Save(), saved);
    EXPECT_EQ(played->Quests.size(), 1u) << "not disposed";
    EXPECT_FALSE(Serialization::IsSavingBlocked());
    EXPECT_EQ(std::find(analytics->events.begin(), analytics->events.end(), "progressReset"), analytics->events.end());
    // A restart takes frames to show, so a few have to pass before the unchanged instance means
    // anything.
    Frames(5);
    EXPECT_EQ(World::Instance(), played) << "no restart";
}

}  // namespace
