/*
 * Reads the one authored delay, which stays at its default when the field is absent.
 */
#include "game/dialogs/behaviours/DialogStartDelayBehaviourComponent.h"

#include "engine/scene/SceneReadContext.h"

namespace canopy {

void DialogStartDelayBehaviourComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "Delay", Delay);
}

}  // namespace canopy
