// The goals' records at start-up: every achievement of the library gets its
// record and listens from the first start, records whose asset is gone are
// dropped, fact collections find or get their records, and all of it comes
// back from a save.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/goals/FactablesLibrary.h"
#include "game/save/Serialization.h"
#include "tests/game/goals/GoalsFixture.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using goals_test::GoalsFixture;

// Two planting achievements in a library, and a fact library of two
// collections of one animal each.
struct LibraryWorld : GoalsFixture {
    // Passes false so that the base does not make the world yet: every file has to be written
    // before anything is looked up.
    LibraryWorld() : GoalsFixture(false) {
        // The guids are fixed up front because the library asset has to list them as well.
        const std::string firstGuid = NextGuid();
        const std::string secondGuid = NextGuid();
        AddResource("Achievements/First", {{"$type", "PlantAnyTreeAchievementType"}, {"guid", firstGuid},
                                           {"ProgressRewards", {Tier(1, -1)}}});
        AddResource("Achievements/Second", {{"$type", "PlantAnyTreeAchievementType"}, {"guid", secondGuid},
                                            {"ProgressRewards", {Tier(2, -1)}}});
        AddResource("AchievementLibrary", {{"$type", "AchievementLibrary"}, {"guid", NextGuid()}, {"List", {firstGuid, secondGuid}}});
        for (const char* name : {"A", "B"}) {
            const std::string animalGuid = NextGuid();
            AddResource(std::string("Animals/") + name, {{"$type", "AnimalType"}, {"guid", animalGuid}, {"factsAmount", 1}});
            // Stored in the library's order, so index 0 is collection A and index 1 is collection
            // B in the tests.
            collectionGuids.push_back(NextGuid());
            AddResource(std::string("Factables/") + name, {{"$type", "FactablesCollection"},
                                                           {"guid", collectionGuids.back()},
                                                           {"animalTypes", {animalGuid}}});
        }
        AddResource("Factables/FactablesLibrary",
                    {{"$type", "FactablesLibrary"}, {"guid", NextGuid()}, {"collections", collectionGuids}});
        // Only now are the files complete; the lookups by guid below need them.
        MakeWorld(2, 2);
        first = Find<AchievementType>(firstGuid);
        second = Find<AchievementType>(secondGuid);
    }
    // Keeps the messages in the order they were logged and drops the other levels, so a test can
    // compare the whole list.
    std::vector<std::string> Infos() const {
        std::vector<std::string> lines;
        for (const auto& entry : sink.Entries())
            if (entry.level == engine::LogLevel::Info) lines.push_back(entry.message);
        return lines;
    }

    const AchievementType* first = nullptr;
    const AchievementType* second = nullptr;
    std::vector<std::string> collectionGuids;
    // As a member it exists before the constructor's body runs, so it also receives what is logged
    // while the world is made.
    engine::MemoryLogSink sink;
};

// Starts with one record without a type and one saved record, and expects the first to go, the
// second to stay and the other achievement to gain a record.
TEST(GoalsLinkingTest, EveryLibraryAchievementGetsOneRecordAndListensOnce) {
    LibraryWorld t;
    t.Record(nullptr);  // its asset is gone
    // The reference points at the record itself, not into the list, so it stays valid while
    // linking removes and adds entries.
    Achievement& saved = t.Record(t.second, 4);
    SceneObjectLinker linker(*t.world);
    // Creating comes before linking, so that new records are linked in the same pass. The pair
    // runs twice to show that repeating it is harmless.
    linker.CreateMissingAchievements();
    linker.LinkAchievements();
    linker.CreateMissingAchievements();
    linker.LinkAchievements();  // a second link neither adds records nor listens twice

    const auto& records = t.world->Achievements;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].get(), &saved) << "the saved record stays where it was";
    EXPECT_EQ(records[1]->Type, t.first);
    EXPECT_EQ(records[1]->Progression, 0);
    // One planting must add exactly 1 to each record, 4 to 5 and 0 to 1. A record that listened
    // twice would reach 6 or 2.
    EventBus::TreePlantedSignal.Dispatch(nullptr);
    EXPECT_EQ(saved.Progression, 5);
    EXPECT_EQ(records[1]->Progression, 1);
}

