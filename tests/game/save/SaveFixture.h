/*
 * Gives save tests a small game built from JSON and a hand-made world to save. The constructor
 * registers assets under fixed guids, AddGameScenes writes scenes that point at the same guids,
 * and StartGame loads the first scene and runs frames until the state machine has begun. Scenes
 * have to be added before StartGame, and a stored save has to be in the preferences by then if the
 * start-up is to read it. RichWorld is a separate path: it looks its types up among the registered
 * assets and replaces the global world, without loading a scene.
 */
#pragma once
// Content for save tests: item, tree, obstacle, hole, landmark, job and
// character assets with their view templates, the start-up scenes with one
// area of 4 by 3 tiles (two rocks, a ranger hut), and a world that holds a
// bit of everything the save keeps.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "game/core/startup/GameInitializer.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/states/GameFSM.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace save_testing {

namespace guids {
// The same constant goes into an asset's JSON and later into Find, so a value may change but has
// to stay unique among the assets.
inline constexpr const char* WOOD = "eeeeeeee-0000-4000-8000-000000000001";
inline constexpr const char* STONE = "eeeeeeee-0000-4000-8000-000000000002";
inline constexpr const char* WATER = "eeeeeeee-0000-4000-8000-000000000003";
inline constexpr const char* SEED = "eeeeeeee-0000-4000-8000-000000000004";
inline constexpr const char* HOLE = "eeeeeeee-0000-4000-8000-000000000005";
inline constexpr const char* ROCK = "eeeeeeee-0000-4000-8000-000000000006";
inline constexpr const char* BANANA = "eeeeeeee-0000-4000-8000-000000000007";
inline constexpr const char* HUT = "eeeeeeee-0000-4000-8000-000000000008";
inline constexpr const char* TOWER = "eeeeeeee-0000-4000-8000-000000000009";
inline constexpr const char* CLEAR_ROCK = "eeeeeeee-0000-4000-8000-000000000010";
inline constexpr const char* GROW_BANANA = "eeeeeeee-0000-4000-8000-000000000011";
inline constexpr const char* GROW_FRUIT = "eeeeeeee-0000-4000-8000-000000000012";
inline constexpr const char* BUILD_HUT = "eeeeeeee-0000-4000-8000-000000000013";
inline constexpr const char* COCO = "eeeeeeee-0000-4000-8000-000000000014";
inline constexpr const char* MARAJA = "eeeeeeee-0000-4000-8000-000000000015";
inline constexpr const char* FRUIT = "eeeeeeee-0000-4000-8000-000000000016";
// Ties together the ForestView of the Area1 scene, the first forest of RichWorld and the saved
// areas that tests write by hand.
inline constexpr const char* AREA = "area-1";
// Names the placed view, while HUT names its type. A landmark needs both: they form a pair in
// AddGameScenes and two arguments in RichWorld.
inline constexpr const char* HUT_VIEW = "hut-view";
}  // namespace guids

