/*
 * Describes a fruit job as data, an item and a count, from which its time, cost and reward follow.
 */
#pragma once
// The job that grows fruit on a watered tree.

#include "game/world/JobType.h"

namespace canopy {

class GrowFruitJobType : public JobType {
public:
    // Null until Read resolves it; duration is then 0 and nothing is required.
    const ItemType* ItemToGrow = nullptr;
    int Quantity = 1;

    int Duration() const override;
    std::vector<ItemReward> Requirements() const override;
    bool UseDefaultSounds() const override { return false; }
    canopy::RewardCollection CreateRewards() const override;
    // Compares addresses, so both sides must point to the same item type object.
    bool CanReward(const ItemType* itemType) const override { return itemType == ItemToGrow; }
    bool IsValidJobEntity(const JobEntity* jobEntity) const override;

    ProgressionKey GrownOnceProgressionKey() const;
    bool IsGrownOnce() const;
    void MarkAsGrown() const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
