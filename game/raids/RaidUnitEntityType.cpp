/*
 * Reads an opponent's clear job on top of the common entity data, and answers a request for a grid
 * entity with none.
 */
#include "game/raids/RaidUnitEntityType.h"

#include "game/world/JobType.h"

namespace canopy {

std::shared_ptr<Entity> RaidUnitEntityType::CreateEntity(engine::Vector2Int, const std::string&) const {
    return nullptr;
}

void RaidUnitEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    EntityType::Read(data, reader);
    reader.Reference(data, "ClearJobType", ClearJobType);
}

}  // namespace canopy
