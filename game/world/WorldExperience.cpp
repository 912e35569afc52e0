// The world's experience and level-ups.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/world/World.h"

namespace canopy {
namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int NeedForLevel(int level) {
    if (const ExperienceLibrary* library = ExperienceLibrary::Instance())
        return library->ExperienceNeededForLevel(level);
    // Without the table the formula still gives every level a need.
    return ExperienceLibrary::FormulaExperienceNeededForLevel(level);
}

}  // namespace

void World::AddExperience(int amount) {
    Experience = Saturated(static_cast<std::int64_t>(Experience) + amount);
    // Experience still holds the points of the pending level-ups; only what
    // is left once they are applied counts towards the next one, so applying
    // them never drives Experience below 0.
    std::int64_t left = Experience;
    for (int i = 0; i < PendingExperienceLevelIncrease && left >= 0; ++i)
        left -= NeedForLevel(Saturated(static_cast<std::int64_t>(ExperienceLevel) + i));
    // One pending level-up per call at most; the next call tests the next level.
    const int nextLevel = Saturated(static_cast<std::int64_t>(ExperienceLevel) + PendingExperienceLevelIncrease);
    if (left >= NeedForLevel(nextLevel) && PendingExperienceLevelIncrease < std::numeric_limits<int>::max())
        ++PendingExperienceLevelIncrease;
}

void World::ProcessPendingExperienceLevelIncrease() {
    // The caller checks that a level-up is pending.
    Experience = Saturated(static_cast<std::int64_t>(Experience) - NeedForLevel(ExperienceLevel));
    if (ExperienceLevel < std::numeric_limits<int>::max()) ++ExperienceLevel;
    if (PendingExperienceLevelIncrease > std::numeric_limits<int>::min()) --PendingExperienceLevelIncrease;
}

float World::ExperienceLevelWithProgress() const {
    const int need = NeedForLevel(ExperienceLevel);
    const float level = static_cast<float>(ExperienceLevel);
    if (need <= 0) return level;
    return level + static_cast<float>(Experience) / static_cast<float>(need);
}

}  // namespace canopy
