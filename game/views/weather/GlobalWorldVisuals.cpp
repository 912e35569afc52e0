/*
 * Publishes cloud, foliage and wind settings as shader globals in LateUpdate and advances the two
 * animation clocks on the way. Two tables pair float members with names, and both ReadFields and
 * Push walk them, so loading and publishing stay in step.
 */
#include "game/views/weather/GlobalWorldVisuals.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/weather/CloudTexture.h"

namespace canopy {
namespace {

// The name serves both as authored key and as shader global, so renaming an entry changes scene
// data and shaders alike; a new float needs just a table entry besides its member.
struct FloatField {
    const char* name;
    float GlobalWorldVisuals::*field;
};

// In the order they are pushed; the two clocks go between them, see Push.
constexpr FloatField CLOUDS[] = {
    {"CloudsTiling", &GlobalWorldVisuals::CloudsTiling},
    {"CloudsOpacity", &GlobalWorldVisuals::CloudsOpacity},
    {"CloudsIntensity", &GlobalWorldVisuals::CloudsIntensity},
    {"CloudsBlur", &GlobalWorldVisuals::CloudsBlur},
    {"CloudsDistortionIntensity", &GlobalWorldVisuals::CloudsDistortionIntensity},
    {"CloudsScrollSpeed", &GlobalWorldVisuals::CloudsScrollSpeed},
    {"FoliageRigidness", &GlobalWorldVisuals::FoliageRigidness},
    {"LeafMaxAmp", &GlobalWorldVisuals::LeafMaxAmp},
    {"LeafMoveSpeed", &GlobalWorldVisuals::LeafMoveSpeed},
};
constexpr FloatField WIND[] = {
    {"WindSpeed", &GlobalWorldVisuals::WindSpeed},
    {"WindPunch", &GlobalWorldVisuals::WindPunch},
    {"WindPower", &GlobalWorldVisuals::WindPower},
    {"GrassWaveOpacity", &GlobalWorldVisuals::GrassWaveOpacity},
    {"GrassDistortionIntensity", &GlobalWorldVisuals::GrassDistortionIntensity},
    {"GrassWaveDistortionIntensity", &GlobalWorldVisuals::GrassWaveDistortionIntensity},
};

}  // namespace

void GlobalWorldVisuals::Push(engine::ShaderProperties& globals, float deltaTime) {
    globals.SetColor("AmbientColor", AmbientColor);
    globals.SetTexture("_CloudsMask", CloudsMask);
    globals.SetTexture("_CloudsDistortion", CloudsDistortion);
    for (const FloatField& f : CLOUDS) globals.SetFloat(f.name, this->*f.field);
    // Each clock adds up its own steps instead of multiplying total time by speed, so a speed
    // change alters the pace without a jump. A 0.02 s frame at speed 10 adds 0.2.
    leafMoveTime += deltaTime * LeafMoveSpeed;
    globals.SetFloat("LeafMoveTime", leafMoveTime);
    // Wind runs at half its speed value: 0.02 s at 0.15 adds 0.0015.
    windTime += deltaTime * 0.5f * WindSpeed;
    globals.SetFloat("WindTime", windTime);
    for (const FloatField& f : WIND) globals.SetFloat(f.name, this->*f.field);
}

void GlobalWorldVisuals::LateUpdate() {
    Push(GetRuntime().Rendering().Globals(), GetRuntime().Time().DeltaTime());
}

void GlobalWorldVisuals::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReadColor(fields, "AmbientColor", AmbientColor);
    // A null result leaves the current texture in place.
    if (auto mask = CloudTexture::Read(fields, "CloudsMask", context, false)) CloudsMask = std::move(mask);
    if (auto bend = CloudTexture::Read(fields, "CloudsDistortion", context, true)) CloudsDistortion = std::move(bend);
    for (const FloatField& f : CLOUDS) context.Read(fields, f.name, this->*f.field);
    for (const FloatField& f : WIND) context.Read(fields, f.name, this->*f.field);
}

}  // namespace canopy
