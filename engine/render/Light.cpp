/*
 * Carries a scene object's light settings to the render system. Enabling registers the component
 * and disabling removes it; ApplyTo writes the current values into a Lighting.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

// Only the rotation counts, so moving the object does not change its light.
Vector3 Light::Direction() const { return GetSceneObject().WorldRotation() * Vector3(0.0f, 0.0f, 1.0f); }

void Light::ApplyTo(Lighting& lighting) const {
    lighting.direction = Direction();
    lighting.color = color;
    lighting.intensity = intensity;
    lighting.softness = softness;
    lighting.shadowStrength = shadowStrength;
    // With no ambient of its own, the light leaves the tint already in the Lighting.
    if (ambient) lighting.ambient = *ambient;
}

void Light::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    // Seeded with the present colour, which therefore survives if ReadColor leaves rgba alone.
    Vector4 rgba(color, 1.0f);
    context.ReadColor(fields, "color", rgba);
    color = Vector3(rgba);
    context.Read(fields, "intensity", intensity);
    context.Read(fields, "softness", softness);
    context.Read(fields, "shadowStrength", shadowStrength);
    if (Vector4 tint; context.ReadColor(fields, "ambient", tint)) ambient = Vector3(tint);
}

void Light::OnEnable() { GetRuntime().Rendering().Add(*this); }
void Light::OnDisable() { GetRuntime().Rendering().Remove(*this); }

}  // namespace engine
