/*
 * Holds handles to the three reward groups and their parts, and switches which group is active.
 * Bind must run first, as the other methods work only on the handles it fills. Shown reads the
 * answer back from the nodes' active flags, so there is no separate state to keep in step.
 */
#include "game/ui/quests/QuestRewardGroups.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/quests/QuestCardParts.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/RewardItem.h"

namespace canopy {

using namespace QuestCardParts;

void QuestRewardGroups::Bind(engine::SceneObject& root) {
    uncompleted = root.FindByPath("Rewards/Uncompleted");
    uncompletedReward = Part<RewardItem>(root, "Rewards/Uncompleted/Reward");
    completed = root.FindByPath("Rewards/Completed");
    completedReward = Part<RewardItem>(root, "Rewards/Completed/Reward");
    collectButton = Part<AnimatedButton>(root, "Rewards/Completed/CollectButton");
    collected = root.FindByPath("Rewards/Collected");
    Caption(root, "Rewards/Completed/CollectButton/Label", "UI/Screen/Quests/Collect");
    Caption(root, "Rewards/Collected/Text", "UI/Screen/Quests/Collected");
}

// Being collected outranks being completable: (false, false) shows the first group, (true, false)
// the second, and (true, true) or (false, true) only the collected mark.
void QuestRewardGroups::Show(bool completable, bool isCollected) {
    SetActive(uncompleted, !completable && !isCollected);
    SetActive(completed, completable && !isCollected);
    SetActive(collected, isCollected);
}

std::string QuestRewardGroups::Shown() const {
    return ShownRewardGroup(uncompleted.Get(), completed.Get(), collected.Get());
}

// An entry is null when its node or component is missing, so callers test each one.
std::array<RewardItem*, 2> QuestRewardGroups::RewardItems() const {
    return {uncompletedReward.Get(), completedReward.Get()};
}

AnimatedButton* QuestRewardGroups::CollectButton() const { return collectButton.Get(); }

}  // namespace canopy
