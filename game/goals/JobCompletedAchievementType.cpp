#include "game/goals/JobCompletedAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void JobCompletedAchievementType::StartListening() const {
    EventBus::JobCompletedSignal.AddListener(this, &JobCompletedAchievementType::OnJob);
}

void JobCompletedAchievementType::StopListening() const {
    EventBus::JobCompletedSignal.RemoveListener(this, &JobCompletedAchievementType::OnJob);
}

}  // namespace canopy
