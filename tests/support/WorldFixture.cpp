/*
 * Builds the data and the world that model tests run on. The constructor writes the item,
 * inventory and reference assets; MakeWorld then loads a scene of tiles through the runtime, takes
 * the graph from its view and installs a world around one forest. Place works on that forest, so
 * MakeWorld has to be called first.
 */
#include "support/WorldFixture.h"

#include "game/views/ForestView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/World.h"

namespace testing_support {

WorldFixture::WorldFixture() {
    const std::pair<const char*, const char*> items[] = {{"Wood", WOOD}, {"Stone", STONE}, {"Seed", SEED}};
    for (const auto& [name, guid] : items)
        AddResource(std::string("Items/") + name, {{"$type", "ItemType"}, {"guid", guid}, {"InventoryType", "Backpack"}});
    AddResource("Items/Water", {{"$type", "ItemType"}, {"guid", WATER}, {"InventoryType", "Water"}});
    AddResource("Entities/Hole", {{"$type", "HoleEntityType"}, {"guid", HOLE_TYPE}});
    AddResource("InventorySettings", {{"$type", "InventorySettings"},
                                      {"guid", "cccccccc-0000-4000-8000-000000000006"},
                                      // The backpack grows by 10 for 5 wood.
                                      {"Inventories", {{{"Type", "Backpack"}, {"BaseSize", 100}, {"SizePerSlotUpgrade", 10},
                                                        {"SlotUpgrades", {{{"ItemsNeeded", {{{"itemType", WOOD}, {"amount", 5}}}}}}}},
                                                       {{"Type", "Water"}, {"BaseSize", 10}},
                                                       {{"Type", "None"}, {"BaseSize", 0}}}}});
    // The water and hole guids must match the assets written above, since these entries refer to
    // them by guid.
    AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                    {"guid", "aaaaaaaa-0000-4000-8000-000000000003"},
                                    {"HardCurrencyItemType", HARD_CURRENCY_GUID},
                                    {"WaterItemType", WATER},
                                    {"HoleEntityType", HOLE_TYPE},
                                    {"RainUnlockedKey", {{"guid", RAIN_KEY_GUID}}},
                                    {"SoundpathJobAssign", "event:/assign"},
                                    {"SoundpathJobComplete", "event:/complete"},
                                    {"SoundpathJobDone", "event:/done"}});
}

void WorldFixture::MakeWorld(int cols, int rows) {
    nlohmann::json tiles = nlohmann::json::array();
    // Tiles are laid out row by row, with odd rows shifted half a cell and rows 0.866 apart, about
    // half the square root of 3, as in a hexagonal grid. Tile_1_1 sits at x 1.5, z 0.866, and
    // Tile_1_2 at x 1, z 1.732. The spacing agrees with the view's cellSize below, so change both
    // together.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            tiles.push_back({{"name", "Tile_" + std::to_string(x) + "_" + std::to_string(y)},
                             {"position", {x + (y % 2 ? 0.5 : 0.0), 0.0, y * 0.866}},
                             {"components", {{{"$type", "GridEntityView"}}}}});
    AddScene("Area", {{{"name", "ForestView"},
                       {"components", {{{"$type", "ForestView"}, {"guid", "area-guid"}, {"cellSize", {1.0, 0.866}}}}},
                       {"children", tiles}}});
    runtime->Scenes().LoadSceneAsync("Area");
    // The load is asynchronous, so a frame is run before the view is looked up.
    Frames(1);
    auto* view = runtime->FindObjectOfType<canopy::ForestView>();
    // The forest takes the same guid as the view in the scene, and gets its graph before the world
    // is built around it.
    forest = std::make_shared<canopy::Forest>("area-guid");
    forest->Graph = view->CreateGraph();
    world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{forest},
                                            std::vector<std::shared_ptr<canopy::StaticEntity>>{});
    canopy::World::SetInstance(world);
}

// The entity joins the forest before Initialize runs, so its set-up happens when it is already
// part of the area.
void WorldFixture::Place(const std::shared_ptr<canopy::GridEntity>& entity) {
    forest->AddEntity(entity);
    entity->Initialize();
}

}  // namespace testing_support
