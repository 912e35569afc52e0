#pragma once
// The day's light: a slow clock from 0 to 1 that turns the light from
// startRotation to endRotation and draws its colour, intensity and shadow
// strength (and, with a GlobalWorldVisuals beside it, the ambient colour)
// from the authored curves. It starts at a random hour between 0.1 and 0.9
// and starts over at exactly 0 once it reaches 1.
//
// Authored fields: "speed" (per second, 0.01), "startRotation" and
// "endRotation" (Euler degrees), and the LightLook fields. The Light and the
// GlobalWorldVisuals are those on its own object.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/views/weather/LightLook.h"

namespace engine {
class Light;
}

namespace canopy {

class GlobalWorldVisuals;

class LightView : public engine::Component {
public:
    static constexpr float FIRST_HOUR_MIN = 0.1f;
    static constexpr float FIRST_HOUR_MAX = 0.9f;

    float normalizedTime = 0.0f;
    float speed = 0.01f;
    engine::Vector3 startRotation{0.0f};
    engine::Vector3 endRotation{0.0f};
    LightLook look;

    // The clock after that many seconds: exactly 0 once it reaches 1.
    static float Advance(float time, float speed, float seconds);
    // The light's rotation at that hour.
    engine::Quaternion RotationAt(float time) const;
    // Moves the clock and sets the light and the ambient colour for the new hour.
    void Step(float seconds);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Light> light;
    engine::Handle<GlobalWorldVisuals> globalColor;
};

}  // namespace canopy
