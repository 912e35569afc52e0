#pragma once
// Entity kinds the player builds from items; trees are the one kind.

#include <vector>

#include "game/economy/ItemReward.h"
#include "game/world/EntityType.h"

namespace canopy {

class BuildableEntityType : public EntityType {
public:
    // The items a buildable needs; for a tree the first is its seed.
    std::vector<ItemReward> ItemRequirements;

    static std::vector<const BuildableEntityType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
