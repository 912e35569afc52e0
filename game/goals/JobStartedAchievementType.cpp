#include "game/goals/JobStartedAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"

namespace canopy {

void JobStartedAchievementType::StartListening() const {
    EventBus::JobStartedSignal.AddListener(this, &JobStartedAchievementType::OnJobStarted);
}

void JobStartedAchievementType::StopListening() const {
    EventBus::JobStartedSignal.RemoveListener(this, &JobStartedAchievementType::OnJobStarted);
}

void JobStartedAchievementType::OnJobStarted(Job* job) const {
    if (job && AchievementFilters::Lists(jobs, job->Type)) AddProgression(1);
}

void JobStartedAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "jobs", jobs);
}

}  // namespace canopy
