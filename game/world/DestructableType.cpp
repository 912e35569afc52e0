/*
 * Reads obstacle assets and makes the entities that stand for them on the grid.
 */
#include "game/world/DestructableType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableJobType.h"

namespace canopy {

std::shared_ptr<Entity> DestructableType::CreateEntity(engine::Vector2Int cellPosition, const std::string&) const {
    // The entity keeps a plain pointer to this type, so the asset must outlive it. The guid is
    // ignored, as the cell alone places an obstacle.
    return std::make_shared<DestructableEntity>(this, cellPosition);
}

std::vector<const DestructableType*> DestructableType::All() {
    return engine::Runtime::Current().Assets().LoadAll<DestructableType>(RESOURCE_FOLDER);
}

void DestructableType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    EntityType::Read(data, reader);
    RandomRotation = reader.Value(data, "RandomRotation", false);
    SoundpathDestructableClicked = reader.Value(data, "SoundpathDestructableClicked", "");
    // AvailableJob of the entity offers this job, so an obstacle without the reference has none to
    // offer.
    reader.Reference(data, "JobType", JobType);
}

}  // namespace canopy
