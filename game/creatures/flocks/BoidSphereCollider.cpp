/*
 * Tests a round object against a sphere by comparing squared distances, which spares a square
 * root.
 */
#include "game/creatures/flocks/BoidSphereCollider.h"

#include "engine/scene/SceneReadContext.h"

namespace canopy {

bool BoidSphereCollider::CheckCollision(const engine::Vector3& objectPosition, float objectRadius) const {
    const engine::Vector3 offset = objectPosition - position;
    const float reach = radius + objectRadius;
    // Touching does not count: radii 1 and 0.25 give 1.5625, so a distance of 1.2 (1.44) collides
    // and 1.25 does not.
    return glm::dot(offset, offset) < reach * reach;
}

void BoidSphereCollider::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BaseBoidCollider::ReadFields(fields, context);
    context.Read(fields, "radius", radius);
}

}  // namespace canopy
