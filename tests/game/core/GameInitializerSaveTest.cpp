// The start-up on real saves: a game saved at quit is the world the next
// start plays, and a save the start-up cannot use is kept aside before a
// new game replaces it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/Inventory.h"
#include "game/save/SaveBackup.h"
#include "game/save/Serialization.h"
#include "game/views/EntityView.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Assets are compared by name because each start loads its own objects, so pointers from two runs
// would not match. A missing asset becomes "none" instead of a null access.
std::string NameOf(const engine::Asset* asset) { return asset ? asset->Name() : "none"; }

// What the player would see of the world, without the clocks.
nlohmann::json Digest(const World& world) {
    // Everything goes into one JSON value, so a single comparison covers the world and a failure
    // prints both sides. Arrays keep their order, which makes the order of areas, entities and
    // characters part of what must survive a save.
    nlohmann::json areas = nlohmann::json::array();
    for (const auto& forest : world.Forests()) {
        nlohmann::json entities = nlohmann::json::array();
        for (const auto& entity : forest->Entities()) {
            nlohmann::json e = {{"type", NameOf(entity->EntityType)},
                                {"cell", {entity->CellPosition.x, entity->CellPosition.y}},
                                {"job", entity->CurrentJob ? NameOf(entity->CurrentJob->Type) : "none"},
                                {"view", EntityView::HasView(entity.get())}};
            // Only trees get this extra entry; for other entities the cast gives null and the key
            // is absent.
            if (const auto* tree = dynamic_cast<const TreeEntity*>(entity.get()))
                e["tree"] = {tree->IsFullyGrown, tree->Water, tree->HarvestsLeft};
            entities.push_back(e);
        }
        areas.push_back({{"guid", forest->Guid}, {"entities", entities}});
    }
    nlohmann::json statics = nlohmann::json::array();
    for (const auto& entity : world.StaticEntities())
        statics.push_back({entity->ViewGuid, NameOf(entity->EntityType), entity->StageIndex, entity->IsUsed,
                           entity->CurrentJob ? NameOf(entity->CurrentJob->Type) : "none"});
    nlohmann::json characters = nlohmann::json::array();
    for (const auto& character : world.Characters())
        characters.push_back({NameOf(character->Type), character->Level, character->Job ? NameOf(character->Job->Type) : "none"});
    nlohmann::json items = nlohmann::json::object();
    // Keyed by name, so the order in which the inventory lists its items does not matter.
    for (const ItemType* item : world.Inventory.DistinctItems()) items[NameOf(item)] = world.Inventory.GetAmount(item);
    nlohmann::json keys = nlohmann::json::array();
    for (const ProgressionKey& key : world.Progression.Keys()) keys.push_back(key.Guid());
    // Job times and seconds played are left out on purpose, as they change while the game is
    // closed. Look gathers them separately.
    return {{"areas", areas},
            {"statics", statics},
            {"characters", characters},
            {"items", items},
            {"backpackUpgrades", world.Inventory.GetSlotUpgradeIndex(Inventory::InventoryType::Backpack)},
            {"keys", keys},
            {"experience", {world.Experience, world.ExperienceLevel, world.PendingExperienceLevelIncrease}},
            {"pickups", world.Collectables.size()},
            {"camera", {world.CameraPosition.x, world.CameraPosition.y, world.CameraPosition.z}}};
}

// A world seen at one moment: the digest is compared exactly, the times with a tolerance.
struct Played {
    nlohmann::json digest;
    float hutLeft = 0, rockLeft = 0;
    bool rockDone = false;
    float playedTotal = 0, playedInGame = 0;
};

Played Look(const World& world) {
    Played seen{Digest(world)};
    // Needs a first static entity with a job, which the test arranges. A world without static
    // entities makes at() throw.
    seen.hutLeft = world.StaticEntities().at(0)->CurrentJob->DurationLeft;
    const auto& rock = world.Forests().at(0)->Entities().at(0)->CurrentJob;
    // -1 stands for no job at all, so it cannot be mistaken for a job with no time left.
    seen.rockLeft = rock ? rock->DurationLeft : -1.0f;
    seen.rockDone = rock && rock->IsDone;
    seen.playedTotal = world.Stats.SecondsPlayedTotal;
    seen.playedInGame = world.Stats.SecondsPlayedInGame;
    return seen;
}

