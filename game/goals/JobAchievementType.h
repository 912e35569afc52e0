#pragma once
// Base of the achievements that count jobs of the listed job types; each
// kind hears its own job signal.
//
// Authored: "jobs": ["<job type guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class Job;
class JobType;

class JobAchievementType : public AchievementType {
public:
    std::vector<const JobType*> jobs;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

protected:
    JobAchievementType() = default;

    // One per job of a listed type.
    void OnJob(Job* job) const;
};

}  // namespace canopy
