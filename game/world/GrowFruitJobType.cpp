/*
 * Derives a fruit job's duration, ingredients and reward from one item and a quantity, and records
 * in the world's progression that the fruit was grown.
 */
#include "game/world/GrowFruitJobType.h"

#include <limits>

#include "game/economy/ItemType.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

int GrowFruitJobType::Duration() const {
    if (!ItemToGrow) return 0;
    // Multiplied in 64 bits and then capped at the largest int: 90 seconds for each of 3 items
    // gives 270, and a huge product cannot wrap to a negative duration.
    const long long total = static_cast<long long>(ItemToGrow->TimeToProduce) * Quantity;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

std::vector<ItemReward> GrowFruitJobType::Requirements() const {
    std::vector<ItemReward> needed;
    if (!ItemToGrow) return needed;
    // Ingredients scale with the quantity: 2 of a child item per fruit and 3 fruits need 6.
    for (const auto& pair : ItemToGrow->ChildItems)
        needed.emplace_back(pair.itemType, pair.amount * Quantity, Source);
    return needed;
}

canopy::RewardCollection GrowFruitJobType::CreateRewards() const {
    canopy::RewardCollection result;
    result.SetItemReward({ItemReward(ItemToGrow, Quantity, Source)});
    return result;
}

bool GrowFruitJobType::IsValidJobEntity(const JobEntity* jobEntity) const {
    return dynamic_cast<const TreeEntity*>(jobEntity) != nullptr;
}

// The key is built from this job type's guid, not the item's, so two job types growing the same
// item are tracked apart.
ProgressionKey GrowFruitJobType::GrownOnceProgressionKey() const {
    return ProgressionKey(ProgressionKey::FRUIT_GROWN_PREFIX + Guid());
}

bool GrowFruitJobType::IsGrownOnce() const {
    return World::Exists() && World::Instance()->Progression.HasKey(GrownOnceProgressionKey());
}

void GrowFruitJobType::MarkAsGrown() const {
    if (World::Exists()) World::Instance()->Progression.SetKey(GrownOnceProgressionKey());
}

void GrowFruitJobType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    JobType::Read(data, reader);
    reader.Reference(data, "ItemToGrow", ItemToGrow);
    Quantity = reader.Value(data, "Quantity", 1);
}

}  // namespace canopy
