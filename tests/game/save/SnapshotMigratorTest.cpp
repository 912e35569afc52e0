/*
 * Builds worlds as an old save would hold them and checks what SnapshotMigrator changes in them,
 * step by step. OldSnapshot makes the world, installs it as the World instance and wraps it in a
 * snapshot with a chosen version; a test then migrates that snapshot and reads the keys, stage
 * indexes, upgrade index and pickups left behind. The fixture's fields hold the entities of the
 * latest OldSnapshot call, so checks on them belong before the next call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/save/SnapshotMigrator.h"
#include "game/world/GrowFruitJobType.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// These keys are the traces by which a test tells which step ran. The two step 3 lists work in
// opposite directions: the first is present beforehand and taken away, the second appears.
constexpr const char* STEP2_KEY = "00ad4073-131b-44ca-9133-46f222a11a0a";
const std::vector<std::string> STEP3_REMOVED{"b7215378-ae80-417f-ae7f-f1af2e0a28fa", "f88f624c-8d79-47d4-80b5-71bf5e9d8abe",
                                             "a6f0224f-fc20-4e2c-957d-6543c499d761"};
const std::vector<std::string> STEP3_SET{"f1434f1d-8483-47b5-aef5-4e5717b277d5", "e8f52f87-8a46-475e-aa34-34485648c3be",
                                         "68e060ee-2b72-442c-93ec-7f6f2415e710", "00edd2d2-7120-44a9-b8ae-f53109f9258c"};
constexpr const char* STEP6_KEY = "fb5718e9-5bed-451e-a238-9093b76d70b4";
constexpr const char* STEP7_KEY = "7118d6f4-df79-4da1-ae80-7b927244a228";
constexpr const char* CONVERTER_TYPE = "eeeeeeee-0000-4000-8000-0000000000c1";
constexpr const char* STORE_TYPE = "eeeeeeee-0000-4000-8000-0000000000c2";

class SnapshotMigratorTest : public ::testing::Test {
protected:
    SnapshotMigratorTest() {
        // Three stages each make 2 the last stage index, which is the value the tests expect step
        // 4 to give a visited converter or store.
        for (const auto& [name, type, guid] : {std::tuple{"Kitchen", "ResourceConverterEntityType", CONVERTER_TYPE},
                                               std::tuple{"Market", "StoreEntityType", STORE_TYPE}})
            t.AddResource(std::string("Entities/Converters/") + name,
                          {{"$type", type},
                           {"guid", guid},
                           {"Stages", {{{"JobType", guids::BUILD_HUT}}, {{"JobType", guids::BUILD_HUT}}, {{"JobType", guids::BUILD_HUT}}}}});
    }

    // A level-3 world holding what each step changes: the keys step 3
    // removes, an old backpack index, a visited converter and store, an
    // unvisited converter, a pickup.
    std::shared_ptr<Snapshot> OldSnapshot(int version, int level = 3) {
        auto world = std::make_shared<World>("", std::vector<std::shared_ptr<Forest>>{},
                                             std::vector<std::shared_ptr<StaticEntity>>{});
        World::SetInstance(world);
        world->ExperienceLevel = level;
        for (const std::string& key : STEP3_REMOVED) world->Progression.SetKey(ProgressionKey(key));
        // Step 5 carries this index over to the backpack's slot upgrade index, which reads 0 if
        // the step is skipped.
        world->Inventory.currentIndex = 4;
        const auto* converterType = t.Find<ResourceConverterEntityType>(CONVERTER_TYPE);
        const auto* storeType = t.Find<StoreEntityType>(STORE_TYPE);
        visitedConverter = std::make_shared<ResourceConverterEntity>(converterType, "kitchen-1");
        otherConverter = std::make_shared<ResourceConverterEntity>(converterType, "kitchen-2");
        store = std::make_shared<StoreEntity>(storeType, "market");
        landmark = std::make_shared<StaticEntity>(t.Find<StaticEntityType>(guids::HUT), "hut");
        for (const auto& entity : std::vector<std::shared_ptr<StaticEntity>>{visitedConverter, store, landmark, otherConverter})
            world->AddStaticEntity(entity);
        // Visited keys belong to types, not entities, so this one key covers kitchen-1 and
        // kitchen-2 alike until the type of kitchen-2 is cleared below.
        world->Progression.SetKey(converterType->VisitedProgressionKey());
        world->Progression.SetKey(storeType->VisitedProgressionKey());
        // The hut counts as visited too, so its unchanged stage shows that step 4 also looks at
        // the kind of entity.
        world->Progression.SetKey(t.Find<StaticEntityType>(guids::HUT)->VisitedProgressionKey());
        otherConverter->SetType(nullptr);  // no type, no key: stays
        Collectable::CreateCollectables(std::make_shared<ExperienceReward>(5), engine::Vector3(0.0f));
        Collectable::CreateCollectables(std::make_shared<ExperienceReward>(6), engine::Vector3(0.0f));
        auto snapshot = std::make_shared<Snapshot>(world, version);
        return snapshot;
    }
    bool Has(const World& world, const std::string& key) const { return world.Progression.HasKey(ProgressionKey(key)); }
    const TreeType* Banana() { return t.Find<TreeType>(guids::BANANA); }

    SaveFixture t;
    std::shared_ptr<ResourceConverterEntity> visitedConverter, otherConverter;
    std::shared_ptr<StoreEntity> store;
    std::shared_ptr<StaticEntity> landmark;
};

TEST_F(SnapshotMigratorTest, RunsTheStepsAboveTheSavedVersion) {
    // Steps 6 to 8 share one flag because no row starts from 6 or 7, so they run or are skipped
    // together.
    struct Expected {
        int from;
        bool step2, step3, step4, step5, step6to8, step9;
    };
    // A step runs when its number is above the saved version: from 5 only 6 to 9 run, from 8 only
    // 9, from 9 or 12 none. A negative version behaves like 0.
    const Expected table[] = {
        {0, true, true, true, true, true, true},
        {-3, true, true, true, true, true, true},
        {5, false, false, false, false, true, true},
        {8, false, false, false, false, false, true},
        {9, false, false, false, false, false, false},
        {12, false, false, false, false, false, false},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE("from version " + std::to_string(e.from));
        const auto snapshot = OldSnapshot(e.from);
        const World& world = *snapshot->World;
        SnapshotMigrator::Migrate(*snapshot, "ignored");
        // Holds for the row from 12 as well, so the version ends at 9 even when it started higher
        // and no step ran.
        EXPECT_EQ(snapshot->MigrationVersion, 9);
        EXPECT_EQ(Has(world, STEP2_KEY), e.step2);
        for (const std::string& key : STEP3_REMOVED) EXPECT_EQ(Has(world, key), !e.step3) << key;
        for (const std::string& key : STEP3_SET) EXPECT_EQ(Has(world, key), e.step3) << key;
        EXPECT_EQ(visitedConverter->StageIndex, e.step4 ? 2 : 0);
        EXPECT_EQ(store->StageIndex, e.step4 ? 2 : 0);
        EXPECT_EQ(landmark->StageIndex, 0) << "only converters and stores";
        EXPECT_EQ(otherConverter->StageIndex, 0);
        EXPECT_EQ(world.Inventory.GetSlotUpgradeIndex(Inventory::InventoryType::Backpack), e.step5 ? 4 : 0);
        EXPECT_EQ(Has(world, STEP6_KEY), e.step6to8);
        EXPECT_EQ(Has(world, STEP7_KEY), e.step6to8);
        EXPECT_EQ(Has(world, Banana()->GrowFruitJobType->GrownOnceProgressionKey().Guid()), e.step6to8);
        // The row from 5 skips step 2 and still expects this key, so one of steps 6 to 8 sets it
        // as well.
        EXPECT_EQ(Has(world, Banana()->PlantedOnceProgressionKey().Guid()), e.step2 || e.step6to8);
        EXPECT_EQ(world.Collectables.empty(), e.step9);
    }
}

TEST_F(SnapshotMigratorTest, LevelGatedStepsLookAtTheWorldsLevel) {
    const struct {
        // Level 1 passes no gate, level 2 only that of step 6, level 3 also those of steps 2, 3
        // and 7.
        int level;
        bool step2and3and7, step6;
    } table[] = {{1, false, false}, {2, false, true}, {3, true, true}};
    for (const auto& row : table) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        const auto snapshot = OldSnapshot(0, row.level);
        const World& world = *snapshot->World;
        int announced = 0;
        // Added after OldSnapshot so that keys set while building the world are not counted. It
        // captures a variable of this loop round, so the signals are reset before the round ends.
        EventBus::ProgressionKeyChangedSignal.AddListener([&](const ProgressionKey&, bool) { ++announced; });
        SnapshotMigrator::MigrateToVersion3(*snapshot);
        EXPECT_EQ(announced, row.step2and3and7 ? 7 : 0) << "three removals and four keys set, each announced";
        for (const std::string& key : STEP3_REMOVED) EXPECT_EQ(Has(world, key), !row.step2and3and7);
        SnapshotMigrator::Migrate(*snapshot, "");
        EXPECT_EQ(Has(world, STEP2_KEY), row.step2and3and7);
        EXPECT_EQ(Has(world, STEP6_KEY), row.step6);
        EXPECT_EQ(Has(world, STEP7_KEY), row.step2and3and7);
        EventBus::ResetAllSignals();
    }
}

// Both snapshots start at version 1, so steps 2 to 9 run, and both levels are past the gates that
// open at 2 and 3. What differs is the seed's required level of 5: at 4 the planted key stays
// unset, at 5 both tree keys are set.
TEST_F(SnapshotMigratorTest, TreeStepsFollowTheSeedsRequiredLevel) {
    t.AddResource("Items/Seed", {{"$type", "ItemType"}, {"guid", guids::SEED}, {"InventoryType", "Backpack"}, {"RequiredLevel", 5}});
    const auto low = OldSnapshot(1, 4);
    SnapshotMigrator::Migrate(*low, "");
    EXPECT_FALSE(Has(*low->World, Banana()->PlantedOnceProgressionKey().Guid()));
    const auto high = OldSnapshot(1, 5);
    SnapshotMigrator::Migrate(*high, "");
    EXPECT_TRUE(Has(*high->World, Banana()->PlantedOnceProgressionKey().Guid()));
    EXPECT_TRUE(Has(*high->World, Banana()->GrowFruitJobType->GrownOnceProgressionKey().Guid()));
}

TEST_F(SnapshotMigratorTest, AStepThatThrowsLeavesTheStepsBeforeIt) {
    const auto snapshot = OldSnapshot(3);
    // Step 6 sets its key first; a listener that throws stops it there.
    EventBus::ProgressionKeyChangedSignal.AddListener([](const ProgressionKey& key, bool) {
        if (key.Guid() == STEP6_KEY) throw std::runtime_error("a listener failed");
    });
    EXPECT_THROW(SnapshotMigrator::Migrate(*snapshot, ""), std::runtime_error);
    // The version counts finished steps: starting from 3, steps 4 and 5 raise it to 5 and the
    // unfinished step 6 does not. Another Migrate would therefore begin at step 6 again.
    EXPECT_EQ(snapshot->MigrationVersion, 5) << "steps 4 and 5 ran";
    EXPECT_EQ(visitedConverter->StageIndex, 2);
    EXPECT_FALSE(Has(*snapshot->World, STEP7_KEY));
    EXPECT_FALSE(snapshot->World->Collectables.empty());
}

}  // namespace
