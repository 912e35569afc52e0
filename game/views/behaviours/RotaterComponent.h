#pragma once
// Turns its object steadily about its own axes (a windmill, a flag pole).
//
// Authored field: "rotation" (degrees per second about local x, y and z).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace canopy {

class RotaterComponent : public engine::Component {
public:
    engine::Vector3 rotation{0.0f};

    // Turns by the rotation over seconds of game time.
    void Turn(float seconds);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
};

}  // namespace canopy
