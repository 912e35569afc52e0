/*
 * Counts completed jobs whose type is on an authored list, and finds an entity in the world where
 * such a job can be done. The same list test serves both the counting and the search, while the
 * label and icon come from a single type, so they do not describe the whole list.
 */
#include "game/goals/CompleteJobListQuestRequirement.h"

#include <algorithm>

#include "game/core/EventBus.h"
#include "game/goals/QuestRequirementLookup.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntity.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"

namespace canopy {

std::string CompleteJobListQuestRequirement::Label() const {
    if (useTitleOverride) return TitleOverrideLabel(amountNeeded);
    return FirstType() ? FirstType()->Title() : std::string();
}

std::string CompleteJobListQuestRequirement::Icon() const { return QuestRequirementLookup::JobIcon(FirstType()); }

Entity* CompleteJobListQuestRequirement::GetRequirementEntity() const {
    // One grow job anywhere in the list is enough to point at a hole, even if the other types
    // belong elsewhere.
    const bool plants = std::any_of(JobTypes.begin(), JobTypes.end(),
                                    [](const JobType* type) { return dynamic_cast<const GrowJobType*>(type) != nullptr; });
    if (plants)
        return QuestRequirementLookup::FirstEntity(
            [](const JobEntity& entity) { return dynamic_cast<const HoleEntity*>(&entity) != nullptr; });
    // An entity matches by the job it is running or by the one it has available, so it is still
    // found while the work is under way.
    return QuestRequirementLookup::FirstDiscoveredEntity([this](const JobEntity& entity) {
        return (entity.CurrentJob && Lists(entity.CurrentJob->Type)) || Lists(entity.AvailableJob());
    });
}

void CompleteJobListQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.ReferenceList(data, "JobTypes", JobTypes);
    // With an empty list no job can match, so the count would never advance.
    if (JobTypes.empty()) reader.Error("JobTypes", "lists no job type to complete");
}

void CompleteJobListQuestRequirement::OnInitialize() { Listen(EventBus::JobCompletedSignal, this, &CompleteJobListQuestRequirement::OnJobCompleted); }

std::shared_ptr<QuestRequirement> CompleteJobListQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<CompleteJobListQuestRequirement>();
    clone->JobTypes = JobTypes;
    return clone;
}

bool CompleteJobListQuestRequirement::Lists(const JobType* type) const {
    return type && std::find(JobTypes.begin(), JobTypes.end(), type) != JobTypes.end();
}

void CompleteJobListQuestRequirement::OnJobCompleted(Job* job) {
    if (job && Lists(job->Type)) Count(1);
}

}  // namespace canopy
