#pragma once
// Counts completed jobs of the listed job types.

#include "game/goals/JobAchievementType.h"

namespace canopy {

class JobCompletedAchievementType : public JobAchievementType {
public:
    void StartListening() const override;
};

}  // namespace canopy