// Mixes a record that matches collection B, one that matches no collection, and none for A.
TEST(GoalsLinkingTest, ASaveWithoutCollectionRecordsGetsOnePerCollection) {
    LibraryWorld t;
    auto kept = std::make_shared<FactablesCollectionData>(t.collectionGuids[1]);
    // Differs from a fresh record, so a replacement would be noticed.
    kept->IsRewardCollected = true;
    auto retired = std::make_shared<FactablesCollectionData>("retired-collection");
    t.world->FactableCollections = {retired, kept};
    SceneObjectLinker(*t.world).LinkFactCollections();

    // The messages follow the library's order, not that of the records: A is added first, then B
    // is found.
    EXPECT_EQ(t.Infos(), (std::vector<std::string>{"FactablesCollection added: " + t.collectionGuids[0],
                                                   "FactablesCollection found: " + t.collectionGuids[1]}));
    const auto& records = t.world->FactableCollections;
    ASSERT_EQ(records.size(), 3u) << "a record of a collection no longer listed stays";
    EXPECT_EQ(records[0], retired);
    // The new record is appended, so the two saved ones keep their places.
    EXPECT_EQ(records[2]->Guid, t.collectionGuids[0]);
    EXPECT_FALSE(records[2]->IsRewardCollected);
    const auto collections = FactablesLibrary::All();
    ASSERT_EQ(collections.size(), 2u);
    // The collections must share the world's records rather than hold copies, hence the comparison
    // of pointers.
    EXPECT_EQ(collections[0]->Model(), records[2]);
    EXPECT_EQ(collections[1]->Model(), kept);
}

// The values 9, 2 and true all differ from those of a new record, so a field missing from the save
// would show.
TEST(GoalsLinkingTest, RecordsComeBackFromTheSave) {
    LibraryWorld t;
    Achievement& record = t.Record(t.second, 9);
    record.TimesCompleted = 2;
    auto collection = std::make_shared<FactablesCollectionData>(t.collectionGuids[0]);
    collection->IsRewardCollected = true;
    t.world->FactableCollections.push_back(collection);

    const std::string text = Serialization::Serialize(Snapshot(t.world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    const auto back = Serialization::DeserializeSnapshot(text)->World;
    ASSERT_EQ(back->Achievements.size(), 1u);
    EXPECT_EQ(back->Achievements[0]->Type, t.second);
    EXPECT_EQ(back->Achievements[0]->Progression, 9);
    EXPECT_EQ(back->Achievements[0]->TimesCompleted, 2);
    ASSERT_EQ(back->FactableCollections.size(), 1u);
    EXPECT_EQ(back->FactableCollections[0]->Guid, t.collectionGuids[0]);
    EXPECT_TRUE(back->FactableCollections[0]->IsRewardCollected);
    // The save names the type in this exact form; changing it would change the save format.
    EXPECT_NE(text.find("Canopy.Achievement, Canopy"), std::string::npos) << text;
}

// Reading and linking are separate steps: the record survives loading with a null type, and only
// LinkAchievements removes it.
TEST(GoalsLinkingTest, ASavedAchievementOfAGoneAssetIsReadWithoutATypeAndDroppedAtLink) {
    LibraryWorld t;
    t.Record(t.second, 3);
    std::string text = Serialization::Serialize(Snapshot(t.world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    const std::string guid = t.second->Guid();
    // Puts a guid that no asset has in place of the first occurrence. If the guid were not in the
    // text, replace would throw and the test would fail.
    text.replace(text.find(guid), guid.size(), "dddddddd-0000-4000-8000-999999999999");
    const auto back = Serialization::DeserializeSnapshot(text)->World;
    ASSERT_EQ(back->Achievements.size(), 1u);
    EXPECT_EQ(back->Achievements[0]->Type, nullptr);
    SceneObjectLinker(*back).LinkAchievements();
    EXPECT_TRUE(back->Achievements.empty());
}

// Through the real start-up: a new game's achievements count from the
// first frame it plays.
TEST(GoalsLinkingTest, ANewGameCountsAchievementsFromItsFirstStart) {
    // Uses the save fixture because this test needs the game's scenes and its full start, not a
    // world built by hand.
    save_testing::SaveFixture t;
    // The tier names only the progress it needs and leaves its other fields at their defaults.
    t.AddResource("Achievements/Planter", {{"$type", "PlantAnyTreeAchievementType"},
                                           {"guid", "dddddddd-0000-4000-8000-000000000777"},
                                           {"ProgressRewards", {{{"AdditionalProgressNeeded", 1}}}}});
    t.AddResource("AchievementLibrary", {{"$type", "AchievementLibrary"},
                                         {"guid", "dddddddd-0000-4000-8000-000000000778"},
                                         {"List", {"dddddddd-0000-4000-8000-000000000777"}}});
    t.AddGameScenes();
    ASSERT_TRUE(t.StartGame());
    // Taken after the start, which is what creates the world.
    const World& world = *World::Instance();
    ASSERT_EQ(world.Achievements.size(), 1u);
    // No linker is called here, so the record can only count if the start itself created and
    // linked it.
    EventBus::TreePlantedSignal.Dispatch(nullptr);
    EXPECT_EQ(world.Achievements[0]->Progression, 1);
    // A progress of 1 reaches the tier's need of 1, so the first planting already makes the reward
    // available.
    EXPECT_TRUE(world.Achievements[0]->IsReadyForCollection());
}

}  // namespace