TEST(GameInitializerSaveTest, TheGameSavedAtQuitIsTheWorldTheNextStartPlays) {
    // Declared outside the block below, because they must outlive the first fixture.
    std::string save;
    Played atQuit;
    engine::DateTime quitTime;
    {
        // The block destroys the first game before the second starts, so what the second one knows
        // can only come from the copied save text and time.
        SaveFixture t;
        t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        t.clock->SetFollowFrames(true);
        ASSERT_TRUE(t.StartGame());
        World& world = *World::Instance();
        // Play a little: Coco joins and builds the hut, items come in, a
        // key is set, the camera moves; later Maraja clears a rock.
        world.AddCharacter(std::make_shared<Character>(t.Find<CharacterType>(guids::COCO)));
        world.AddCharacter(std::make_shared<Character>(t.Find<CharacterType>(guids::MARAJA)));
        // The characters are added before the job is assigned, so there is somebody to take it.
        // This job runs through both stretches of 600 frames, 20 seconds in all.
        world.StaticEntities().at(0)->AssignJob(std::make_shared<Job>(t.Find<JobType>(guids::BUILD_HUT)));
        world.Inventory.Add(t.Find<ItemType>(guids::WOOD), 7, ItemSource::Clear);
        world.Inventory.UpgradeInventory(Inventory::InventoryType::Backpack);
        world.Progression.SetKey(ProgressionKey("story-flag"));
        world.AddExperience(50);
        world.CameraPosition = {3.0f, 9.0f, -4.0f};
        t.Frames(10 * 60);
        auto& rock = *world.Forests().at(0)->Entities().at(0);
        // Started 10 seconds after the hut, so it runs only through the second stretch.
        rock.AssignJob(std::make_shared<Job>(t.Find<JobType>(guids::CLEAR_ROCK)));
        t.Frames(10 * 60);
        // Looked at before Quit, while the world is still there to read.
        atQuit = Look(world);
        quitTime = t.clock->UtcNow();
        t.runtime->Quit();  // as the program quits: the autosave writes the save
        ASSERT_TRUE(t.prefs->HasKey("SaveFile"));
        save = t.prefs->GetString("SaveFile");
    }
    // Checks the setting before the reload: with about 100 and 20 seconds left, 30 seconds away
    // must finish the rock and leave the hut unfinished.
    ASSERT_NEAR(atQuit.hutLeft, 100.0f, 0.5f);
    ASSERT_NEAR(atQuit.rockLeft, 20.0f, 0.5f);

    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    t.prefs->SetString("SaveFile", save);
    t.clock->SetUtc(quitTime.AddSeconds(30.0));  // closed for 30 s
    engine::MemoryLogSink sink;
    ASSERT_TRUE(t.StartGame());
    const World& world = *World::Instance();
    const Played loaded = Look(world);

    // The digest includes the names of the current jobs, so the finished rock job must still be
    // attached to its entity after loading.
    EXPECT_EQ(loaded.digest, atQuit.digest) << "the same world, apart from the time away";
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "Loaded game time progres: 30"));
    // About 100 - 30 = 70 seconds remain, which shows that the time away reached the running job
    // once.
    EXPECT_NEAR(loaded.hutLeft, atQuit.hutLeft - 30.0f, 0.5f);
    EXPECT_TRUE(loaded.rockDone) << "the rock's job ended while the game was closed";
    // The time away counts towards the total, but not towards the seconds played in the game,
    // which must stay as they were.
    EXPECT_NEAR(loaded.playedTotal, atQuit.playedTotal + 30.0f, 0.5f);
    EXPECT_NEAR(loaded.playedInGame, atQuit.playedInGame, 0.1f);
    EXPECT_EQ(world.Inventory.GetAmount(t.Find<ItemType>(SaveFixture::HARD_CURRENCY_GUID)),
              SaveFixture::START_UP_HARD_CURRENCY)
        << "the start-up currency of the first game, not given again";
    // Compares pointers: the character and the hut must share one Job object after loading. The
    // digest compares names and would not notice two separate copies.
    EXPECT_EQ(world.Characters().at(0)->Job, world.StaticEntities().at(0)->CurrentJob) << "Coco builds on";
}

// Starts one game on whatever save text the test has stored, then quits so that the new save is
// written.
class GameInitializerBackupTest : public ::testing::Test {
protected:
    // The scenes are added here, but the start is left to the test, which first has to fill the
    // preferences.
    void SetUp() override { t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true); }
    void StartAndSave() {
        ASSERT_TRUE(t.StartGame());
        // Without quitting, the old text could still be under SaveFile and the tests could not
        // tell a replaced save from an untouched one.
        t.runtime->Quit();
    }
    SaveFixture t;
    engine::MemoryLogSink sink;
};

