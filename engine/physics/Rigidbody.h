#pragma once
// A minimal rigid body: moves its object by its velocity every frame in the
// early pass (game time), pulled by the physics world's gravity when
// useGravity is set. A kinematic body is moved only by code. There are no
// collisions or forces; the body exists for simple falling and flying
// objects.
//
// Authored fields: "velocity" [x, y, z], "useGravity" (default true),
// "isKinematic" (default false).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 velocity{0.0f};
    bool useGravity = true;
    bool isKinematic = false;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Update() override;
};

}  // namespace engine
