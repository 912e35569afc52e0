#pragma once
// Complete jobs of any of the listed types.

#include <vector>

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class Job;
class JobType;

class CompleteJobListQuestRequirement : public CountingQuestRequirement {
public:
    // As a single job requirement, by the first listed type.
    std::string Label() const override;
    std::string Icon() const override;
    // The first hole when a listed type plants a tree; else the first
    // discovered entity running or offering a listed job.
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    std::vector<const JobType*> JobTypes;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    bool Lists(const JobType* type) const;
    const JobType* FirstType() const { return JobTypes.empty() ? nullptr : JobTypes.front(); }
    void OnJobCompleted(Job* job);
};

}  // namespace canopy
