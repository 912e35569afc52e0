/*
 * Subscribes first and evaluates second, so whatever ListenForChanges links is in place when Start
 * asks for the condition.
 */
#include "game/views/enablers/ConditionEnablerComponent.h"

#include "engine/scene/SceneObject.h"

namespace canopy {

void ConditionEnablerComponent::Start() {
    changes = ListenForChanges();
    Refresh();
}

void ConditionEnablerComponent::Refresh() {
    if (const std::optional<bool> active = WantsActive()) GetSceneObject().SetActive(*active);
}

}  // namespace canopy
