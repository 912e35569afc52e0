#pragma once
// Counts items queued at the listed converters, of the listed items or, with
// no items listed, of anything.
//
// Authored: "resourceConverterEntities": ["<converter type guid>", ...],
//           "itemTypes": ["<guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class EntityType;
class ItemType;
class ResourceConverterEntity;

class ItemQueuedAtResourceConverterAchievementType : public AchievementType {
public:
    std::vector<const EntityType*> resourceConverterEntities;
    std::vector<const ItemType*> itemTypes;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnItemQueued(ResourceConverterEntity* converter, const ItemType* item) const;
};

}  // namespace canopy
