/*
 * Looks up a product's spawn animation on each call.
 */
#include "game/views/ProductComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

void ProductComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "animationReference", animationReference);
}

// The fallback depends on the object, not the component: if the referenced object exists but has
// no animation, this object is not tried.
SpawnAnimationComponent* ProductComponent::AnimationReference() const {
    const engine::SceneObject* object = animationReference.Get();
    return (object ? object : &GetSceneObject())->GetComponent<SpawnAnimationComponent>();
}

}  // namespace canopy
