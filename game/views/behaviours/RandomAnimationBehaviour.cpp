/*
 * Draws a fresh number from the shared scenery stream on each state entry and writes it to the
 * authored parameter.
 */
#include "game/views/behaviours/RandomAnimationBehaviour.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/behaviours/SceneryRandom.h"

namespace canopy {

void RandomAnimationBehaviour::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatorStateBehaviour::ReadFields(fields, context);
    context.Read(fields, "intParameterName", intParameterName);
    context.Read(fields, "maxInt", maxInt);
}

void RandomAnimationBehaviour::OnStateEnter(engine::Animator& animator) {
    // The upper end is exclusive: maxInt 2 gives Range(0, 3), so 0, 1 or 2. A negative maxInt
    // counts as 0.
    animator.SetInteger(intParameterName, SceneryRandom().Range(0, std::max(maxInt, 0) + 1));
}

}  // namespace canopy
