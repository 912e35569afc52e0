#pragma once
// The authored bundle of item rewards plus one experience reward that jobs
// and level-ups pay. A value: copies are independent of each other, so a
// copy can take a new source without changing the authored bundle.
//
// Authored as {"items": [{"itemType": "<guid>", "amount": 3}], "experience": 10}.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/services/ItemSource.h"

namespace canopy {

class ItemType;

class RewardCollection {
public:
    // No items, experience 0.
    RewardCollection() = default;
    // One item reward per distinct type, in first-occurrence order, of as
    // many units as the type occurs.
    RewardCollection(const std::vector<const ItemType*>& itemTypes, ItemSource source);

    // Reads data[field] into out, in place: the item pairs hand out slots to
    // the reader, so out must stay where it is until references are resolved.
    static void Read(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                     RewardCollection& out);

    // Fresh copies: the item rewards in order, then the experience reward
    // when its amount is not 0.
    std::vector<std::shared_ptr<IReward>> Rewards() const;
    // Every reward can be paid now (an empty bundle passes).
    bool IsCollectable() const;
    // No item rewards and no experience.
    bool IsEmpty() const;

    const std::vector<ItemReward>& ItemRewards() const { return itemRewards; }
    const canopy::ExperienceReward& ExperienceReward() const { return experienceReward; }
    void SetItemReward(std::vector<ItemReward> rewards) { itemRewards = std::move(rewards); }
    void SetExperienceReward(const canopy::ExperienceReward& reward) { experienceReward = reward; }
    // Writes the source into every item reward of this bundle.
    void SetSource(ItemSource source);
    bool ContainsItemInReward(const ItemType* itemType) const;
    // Pays every reward at once, without pickups.
    void Claim() const;

private:
    // saved
    std::vector<ItemReward> itemRewards;
    canopy::ExperienceReward experienceReward;
};

}  // namespace canopy
