#include "game/goals/ItemTypeObtainedAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/World.h"
#include "game/economy/ItemType.h"

namespace canopy {

void ItemTypeObtainedAchievementType::StartListening() const {
    const std::shared_ptr<World>& world = World::Instance();
    if (!world) return;
    // One subscription at a time, even when started twice in a row.
    StopListening();
    world->Inventory.ItemAddedSignal.AddListener(this, &ItemTypeObtainedAchievementType::OnItemAdded);
    listenedWorld = world;
}

void ItemTypeObtainedAchievementType::StopListening() const {
    if (const std::shared_ptr<World> world = listenedWorld.lock())
        world->Inventory.ItemAddedSignal.RemoveListener(this, &ItemTypeObtainedAchievementType::OnItemAdded);
    listenedWorld.reset();
}

void ItemTypeObtainedAchievementType::OnItemAdded(const ItemType* item, int amount) const {
    if (amount > 0 && AchievementFilters::Lists(itemTypes, item)) AddProgression(amount);
}

void ItemTypeObtainedAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "itemTypes", itemTypes);
}

}  // namespace canopy
