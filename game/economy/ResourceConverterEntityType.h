#pragma once
// The data asset of a resource converter (kitchen, workshop, cacao press):
// its slots, the items it makes and the price of each extra slot.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/ItemReward.h"
#include "game/services/ItemSource.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

class ItemType;

// The price of one extra converter slot.
struct UpgradeSlotCost {
    std::vector<ItemReward> Cost;
};

class ResourceConverterEntityType : public StaticEntityType {
public:
    // Slots of a new converter.
    int BaseSlots = 2;
    // Most slots the player can own.
    int MaxSlots = 5;
    // What it can make (the converter screen lists them).
    std::vector<const ItemType*> PossibleItems;
    // The price of each extra slot, in order; the last prices every further one.
    std::vector<UpgradeSlotCost> UpgradeSlotCosts;
    // Source of everything it takes and pays.
    canopy::ItemSource ItemSource = canopy::ItemSource::Unknown;

    // A converter of this type for the view guid; the cell is ignored.
    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
