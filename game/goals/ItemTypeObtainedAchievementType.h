#pragma once
// Counts every unit of the listed items that enters the inventory, whatever
// its source; spending never takes anything off. It listens to the world's
// own inventory, so it subscribes only when a world is installed.
//
// Authored: "itemTypes": ["<guid>", ...]

#include <memory>
#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class ItemType;

class ItemTypeObtainedAchievementType : public AchievementType {
public:
    std::vector<const ItemType*> itemTypes;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnItemAdded(const ItemType* item, int amount) const;
};

}  // namespace canopy
