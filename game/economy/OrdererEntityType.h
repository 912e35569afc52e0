#pragma once
// The data asset of an orderer building (the restaurant, the medicine hut):
// its customer slots and the keys that open more, how often a free slot
// gets an order, what the orders ask for and what they pay.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/OrderDescription.h"
#include "game/services/ItemSource.h"
#include "game/core/ProgressionKey.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

class ItemType;
class OrdererSettingsType;

class OrdererEntityType : public StaticEntityType {
public:
    // Customer slots without any key.
    int DefaultSlotsAmount = 1;
    // Seconds a free slot waits for a new order.
    int RefillTime = 0;
    const canopy::OrdererSettingsType* OrdererSettings = nullptr;
    // Read only by OrdererEntity::AvailableOrderItems.
    std::vector<const ItemType*> OrderItems;
    // The item paid for an order; none pays experience only.
    const ItemType* RewardItemType = nullptr;
    // Item reward per unit of order value.
    float RewardQuantityFactor = 0.0f;
    // Each key the world holds adds one slot.
    std::vector<ProgressionKey> SlotUnlockRequirements;
    std::vector<OrderDescription> OrderDescriptions;
    canopy::ItemSource ItemSource = canopy::ItemSource::Unknown;

    // DefaultSlotsAmount plus the listed keys the world holds.
    int TotalSlots() const;

    // An orderer of this type for the view guid; the cell is ignored.
    std::shared_ptr<Entity> CreateEntity(engine::Vector2Int cellPosition, const std::string& guid) const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
