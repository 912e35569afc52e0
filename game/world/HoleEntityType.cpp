/*
 * Loads a hole's data and creates hole entities that refer back to it.
 */
#include "game/world/HoleEntityType.h"

#include "engine/assets/AssetReader.h"
#include "game/world/HoleEntity.h"

namespace canopy {

// The guid passed in is not used; only the type and cell reach the hole.
std::shared_ptr<Entity> HoleEntityType::CreateEntity(engine::Vector2Int cellPosition, const std::string&) const {
    return std::make_shared<HoleEntity>(this, cellPosition);
}

void HoleEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    EntityType::Read(data, reader);
    SoundpathHoleClicked = reader.Value(data, "SoundpathHoleClicked", "");
}

}  // namespace canopy
