/*
 * Counts finished jobs of one job type towards the requirement's target. OnInitialize hooks
 * OnJobCompleted to the job signal through Listen, and each matching job goes on to the base
 * class's Count, which caps the total. Job types are compared by pointer, so a match means the
 * very same type object.
 */
#include "game/goals/CompleteJobQuestRequirement.h"

#include "game/core/EventBus.h"
#include "game/goals/QuestRequirementLookup.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"

namespace canopy {

std::string CompleteJobQuestRequirement::Label() const {
    if (useTitleOverride) return TitleOverrideLabel(amountNeeded);
    return JobType ? JobType->Title() : std::string();
}

std::string CompleteJobQuestRequirement::Icon() const { return QuestRequirementLookup::JobIcon(JobType); }

Entity* CompleteJobQuestRequirement::GetRequirementEntity() const {
    return QuestRequirementLookup::FirstDiscoveredEntity([this](const JobEntity& entity) {
        return (entity.CurrentJob && entity.CurrentJob->Type == JobType) || entity.AvailableJob() == JobType;
    });
}

void CompleteJobQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.Reference(data, "JobType", JobType);
}

void CompleteJobQuestRequirement::OnInitialize() { Listen(EventBus::JobCompletedSignal, this, &CompleteJobQuestRequirement::OnJobCompleted); }

std::shared_ptr<QuestRequirement> CompleteJobQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<CompleteJobQuestRequirement>();
    // CloneCounter copies the target and leaves the counter at 0, so just the job type has to be
    // added here.
    clone->JobType = JobType;
    return clone;
}

void CompleteJobQuestRequirement::OnJobCompleted(Job* job) {
    if (job && JobType && job->Type == JobType) Count(1);
}

}  // namespace canopy
