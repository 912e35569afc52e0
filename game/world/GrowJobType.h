#pragma once
// The job that grows a planted tree.

#include "game/world/JobType.h"

namespace canopy {

class GrowJobType : public JobType {
public:
    bool UseDefaultSounds() const override { return false; }
    // The tree grows; no entity hook and no job-done key.
    void OnJobCompleted(JobEntity& jobEntity) const override;
    bool IsValidJobEntity(const JobEntity* jobEntity) const override;
};

}  // namespace canopy
