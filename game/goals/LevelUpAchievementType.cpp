/*
 * Counts one step per level-up signal, and on starting also hands the world's current level to
 * CatchUpTo.
 */
#include "game/goals/LevelUpAchievementType.h"

#include "game/core/EventBus.h"
#include "game/world/World.h"

namespace canopy {

void LevelUpAchievementType::StartListening() const {
    listening = EventBus::LeveledUpSignal.Connect(this, &LevelUpAchievementType::OnLeveledUp);
    // Without a world there is no level to catch up to; the subscription stands regardless.
    if (const auto& world = World::Instance()) CatchUpTo(world->ExperienceLevel);
}

void LevelUpAchievementType::OnLeveledUp() const { AddProgression(1); }

}  // namespace canopy
