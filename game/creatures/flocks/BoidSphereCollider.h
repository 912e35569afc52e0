/*
 * Adds a radius to the base collider, whose position serves as the centre, and overrides the
 * overlap test and field reading.
 */
#pragma once
// A sphere volume boids meet.

#include "game/creatures/flocks/BaseBoidCollider.h"

namespace canopy {

class BoidSphereCollider : public BaseBoidCollider {
public:
    float radius = 1.0f;

    bool CheckCollision(const engine::Vector3& objectPosition, float objectRadius) const override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
