#include "game/goals/JobStartedAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void JobStartedAchievementType::StartListening() const {
    EventBus::JobStartedSignal.AddListener(this, &JobStartedAchievementType::OnJob);
}

void JobStartedAchievementType::StopListening() const {
    EventBus::JobStartedSignal.RemoveListener(this, &JobStartedAchievementType::OnJob);
}

}  // namespace canopy
