/*
 * Restores a character's link to its job by searching the jobs the world's entities currently
 * hold.
 */
#include "game/world/Character.h"

#include <algorithm>

#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

void Character::Initialize() {
    // Cleared first, so a character without a matching job, or without a world, ends up
    // unoccupied.
    Job = nullptr;
    if (!World::Exists()) return;
    for (JobEntity* entity : World::Instance()->Entities()) {
        const auto& job = entity->CurrentJob;
        if (!job) continue;
        const auto& extra = job->Type->AdditionalCharacters();
        if (job->Type->Character() == Type || std::find(extra.begin(), extra.end(), Type) != extra.end()) {
            Job = job;
            return;
        }
    }
}

}  // namespace canopy
