#pragma once
// Counts started jobs of the listed job types.
//
// Authored: "jobs": ["<job type guid>", ...]

#include <vector>

#include "game/goals/AchievementType.h"

namespace canopy {

class Job;
class JobType;

class JobStartedAchievementType : public AchievementType {
public:
    std::vector<const JobType*> jobs;

    void StartListening() const override;
    void StopListening() const override;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    void OnJobStarted(Job* job) const;
};

}  // namespace canopy
