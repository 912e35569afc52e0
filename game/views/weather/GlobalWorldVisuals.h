#pragma once
// The values every world shader may read, pushed as global shader values
// each frame (late, so what the rain and light views wrote in their Update
// shows the same frame). The rain and light views and the scene write the
// fields; the leaf and wind clocks run on from the frame time and are never
// reset.
//
// Authored fields: any of the public fields by name ("AmbientColor",
// "CloudsTiling", "WindSpeed", ...); the two cloud textures as records of
// CloudTexture ("CloudsMask": {"size": 128, "seed": 7, ...}), made as the
// scene loads.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/core/ComponentSingleton.h"

namespace engine {
class ShaderProperties;
class Texture;
}  // namespace engine

namespace canopy {

class GlobalWorldVisuals : public ComponentSingleton<GlobalWorldVisuals> {
public:
    engine::Vector4 AmbientColor{1.0f};
    std::shared_ptr<const engine::Texture> CloudsMask;
    std::shared_ptr<const engine::Texture> CloudsDistortion;
    float CloudsTiling = 0.05f;
    float CloudsOpacity = 0.3f;
    float CloudsIntensity = 0.24f;
    float CloudsBlur = 0.01f;
    float CloudsDistortionIntensity = 0.06f;
    float CloudsScrollSpeed = 0.02f;
    float FoliageRigidness = 1.0f;
    float LeafMaxAmp = 0.05f;
    float LeafMoveSpeed = 10.0f;
    float WindSpeed = 0.15f;
    float WindPunch = 0.8f;
    float WindPower = 0.15f;
    float GrassWaveOpacity = 1.0f;
    float GrassDistortionIntensity = 0.01f;
    float GrassWaveDistortionIntensity = 0.01f;

    float LeafMoveTime() const { return leafMoveTime; }
    float WindTime() const { return windTime; }
    // Advances the two clocks by the frame's seconds and writes every value.
    void Push(engine::ShaderProperties& globals, float deltaTime);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;

private:
    float leafMoveTime = 0.0f;
    float windTime = 0.0f;
};

}  // namespace canopy
