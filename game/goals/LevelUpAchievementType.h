#pragma once
// Counts the experience levels gained; a record made late starts from the
// world's level.

#include "game/goals/AchievementType.h"

namespace canopy {

class LevelUpAchievementType : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnLeveledUp() const;
};

}  // namespace canopy
