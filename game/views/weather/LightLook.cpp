/*
 * Evaluates a set of gradients and curves at one time and writes the results to the ambient colour
 * and a light. Each evaluation is handed the target's current value as its fallback, which is how
 * an unauthored curve leaves it unchanged.
 */
#include "game/views/weather/LightLook.h"

#include <nlohmann/json.hpp>

#include "engine/render/Light.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/weather/GlobalWorldVisuals.h"

namespace canopy {

void LightLook::Apply(float time, GlobalWorldVisuals* visuals, engine::Light* light) const {
    if (visuals) visuals->AmbientColor = colorGradient.Evaluate(time, visuals->AmbientColor);
    if (!light) return;
    // The light's colour has three components, so it borrows an alpha of 1 for the gradient and
    // drops it again afterwards.
    light->color = engine::Vector3(lightColorGradient.Evaluate(time, engine::Vector4(light->color, 1.0f)));
    light->intensity = lightIntensityCurve.Evaluate(time, light->intensity);
    light->shadowStrength = shadowIntensity.Evaluate(time, light->shadowStrength);
}

void LightLook::Read(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ReadGradient(fields, "colorGradient", colorGradient, context);
    ReadGradient(fields, "lightColorGradient", lightColorGradient, context);
    ReadCurve(fields, "lightIntensityCurve", lightIntensityCurve, context);
    ReadCurve(fields, "shadowIntensity", shadowIntensity, context);
}

void LightLook::ReadCurve(const nlohmann::json& fields, const char* name, engine::Curve& curve,
                          engine::SceneReadContext& context) {
    const auto found = fields.find(name);
    // An absent or null field is not an error; only a value the curve cannot parse is reported.
    if (found == fields.end() || found->is_null()) return;
    if (!curve.Read(*found)) context.Error(name, "expected a number or a list of [time, value] keys");
}

void LightLook::ReadGradient(const nlohmann::json& fields, const char* name, engine::Gradient& gradient,
                             engine::SceneReadContext& context) {
    const auto found = fields.find(name);
    // Follows the same rule as ReadCurve.
    if (found == fields.end() || found->is_null()) return;
    if (!gradient.Read(*found)) context.Error(name, "expected a colour or a list of [time, colour] keys");
}

}  // namespace canopy
