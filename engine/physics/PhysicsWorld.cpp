/*
 * Keeps a flat list of borrowed collider pointers and answers ray and overlap queries by walking
 * all of it, filtering by layer before the costlier shape test. Ray queries first pass through
 * Usable, and box queries through MakeBox, so the colliders get a unit direction and a well-formed
 * box. Add and Remove keep each collider's world and worldIndex in step with its slot in the list.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {
namespace {

// The ray with a unit direction, so distances are world units; nothing for
// a zero or broken direction or a negative reach.
std::optional<Ray> Usable(const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    // The comparisons are negated so that NaN fails them too. An infinite reach is allowed.
    if (!(maxDistance >= 0.0f) || !(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    return Ray{ray.origin, ray.direction / length};
}

// Makes the half extents positive and the rotation unit length, as the clamping and the conjugate
// in Geometry need.
OrientedBox MakeBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    OrientedBox box;
    box.center = center;
    box.halfExtents = glm::abs(halfExtents);
    box.rotation = glm::normalize(rotation);
    return box;
}

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // Colliders outliving the world must not reach back into it.
    for (Collider* collider : colliders) {
        collider->world = nullptr;
        collider->worldIndex = -1;
    }
}

// Adding a collider twice does nothing, and one that belongs to another world is taken out of it
// first, so it is never in two lists.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.world == this) return;
    if (collider.world) collider.world->Remove(collider);
    collider.world = this;
    collider.worldIndex = static_cast<std::ptrdiff_t>(colliders.size());
    colliders.push_back(&collider);
}

// Removing B from A, B, C moves C into slot 1 and sets its index to 1. The collider's own fields
// are cleared last, because it may itself be the last entry, whose index was just written.
void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world != this || collider.worldIndex < 0) return;
    // Swap with the last keeps removal O(1); queries never run during it.
    const auto index = static_cast<std::size_t>(collider.worldIndex);
    Collider* last = colliders.back();
    colliders[index] = last;
    last->worldIndex = static_cast<std::ptrdiff_t>(index);
    colliders.pop_back();
    collider.world = nullptr;
    collider.worldIndex = -1;
}

std::optional<Hit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) const {
    const auto unit = Usable(ray, maxDistance);
    if (!unit) return std::nullopt;
    std::optional<Hit> best;
    for (Collider* collider : colliders) {
        if (!InLayerMask(layerMask, collider->Layer())) continue;
        // The reach shrinks to the best distance so far, so farther colliders can be turned down
        // early. On a tie the first one found stays.
        const float reach = best ? best->distance : maxDistance;
        if (auto hit = collider->Raycast(*unit, reach); hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::vector<Hit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) const {
    std::vector<Hit> hits;
    const auto unit = Usable(ray, maxDistance);
    if (!unit) return hits;
    for (Collider* collider : colliders) {
        if (!InLayerMask(layerMask, collider->Layer())) continue;
        if (auto hit = collider->Raycast(*unit, maxDistance)) hits.push_back(*hit);
    }
    // Stable, so hits at equal distances keep the order of the list.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}

// Stops as soon as the buffer is full, so a count equal to the buffer's size can mean that more
// colliders matched.
template <class Test>
std::size_t PhysicsWorld::Gather(LayerMask layerMask, Test test, std::span<Collider*> buffer) const {
    std::size_t count = 0;
    for (Collider* collider : colliders) {
        if (count >= buffer.size()) break;
        if (!InLayerMask(layerMask, collider->Layer()) || !test(*collider)) continue;
        buffer[count++] = collider;
    }
    return count;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask) const {
    // Room for every collider means the buffer form cannot cut the result short; the resize then
    // drops the unused tail.
    std::vector<Collider*> result(colliders.size());
    result.resize(OverlapSphere(center, radius, result, layerMask));
    return result;
}

std::size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> buffer,
                                        LayerMask layerMask) const {
    // Turns away negative and NaN radii; zero is a valid point query.
    if (!(radius >= 0.0f)) return 0;
    return Gather(layerMask, [&](const Collider& c) { return c.OverlapsSphere(center, radius); }, buffer);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation, LayerMask layerMask) const {
    std::vector<Collider*> result(colliders.size());
    result.resize(OverlapBox(center, halfExtents, rotation, result, layerMask));
    return result;
}

std::size_t PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                     std::span<Collider*> buffer, LayerMask layerMask) const {
    const OrientedBox box = MakeBox(center, halfExtents, rotation);
    return Gather(layerMask, [&](const Collider& c) { return c.OverlapsBox(box); }, buffer);
}

Vector3 PhysicsWorld::ClosestPoint(const Collider& collider, const Vector3& point) {
    return collider.ClosestPoint(point);
}

}  // namespace engine
