#pragma once
// Insects hovering in place without navigation: each particle of the system
// on this object darts a little way now and then and waits.
//
// Authored fields: "movementRange" (0.2), "amount" (5).

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace canopy {

class InsectsAnimalComponent : public engine::Component {
public:
    struct Agent {
        engine::Vector3 Position{0.0f};
        engine::Quaternion Rotation = engine::IdentityRotation();
        // Degrees from the forward axis, plus 90.
        float Direction = 0.0f;
    };

    float movementRange = 0.2f;
    int amount = 5;

    const std::vector<Agent>& Agents() const { return agents; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Hover(std::size_t index);

    engine::Handle<engine::ParticleSystem> particleSystem;
    std::vector<Agent> agents;
};

}  // namespace canopy
