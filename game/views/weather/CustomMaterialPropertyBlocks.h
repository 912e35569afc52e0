#pragma once
// Sets shader values on every mesh renderer of its object and below
// (inactive ones too) through the renderers' property blocks, so the shared
// materials are never copied, and takes them off again: applied while
// enabled, removed when disabled, applied afresh when a child joins or
// leaves. A texture override without a texture is left out.
//
// Authored fields: "materialIndex" (-1: the whole renderer, else that
// material slot), "floats": [{"Name": "_Opacity", "Float": 0.5}],
// "colors": [{"Name": "_Color", "Color": "#FFFFFF"}], "textures":
// [{"Name": "_CloudsMask", "Texture": <a CloudTexture record>}], "vectors":
// [{"Name": "_Offset", "Vector": [0, 0, 0, 0]}].

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
class ShaderProperties;
class Texture;
}  // namespace engine

namespace canopy {

class CustomMaterialPropertyBlocks : public engine::Component {
public:
    struct CustomProperty {
        std::string Name;
    };
    struct CustomFloat : CustomProperty {
        float Float = 1.0f;
    };
    struct CustomColor : CustomProperty {
        engine::Vector4 Color{1.0f};
    };
    struct CustomTexture : CustomProperty {
        std::shared_ptr<const engine::Texture> Texture;
    };
    struct CustomVector4 : CustomProperty {
        engine::Vector4 Vector{0.0f};
    };

    int materialIndex = -1;
    std::vector<CustomFloat> floats;
    std::vector<CustomColor> colors;
    std::vector<CustomTexture> textures;
    std::vector<CustomVector4> vectors;

    void ApplyValues();
    void RestoreValues();
    // The renderers holding its values now.
    std::size_t AffectedCount() const { return affected.size(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override { ApplyValues(); }
    void OnDisable() override { RestoreValues(); }
    void OnTransformChildrenChanged() override;

private:
    engine::ShaderProperties Block() const;

    std::vector<engine::Handle<engine::MeshRenderer>> affected;
};

}  // namespace canopy
