/*
 * Reads the used flag of the remembered entity, or of one searched for afresh when the weak
 * reference is empty or expired; with no entity found the requirement is not met.
 */
#include "game/goals/StaticEntityIsHiddenQuestRequirement.h"

#include "game/world/StaticEntity.h"

namespace canopy {

bool StaticEntityIsHiddenQuestRequirement::isCompleted() const {
    const std::shared_ptr<StaticEntity> remembered = entity.lock();
    const StaticEntity* found = remembered ? remembered.get() : FindEntity();
    return found && found->IsUsed;
}

std::shared_ptr<QuestRequirement> StaticEntityIsHiddenQuestRequirement::CreateClone() const {
    auto clone = std::make_shared<StaticEntityIsHiddenQuestRequirement>();
    clone->StaticEntityType = StaticEntityType;
    clone->StaticEntityViewGuid = StaticEntityViewGuid;
    return clone;
}

}  // namespace canopy
