/*
 * Completing this job grows the tree it ran on; an entity that is not a tree fails validation and
 * is ignored on completion.
 */
#include "game/world/GrowJobType.h"

#include "game/world/TreeEntity.h"

namespace canopy {

void GrowJobType::OnJobCompleted(JobEntity& jobEntity) const {
    if (auto* tree = dynamic_cast<TreeEntity*>(&jobEntity)) tree->Grow();
}

bool GrowJobType::IsValidJobEntity(const JobEntity* jobEntity) const {
    return dynamic_cast<const TreeEntity*>(jobEntity) != nullptr;
}

}  // namespace canopy
