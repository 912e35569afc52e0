/*
 * Turns the authored JSON of the pool settings into a list of capacity entries and finds the entry
 * for a given pool. Read fills the list while the asset loads; a malformed part is reported to the
 * reader and left at its defaults instead of stopping the load. The upgrade costs contain item
 * references that the reader fills in later, so the lists must not be resized once Read has built
 * them.
 */
#include "game/economy/InventorySettings.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const InventorySettings* InventorySettings::Instance() {
    return engine::Runtime::Current().Assets().Load<InventorySettings>(RESOURCE_PATH);
}

// The result points into Inventories and is valid only while that list is unchanged.
const InventorySettings::InventoryTypeData* InventorySettings::GetDataForType(Inventory::InventoryType type) const {
    for (const InventoryTypeData& entry : Inventories)
        if (entry.Type == type) return &entry;
    return nullptr;
}

void InventorySettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Inventories.clear();
    // A missing list is not reported: the settings stay empty and GetDataForType finds nothing.
    if (!engine::AssetReader::Has(data, "Inventories")) return;
    const nlohmann::json& list = data["Inventories"];
    if (!list.is_array()) {
        reader.Error("Inventories", "expected a list of pool entries");
        return;
    }
    // Sized first: the item pairs inside hand out slots to the reader.
    Inventories.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        // The path put in front of error messages, such as "Inventories[2].Type" for the third
        // entry.
        const std::string name = "Inventories[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            reader.Error(name, "expected a pool entry");
            continue;
        }
        InventoryTypeData& pool = Inventories[i];
        const std::string type = reader.Value(entry, "Type", "Backpack");
        if (const auto parsed = Inventory::InventoryTypeFromString(type))
            pool.Type = *parsed;
        else
            reader.Error(name + ".Type", "unknown inventory type '" + type + "'");
        pool.AllowOverflowByRewards = reader.Value(entry, "AllowOverflowByRewards", true);
        pool.BaseSize = reader.Value(entry, "BaseSize", 0);
        pool.SizePerSlotUpgrade = reader.Value(entry, "SizePerSlotUpgrade", 0);
        if (!engine::AssetReader::Has(entry, "SlotUpgrades")) continue;
        const nlohmann::json& upgrades = entry["SlotUpgrades"];
        if (!upgrades.is_array()) {
            reader.Error(name + ".SlotUpgrades", "expected a list of upgrades");
            continue;
        }
        // Upgrade u keeps index u. The list gets its full size before the loop so that no
        // ItemsNeeded list is relocated after ReadList has filled it.
        pool.SlotUpgrades.resize(upgrades.size());
        for (std::size_t u = 0; u < upgrades.size(); ++u)
            ItemReward::ReadList(upgrades[u], "ItemsNeeded", reader, pool.SlotUpgrades[u].ItemsNeeded);
    }
}

}  // namespace canopy
