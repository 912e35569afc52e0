#pragma once
// The player's progress on one achievement type, kept in World::Achievements
// and saved with the world. The running total never resets: every tier's goal
// is a point on the same total, and collecting a tier only moves on to the
// next one, so a total past several goals can collect them one after another.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/goals/AchievementType.h"

namespace canopy {

class ItemReward;

class Achievement {
public:
    // For the save reader: no type yet.
    Achievement() = default;
    explicit Achievement(const AchievementType* type) : Type(type) {}

    // The current tier with its goal as a running total in
    // AdditionalProgressNeeded; none when the ladder is used up.
    std::optional<AchievementType::ProgressReward> GetProgressRewardWithAdditionalAsTotalProgress() const;
    // The current goal, or -1 when no tier is left.
    int GetProgressionGoal() const;
    int ProgressionGoal() const { return GetProgressionGoal(); }
    bool IsCompleted() const;
    bool IsReadyForCollection() const;
    // The current tier's reward; none when no tier is left.
    const ItemReward* Reward() const;

    // The type's texts with "{needed}" replaced by the current goal.
    std::string Title() const;
    std::string Description() const;
    // The total followed by the translated completed suffix.
    std::string CompletedProgressText() const;

    // Pays the current tier as pickups at the position, collected at once,
    // and moves to the next tier. Refused (false) while the tier's goal is
    // not reached.
    bool CollectReward(engine::Vector3 position = engine::Vector3(0.0f));

    // saved: Type, Progression, TimesCompleted
    const AchievementType* Type = nullptr;
    int Progression = 0;
    int TimesCompleted = 0;

private:
    // The ladder entry of the current tier, with the tier's goal as a running
    // total; none when the ladder is used up.
    const AchievementType::ProgressReward* CurrentEntry(long long& goal) const;
    std::string Translated(const std::string& term) const;
};

}  // namespace canopy
