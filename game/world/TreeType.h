#pragma once
// The data asset of a tree kind.

#include <string>
#include <vector>

#include "game/economy/ItemReward.h"
#include "game/world/BuildableEntityType.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class GrowJobType;
class GrowFruitJobType;
class DestructableJobType;
class ItemType;

class TreeType : public BuildableEntityType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Entities/Trees";

    enum class SoilRequirement { RequiresFertile = 0, RequiresNonFertile = 1, Any = 2 };

    int SeedMenuOrder = 99999;
    // Most water stored from rain; 0: never collects water.
    int WaterMax = 0;
    // Harvest units before retirement; 0 or less: unlimited.
    int MaxHarvests = 0;
    SoilRequirement PlantRequirement = SoilRequirement::RequiresFertile;
    bool SpreadsFertility = false;
    bool HidesFoilages = false;
    int RetirementExperience = 0;
    // One visual per growth stage.
    std::vector<std::string> VisualTemplates;
    std::string SoundpathTreeGrowth;
    std::string SoundpathTreeClicked;
    const canopy::GrowJobType* GrowJobType = nullptr;
    const canopy::GrowFruitJobType* GrowFruitJobType = nullptr;
    const DestructableJobType* RemoveTreeJobType = nullptr;

    // The item of the first requirement: the tree's seed.
    const ItemType* RequiredSeed() const;
    int StageCount() const { return static_cast<int>(VisualTemplates.size()); }
    ProgressionKey PlantedOnceProgressionKey() const;
    bool IsPlantedOnce() const;
    void MarkAsPlanted() const;

    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;
    static std::vector<const TreeType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
