/*
 * Loads the buildable entity types and reads their item requirements on top of the common entity
 * fields.
 */
#include "game/world/BuildableEntityType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

std::vector<const BuildableEntityType*> BuildableEntityType::All() {
    // The folder is the inherited "Entities", as this class names none of its own.
    return engine::Runtime::Current().Assets().LoadAll<BuildableEntityType>(RESOURCE_FOLDER);
}

void BuildableEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    EntityType::Read(data, reader);
    ItemReward::ReadList(data, "ItemRequirements", reader, ItemRequirements);
}

}  // namespace canopy
