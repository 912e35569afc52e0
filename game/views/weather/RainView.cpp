/*
 * Turns the world's rain progress into visuals on every update. Update gets a number from
 * RainPosition, and ApplyAt hands it to the light look, the particle effect and, when the global
 * visuals are present, the wind table. ReadFields fills the curves and handles these steps use,
 * and Start supplies the global visuals if the scene gave none.
 */
#include "game/views/weather/RainView.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/weather/GlobalWorldVisuals.h"
#include "game/world/World.h"

namespace canopy {
namespace {

struct WindCurve {
    const char* name;
    engine::Curve RainView::*curve;
    float GlobalWorldVisuals::*value;
};

// One row ties a field key to a curve and to the global value it drives. ReadFields and ApplyWind
// both loop over this table, so a new row is both read and applied.
constexpr WindCurve WIND_CURVES[] = {
    {"windSpeed", &RainView::windSpeed, &GlobalWorldVisuals::WindSpeed},
    {"windPunch", &RainView::windPunch, &GlobalWorldVisuals::WindPunch},
    {"windPower", &RainView::windPower, &GlobalWorldVisuals::WindPower},
    {"foliageRigidness", &RainView::foliageRigidness, &GlobalWorldVisuals::FoliageRigidness},
    {"leafMaxAmp", &RainView::leafMaxAmp, &GlobalWorldVisuals::LeafMaxAmp},
    {"leafMoveSpeed", &RainView::leafMoveSpeed, &GlobalWorldVisuals::LeafMoveSpeed},
    {"cloudsOpacity", &RainView::cloudsOpacity, &GlobalWorldVisuals::CloudsOpacity},
    {"cloudsIntensity", &RainView::cloudsIntensity, &GlobalWorldVisuals::CloudsIntensity},
    {"cloudsBlur", &RainView::cloudsBlur, &GlobalWorldVisuals::CloudsBlur},
};

}  // namespace

float RainView::RainPosition(const World* world) {
    return world && world->IsRaining() ? world->GetNormalizedRainTime() : 0.0f;
}

void RainView::ApplyAt(float rainPosition) {
    // The raw position is kept here while the curves get the clamped one: 1.2 is stored as 1.2 but
    // evaluated at 1.
    normalizedTime = rainPosition;
    const float c = std::clamp(rainPosition, 0.0f, 1.0f);
    GlobalWorldVisuals* visuals = globalColor.Get();
    look.Apply(c, visuals, light.Get());
    ApplyEffect(c);
    if (visuals) ApplyWind(c, *visuals);
}

void RainView::ApplyEffect(float c) {
    engine::ParticleSystem* rain = effect.Get();
    if (!rain) return;
    const bool on = EmissionOn(particleEmmisionCurve.Evaluate(c));
    // Play and Stop are called just on a change of state, so a curve that stays at 0.8 does not
    // call Play again on a system that is already emitting.
    if (on && !rain->IsEmitting()) rain->Play();
    if (!on && rain->IsEmitting()) rain->Stop();
    rain->emissionRate = emissionRate.Evaluate(c, rain->emissionRate);
}

void RainView::ApplyWind(float c, GlobalWorldVisuals& visuals) const {
    for (const WindCurve& w : WIND_CURVES) visuals.*w.value = (this->*w.curve).Evaluate(c, visuals.*w.value);
}

void RainView::Start() {
    if (!globalColor.Get()) globalColor = engine::Handle<GlobalWorldVisuals>(GlobalWorldVisuals::Instance());
}

void RainView::Update() { ApplyAt(RainPosition(World::Instance().get())); }

void RainView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "globalColor", globalColor);
    context.ReferenceComponent(fields, "light", light);
    context.ReferenceComponent(fields, "effect", effect);
    look.Read(fields, context);
    LightLook::ReadCurve(fields, "particleEmmisionCurve", particleEmmisionCurve, context);
    LightLook::ReadCurve(fields, "emissionRate", emissionRate, context);
    for (const WindCurve& w : WIND_CURVES) LightLook::ReadCurve(fields, w.name, this->*w.curve, context);
}

}  // namespace canopy