// The runtime, the content folder and the clock come from the base class, so two fixtures do not
// share content. The world, by contrast, is one global instance.
struct SaveFixture : testing_support::GameTestRuntime {
    SaveFixture() {
        using nlohmann::json;
        // The loop turns a pair such as Wood into the resource Items/Wood. Water is added apart
        // because its inventory type differs.
        const std::pair<const char*, const char*> backpack[] = {
            {"Wood", guids::WOOD}, {"Stone", guids::STONE}, {"Seed", guids::SEED}, {"Fruit", guids::FRUIT}};
        for (const auto& [name, guid] : backpack)
            AddResource(std::string("Items/") + name, {{"$type", "ItemType"}, {"guid", guid}, {"InventoryType", "Backpack"}});
        AddResource("Items/Water", {{"$type", "ItemType"}, {"guid", guids::WATER}, {"InventoryType", "Water"}});
        // Inventories is an array with one object for each type. Backpack alone carries
        // SizePerSlotUpgrade, and it is the type whose upgrade index RichWorld raises.
        AddResource("InventorySettings", {{"$type", "InventorySettings"},
                                          {"guid", "eeeeeeee-0000-4000-8000-0000000000a0"},
                                          {"Inventories", {{{"Type", "Backpack"}, {"BaseSize", 100}, {"SizePerSlotUpgrade", 10}},
                                                           {{"Type", "Water"}, {"BaseSize", 50}},
                                                           {{"Type", "None"}, {"BaseSize", 0}}}}});
        // References are plain guids except RainUnlockedKey, which is an object holding a guid.
        // RichWorld sets that same key in Progression.
        AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                        {"guid", "aaaaaaaa-0000-4000-8000-000000000003"},
                                        {"HardCurrencyItemType", HARD_CURRENCY_GUID},
                                        {"WaterItemType", guids::WATER},
                                        {"HoleEntityType", guids::HOLE},
                                        {"RainUnlockedKey", {{"guid", RAIN_KEY_GUID}}}});
        AddResource("Characters/Coco", {{"$type", "CharacterType"}, {"guid", guids::COCO}, {"Title", "Coco"}});
        AddResource("Characters/Maraja", {{"$type", "CharacterType"}, {"guid", guids::MARAJA}, {"Title", "Maraja"}});
        // Jobs name their character by guid: Maraja for the rock, Coco for the hut. With a full
        // duration of 30, RichWorld's rock, which has 12.5 left, stands for a job under way.
        AddResource("Jobs/ClearRock", {{"$type", "DestructableJobType"}, {"guid", guids::CLEAR_ROCK}, {"duration", 30},
                                       {"leavePlantableHole", true}, {"character", guids::MARAJA}});
        AddResource("Jobs/GrowBanana", {{"$type", "GrowJobType"}, {"guid", guids::GROW_BANANA}, {"duration", 600}});
        // Unlike the other jobs this one gets no duration here; it says what to grow and how much,
        // 2 of FRUIT.
        AddResource("Jobs/GrowFruit", {{"$type", "GrowFruitJobType"}, {"guid", guids::GROW_FRUIT},
                                       {"ItemToGrow", guids::FRUIT}, {"Quantity", 2}});
        AddResource("Jobs/BuildHut", {{"$type", "JobType"}, {"guid", guids::BUILD_HUT}, {"duration", 120},
                                      {"character", guids::COCO}});
        AddResource("Entities/PlantingHole", {{"$type", "HoleEntityType"}, {"guid", guids::HOLE}, {"ViewTemplate", "Views/Hole"}});
        AddResource("Entities/Destructables/Rock", {{"$type", "DestructableType"}, {"guid", guids::ROCK},
                                                    {"ViewTemplate", "Views/Rock"}, {"JobType", guids::CLEAR_ROCK}});
        // Limits of 20 water and 6 harvests let RichWorld's grown tree sit in between, at 10 and
        // 4, so numbers that were lost and fell back to empty or full would show.
        AddResource("Entities/Trees/Banana",
                    {{"$type", "TreeType"}, {"guid", guids::BANANA}, {"ViewTemplate", "Views/Banana"},
                     {"ItemRequirements", {{{"itemType", guids::SEED}, {"amount", 1}}}}, {"WaterMax", 20},
                     {"MaxHarvests", 6}, {"GrowJobType", guids::GROW_BANANA}, {"GrowFruitJobType", guids::GROW_FRUIT}});
        // Both landmarks get two stages with the same job, so the valid stage indices are 0 and 1.
        for (const auto& [name, guid] : {std::pair{"Hut", guids::HUT}, std::pair{"Tower", guids::TOWER}})
            AddResource(std::string("Entities/Landmarks/") + name,
                        {{"$type", "StaticEntityType"}, {"guid", guid},
                         {"Stages", {{{"JobType", guids::BUILD_HUT}}, {{"JobType", guids::BUILD_HUT}}}}});
        // The ViewTemplate Views/Rock is stored as Templates/Views/Rock.json. The inner braces
        // make the component object and the pair around them the array; with one level less,
        // components would be an object.
        content_.Write("Templates/Views/Rock.json",
                       {{"name", "Rock"}, {"components", {{{"$type", "DestructableView"}, {"type", guids::ROCK}}}}});
        content_.Write("Templates/Views/Banana.json", {{"name", "Banana"}, {"components", {{{"$type", "TreeEntityView"}}}}});
        content_.Write("Templates/Views/Hole.json", {{"name", "Hole"}, {"components", {{{"$type", "HoleEntityView"}}}}});
    }

    // The pointer is borrowed from the runtime's asset database and must not be deleted. T may be
    // a base of the registered class: CLEAR_ROCK is a DestructableJobType and is asked for as
    // JobType.
    template <class T> const T* Find(const std::string& guid) { return runtime->Assets().FindByGuid<T>(guid); }

    // The start-up scenes with one area of 4 by 3 tiles: rocks on (0,0) and
    // (1,0), plain tiles elsewhere, and the views of the hut and of the
    // landmarks given.
    void AddGameScenes(const std::vector<std::pair<std::string, std::string>>& landmarks = {{guids::HUT_VIEW, guids::HUT}},
                       bool withSaveView = false) {
        using nlohmann::json;
        AddStartupScenes(true, withSaveView);
        AddScene("World", {{{"name", "WorldRoot"}, {"components", {{{"$type", "WorldView"}}}}}});
        json tiles = json::array();
        // Rows are the outer loop, so tile (x, y) is child y * 4 + x of the forest, 12 in all.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                json view = {{"$type", "GridEntityView"}};
                // These are the cells where RichWorld puts its rocks as well. The plain view is
                // replaced and not added to, so a tile has one component.
                if (y == 0 && x < 2) view = {{"$type", "DestructableView"}, {"type", guids::ROCK}};
                // Odd rows are shifted by half a tile, and rows lie 0.866 apart, the same height
                // as in cellSize. Tile (2, 1) thus stands at 2.5, 0, 0.866.
                tiles.push_back({{"name", "Tile_" + std::to_string(x) + "_" + std::to_string(y)},
                                 {"position", {x + (y % 2 ? 0.5 : 0.0), 0.0, y * 0.866}},
                                 {"components", {view}}});
            }
        // The outer braces make an array with one object in it, which the push_back calls below
        // rely on.
        json objects = {{{"name", "ForestView"},
                         {"components", {{{"$type", "ForestView"}, {"guid", guids::AREA}, {"cellSize", {1.0, 0.866}}}}},
                         {"children", tiles}}};
        // The view guid comes first and the type guid second; both are strings, so a swapped pair
        // would still compile.
        for (const auto& [viewGuid, typeGuid] : landmarks)
            objects.push_back({{"name", "Landmark " + viewGuid},
                               {"components", {{{"$type", "StaticEntityView"}, {"guid", viewGuid}, {"type", typeGuid}}}}});
        AddScene("Area1", objects);
    }

    // Loads the start-up scene and runs until the state machine has begun.
    bool StartGame() {
        runtime->Scenes().LoadSceneAsync("Startup");
        // The state machine is looked up again on each check and may not exist yet in the first
        // frames, hence the null test. Callers have to check the result before they touch the
        // world.
        return FramesUntil([&] {
            auto* fsm = runtime->FindObjectOfType<canopy::GameFSM>();
            return fsm && fsm->HasBegun();
        });
    }

    // A world with a bit of everything the save keeps; installed, so that
    // entities find their forest. The hut's job is bound to Coco.
    std::shared_ptr<canopy::World> RichWorld() {
        using namespace canopy;
        // AddGameScenes makes a view for this area but none for area-2, so the world also has an
        // area that no scene shows.
        auto area = std::make_shared<Forest>(guids::AREA);
        auto other = std::make_shared<Forest>("area-2");
        auto hut = std::make_shared<StaticEntity>(Find<StaticEntityType>(guids::HUT), guids::HUT_VIEW);
        auto world = std::make_shared<World>("template", std::vector<std::shared_ptr<Forest>>{area, other},
                                             std::vector<std::shared_ptr<StaticEntity>>{hut});
        // Has to stay ahead of the AddEntity calls below.
        World::SetInstance(world);

        auto rock = std::make_shared<DestructableEntity>(Find<DestructableType>(guids::ROCK), engine::Vector2Int{0, 0});
        rock->CurrentJob = std::make_shared<Job>(Find<JobType>(guids::CLEAR_ROCK));
        // Like 300.25 and 1234.5, this fraction is exact in binary, so a test can compare it after
        // a round trip without a tolerance.
        rock->CurrentJob->DurationLeft = 12.5f;
        rock->currentNotificationID = "note-7";
        area->AddEntity(rock);
        // This rock is given no job, so the save holds obstacles with and without one.
        area->AddEntity(std::make_shared<DestructableEntity>(Find<DestructableType>(guids::ROCK), engine::Vector2Int{1, 0}));
        auto growing = std::make_shared<TreeEntity>(Find<TreeType>(guids::BANANA), engine::Vector2Int{2, 0});
        growing->CurrentJob = std::make_shared<Job>(Find<JobType>(guids::GROW_BANANA));
        growing->CurrentJob->DurationLeft = 300.25f;
        area->AddEntity(growing);
        auto grown = std::make_shared<TreeEntity>(Find<TreeType>(guids::BANANA), engine::Vector2Int{3, 0});
        grown->IsFullyGrown = true;
        grown->Water = 10;
        grown->HarvestsLeft = 4;
        area->AddEntity(grown);
        area->AddEntity(std::make_shared<HoleEntity>(Find<HoleEntityType>(guids::HOLE), engine::Vector2Int{0, 1}));
        // Gives the second area an entity of its own, on a cell the 4 by 3 tiles do not have, so
        // an entity read into the wrong area would be noticed.
        other->AddEntity(std::make_shared<DestructableEntity>(Find<DestructableType>(guids::ROCK), engine::Vector2Int{5, 5}));

        // Index 1 is the second and last of the hut's stages. The timer and its total differ, 50
        // and 60, so that swapped fields show.
        hut->StageIndex = 1;
        hut->IsUsed = true;
        hut->ExhaustedTimer = 50.0f;
        hut->ExhaustedTotalTime = 60.0f;
        auto coco = std::make_shared<Character>(Find<CharacterType>(guids::COCO));
        coco->Level = 2;
        coco->WorldPosition = {1.0f, 2.0f, 3.0f};
        // The length is 1, as 0.7071 squared and doubled is about 1, and the rotation is not the
        // identity, so losing it would show.
        coco->Rotation = engine::Quaternion(0.70710677f, 0.0f, 0.70710677f, 0.0f);
        world->AddCharacter(coco);
        world->AddCharacter(std::make_shared<Character>(Find<CharacterType>(guids::MARAJA)));
        // Coco, whom the BUILD_HUT asset names as its character, is in the world by now; keep the
        // AddCharacter calls ahead of this one.
        hut->AssignJob(std::make_shared<Job>(Find<JobType>(guids::BUILD_HUT)));

        const ItemType* wood = Find<ItemType>(guids::WOOD);
        world->Inventory.Add(wood, 5, ItemSource::Clear);
        world->Inventory.Remove(Find<ItemType>(guids::STONE), 1, ItemSource::Clear);  // an entry at 0
        world->Inventory.Add(Find<ItemType>(HARD_CURRENCY_GUID), 25, ItemSource::Story);
        world->Inventory.SetSlotUpgradeIndex(Inventory::InventoryType::Backpack, 2);

        // Two item rewards share this group and the experience reward gets none, so a save has to
        // keep the link between the first two.
        auto group = std::make_shared<CollectableGroup>();
        Collectable::CreateCollectables(std::make_shared<ItemReward>(wood, 3, ItemSource::Rain), {4.0f, 0.5f, -2.0f}, group);
        Collectable::CreateCollectables(std::make_shared<ItemReward>(wood, 1, ItemSource::Rain), {4.0f, 0.5f, -2.0f}, group);
        Collectable::CreateCollectables(std::make_shared<ExperienceReward>(40), {0.0f, 0.0f, 1.0f});

        // The order gets a weak reference and does not keep the tree alive; that is left to the
        // area.
        auto order = std::make_shared<Order>(std::weak_ptr<Entity>(grown));
        order->Items.push_back(std::make_shared<OrderItem>(wood, 2, ItemSource::FruitStand));
        order->Character = Find<CharacterType>(guids::COCO);
        order->Text = "Bananas, please";
        world->OrderManager.ActiveOrders.push_back(order);
        world->OrderManager.timeTillNextOrder = 33.0f;
        // The total is 4 with one order in the list, so it cannot be worked out from the active
        // orders and has to be saved itself.
        world->OrderManager.totalOrdersCreated = 4;

        // One key is a bare guid and the other a text with a guid at its end, so both shapes are
        // kept.
        world->Progression.SetKey(ProgressionKey(RAIN_KEY_GUID));
        world->Progression.SetKey(ProgressionKey("Job done: " + std::string(guids::CLEAR_ROCK)));
        world->Stats.SecondsPlayedTotal = 1234.5f;
        world->Stats.SecondsPlayedInGame = 1000.25f;
        world->Stats.AddDestructableAmount(Find<DestructableType>(guids::ROCK));
        world->Experience = 120;
        world->ExperienceLevel = 3;
        world->PendingExperienceLevelIncrease = 1;
        world->IsCameraPositionSet = true;
        world->CameraPosition = {7.5f, 12.0f, -3.25f};
        world->DialogQueueGuids = {"dialog-1", "dialog-2"};
        world->CurrentObjectiveGuid = "objective";
        world->IsObjectiveViewed = true;
        world->LatestBugReportNumber = "17";
        // Both times come from the fixture's clock: one is 90.5 seconds back in UTC, the other 77
        // seconds ahead in local time.
        world->LastSaveTimeStamp = clock->UtcNow().AddSeconds(-90.5);
        world->SetNextRainDateTime(clock->LocalNow().AddSeconds(77.0));
        return world;
    }
};

}  // namespace save_testing
