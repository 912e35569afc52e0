#pragma once
// Complete jobs of one type.

#include "game/goals/CountingQuestRequirement.h"

namespace canopy {

class Job;
class JobType;

class CompleteJobQuestRequirement : public CountingQuestRequirement {
public:
    // The title override when asked for, else the job type's title.
    std::string Label() const override;
    std::string Icon() const override;
    // The first discovered entity running or offering a job of the type.
    Entity* GetRequirementEntity() const override;
    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // saved
    const canopy::JobType* JobType = nullptr;

protected:
    void OnInitialize() override;
    std::shared_ptr<QuestRequirement> CreateClone() const override;

private:
    void OnJobCompleted(Job* job);
};

}  // namespace canopy
