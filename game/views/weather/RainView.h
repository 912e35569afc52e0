#pragma once
// The world's look through a rain shower: from the world's rain position
// (0 outside rain, 0 to 1 through a shower) it sets the ambient colour, the
// light, the rain particles' emission and the wind, leaves and clouds of the
// global values along the authored curves. Between showers everything rests
// at position 0 of its curve.
//
// Authored fields: "globalColor" (path of the GlobalWorldVisuals; the scene's
// one when unset), "light" (path of a Light; none leaves the light to the
// day), "effect" (path of the rain ParticleSystem), the LightLook fields, and
// the curves "particleEmmisionCurve", "emissionRate", "windSpeed",
// "windPunch", "windPower", "foliageRigidness", "leafMaxAmp",
// "leafMoveSpeed", "cloudsOpacity", "cloudsIntensity", "cloudsBlur".

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "game/views/weather/LightLook.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

namespace canopy {

class GlobalWorldVisuals;
class World;

class RainView : public engine::Component {
public:
    // The emission's switch: on only above this, so the value itself is off.
    static constexpr float EMISSION_THRESHOLD = 0.5f;

    float normalizedTime = 0.0f;
    engine::Handle<GlobalWorldVisuals> globalColor;
    engine::Handle<engine::Light> light;
    engine::Handle<engine::ParticleSystem> effect;

    LightLook look;
    engine::Curve particleEmmisionCurve;
    engine::Curve emissionRate;
    engine::Curve windSpeed;
    engine::Curve windPunch;
    engine::Curve windPower;
    engine::Curve foliageRigidness;
    engine::Curve leafMaxAmp;
    engine::Curve leafMoveSpeed;
    engine::Curve cloudsOpacity;
    engine::Curve cloudsIntensity;
    engine::Curve cloudsBlur;

    // The world's normalized rain time while it rains, else 0 (also without a world).
    static float RainPosition(const World* world);
    static bool EmissionOn(float curveValue) { return curveValue > EMISSION_THRESHOLD; }
    // Sets everything for that rain position, clamped to 0..1.
    void ApplyAt(float rainPosition);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyEffect(float c);
    void ApplyWind(float c, GlobalWorldVisuals& visuals) const;
};

}  // namespace canopy
