/*
 * Builds a JSON snapshot of the game for a run's report. BuildWorldReport writes the run's own
 * figures first, then gathers one section per topic from the helpers above it: areas, jobs, trees,
 * inventory and statistics. The helpers only read the world and share no state, so their order
 * does not matter. Entities are grouped in two ways, by their C++ class through KindOf and by
 * their authored type through TypeNameOf.
 */
#include "app/WorldReport.h"

#include <map>
#include <string>

#include "game/core/TypeName.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/world/DestructableType.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/StaticEntity.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy::app {
namespace {

// typeid on a reference to a polymorphic object yields its runtime class, so a tree held as a
// JobEntity is still counted as a tree.
std::string KindOf(const JobEntity& entity) { return ReadableTypeName(typeid(entity).name()); }

std::string TypeNameOf(const JobEntity& entity) { return entity.EntityType ? entity.EntityType->Name() : "None"; }

nlohmann::json AreaReport(const Forest& forest) {
    // Seeded with zeros so the five counters are present even when the forest has no graph.
    nlohmann::json tiles = {{"total", 0}, {"fertile", 0}, {"dry", 0}, {"occupied", 0}, {"planted", 0}};
    if (forest.Graph) {
        for (const Tile* tile : forest.Graph->Tiles()) {
            tiles["total"] = tiles["total"].get<int>() + 1;
            // Each tile is either fertile or dry, so those two add up to the total, while occupied
            // and planted are counted independently. Three tiles, two fertile and one of those
            // occupied, give total 3, fertile 2, dry 1, occupied 1, planted 0.
            tiles[tile->IsFertile ? "fertile" : "dry"] = tiles[tile->IsFertile ? "fertile" : "dry"].get<int>() + 1;
            if (tile->IsOccupied) tiles["occupied"] = tiles["occupied"].get<int>() + 1;
            if (tile->HasPlantedTree) tiles["planted"] = tiles["planted"].get<int>() + 1;
        }
    }
    std::map<std::string, int> kinds;
    for (const auto& entity : forest.Entities()) ++kinds[KindOf(*entity)];
    nlohmann::json area;
    area["guid"] = forest.Guid;
    area["green"] = forest.IsGreen();
    area["tiles"] = tiles;
    area["entities"] = kinds;
    return area;
}

nlohmann::json JobsReport(const World& world) {
    nlohmann::json running = nlohmann::json::array();
    nlohmann::json finished = nlohmann::json::array();
    std::map<std::string, int> available;
    for (JobEntity* entity : world.Entities()) {
        // Availability is asked first, so AvailableJob is called only on an entity that reports
        // one. An entity counted here can also appear below with its current job.
        if (const JobType* offered = entity->HasJobAvailable() ? entity->AvailableJob() : nullptr)
            ++available[offered->Name()];
        if (!entity->CurrentJob) continue;
        nlohmann::json job = {{"job", entity->CurrentJob->Type->Name()}, {"entity", TypeNameOf(*entity)},
                              {"secondsLeft", entity->CurrentJob->DurationLeft}};
        (entity->CurrentJob->IsDone ? finished : running).push_back(job);
    }
    return {{"available", available}, {"running", running}, {"finished", finished}};
}

nlohmann::json TreesReport(const World& world) {
    std::map<std::string, int> byStage;
    // Walks the forests' own entities and keeps those the cast accepts as trees. The key joins
    // type and stage, so two grown trees and one growing tree of type Oak give "Oak: grown" 2 and
    // "Oak: growing" 1.
    for (const auto& forest : world.Forests())
        for (const auto& entity : forest->Entities())
            if (const auto* tree = dynamic_cast<const TreeEntity*>(entity.get()))
                ++byStage[TypeNameOf(*tree) + (tree->IsFullyGrown ? ": grown" : ": growing")];
    return byStage;
}

nlohmann::json InventoryReport(const Inventory& inventory) {
    // Starts as an object, since a default json value is null and an empty inventory would then
    // read as null instead of {}.
    nlohmann::json items = nlohmann::json::object();
    for (const ItemType* item : inventory.DistinctItems())
        if (item) items[item->Name()] = inventory.GetAmount(item);
    nlohmann::json pools = nlohmann::json::object();
    for (auto pool : {Inventory::InventoryType::Backpack, Inventory::InventoryType::Water})
        pools[std::string(Inventory::ToString(pool))] = {{"occupied", inventory.GetSpaceOccupied(pool)},
                                                         {"max", inventory.GetMaxSize(pool)}};
    return {{"items", items}, {"pools", pools}};
}

nlohmann::json StatisticsReport(const Stats& stats) {
    nlohmann::json destroyed = nlohmann::json::object();
    // Types with a count of zero are left out, so a missing name means none were destroyed.
    for (const auto* type : DestructableType::All())
        if (const int count = stats.GetDestroyedAmount(type)) destroyed[type->Name()] = count;
    return {{"secondsPlayedTotal", stats.SecondsPlayedTotal},
            {"secondsPlayedInGame", stats.SecondsPlayedInGame},
            {"obstaclesCleared", destroyed}};
}

}  // namespace

nlohmann::json BuildWorldReport(const World* world, bool gameLoaded, const engine::FrameTime& time) {
    nlohmann::json report;
    report["gameLoaded"] = gameLoaded;
    report["frames"] = time.FrameCount();
    report["gameSeconds"] = time.Time();
    // Without a world the report ends here with "world" set to null; the sections below are then
    // absent, not empty. With a world, no "world" member is written.
    if (!world) {
        report["world"] = nullptr;
        return report;
    }
    nlohmann::json areas = nlohmann::json::array();
    for (const auto& forest : world->Forests()) areas.push_back(AreaReport(*forest));
    // Counts the world's entity list, whereas each area's "entities" counts its forest's own list.
    std::map<std::string, int> entitiesByKind;
    for (JobEntity* entity : world->Entities()) ++entitiesByKind[KindOf(*entity)];
    nlohmann::json statics = nlohmann::json::array();
    for (const auto& entity : world->StaticEntities())
        statics.push_back({{"type", TypeNameOf(*entity)}, {"stage", entity->StageIndex},
                           {"exhaustedSeconds", entity->ExhaustedTimer}, {"used", entity->IsUsed}});
    nlohmann::json keys = nlohmann::json::array();
    // Keys are written as labels looked up from their guid, in the order the world holds them.
    for (const ProgressionKey& key : world->Progression.Keys()) keys.push_back(ProgressionKeys::LabelOf(key.Guid()));

    report["areaCount"] = world->Forests().size();
    report["areas"] = areas;
    report["entities"] = entitiesByKind;
    report["staticEntities"] = statics;
    report["jobs"] = JobsReport(*world);
    report["trees"] = TreesReport(*world);
    report["characters"] = world->Characters().size();
    report["level"] = world->ExperienceLevel;
    report["experience"] = world->Experience;
    report["pendingLevelUps"] = world->PendingExperienceLevelIncrease;
    report["inventory"] = InventoryReport(world->Inventory);
    report["statistics"] = StatisticsReport(world->Stats);
    report["progressionKeys"] = keys;
    report["raining"] = world->IsRaining();
    report["secondsTillRain"] = world->GetSecondsTillRain();
    return report;
}

}  // namespace canopy::app
