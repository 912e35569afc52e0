/*
 * Adds up the units of listed items as the world's inventory reports them. Unlike a signal of the
 * EventBus, this one belongs to a world object, so StartListening needs the world to exist
 * already.
 */
#include "game/goals/ItemTypeObtainedAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/World.h"
#include "game/economy/ItemType.h"

namespace canopy {

void ItemTypeObtainedAchievementType::StartListening() const {
    // One subscription at a time, even when started twice in a row.
    if (const std::shared_ptr<World>& world = World::Instance())
        listening = world->Inventory.ItemAddedSignal.Connect(this, &ItemTypeObtainedAchievementType::OnItemAdded);
}

void ItemTypeObtainedAchievementType::OnItemAdded(const ItemType* item, int amount) const {
    // Only positive amounts pass, so progress cannot drop here; adding 4 units counts 4.
    if (amount > 0 && AchievementFilters::Lists(itemTypes, item)) AddProgression(amount);
}

void ItemTypeObtainedAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "itemTypes", itemTypes);
}

}  // namespace canopy
