#pragma once
// A capsule collider: a segment along one local axis with a radius around
// it; `height` is the whole length, end caps included. Authored fields:
// "center", "radius" (default 0.5), "height" (default 2), "direction"
// (0 x, 1 y, 2 z; default 1). The height scales with the object's scale
// along the axis, the radius with the larger of the other two.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    // The segment's ends and the radius, in world space.
    void WorldSegment(Vector3& a, Vector3& b, float& worldRadius) const;

    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool OverlapsSphere(const Vector3& sphereCenter, float otherRadius) const override;
    bool OverlapsBox(const OrientedBox& box) const override;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
