#pragma once
// The colliders of the loaded scenes and the queries against them
// (Runtime::Physics()).
//
// A collider is in the world while it is enabled and its object active in
// a loaded scene; queries see the transforms as they are at the moment of
// the query. Every query filters by a layer mask (bit n: layer n).
//
//   if (auto hit = physics.Raycast(ray, 100.0f, floorMask)) height = hit->point.y;
//
// Rays that start inside a collider do not hit it. Results of the overlaps
// come in the order the colliders were enabled. The buffer forms write at
// most buffer.size() colliders and allocate nothing.

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Hit.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/OrientedBox.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // rays
    // The nearest hit within maxDistance.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                               LayerMask layerMask = ALL_LAYERS) const;
    // Every hit within maxDistance, nearest first.
    std::vector<Hit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                LayerMask layerMask = ALL_LAYERS) const;

    // overlaps (touching counts)
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layerMask = ALL_LAYERS) const;
    std::size_t OverlapSphere(const Vector3& center, float radius, std::span<Collider*> buffer,
                              LayerMask layerMask = ALL_LAYERS) const;
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation = IdentityRotation(),
                                      LayerMask layerMask = ALL_LAYERS) const;
    std::size_t OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                           std::span<Collider*> buffer, LayerMask layerMask = ALL_LAYERS) const;

    // The point of the collider nearest to the given one (the point itself
    // when inside), whether or not the collider is in the world.
    static Vector3 ClosestPoint(const Collider& collider, const Vector3& point);

    // rigid bodies
    const Vector3& Gravity() const { return gravity; }
    void SetGravity(const Vector3& value) { gravity = value; }

    // The colliders in the world; for tools and tests.
    const std::vector<Collider*>& Colliders() const { return colliders; }

    // Called by colliders as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    template <class Test> std::size_t Gather(LayerMask layerMask, Test test, std::span<Collider*> buffer) const;

    std::vector<Collider*> colliders;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
