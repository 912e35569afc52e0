/*
 * Collects authored values into one property block and gives it to the mesh renderers found under
 * this object, remembering each in affected. RestoreValues works from that list, so it must run
 * before a second ApplyValues, as the child-change handler does; otherwise renderers would be
 * listed twice.
 */
#include "game/views/weather/CustomMaterialPropertyBlocks.h"

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/weather/CloudTexture.h"

namespace canopy {

engine::ShaderProperties CustomMaterialPropertyBlocks::Block() const {
    engine::ShaderProperties block;
    for (const CustomFloat& p : floats) block.SetFloat(p.Name, p.Float);
    for (const CustomColor& p : colors) block.SetColor(p.Name, p.Color);
    for (const CustomTexture& p : textures)
        if (p.Texture) block.SetTexture(p.Name, p.Texture);
    // Vectors go through the colour setter because both are four-component values.
    for (const CustomVector4& p : vectors) block.SetColor(p.Name, p.Vector);
    return block;
}

void CustomMaterialPropertyBlocks::ApplyValues() {
    std::vector<engine::MeshRenderer*> renderers;
    GetSceneObject().GetComponentsInChildren(renderers, true);
    // Built once and shared by the whole loop, since the values do not differ between renderers.
    const engine::ShaderProperties block = Block();
    for (engine::MeshRenderer* renderer : renderers) {
        affected.emplace_back(renderer);
        renderer->SetPropertyBlock(block, materialIndex);
    }
}

void CustomMaterialPropertyBlocks::RestoreValues() {
    // Goes by the remembered handles, not a new search, so a child that has since moved elsewhere
    // is cleared too; renderers that no longer resolve are skipped.
    for (const auto& handle : affected)
        if (engine::MeshRenderer* renderer = handle.Get()) renderer->ClearPropertyBlocks();
    affected.clear();
}

void CustomMaterialPropertyBlocks::OnTransformChildrenChanged() {
    // Restoring first covers renderers that left; applying then picks up those that joined.
    RestoreValues();
    ApplyValues();
}

void CustomMaterialPropertyBlocks::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "materialIndex", materialIndex);
    const auto named = [&context](const nlohmann::json& entry, CustomProperty& p) { context.Read(entry, "Name", p.Name); };
    context.Records(fields, "floats", "a list of floats", "a float record", floats,
                    [&](const nlohmann::json& entry, const std::string&, CustomFloat& p) {
                        named(entry, p);
                        context.Read(entry, "Float", p.Float);
                    });
    context.Records(fields, "colors", "a list of colours", "a colour record", colors,
                    [&](const nlohmann::json& entry, const std::string&, CustomColor& p) {
                        named(entry, p);
                        context.ReadColor(entry, "Color", p.Color);
                    });
    context.Records(fields, "textures", "a list of textures", "a texture record", textures,
                    [&](const nlohmann::json& entry, const std::string&, CustomTexture& p) {
                        named(entry, p);
                        // The last argument picks a mask, never a distortion picture. A missing or
                        // malformed record gives null, and Block then skips the entry.
                        p.Texture = CloudTexture::Read(entry, "Texture", context, false);
                    });
    context.Records(fields, "vectors", "a list of vectors", "a vector record", vectors,
                    [&](const nlohmann::json& entry, const std::string&, CustomVector4& p) {
                        named(entry, p);
                        context.Read(entry, "Vector", p.Vector);
                    });
}

}  // namespace canopy
