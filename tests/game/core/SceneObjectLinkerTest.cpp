// Linking a saved world to the scenes, through the real start-up: saved
// records that no longer fit the scene are repaired or dropped, each with
// its log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/save/Serialization.h"
#include "game/services/AudioBusKeys.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/SoundSettings.h"
#include "game/views/EntityView.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Runs the game's start-up against a save made by the test and checks which world comes out of it.
// A test builds a World by hand, StoreSave() writes it into the preferences, and StartGame() then
// links what it loads to the scenes set up with AddGameScenes(). Scenes, preferences and saved
// world must therefore be in place before StartGame() runs. The outcome is read from
// World::Instance() and from the warnings gathered in the log sink.
class SceneObjectLinkerTest : public ::testing::Test {
protected:
    // Stores a snapshot of the world as the player's save.
    void StoreSave(const std::shared_ptr<World>& world) {
        // The world is serialized first and the instance cleared after, so the World found after
        // StartGame() is one the start-up installed, not the one built by the test.
        t.prefs->SetString("SaveFile", Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION)));
        World::SetInstance(nullptr);
    }
    // The lists hold shared pointers, so entities a caller adds to a forest after this call still
    // end up in the saved world. No characters are present until the caller adds them.
    static std::shared_ptr<World> EmptyWorld(std::vector<std::shared_ptr<Forest>> forests,
                                             std::vector<std::shared_ptr<StaticEntity>> statics) {
        auto world = std::make_shared<World>("", std::move(forests), std::move(statics));
        World::SetInstance(world);
        return world;
    }
    // Lines at warning level or above, other than content the test leaves out.
    std::vector<std::string> Problems() const {
        std::vector<std::string> lines;
        // rfind() with position 0 can match just at the start, so this is a prefix test: a message
        // that mentions the same text further on is still reported.
        for (const engine::LogEntry& entry : sink.Entries())
            if (entry.level != engine::LogLevel::Info && entry.message.rfind("Assets: no resource", 0) != 0)
                lines.push_back(entry.message);
        return lines;
    }

    SaveFixture t;
    // Declared after the fixture, so it is constructed after it and destroyed before it.
    engine::MemoryLogSink sink;
};

TEST_F(SceneObjectLinkerTest, ANewGameLinksWithoutAWord) {
    t.AddGameScenes();
    // The assertion ends the test on a failed start, before World::Instance() is dereferenced
    // below.
    ASSERT_TRUE(t.StartGame());
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    const World& world = *World::Instance();
    ASSERT_EQ(world.Forests().size(), 1u);
    EXPECT_EQ(world.Forests()[0]->Entities().size(), 2u);
    for (JobEntity* entity : world.Entities()) EXPECT_TRUE(EntityView::HasView(entity));
}

