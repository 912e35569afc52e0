/*
 * Answers ray, nearest-point and overlap queries for a sphere, taking its world centre and radius
 * anew on each call so that a moved or scaled object is seen at once.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

// Absolute values keep the radius from going negative under mirrored scales: radius 0.5 with scale
// (1, -3, 2) gives 1.5.
float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(GetSceneObject().LossyScale());
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

std::optional<Hit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const auto hit = Geometry::RaySphere(ray, WorldCenter(), WorldRadius(), maxDistance);
    if (!hit) return std::nullopt;
    return MakeHit(ray, hit->distance, hit->normal);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 c = WorldCenter();
    const float r = WorldRadius();
    const Vector3 offset = point - c;
    const float distance = glm::length(offset);
    if (distance <= r || distance <= 0.0f) return point;
    // Shortens the offset to the radius, which puts the point on the surface.
    return c + offset * (r / distance);
}

bool SphereCollider::OverlapsSphere(const Vector3& sphereCenter, float otherRadius) const {
    const Vector3 offset = WorldCenter() - sphereCenter;
    // Squares are compared to save a root, so otherRadius must not be negative: a negative reach
    // would square to a positive one.
    const float reach = WorldRadius() + otherRadius;
    return glm::dot(offset, offset) <= reach * reach;
}

bool SphereCollider::OverlapsBox(const OrientedBox& box) const {
    const Vector3 c = WorldCenter();
    const Vector3 offset = Geometry::ClosestPointOnBox(box, c) - c;
    const float r = WorldRadius();
    return glm::dot(offset, offset) <= r * r;
}

void SphereCollider::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Collider::ReadFields(fields, context);
    context.Read(fields, "radius", radius);
}

}  // namespace engine
