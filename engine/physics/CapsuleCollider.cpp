/*
 * Reduces the capsule to a world-space segment and a radius, then answers each query by distance
 * to that segment. WorldSegment is the common first step of the ray, nearest point and overlap
 * queries, so scale and direction are handled there alone. Nothing is cached between calls.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const {
    const SceneObject& object = GetSceneObject();
    const Vector3 scale = glm::abs(object.LossyScale());
    // The field is public and code may set any number; ReadFields checks only authored values.
    // Unclamped, it would index outside the vector.
    const int axis = std::clamp(direction, 0, 2);
    const float axisScale = scale[axis];
    // The remainder picks the other two axes: for axis 1 they are 2 and 0.
    const float sideScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    worldRadius = std::abs(radius) * sideScale;
    // The caps take one radius off each end: height 2 and radius 0.5 at scale 1 give 1 - 0.5 =
    // 0.5, so the ends lie 0.5 from the centre and the caps reach 1. A height below twice the
    // radius gives 0, and the capsule becomes a sphere.
    const float half = std::max(0.0f, std::abs(height) * axisScale / 2.0f - worldRadius);
    Vector3 unit(0.0f);
    unit[axis] = 1.0f;
    const Vector3 along = object.WorldRotation() * unit * half;
    const Vector3 c = WorldCenter();
    a = c - along;
    b = c + along;
}

std::optional<Hit> CapsuleCollider::Raycast(const Ray& ray, float maxDistance) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    const auto hit = Geometry::RayCapsule(ray, a, b, r, maxDistance);
    if (!hit) return std::nullopt;
    return MakeHit(ray, hit->distance, hit->normal);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    const Vector3 axisPoint = Geometry::ClosestPointOnSegment(a, b, point);
    const Vector3 offset = point - axisPoint;
    const float distance = glm::length(offset);
    // Inside or on the surface the point is its own answer; the second test also keeps a zero
    // distance out of the division below.
    if (distance <= r || distance <= 0.0f) return point;
    // Pulls the point towards the segment until it is r away: at distance 2 with r 0.5 the offset
    // shrinks to a quarter.
    return axisPoint + offset * (r / distance);
}

bool CapsuleCollider::OverlapsSphere(const Vector3& sphereCenter, float otherRadius) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    const Vector3 offset = Geometry::ClosestPointOnSegment(a, b, sphereCenter) - sphereCenter;
    const float reach = r + otherRadius;
    // Touching counts, so the comparison includes equality.
    return glm::dot(offset, offset) <= reach * reach;
}

bool CapsuleCollider::OverlapsBox(const OrientedBox& box) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    // The search for the nearest point is approximate; allow for its error.
    return Geometry::SegmentBoxDistanceSquared(a, b, box) <= r * r * (1.0f + 1.0e-4f) + 1.0e-10f;
}

void CapsuleCollider::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Collider::ReadFields(fields, context);
    context.Read(fields, "radius", radius);
    context.Read(fields, "height", height);
    // Read into a copy, so a value out of range is reported and the old direction stays.
    int axis = direction;
    context.Read(fields, "direction", axis);
    if (axis < 0 || axis > 2)
        context.Error("direction", "expected 0 (x), 1 (y) or 2 (z)");
    else
        direction = axis;
}

}  // namespace engine
