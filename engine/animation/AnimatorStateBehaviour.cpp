/*
 * Fills the behaviour's state name from its authored record through the scene's read context.
 */
#include "engine/animation/AnimatorStateBehaviour.h"

#include "engine/scene/SceneReadContext.h"

namespace engine {

void AnimatorStateBehaviour::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "state", state);
}

}  // namespace engine
