/*
 * Reads the state the animator is in at Start and replays that same state from a random point.
 */
#include "game/views/behaviours/RandomAnimatorDelayComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/views/behaviours/SceneryRandom.h"

namespace canopy {

void RandomAnimatorDelayComponent::Start() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const std::string state = animator->CurrentStateName();
    // With no current state there is nothing to replay, and no draw is used.
    if (!state.empty()) animator->Play(state, SceneryRandom().Value());
}

}  // namespace canopy
