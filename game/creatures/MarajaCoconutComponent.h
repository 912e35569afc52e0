#pragma once
// Maraja's coconut: on its first contact it stops, bursts into the hit
// effect and hides until the next throw shows it in the hand again. The
// engine's bodies do not collide, so the contact is the coconut reaching
// the ground (groundHeight); the camera's bound boxes would catch it at once.
//
// Authored fields: "hitParticle" (pooled effect template path),
// "rigidbody" (path), "groundHeight" (0).

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}

namespace canopy {

class MarajaCoconutComponent : public engine::Component {
public:
    static constexpr float RADIUS = 0.06f;

    std::string hitParticle;
    engine::Handle<engine::Rigidbody> rigidbody;
    float groundHeight = 0.0f;

    // The turn the throw gives it, in radians per second about each axis.
    void Spin(const engine::Vector3& turn) { spin = turn; }
    int Hits() const { return hits; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;

private:
    bool Touches() const;

    engine::Vector3 spin{0.0f};
    int hits = 0;
};

}  // namespace canopy
