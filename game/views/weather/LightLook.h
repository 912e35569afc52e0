#pragma once
// What the rain and the day both draw over their clock: the ambient colour,
// and the light's colour, intensity and shadow strength. A curve or gradient
// no one authored leaves its value as it is, so a scene can have the rain
// tint the world while the day turns the sun.
//
// Authored fields: "colorGradient", "lightColorGradient" (gradients),
// "lightIntensityCurve", "shadowIntensity" (curves).

#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {
class Light;
class SceneReadContext;
}  // namespace engine

namespace canopy {

class GlobalWorldVisuals;

class LightLook {
public:
    engine::Gradient colorGradient;
    engine::Gradient lightColorGradient;
    engine::Curve lightIntensityCurve;
    engine::Curve shadowIntensity;

    // Either target may be null: that part is left out.
    void Apply(float time, GlobalWorldVisuals* visuals, engine::Light* light) const;
    void Read(const nlohmann::json& fields, engine::SceneReadContext& context);

    // A curve or gradient field read into place; a malformed one is an
    // authoring error and keeps what was there.
    static void ReadCurve(const nlohmann::json& fields, const char* name, engine::Curve& curve,
                          engine::SceneReadContext& context);
    static void ReadGradient(const nlohmann::json& fields, const char* name, engine::Gradient& gradient,
                             engine::SceneReadContext& context);
};

}  // namespace canopy
