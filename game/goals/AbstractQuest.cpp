/*
 * Runs a quest's requirements as a group, skipping empty entries, and pays the reward before
 * recording completion. Disposing a quest and then destroying it disposes its requirements twice,
 * so their Dispose has to bear a second call.
 */
#include "game/goals/AbstractQuest.h"

#include <algorithm>

#include "game/economy/Collectable.h"
#include "game/economy/ItemReward.h"
#include "game/goals/QuestRequirement.h"

namespace canopy {

AbstractQuest::~AbstractQuest() {
    for (const auto& requirement : Requirements)
        if (requirement) requirement->Dispose();
}

void AbstractQuest::Dispose(World&) {
    for (const auto& requirement : Requirements)
        if (requirement) requirement->Dispose();
}

void AbstractQuest::Initialize() {
    for (std::size_t i = 0; i < Requirements.size(); ++i)
        if (Requirements[i]) Requirements[i]->Initialize(i + 1 == Requirements.size());
}

bool AbstractQuest::CanBeCompleted() const {
    return std::all_of(Requirements.begin(), Requirements.end(),
                       [](const auto& requirement) { return !requirement || requirement->IsCompleted(); });
}

// Pickups get a clone, leaving the quest's own reward untouched. Without a reward the quest still
// completes.
void AbstractQuest::CollectReward(engine::Vector3 lookAtPoint) {
    if (const ItemReward* reward = Reward())
        for (const auto& pickup : Collectable::CreateCollectables(reward->Clone(), lookAtPoint))
            pickup->Collect(false);
    Complete();
}

}  // namespace canopy
