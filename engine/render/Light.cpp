#include "engine/render/Light.h"

#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Vector3 Light::Direction() const { return GetSceneObject().WorldRotation() * Vector3(0.0f, 0.0f, 1.0f); }

void Light::ApplyTo(Lighting& lighting) const {
    lighting.direction = Direction();
    lighting.color = color;
    lighting.intensity = intensity;
    if (ambient) lighting.ambient = *ambient;
}

void Light::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    using namespace render_fields;
    Vector4 rgba(color, 1.0f);
    ReadColor(fields, "color", rgba, context);
    color = Vector3(rgba);
    ReadFloat(fields, "intensity", intensity, context);
    if (const auto found = fields.find("ambient"); found != fields.end()) {
        if (const auto tint = Color::FromJson(*found))
            ambient = Vector3(*tint);
        else
            context.Error("ambient", "expected a colour (\"#RRGGBB\" or [r, g, b])");
    }
}

void Light::OnEnable() { GetRuntime().Rendering().Add(*this); }
void Light::OnDisable() { GetRuntime().Rendering().Remove(*this); }

}  // namespace engine
