#pragma once
// The generated quest of the day: four requirements, the shared daily
// reward, and a limit 24 hours after it was made on the device's local
// clock, after which the world replaces it whether it was done or not.

#include "engine/core/DateTime.h"
#include "game/economy/ItemReward.h"
#include "game/goals/AbstractQuest.h"

namespace canopy {

class DailyQuest : public AbstractQuest {
public:
    static constexpr double DAILY_QUEST_TIME_INHOURS = 24.0;

    // For the save reader.
    DailyQuest() = default;
    // Takes the requirements; the limit is 24 hours from the local now.
    explicit DailyQuest(std::vector<std::shared_ptr<QuestRequirement>> requirements);

    // AssetReferences' daily reward; none without the asset.
    const ItemReward* Reward() const override;
    // Marks the reward collected and reports it.
    void Complete() override;

    // saved
    bool IsCompleted = false;
    engine::DateTime TimeLimitDate;

private:
    // The asset's item and amount as the reward Reward() hands out.
    mutable ItemReward reward{nullptr, 0, ItemSource::QuestDaily};
};

}  // namespace canopy
