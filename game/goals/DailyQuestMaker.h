#pragma once
// Builds the daily quest from what the world offers now: an orderer, a
// finished store, the animals whose facts are still to find and the raids,
// each falling back to an item to collect; then shuffles the four.

#include <memory>
#include <vector>

namespace canopy {

class DailyQuest;
class ItemQuestRequirement;
class QuestRequirement;

class DailyQuestMaker {
public:
    DailyQuestMaker() = delete;

    static constexpr float ANIMAL_REQUIREMENT_CHANCE_ABOVE = 0.5f;
    static constexpr float RAID_REQUIREMENT_CHANCE_ABOVE = 0.7f;

    // A new daily quest, not yet initialized.
    static std::shared_ptr<DailyQuest> CreateQuest();
    // An item to collect worth about the level's target value in hard
    // currency, preferring items the list does not ask for yet. None, with
    // an error, when no daily item is worth between 1 and the target.
    static std::shared_ptr<ItemQuestRequirement> GenerateItemRequirement(
        const std::vector<std::shared_ptr<QuestRequirement>>& list);
    // The world's level times 1.5 plus 1, halves to even.
    static int TargetValue();
};

}  // namespace canopy
