#include "game/goals/JobCompletedAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"

namespace canopy {

void JobCompletedAchievementType::StartListening() const {
    EventBus::JobCompletedSignal.AddListener(this, &JobCompletedAchievementType::OnJobCompleted);
}

void JobCompletedAchievementType::StopListening() const {
    EventBus::JobCompletedSignal.RemoveListener(this, &JobCompletedAchievementType::OnJobCompleted);
}

void JobCompletedAchievementType::OnJobCompleted(Job* job) const {
    if (job && AchievementFilters::Lists(jobs, job->Type)) AddProgression(1);
}

void JobCompletedAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "jobs", jobs);
}

}  // namespace canopy
