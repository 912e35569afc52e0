/*
 * Connects the job completion signal to the inherited filter, which does the counting.
 */
#include "game/goals/JobCompletedAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void JobCompletedAchievementType::StartListening() const {
    listening = EventBus::JobCompletedSignal.Connect(this, &JobCompletedAchievementType::OnJob);
}

}  // namespace canopy
