#pragma once
// Counts started jobs of the listed job types.

#include "game/goals/JobAchievementType.h"

namespace canopy {

class JobStartedAchievementType : public JobAchievementType {
public:
    void StartListening() const override;
};

}  // namespace canopy
