/*
 * Adds harvested fruit to an achievement when a tree with a finished, listed job is tapped. A tap
 * is followed from view to tree to job to job type, and a miss at any step ends it without
 * progress.
 */
#include "game/goals/HarvestFromTreeAchievementType.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/Job.h"
#include "game/world/IEntityLocator.h"
#include "game/world/TreeEntity.h"

namespace canopy {

void HarvestFromTreeAchievementType::StartListening() const {
    listening = EventBus::TreeClickedSignal.Connect(this, &HarvestFromTreeAchievementType::OnTreeClicked);
}

void HarvestFromTreeAchievementType::OnTreeClicked(TreeEntityView* view) const {
    const TreeEntity* tree = IEntityLocator::Current().TreeOf(view);
    if (!tree || !tree->CurrentJob || !tree->CurrentJob->IsDone) return;
    const JobType* job = tree->CurrentJob->Type;
    // Null entries are passed over, so a job without a type cannot match one.
    const auto listed = std::find_if(growFruitJobTypes.begin(), growFruitJobTypes.end(),
                                     [job](const GrowFruitJobType* type) { return type && type == job; });
    if (listed == growFruitJobTypes.end()) return;
    // The count comes from a reward set created here from the job type, summed over its item
    // rewards: amounts of 2 and 3 add 5.
    const RewardCollection rewards = (*listed)->CreateRewards();
    int harvested = 0;
    for (const ItemReward& reward : rewards.ItemRewards()) harvested += reward.amount;
    AddProgression(harvested);
}

void HarvestFromTreeAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "growFruitJobTypes", growFruitJobTypes);
}

}  // namespace canopy
