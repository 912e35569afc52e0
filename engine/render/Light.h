#pragma once
// The directional light of a scene: it shines along its object's forward
// (+z). While one is enabled, it sets the render system's light; the first
// enabled wins when there are several.
//
// Authored fields: {"color": "#FFF8E6", "intensity": 0.7, "ambient": "#5C6170",
// "softness": 0, "shadowStrength": 1} ("ambient" optional: the tint every lit
// surface gets; see Lighting for the other two).

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    Vector3 color{1.0f, 0.97f, 0.9f};
    float intensity = 0.7f;
    float softness = 0.0f;
    float shadowStrength = 1.0f;
    std::optional<Vector3> ambient;

    Vector3 Direction() const;
    // The lighting with this light's values put in.
    void ApplyTo(Lighting& lighting) const;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
