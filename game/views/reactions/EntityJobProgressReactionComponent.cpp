/*
 * Leaves its visibility test to the group, which compares this member with the one due at the
 * current progress.
 */
#include "game/views/reactions/EntityJobProgressReactionComponent.h"

#include "engine/scene/SceneReadContext.h"
#include "game/views/reactions/EntityJobProgressReactionGroupComponent.h"

namespace canopy {

void EntityJobProgressReactionComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "group", group);
}

bool EntityJobProgressReactionComponent::ShouldShow() const {
    const EntityJobProgressReactionGroupComponent* owner = group.Get();
    // A member whose group is unset or gone doesn't show.
    return owner && owner->ShouldShow(*this);
}

}  // namespace canopy
