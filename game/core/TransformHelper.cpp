/*
 * Writes the local values only, so the object ends up exactly on its parent's transform.
 */
#include "game/core/TransformHelper.h"

namespace canopy {

void TransformHelper::Reset(engine::SceneObject& transform) {
    transform.localPosition = engine::Vector3(0.0f);
    transform.localRotation = engine::IdentityRotation();
    transform.localScale = engine::Vector3(1.0f);
}

}  // namespace canopy
