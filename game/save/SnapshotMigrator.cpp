/*
 * Upgrades an old snapshot in place through an ordered list of steps, each of which changes the
 * snapshot's world. Migrate picks the first step from MigrationVersion and raises that number
 * after every step. The steps judge what a player has already done mostly by the world's
 * experience level, and set or remove progression keys to match; others adjust stages, the
 * backpack or the pickups. The helpers in the unnamed namespace are shared by several steps, so a
 * change to one of them changes what old saves receive.
 */
#include "game/save/SnapshotMigrator.h"

#include <algorithm>
#include <memory>

#include "game/economy/Collectable.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/StoreEntity.h"
#include "game/save/Snapshot.h"
#include "game/world/GrowFruitJobType.h"
#include "game/core/ProgressionKey.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// The snapshot must hold a world, as the pointer is followed without a check.
World& WorldOf(Snapshot& snapshot) { return *snapshot.World; }

void SetKeys(World& world, std::initializer_list<const char*> guids) {
    for (const char* guid : guids) world.Progression.SetKey(ProgressionKey(guid));
}

// The tree types whose seed the world's level has reached.
std::vector<const TreeType*> TreeTypesWithinLevel(const World& world) {
    // Null tree types and trees without a seed are left out. The level itself counts: a seed that
    // requires level 4 is reached at level 4, not at 3.
    std::vector<const TreeType*> reached;
    for (const TreeType* tree : TreeType::All()) {
        const ItemType* seed = tree ? tree->RequiredSeed() : nullptr;
        if (seed && world.ExperienceLevel >= seed->RequiredLevel) reached.push_back(tree);
    }
    return reached;
}

}  // namespace

// The position in the list is the version a step starts from: index 0 takes 0 to 1, index 8 takes
// 8 to 9. So steps are only ever added at the end, and CURRENT_MIGRATION_VERSION must grow along
// with them, because new snapshots are stamped with the constant while Migrate goes by the size of
// the list.
const std::vector<SnapshotMigrator::Step>& SnapshotMigrator::Migrations() {
    static const std::vector<Step> steps{MigrateToVersion1, MigrateToVersion2, MigrateToVersion3,
                                         MigrateToVersion4, MigrateToVersion5, MigrateToVersion6,
                                         MigrateToVersion7, MigrateToVersion8, MigrateToVersion9};
    return steps;
}

void SnapshotMigrator::Migrate(Snapshot& snapshot, const std::string& /*json*/) {
    const std::vector<Step>& steps = Migrations();
    const int total = static_cast<int>(steps.size());
    // A snapshot at version 6 starts at index 6, which is MigrateToVersion7, and then runs 8 and
    // 9.
    for (int i = std::max(0, snapshot.MigrationVersion); i < total; ++i) {
        steps[static_cast<std::size_t>(i)](snapshot);
        // Raised only once the step has returned, so a step that throws is not counted as done.
        snapshot.MigrationVersion = i + 1;
    }
    snapshot.MigrationVersion = total;
}

// Changes nothing, but holds index 0 so that the later steps keep their numbers.
void SnapshotMigrator::MigrateToVersion1(Snapshot& /*snapshot*/) {}

// The fixed key needs level 3 or more, while the tree keys depend on each seed's own level and may
// be granted below that.
void SnapshotMigrator::MigrateToVersion2(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    if (world.ExperienceLevel > 2) SetKeys(world, {"00ad4073-131b-44ca-9133-46f222a11a0a"});
    for (const TreeType* tree : TreeTypesWithinLevel(world)) world.Progression.SetKey(tree->PlantedOnceProgressionKey());
}

// Swaps three keys for four others from level 3 on; the two sets share no key. Lower levels keep
// what they have.
void SnapshotMigrator::MigrateToVersion3(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    if (world.ExperienceLevel <= 2) return;
    for (const char* guid : {"b7215378-ae80-417f-ae7f-f1af2e0a28fa", "f88f624c-8d79-47d4-80b5-71bf5e9d8abe",
                             "a6f0224f-fc20-4e2c-957d-6543c499d761"})
        world.Progression.RemoveKey(ProgressionKey(guid));
    SetKeys(world, {"f1434f1d-8483-47b5-aef5-4e5717b277d5", "e8f52f87-8a46-475e-aa34-34485648c3be",
                    "68e060ee-2b72-442c-93ec-7f6f2415e710", "00edd2d2-7120-44a9-b8ae-f53109f9258c"});
}

// Two passes keep converters ahead of stores whatever their order in the world. The pointers are
// not owned and last only as long as the world keeps its entities.
std::vector<StaticEntity*> SnapshotMigrator::ConvertersAndStores(const World& world) {
    std::vector<StaticEntity*> found;
    for (const auto& entity : world.StaticEntities())
        if (dynamic_cast<ResourceConverterEntity*>(entity.get())) found.push_back(entity.get());
    for (const auto& entity : world.StaticEntities())
        if (dynamic_cast<StoreEntity*>(entity.get())) found.push_back(entity.get());
    return found;
}

// Moves each converter or store whose visited key is held to its last stage. Entities without a
// type, or without that key, keep their StageIndex.
void SnapshotMigrator::MigrateToVersion4(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    for (StaticEntity* entity : ConvertersAndStores(world)) {
        const StaticEntityType* type = entity->StaticEntityType();
        if (!type || !world.Progression.HasKey(type->VisitedProgressionKey())) continue;
        // Three stages give index 2; the lower bound of 0 covers a type with no stages, where the
        // size less one would be -1.
        entity->StageIndex = std::max(0, static_cast<int>(type->Stages.size()) - 1);
    }
}

// Copies the inventory's single currentIndex into the upgrade index of the backpack slot type.
void SnapshotMigrator::MigrateToVersion5(Snapshot& snapshot) {
    Inventory& inventory = WorldOf(snapshot).Inventory;
    inventory.SetSlotUpgradeIndex(Inventory::InventoryType::Backpack, inventory.currentIndex);
}

// The bound is one level lower than in step 7: a level 2 world gets this key but not that one.
void SnapshotMigrator::MigrateToVersion6(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    if (world.ExperienceLevel > 1) SetKeys(world, {"fb5718e9-5bed-451e-a238-9093b76d70b4"});
}

void SnapshotMigrator::MigrateToVersion7(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    if (world.ExperienceLevel > 2) SetKeys(world, {"7118d6f4-df79-4da1-ae80-7b927244a228"});
}

// Grants the planted keys as step 2 does, so that snapshots which begin at version 2 or later
// receive them too, for the level they have now. The fruit key is added only for trees that have a
// fruit job.
void SnapshotMigrator::MigrateToVersion8(Snapshot& snapshot) {
    World& world = WorldOf(snapshot);
    for (const TreeType* tree : TreeTypesWithinLevel(world)) {
        if (tree->GrowFruitJobType) world.Progression.SetKey(tree->GrowFruitJobType->GrownOnceProgressionKey());
        world.Progression.SetKey(tree->PlantedOnceProgressionKey());
    }
}

void SnapshotMigrator::MigrateToVersion9(Snapshot& snapshot) {
    // One removal per pickup, as the pickup screen follows the list.
    std::vector<std::shared_ptr<Collectable>>& pickups = WorldOf(snapshot).Collectables;
    while (!pickups.empty()) pickups.erase(pickups.begin());
}

}  // namespace canopy
