/*
 * Builds a daily quest around the requirements handed to it, with a time limit counted from
 * construction, and reads its reward from the shared assets on request.
 */
#include "game/goals/DailyQuest.h"

#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/services/Analytics.h"

namespace canopy {

DailyQuest::DailyQuest(std::vector<std::shared_ptr<QuestRequirement>> requirements)
    : TimeLimitDate(engine::Runtime::Current().GetClock().LocalNow().AddSeconds(DAILY_QUEST_TIME_INHOURS * 3600.0)) {
    Requirements = std::move(requirements);
}

const ItemReward* DailyQuest::Reward() const {
    const AssetReferences* references = AssetReferences::Instance();
    if (!references) return nullptr;
    // Refilled on each call; the returned pointer refers to this quest's own member, so it must
    // not outlive the quest.
    reward.itemType = references->DailyQuestReward.itemType;
    reward.amount = references->DailyQuestReward.amount;
    return &reward;
}

void DailyQuest::Complete() {
    IsCompleted = true;
    Analytics::Service().DispatchDailyQuestCompleted();
}

}  // namespace canopy
