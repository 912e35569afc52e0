#pragma once
// A sphere collider. Authored fields: "center", "radius" (default 0.5).
// The radius scales with the largest axis of the object's lossy scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    float WorldRadius() const;

    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool OverlapsSphere(const Vector3& sphereCenter, float otherRadius) const override;
    bool OverlapsBox(const OrientedBox& box) const override;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
