/*
 * Supplies the job filter and its authored list to the job achievements. Derived kinds connect
 * OnJob to their own signal, so a filter change here affects them all.
 */
#include "game/goals/JobAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"

namespace canopy {

void JobAchievementType::OnJob(Job* job) const {
    if (job && AchievementFilters::Lists(jobs, job->Type)) AddProgression(1);
}

void JobAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "jobs", jobs);
}

}  // namespace canopy
