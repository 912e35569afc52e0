/*
 * Connects the job start signal to the inherited filter, which does the counting.
 */
#include "game/goals/JobStartedAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void JobStartedAchievementType::StartListening() const {
    listening = EventBus::JobStartedSignal.Connect(this, &JobStartedAchievementType::OnJob);
}

}  // namespace canopy
