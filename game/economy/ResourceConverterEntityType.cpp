/*
 * Loads the data asset of a resource converter and makes entities that refer back to it by plain
 * pointer. Read replaces the upgrade prices as a whole and keeps each at its authored position,
 * because the converter picks a price by index.
 */
#include "game/economy/ResourceConverterEntityType.h"

#include "game/economy/ItemType.h"
#include "game/economy/ResourceConverterEntity.h"

namespace canopy {

std::shared_ptr<Entity> ResourceConverterEntityType::CreateEntity(engine::Vector2Int, const std::string& guid) const {
    return std::make_shared<ResourceConverterEntity>(this, guid);
}

void ResourceConverterEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    StaticEntityType::Read(data, reader);
    BaseSlots = reader.Value(data, "BaseSlots", 2);
    MaxSlots = reader.Value(data, "MaxSlots", 5);
    reader.ReferenceList(data, "PossibleItems", PossibleItems);
    // The current source's name is the default for a missing field; an unknown name is reported
    // and changes nothing.
    const std::string source = reader.Value(data, "ItemSource", std::string(ToString(ItemSource)));
    if (const auto parsed = ItemSourceFromString(source))
        ItemSource = *parsed;
    else
        reader.Error("ItemSource", "unknown item source '" + source + "'");

    // Cleared before the early returns, so a missing or malformed list leaves no prices from an
    // earlier read.
    UpgradeSlotCosts.clear();
    if (!engine::AssetReader::Has(data, "UpgradeSlotCosts")) return;
    const nlohmann::json& list = data["UpgradeSlotCosts"];
    if (!list.is_array()) {
        reader.Error("UpgradeSlotCosts", "expected a list of {\"Cost\": [...]} entries");
        return;
    }
    // Sized first: the item pairs inside hand out slots to the reader.
    UpgradeSlotCosts.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name = "UpgradeSlotCosts[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            reader.Error(name, "expected a {\"Cost\": [...]} entry");
            // The entry stays in place with an empty cost, so the prices after it keep their
            // index.
            continue;
        }
        ItemReward::ReadList(list[i], "Cost", reader, UpgradeSlotCosts[i].Cost);
    }
}

}  // namespace canopy
