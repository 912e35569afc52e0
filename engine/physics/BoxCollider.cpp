/*
 * Derives an oriented box in world space from the size, the object's transform and the centre
 * offset, then lets Geometry answer the queries on it. The box is worked out anew at each call, so
 * a moved object or a changed size takes effect at once.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
    const SceneObject& object = GetSceneObject();
    OrientedBox box;
    box.center = WorldCenter();
    box.rotation = object.WorldRotation();
    // Size (2, 1, 1) under scale (-3, 1, 1) gives half extents (3, 0.5, 0.5).
    box.halfExtents = glm::abs(size * object.LossyScale()) * 0.5f;
    return box;
}

Bounds BoxCollider::WorldBounds() const {
    const OrientedBox box = WorldBox();
    // Each world axis takes the reach of the box's three axes along it.
    const glm::mat3 turn = glm::mat3_cast(box.rotation);
    Bounds bounds;
    bounds.center = box.center;
    // Column `axis` of the matrix is that box axis in world space; abs keeps opposite signs from
    // cancelling. A cube of half extents 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414
    // along x and z.
    for (int axis = 0; axis < 3; ++axis) bounds.extents += glm::abs(turn[axis]) * box.halfExtents[axis];
    return bounds;
}

std::optional<Hit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const auto hit = Geometry::RayBox(ray, WorldBox(), maxDistance);
    if (!hit) return std::nullopt;
    return MakeHit(ray, hit->distance, hit->normal);
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    return Geometry::ClosestPointOnBox(WorldBox(), point);
}

bool BoxCollider::OverlapsSphere(const Vector3& sphereCenter, float radius) const {
    const Vector3 offset = ClosestPoint(sphereCenter) - sphereCenter;
    // Squared lengths save a root, and a centre inside the box gives offset zero, which overlaps.
    return glm::dot(offset, offset) <= radius * radius;
}

bool BoxCollider::OverlapsBox(const OrientedBox& box) const { return Geometry::BoxesOverlap(WorldBox(), box); }

void BoxCollider::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    // The base reads "center", which would otherwise keep its default.
    Collider::ReadFields(fields, context);
    context.Read(fields, "size", size);
}

}  // namespace engine
