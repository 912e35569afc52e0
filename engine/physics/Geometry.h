#pragma once
// Internal to engine/physics: the shape tests behind the colliders.
// Everything is in world space; rays have unit directions, and a ray that
// starts inside a shape does not hit it.

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/OrientedBox.h"
#include "engine/render/Ray.h"

namespace engine {

class Geometry {
public:
    Geometry() = delete;

    struct RayHit {
        float distance = 0.0f;
        Vector3 normal{0.0f};
    };

    static std::optional<RayHit> RayBox(const Ray& ray, const OrientedBox& box, float maxDistance);
    static std::optional<RayHit> RaySphere(const Ray& ray, const Vector3& center, float radius, float maxDistance);
    static std::optional<RayHit> RayCapsule(const Ray& ray, const Vector3& a, const Vector3& b, float radius,
                                            float maxDistance);

    static Vector3 ClosestPointOnBox(const OrientedBox& box, const Vector3& point);
    static Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point);
    static float SegmentBoxDistanceSquared(const Vector3& a, const Vector3& b, const OrientedBox& box);
    // Touching counts as overlapping.
    static bool BoxesOverlap(const OrientedBox& first, const OrientedBox& second);
};

}  // namespace engine
