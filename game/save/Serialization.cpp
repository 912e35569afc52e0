#include "game/save/Serialization.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/save/Snapshot.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {
namespace {

engine::DateTime ReadDate(const nlohmann::json& data, const char* field, const engine::DateTime& fallback) {
    const auto found = data.find(field);
    if (found == data.end() || !found->is_string()) return fallback;
    const auto parsed = engine::DateTime::ParseIso8601(found->get<std::string>());
    if (!parsed) throw std::runtime_error(std::string("unreadable date in ") + field);
    return *parsed;
}

}  // namespace

std::shared_ptr<Snapshot> Serialization::DeserializeSnapshot(const std::string& json) {
    const nlohmann::json data = nlohmann::json::parse(json);  // throws on bad text
    if (!data.is_object()) throw std::runtime_error("a snapshot is a JSON object");
    const auto worldData = data.find("World");
    if (worldData == data.end() || !worldData->is_object()) throw std::runtime_error("the snapshot has no World");

    auto world = std::make_shared<World>(worldData->value("TemplateName", std::string()),
                                         std::vector<std::shared_ptr<Forest>>{},
                                         std::vector<std::shared_ptr<StaticEntity>>{});
    world->LastSaveTimeStamp = ReadDate(*worldData, "LastSaveTimeStamp", world->LastSaveTimeStamp);
    world->SetNextRainDateTime(ReadDate(*worldData, "nextRainDateTime", world->NextRainDateTime()));
    world->ExperienceLevel = worldData->value("ExperienceLevel", 1);
    return std::make_shared<Snapshot>(std::move(world), data.value("MigrationVersion", 0));
}

}  // namespace canopy
