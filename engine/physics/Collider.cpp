/*
 * Ties a collider's place in the physics world to its being enabled, and supplies what the shapes
 * share: the world centre, the authored offset and the making of a Hit.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

// OnDisable normally takes it out; this covers a collider freed without it.
Collider::~Collider() {
    if (world) world->Remove(*this);
}

int Collider::Layer() const { return GetSceneObject().Layer(); }

Vector3 Collider::WorldCenter() const {
    const SceneObject& object = GetSceneObject();
    // The offset is scaled, then turned, then moved: centre (1, 0, 0) at scale 2 without rotation
    // lies 2 along x from the object.
    return object.WorldPosition() + object.WorldRotation() * (center * object.LossyScale());
}

void Collider::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "center", center);
}

void Collider::OnEnable() { GetRuntime().Physics().Add(*this); }

void Collider::OnDisable() {
    // Does nothing when the collider belongs to no world.
    if (world) world->Remove(*this);
}

Hit Collider::MakeHit(const Ray& ray, float distance, const Vector3& normal) const {
    Hit hit;
    // Queries are const, yet a Hit holds a pointer through which the caller may change the
    // collider.
    hit.collider = const_cast<Collider*>(this);
    hit.point = ray.GetPoint(distance);
    hit.distance = distance;
    hit.normal = normal;
    return hit;
}

}  // namespace engine
