#pragma once
// Base of the box, sphere and capsule colliders: a shape on its scene
// object, placed by the object's world position, rotation and lossy scale
// and offset by `center` (in the object's local space). Its layer is the
// object's layer.
//
// While active and enabled, a collider belongs to the runtime's physics
// world (Runtime::Physics()) and answers its queries. Subclasses that
// override OnEnable or OnDisable call these versions.
//
// Authored field: "center" [x, y, z] (default zero).

#include <cstddef>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Hit.h"
#include "engine/physics/OrientedBox.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    Vector3 center{0.0f};

    int Layer() const;
    // The centre in world space.
    Vector3 WorldCenter() const;

    // The nearest point of the ray within maxDistance where it enters the
    // shape; nothing when it misses or starts inside. The ray's direction
    // must be of unit length (PhysicsWorld's queries see to that).
    virtual std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const = 0;
    // The point of the shape nearest to the given one; the point itself when
    // it lies inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
    // Touching counts.
    virtual bool OverlapsSphere(const Vector3& sphereCenter, float radius) const = 0;
    virtual bool OverlapsBox(const OrientedBox& box) const = 0;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Wraps a shape's hit distance and normal into a Hit of this collider.
    Hit MakeHit(const Ray& ray, float distance, const Vector3& normal) const;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;
    std::ptrdiff_t worldIndex = -1;
};

}  // namespace engine
