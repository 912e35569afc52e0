/*
 * Runs a looping clock and applies each new time to the light's look and to this object's
 * rotation. Start must find the sibling components first; until then Step moves only the clock.
 */
#include "game/views/weather/LightView.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/weather/GlobalWorldVisuals.h"

namespace canopy {

// Overshoot is dropped, not carried over: 0.995 plus 0.01 gives 0, not 0.005. At speed 0.01 a full
// pass takes about 100 seconds.
float LightView::Advance(float time, float speed, float seconds) {
    const float next = time + speed * seconds;
    return next >= 1.0f ? 0.0f : next;
}

engine::Quaternion LightView::RotationAt(float time) const {
    // Slerp takes the shorter arc, so end angles more than 180 degrees apart turn the other way
    // round.
    return glm::slerp(engine::FromEulerDegrees(startRotation), engine::FromEulerDegrees(endRotation), time);
}

void LightView::Step(float seconds) {
    normalizedTime = Advance(normalizedTime, speed, seconds);
    look.Apply(normalizedTime, globalColor.Get(), light.Get());
    if (light.Get()) GetSceneObject().localRotation = RotationAt(normalizedTime);
}

void LightView::Start() {
    engine::SceneObject& self = GetSceneObject();
    light = engine::Handle<engine::Light>(self.GetComponent<engine::Light>());
    globalColor = engine::Handle<GlobalWorldVisuals>(self.GetComponent<GlobalWorldVisuals>());
    normalizedTime = GetRuntime().RandomStream("day light").Range(FIRST_HOUR_MIN, FIRST_HOUR_MAX);
}

void LightView::Update() { Step(GetRuntime().Time().DeltaTime()); }

void LightView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "speed", speed);
    context.Read(fields, "startRotation", startRotation);
    context.Read(fields, "endRotation", endRotation);
    look.Read(fields, context);
}

}  // namespace canopy
