/*
 * Reads a tree kind from its asset, creates its entities and records in the world's progression
 * that the kind has been planted. That mark is a key derived from the guid, so it belongs to the
 * kind and not to a single tree. Without a world, IsPlantedOnce is false and MarkAsPlanted does
 * nothing.
 */
#include "game/world/TreeType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/world/DestructableJobType.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

// Null when no requirement is listed. The seed has to come first in the list.
const ItemType* TreeType::RequiredSeed() const {
    return ItemRequirements.empty() ? nullptr : ItemRequirements.front().itemType;
}

ProgressionKey TreeType::PlantedOnceProgressionKey() const {
    return ProgressionKey(ProgressionKey::TREE_PLANTED_PREFIX + Guid());
}

bool TreeType::IsPlantedOnce() const {
    return World::Exists() && World::Instance()->Progression.HasKey(PlantedOnceProgressionKey());
}

// May be called at each planting: Progression ignores a key it already holds, so a repeat
// announces nothing.
void TreeType::MarkAsPlanted() const {
    if (World::Exists()) World::Instance()->Progression.SetKey(PlantedOnceProgressionKey());
}

std::shared_ptr<Entity> TreeType::CreateEntity(engine::Vector2Int cellPosition, const std::string&) const {
    return std::make_shared<TreeEntity>(this, cellPosition);
}

std::vector<const TreeType*> TreeType::All() {
    return engine::Runtime::Current().Assets().LoadAll<TreeType>(RESOURCE_FOLDER);
}

void TreeType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    BuildableEntityType::Read(data, reader);
    // The defaults passed here replace the members' initial values when a field is absent, so keep
    // the two in step.
    SeedMenuOrder = reader.Value(data, "SeedMenuOrder", 99999);
    WaterMax = reader.Value(data, "WaterMax", 0);
    MaxHarvests = reader.Value(data, "MaxHarvests", 0);
    // An unknown word is reported and leaves the member at its initial value, RequiresFertile.
    const std::string soil = reader.Value(data, "PlantRequirement", "RequiresFertile");
    if (soil == "RequiresNonFertile")
        PlantRequirement = SoilRequirement::RequiresNonFertile;
    else if (soil == "Any")
        PlantRequirement = SoilRequirement::Any;
    else if (soil != "RequiresFertile")
        reader.Error("PlantRequirement", "unknown soil requirement '" + soil + "'");
    SpreadsFertility = reader.Value(data, "SpreadsFertility", false);
    HidesFoilages = reader.Value(data, "HidesFoilages", false);
    RetirementExperience = reader.Value(data, "RetirementExperience", 0);
    if (const nlohmann::json* visuals = reader.List(data, "VisualTemplates", "template paths"))
        for (std::size_t i = 0; i < visuals->size(); ++i) {
            std::string visual;
            // An entry that cannot be read is left out and the later ones move up: three entries
            // with a bad second one give a StageCount of 2.
            if (reader.ReadValue((*visuals)[i], "VisualTemplates[" + std::to_string(i) + "]", visual))
                VisualTemplates.push_back(visual);
        }
    SoundpathTreeGrowth = reader.Value(data, "SoundpathTreeGrowth", "");
    SoundpathTreeClicked = reader.Value(data, "SoundpathTreeClicked", "");
    reader.Reference(data, "GrowJobType", GrowJobType);
    reader.Reference(data, "GrowFruitJobType", GrowFruitJobType);
    reader.Reference(data, "RemoveTreeJobType", RemoveTreeJobType);
}

}  // namespace canopy
