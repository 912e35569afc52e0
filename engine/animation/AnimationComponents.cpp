/*
 * Registers Animator and LegacyAnimation with the caller's registry; the strings are the names
 * they are known by, so changing one breaks its users.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<LegacyAnimation>("LegacyAnimation");
}

}  // namespace engine
