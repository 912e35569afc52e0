/*
 * Holds a bundle of item rewards and one experience reward, and pays it out. Rewards makes
 * separate reward objects from the stored values, and Claim collects those, so the bundle itself
 * stays unchanged and can be used again. A source has to be set before Rewards or Claim, since
 * copies already handed out keep the old one.
 */
#include "game/economy/RewardCollection.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetReader.h"

namespace canopy {

RewardCollection::RewardCollection(const std::vector<const ItemType*>& itemTypes, ItemSource source) {
    for (const ItemType* itemType : itemTypes) {
        // A linear search keeps the rewards in order of first occurrence: the types A, B, A become
        // A with amount 2, then B with amount 1. At the integer limit the amount stays put instead
        // of overflowing.
        const auto found = std::find_if(itemRewards.begin(), itemRewards.end(),
                                        [&](const ItemReward& reward) { return reward.itemType == itemType; });
        if (found == itemRewards.end())
            itemRewards.emplace_back(itemType, 1, source);
        else if (found->amount < std::numeric_limits<int>::max())
            ++found->amount;
    }
}

void RewardCollection::Read(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                            RewardCollection& out) {
    // Reset first, so a missing or malformed field leaves an empty bundle, not the previous
    // contents.
    out = RewardCollection();
    if (!engine::AssetReader::Has(data, field)) return;
    const nlohmann::json& bundle = data[field];
    if (!bundle.is_object()) {
        reader.Error(field, "expected {\"items\": [...], \"experience\": number}");
        return;
    }
    out.experienceReward.SetAmount(reader.Value(bundle, "experience", 0));
    ItemReward::ReadList(bundle, "items", reader, out.itemRewards);
}

std::vector<std::shared_ptr<IReward>> RewardCollection::Rewards() const {
    std::vector<std::shared_ptr<IReward>> rewards;
    // The extra place is for the experience reward.
    rewards.reserve(itemRewards.size() + 1);
    for (const ItemReward& reward : itemRewards) rewards.push_back(std::make_shared<ItemReward>(reward));
    if (experienceReward.Amount() != 0) rewards.push_back(experienceReward.Clone());
    return rewards;
}

bool RewardCollection::IsCollectable() const {
    // Experience always fits.
    return std::all_of(itemRewards.begin(), itemRewards.end(),
                       [](const ItemReward& reward) { return reward.IsCollectable(); });
}

// Counts entries, not units: an item reward with amount 0 still makes the bundle non-empty.
bool RewardCollection::IsEmpty() const { return itemRewards.empty() && experienceReward.Amount() == 0; }

void RewardCollection::SetSource(ItemSource source) {
    // Experience carries no source here, so it is left alone.
    for (ItemReward& reward : itemRewards) reward.Source = source;
}

bool RewardCollection::ContainsItemInReward(const ItemType* itemType) const {
    return std::any_of(itemRewards.begin(), itemRewards.end(),
                       [&](const ItemReward& reward) { return reward.itemType == itemType; });
}

void RewardCollection::Claim() const {
    // Does not ask IsCollectable first; a caller that needs everything to fit has to check before
    // claiming.
    for (const auto& reward : Rewards()) reward->Collect();
}

}  // namespace canopy
