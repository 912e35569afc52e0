#pragma once
// The capacity of each inventory pool and the price of its upgrades,
// authored once as the resource "InventorySettings". It holds an entry for
// every pool an item type uses, None included.

#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class InventorySettings : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "InventorySettings";

    struct InventoryUpgrade {
        std::vector<ItemReward> ItemsNeeded;
    };

    struct InventoryTypeData {
        Inventory::InventoryType Type = Inventory::InventoryType::Backpack;
        // When true, Add never cuts an amount to the free space.
        bool AllowOverflowByRewards = true;
        // Capacity before any upgrade.
        int BaseSize = 0;
        // Capacity added by each upgrade.
        int SizePerSlotUpgrade = 0;
        // The cost of each successive upgrade.
        std::vector<InventoryUpgrade> SlotUpgrades;
    };

    // The loaded asset, or none (with a warning) when the resource is missing.
    static const InventorySettings* Instance();

    std::vector<InventoryTypeData> Inventories;

    // The first entry of the pool, or none.
    const InventoryTypeData* GetDataForType(Inventory::InventoryType type) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
