#include "game/goals/LevelUpAchievementType.h"

#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void LevelUpAchievementType::StartListening() const {
    EventBus::LeveledUpSignal.AddListener(this, &LevelUpAchievementType::OnLeveledUp);
    if (const auto& world = World::Instance()) CatchUpTo(world->ExperienceLevel);
}

void LevelUpAchievementType::StopListening() const {
    EventBus::LeveledUpSignal.RemoveListener(this, &LevelUpAchievementType::OnLeveledUp);
}

void LevelUpAchievementType::OnLeveledUp() const { AddProgression(1); }

}  // namespace canopy
