/*
 * Filters the store purchase signal by two authored lists and counts one step per matching
 * purchase. Read fills the lists, which the handler then consults on each signal.
 */
#include "game/goals/ItemBoughtFromStoreAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/economy/StoreEntity.h"
#include "game/goals/AchievementFilters.h"
#include "game/economy/ItemType.h"
#include "game/world/EntityType.h"

namespace canopy {

void ItemBoughtFromStoreAchievementType::StartListening() const {
    listening = EventBus::StoreItemBoughtSignal.Connect(this, &ItemBoughtFromStoreAchievementType::OnStoreItemBought);
}

void ItemBoughtFromStoreAchievementType::OnStoreItemBought(StoreEntity* store, const StoreItem* item) const {
    // The store must be on its list; only the item filter below lets an empty list match anything.
    if (!store || !item || !AchievementFilters::Lists(entityTypes, store->EntityType)) return;
    // One purchase is one step, whatever amount the reward holds.
    if (AchievementFilters::ListsOrEmpty(itemTypes, item->Reward.itemType)) AddProgression(1);
}

void ItemBoughtFromStoreAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "entityTypes", entityTypes);
    reader.ReferenceList(data, "itemTypes", itemTypes);
}

}  // namespace canopy
