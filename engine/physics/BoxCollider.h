#pragma once
// A box collider. Authored fields: "center", "size" [x, y, z] (default 1).

#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};

    // The box in world space (negative scales and sizes count as positive).
    OrientedBox WorldBox() const;
    // The smallest box along the world's axes that holds the world box.
    Bounds WorldBounds() const;

    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool OverlapsSphere(const Vector3& sphereCenter, float radius) const override;
    bool OverlapsBox(const OrientedBox& box) const override;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