TEST_F(SceneObjectLinkerTest, RepairsOrDropsWhatNoLongerFitsTheScene) {
    // The scene places HUT_VIEW as a hut and new-view as a tower. The save below disagrees on
    // both: it gives HUT_VIEW the tower type and does not know new-view, while its gone-view is
    // missing from the scene.
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}, {"new-view", guids::TOWER}});
    auto area = std::make_shared<Forest>(guids::AREA);
    auto oldArea = std::make_shared<Forest>("old-area");
    auto hut = std::make_shared<StaticEntity>(t.Find<StaticEntityType>(guids::TOWER), guids::HUT_VIEW);
    auto gone = std::make_shared<StaticEntity>(t.Find<StaticEntityType>(guids::HUT), "gone-view");
    auto world = EmptyWorld({area, oldArea}, {hut, gone});
    area->AddEntity(std::make_shared<DestructableEntity>(t.Find<DestructableType>(guids::ROCK), engine::Vector2Int{0, 0}));
    auto tree = std::make_shared<TreeEntity>(t.Find<TreeType>(guids::BANANA), engine::Vector2Int{2, 1});
    tree->CurrentJob = std::make_shared<Job>(t.Find<JobType>(guids::GROW_BANANA));
    area->AddEntity(tree);
    area->AddEntity(std::make_shared<HoleEntity>(nullptr, engine::Vector2Int{3, 1}));  // its type is gone
    // The expected log has no line for this hole; its removal shows in the entity count instead.
    area->AddEntity(std::make_shared<HoleEntity>(t.Find<HoleEntityType>(guids::HOLE), engine::Vector2Int{9, 9}));  // no such cell
    oldArea->AddEntity(std::make_shared<DestructableEntity>(t.Find<DestructableType>(guids::ROCK), engine::Vector2Int{0, 0}));
    hut->AssignJob(std::make_shared<Job>(t.Find<JobType>(guids::BUILD_HUT)));
    // A null guid gives a character without a type, the state of a save whose CharacterType no
    // longer exists. The level tells the two Coco records apart later.
    const auto character = [&](const char* guid, int level) {
        auto made = std::make_shared<Character>(guid ? t.Find<CharacterType>(guid) : nullptr);
        made->Level = level;
        world->AddCharacter(made);
    };
    character(guids::COCO, 1);
    character(nullptr, 1);
    character(guids::MARAJA, 1);
    character(guids::COCO, 5);
    StoreSave(world);

    ASSERT_TRUE(t.StartGame());
    const World& linked = *World::Instance();
    // The whole list is compared, so order and number count too: forests come first, then their
    // entities, static entities and characters. An extra warning fails the test as much as a
    // missing one.
    const std::vector<std::string> expected{
        "ForestView can not be found but was in the loaded Snapshot. You are probably loading an old snapshot with old forests.",
        "A HoleEntity at cell (3, 1) has no type and was removed from the snapshot.",
        "A Tower view was found in the world which is not in the snapshot. Creating an StaticEntity entity.",
        "A StaticEntity with view guid gone-view (Hut) has no view in the world.",
        "GameInitializer: CharacterType has been removed, removing Character from snapshot.",
        "GameInitializer: Coco was duplicated and has been removed",
    };
    EXPECT_EQ(Problems(), expected);

    ASSERT_EQ(linked.Forests().size(), 1u);
    const auto& entities = linked.Forests()[0]->Entities();
    // Four entities were saved in this forest; the typeless hole and the one at (9, 9) go, and the
    // scene's own rock is added: 4 - 2 + 1 = 3. The rock saved in old-area goes with its forest.
    ASSERT_EQ(entities.size(), 3u) << "the rock, the tree, and the authored rock of (1, 0) back on its cell";
    EXPECT_EQ(entities[0]->CellPosition, engine::Vector2Int(0, 0));
    EXPECT_NE(dynamic_cast<TreeEntity*>(entities[1].get()), nullptr);
    EXPECT_TRUE(entities[1]->CurrentJob) << "a saved running job goes on";
    EXPECT_EQ(entities[2]->CellPosition, engine::Vector2Int(1, 0));

    // Two were saved and two remain, but not the same two: gone-view is dropped and new-view is
    // created after the surviving hut.
    ASSERT_EQ(linked.StaticEntities().size(), 2u);
    EXPECT_EQ(linked.StaticEntities()[0]->ViewGuid, guids::HUT_VIEW);
    EXPECT_EQ(linked.StaticEntities()[0]->EntityType, t.Find<StaticEntityType>(guids::HUT)) << "the authored type wins";
    EXPECT_EQ(linked.StaticEntities()[1]->ViewGuid, "new-view");
    EXPECT_EQ(linked.StaticEntities()[1]->EntityType, t.Find<StaticEntityType>(guids::TOWER));
    for (JobEntity* entity : linked.Entities()) EXPECT_TRUE(EntityView::HasView(entity));

    // Of Coco 1, the typeless one, Maraja and Coco 5, the last two survive in their saved order,
    // so Maraja is at index 0.
    ASSERT_EQ(linked.Characters().size(), 2u);
    EXPECT_EQ(linked.Characters()[0]->Type, t.Find<CharacterType>(guids::MARAJA));
    EXPECT_EQ(linked.Characters()[1]->Type, t.Find<CharacterType>(guids::COCO));
    EXPECT_EQ(linked.Characters()[1]->Level, 5) << "the later of the two stays";
    EXPECT_EQ(linked.Characters()[1]->Job, linked.StaticEntities()[0]->CurrentJob) << "bound to its saved job again";
    EXPECT_EQ(linked.Characters()[0]->Job, nullptr);
}

TEST_F(SceneObjectLinkerTest, TheStoredSoundSwitchesSetTheGlobalVolumesOnWhenNeverStored) {
    // Stored before the start because the volumes are set during it. SFX is left out on purpose,
    // to cover a missing key beside a stored 0 and a stored 2.
    t.prefs->SetInt(SoundSettings::MUSIC_KEY, 0);
    t.prefs->SetInt(SoundSettings::AMBIENCE_KEY, 2);
    t.AddGameScenes();
    ASSERT_TRUE(t.StartGame());
    // The fallback of -1 differs from both expected volumes, so a parameter that was never set
    // cannot pass as on or off.
    const auto volume = [](const char* name) { return AudioMiddleware::GlobalParameter(name, -1.0f); };
    EXPECT_EQ(volume(AudioBusKeys::MUSIC), 0.0f);
    EXPECT_EQ(volume(AudioBusKeys::SFX), 1.0f) << "never stored: on";
    EXPECT_EQ(volume(AudioBusKeys::AMBIANCE), 0.0f) << "anything but 1 is off";
}

}  // namespace
