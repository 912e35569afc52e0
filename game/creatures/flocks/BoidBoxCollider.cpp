/*
 * Tests and clamps points against a rotated, scaled box. CacheData stores the six faces for
 * CheckCollision, so it must run again after the object moves, whereas Clamp and LocalToWorld read
 * the object's current transform.
 */
#include "game/creatures/flocks/BoidBoxCollider.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

using engine::Vector3;

void BoidBoxCollider::CacheData() {
    BaseBoidCollider::CacheData();
    const engine::SceneObject& object = GetSceneObject();
    const engine::Quaternion rotation = object.WorldRotation();
    const Vector3 scale = object.LossyScale();
    const Vector3 axes[3] = {rotation * Vector3(1, 0, 0), rotation * Vector3(0, 1, 0), rotation * Vector3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        // Half an edge in world units: Size 4 at scale 0.5 puts the faces 1 away from the centre
        // on either side.
        const Vector3 half = axes[i] * (Size[i] * scale[i] / 2.0f);
        planeCenters[i] = position + half;
        planeCenters[i + 3] = position - half;
        planeNormals[i] = axes[i];
        planeNormals[i + 3] = -axes[i];
    }
}

bool BoidBoxCollider::CheckCollision(const Vector3& objectPosition, float objectRadius) const {
    // One face too far away is enough to fail. With radius 0.5, a point 0.3 outside a face still
    // passes and one at 0.5 does not.
    for (int i = 0; i < 6; ++i)
        if (glm::dot(objectPosition - planeCenters[i], planeNormals[i]) >= objectRadius) return false;
    return true;
}

// Works in the local frame, where the box is axis-aligned and Size needs no scale. The output is
// written for inside points as well. The matrix must be invertible, so no scale may be zero.
bool BoidBoxCollider::Clamp(const Vector3& inputWorldPos, Vector3& outputWorldPos) const {
    const engine::Matrix4 toWorld = GetSceneObject().LocalToWorld();
    const Vector3 local = Vector3(glm::inverse(toWorld) * engine::Vector4(inputWorldPos, 1.0f));
    const Vector3 clamped = glm::clamp(local, -Size / 2.0f, Size / 2.0f);
    outputWorldPos = Vector3(toWorld * engine::Vector4(clamped, 1.0f));
    return clamped != local;
}

Vector3 BoidBoxCollider::LocalToWorld(const Vector3& local) const {
    return Vector3(GetSceneObject().LocalToWorld() * engine::Vector4(local * Size, 1.0f));
}

void BoidBoxCollider::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BaseBoidCollider::ReadFields(fields, context);
    context.Read(fields, "Size", Size);
}

}  // namespace canopy