TEST_F(GameInitializerBackupTest, AnUnreadableSaveIsKeptBeforeTheNewGameReplacesIt) {
    // JSON cut off in the middle, so parsing itself fails.
    const std::string broken = R"({"World":{"ExperienceLevel":)";
    t.prefs->SetString("SaveFile", broken);
    StartAndSave();
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Catched exception where the game could not load: "));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning,
                              "The save in SaveFile could not be read; its text is kept under SaveFile.backup"));
    // The backup must be the exact text, not a repaired or rewritten form of it.
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup"), broken);
    EXPECT_NE(t.prefs->GetString("SaveFile"), broken) << "the new game was saved";
    // The replacement has to be readable in its turn, or the next start would fail in the same
    // way.
    EXPECT_NO_THROW(Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile")));
}

TEST_F(GameInitializerBackupTest, ASecondUnreadableSaveDoesNotReplaceTheFirstBackup) {
    // With the first backup key taken, the next unreadable save must go to a numbered one, so the
    // oldest copy stays.
    t.prefs->SetString("SaveFile.backup", "the first one");
    t.prefs->SetString("SaveFile", "the second one");
    StartAndSave();
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup"), "the first one");
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup2"), "the second one");
}

TEST_F(GameInitializerBackupTest, AnUnreadableEditorSnapshotKeepsTheSaveBehindIt) {
    const std::string good = R"({"World":{"ExperienceLevel":6}})";
    // Valid JSON, but an array where a snapshot object is expected, so it fails after parsing.
    t.prefs->SetString("EditorSnapshot", "[]");
    t.prefs->SetString("SaveFile", good);
    StartAndSave();
    // Level 1 rather than 6 shows that the good save was not loaded in place of the snapshot.
    EXPECT_EQ(World::Instance()->ExperienceLevel, 1) << "a new game, as before";
    EXPECT_EQ(t.prefs->GetString("EditorSnapshot.backup"), "[]");
    // This save was readable, yet the new game writes over SaveFile at quit, so it needs a copy as
    // well.
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup"), good);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning,
                              "The save in SaveFile is replaced by a new game at the next save; its text is kept under SaveFile.backup"));
}

TEST_F(GameInitializerBackupTest, AFailedMigrationIsPlayedAsFarAsItGotAndTheOriginalIsKept) {
    // Version 4 makes the migration begin with step 5, which turns currentIndex into the
    // backpack's upgrade index.
    const std::string old = R"({"World":{"ExperienceLevel":3,"Inventory":{"currentIndex":2}},"MigrationVersion":4})";
    t.prefs->SetString("SaveFile", old);
    EventBus::ProgressionKeyChangedSignal.AddListener([](const ProgressionKey& key, bool) {
        // Makes step 6 fail from within: the exception is thrown when that step sets this key.
        // Other keys pass, so step 5 completes and version 5 is the last one reached.
        if (key.Guid() == "fb5718e9-5bed-451e-a238-9093b76d70b4") throw std::runtime_error("step 6 failed");
    });
    StartAndSave();
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Catched exception where the game could not load: step 6 failed"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning,
                              "The save in SaveFile failed its migration after version 5; its text is kept under SaveFile.backup"));
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup"), old);
    const World& world = *World::Instance();
    EXPECT_EQ(world.ExperienceLevel, 3) << "the saved game is played";
    EXPECT_EQ(world.Inventory.GetSlotUpgradeIndex(Inventory::InventoryType::Backpack), 2) << "step 5 ran";
    // The migration stops at the failure and does not skip to the next step, so the key of step 7
    // is missing.
    EXPECT_FALSE(world.Progression.HasKey(ProgressionKey("7118d6f4-df79-4da1-ae80-7b927244a228"))) << "step 7 did not";
    // The partly migrated world is stored as version 9, which leaves the backup as the one copy
    // that still says version 4.
    EXPECT_EQ(Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile"))->MigrationVersion, 9);
}

TEST_F(GameInitializerBackupTest, AReadableSaveIsNotCopied) {
    t.prefs->SetString("SaveFile", R"({"World":{"ExperienceLevel":2},"MigrationVersion":9})");
    StartAndSave();
    // The counterpart of the cases above: a backup is made only when something would be lost.
    EXPECT_FALSE(t.prefs->HasKey("SaveFile.backup"));
    EXPECT_EQ(World::Instance()->ExperienceLevel, 2);
}

}  // namespace
