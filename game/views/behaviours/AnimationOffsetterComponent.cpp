/*
 * Start draws one value from the shared scenery stream and hands it to the animator; without an
 * animator nothing is drawn.
 */
#include "game/views/behaviours/AnimationOffsetterComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/views/behaviours/SceneryRandom.h"

namespace canopy {

void AnimationOffsetterComponent::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetFloat(OFFSET_PARAMETER, SceneryRandom().Value());
}

}  // namespace canopy
