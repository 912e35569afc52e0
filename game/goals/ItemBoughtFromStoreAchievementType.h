#pragma once
// Counts purchases at the listed stores, of the listed items or, with no
// items listed, of anything.
//
// Authored: "entityTypes": ["<store type guid>", ...], "itemTypes": ["<guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class EntityType;
class ItemType;
class StoreEntity;
struct StoreItem;

class ItemBoughtFromStoreAchievementType : public AchievementType {
public:
    std::vector<const EntityType*> entityTypes;
    std::vector<const ItemType*> itemTypes;

    void StartListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnStoreItemBought(StoreEntity* store, const StoreItem* item) const;
};

}  // namespace canopy
