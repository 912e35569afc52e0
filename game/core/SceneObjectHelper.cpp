#include "game/core/SceneObjectHelper.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

engine::SceneObject* SceneObjectHelper::InstantiateAsChild(engine::SceneObject* parent,
                                                           const engine::SceneObject* original,
                                                           bool keepWorldTransform) {
    if (!original) {
        engine::Log::Error("Can't instantiate from null");
        return nullptr;
    }
    // Read the template's pose first: the copy may be placed next to it.
    const engine::Vector3 worldPosition = original->WorldPosition();
    const engine::Quaternion worldRotation = original->WorldRotation();
    const engine::Vector3 worldScale = original->LossyScale();

    // The clone already carries the template's local transform.
    engine::SceneObject* copy = engine::Runtime::Current().Scenes().Clone(*original, parent);
    if (!copy || !keepWorldTransform) return copy;

    copy->SetWorldPosition(worldPosition);
    copy->SetWorldRotation(worldRotation);
    const engine::Vector3 parentScale = parent ? parent->LossyScale() : engine::Vector3(1.0f);
    copy->localScale = engine::Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                       parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
    return copy;
}

}  // namespace canopy
