/*
 * Loads the data asset of an orderer building, counts the slots it grants and makes its world
 * entities. Read fills the fields from JSON, and CreateEntity passes this asset to the new entity
 * as a plain pointer, without sharing ownership. TotalSlots stores nothing: it asks the current
 * world on each call, so its answer can change as keys are set.
 */
#include "game/economy/OrdererEntityType.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/world/World.h"

namespace canopy {

int OrdererEntityType::TotalSlots() const {
    // The sum is kept in 64 bits, so adding keys to a huge DefaultSlotsAmount cannot overflow
    // before the cap below. With a default of 1 and two of three listed keys held, the result is
    // 3; without a world it is the default alone.
    std::int64_t slots = DefaultSlotsAmount;
    if (const auto& world = World::Instance())
        for (const ProgressionKey& key : SlotUnlockRequirements)
            if (world->Progression.HasKey(key)) ++slots;
    return static_cast<int>(std::min<std::int64_t>(slots, std::numeric_limits<int>::max()));
}

std::shared_ptr<Entity> OrdererEntityType::CreateEntity(engine::Vector2Int, const std::string& guid) const {
    return std::make_shared<OrdererEntity>(this, guid);
}

void OrdererEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    StaticEntityType::Read(data, reader);
    DefaultSlotsAmount = reader.Value(data, "DefaultSlotsAmount", 1);
    RefillTime = reader.Value(data, "RefillTime", 0);
    reader.Reference(data, "OrdererSettings", OrdererSettings);
    reader.ReferenceList(data, "OrderItems", OrderItems);
    reader.Reference(data, "RewardItemType", RewardItemType);
    RewardQuantityFactor = reader.Value(data, "RewardQuantityFactor", 0.0f);
    SlotUnlockRequirements = AssetReferences::ReadKeys(reader, data, "SlotUnlockRequirements");
    OrderDescription::ReadList(data, "OrderDescriptions", reader, OrderDescriptions);
    // A missing field falls back to the name of the current source. An unknown name is reported
    // and leaves ItemSource as it was.
    const std::string source = reader.Value(data, "ItemSource", std::string(ToString(ItemSource)));
    if (const auto parsed = ItemSourceFromString(source))
        ItemSource = *parsed;
    else
        reader.Error("ItemSource", "unknown item source '" + source + "'");
}

}  // namespace canopy
