/*
 * Filters the converter queue signal by converter type and item type and counts one step per
 * matching item. Read fills both lists, which the handler then consults on each signal.
 */
#include "game/goals/ItemQueuedAtResourceConverterAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/goals/AchievementFilters.h"
#include "game/economy/ItemType.h"
#include "game/world/EntityType.h"

namespace canopy {

void ItemQueuedAtResourceConverterAchievementType::StartListening() const {
    listening = EventBus::ItemQueuedInResourceConverterSignal.Connect(this, &ItemQueuedAtResourceConverterAchievementType::OnItemQueued);
}

void ItemQueuedAtResourceConverterAchievementType::OnItemQueued(ResourceConverterEntity* converter,
                                                                const ItemType* item) const {
    // The converter is tested for null before its type is read; an unlisted converter ends the
    // handler before the item is looked at.
    if (!converter || !AchievementFilters::Lists(resourceConverterEntities, converter->EntityType)) return;
    // An empty item list accepts anything, so a record can be about the converter alone.
    if (AchievementFilters::ListsOrEmpty(itemTypes, item)) AddProgression(1);
}

void ItemQueuedAtResourceConverterAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "resourceConverterEntities", resourceConverterEntities);
    reader.ReferenceList(data, "itemTypes", itemTypes);
}

}  // namespace canopy
