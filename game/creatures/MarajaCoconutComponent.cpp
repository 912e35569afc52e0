/*
 * Turns the thrown coconut in flight and ends the flight at the ground. A kinematic body means it
 * is held or has landed, so Update leaves it alone until CoconutRelease frees it.
 */
#include "game/creatures/MarajaCoconutComponent.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/PooledEffect.h"

namespace canopy {

// Tests the lowest point of the nut: with the ground at 0, contact starts at a centre height of
// 0.06.
bool MarajaCoconutComponent::Touches() const { return GetSceneObject().WorldPosition().y - RADIUS <= groundHeight; }

void MarajaCoconutComponent::Update() {
    engine::Rigidbody* body = rigidbody.Get();
    if (!body || body->isKinematic) return;
    const float seconds = GetRuntime().Time().DeltaTime();
    // A zero spin has no axis, and normalizing it would put NaN into the rotation.
    if (glm::dot(spin, spin) > 0.0f) {
        const float angle = glm::length(spin) * seconds;
        GetSceneObject().localRotation = glm::angleAxis(angle, glm::normalize(spin)) * GetSceneObject().localRotation;
    }
    if (!Touches()) return;
    // Ends the flight, so one throw adds one hit.
    body->isKinematic = true;
    body->velocity = engine::Vector3(0.0f);
    ++hits;
    if (!hitParticle.empty()) PooledEffect::Play(hitParticle, GetSceneObject().WorldPosition(), nullptr);
    GetSceneObject().SetActive(false);
}

void MarajaCoconutComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "hitParticle", hitParticle);
    context.ReferenceComponent(fields, "rigidbody", rigidbody);
    context.Read(fields, "groundHeight", groundHeight);
}

}  // namespace canopy
