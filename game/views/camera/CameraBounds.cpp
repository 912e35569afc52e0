/*
 * Works out whether the camera rig has left its bounds, where their nearest point lies, and how to
 * hold back or return a rig outside them. Each query reads the owner's position afresh and writes
 * its hits into one shared buffer, replacing the hits of the query before.
 */
#include "game/views/camera/CameraBounds.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/views/camera/CameraView.h"

namespace canopy {
namespace {

constexpr float BOUNDS_REACH = 10.0f;
constexpr float ELASTIC_PUSH = 0.01f;

}  // namespace

float CameraBounds::ElasticFactor(float distanceOutside) {
    // At 4 units outside a drag keeps 0.6 of its movement; from 10 units on it keeps none.
    return std::max(0.0f, 1.0f - distanceOutside / MAX_ELASTIC_DISTANCE);
}

bool CameraBounds::IsOutOfBounds() const {
    // One slot is enough, since only the presence of a hit matters. The radius lets the rig stray
    // up to one unit from a collider before it counts as outside.
    return owner.GetRuntime().Physics().OverlapSphere(owner.GetSceneObject().WorldPosition(), 1.0f,
                                                      std::span<engine::Collider*>(colliders.data(), 1),
                                                      owner.cameraBoundsMask) == 0;
}

engine::Vector3 CameraBounds::ClosestPoint() const {
    const engine::Vector3 position = owner.GetSceneObject().WorldPosition();
    const engine::PhysicsWorld& physics = owner.GetRuntime().Physics();
    const std::size_t found = physics.OverlapSphere(position, BOUNDS_REACH, colliders, owner.cameraBoundsMask);
    std::optional<engine::Vector3> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](const engine::Collider& collider) {
        const engine::Vector3 point = engine::PhysicsWorld::ClosestPoint(collider, position);
        const engine::Vector3 delta = point - position;
        // The squared distance orders the points just as well and needs no root.
        const float distance = glm::dot(delta, delta);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    };
    // Entries past found may be left over from an earlier query.
    for (std::size_t i = 0; i < found; ++i) consider(*colliders[i]);
    // Far outside every bounds (a drag or tween took it there): the nearest
    // bounds anywhere, never the world origin.
    if (!best)
        for (const engine::Collider* collider : physics.Colliders())
            if (engine::InLayerMask(owner.cameraBoundsMask, collider->Layer())) consider(*collider);
    return best.value_or(position);
}

CameraBounds::Pull CameraBounds::DragPull() const {
    Pull pull;
    // Inside the bounds the default Pull leaves the drag unchanged.
    if (!IsOutOfBounds()) return pull;
    const engine::Vector3 closest = ClosestPoint();
    const engine::Vector3 away = owner.GetSceneObject().WorldPosition() - closest;
    const float distance = glm::length(away);
    pull.factor = ElasticFactor(distance);
    // A zero distance has no direction to divide out. OnDrag subtracts the push from the rig's
    // position, so it nudges the rig back toward the bounds.
    if (distance > 0.0f) pull.push = away / distance * ELASTIC_PUSH;
    return pull;
}

void CameraBounds::SnapBack(float deltaTime) {
    engine::SceneObject& rig = owner.GetSceneObject();
    // Covers a share of the remaining way: a frame of 0.05 seconds closes 20 percent of it.
    rig.SetWorldPosition(CameraView::MoveToward(rig.WorldPosition(), ClosestPoint(), deltaTime * 4.0f));
    owner.SetVelocity(engine::Vector3(0.0f));
}

}  // namespace canopy
