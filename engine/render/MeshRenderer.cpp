/*
 * Settles which mesh, material and overrides a renderer draws with. Writes go through GetMaterial,
 * which makes the renderer's own copy; reads go through DrawnMaterial, which prefers that copy but
 * never makes one. Property blocks are stored by slot and merged into drawnOverrides whenever one
 * is set, so drawing needs no merge. Enabling and disabling add the renderer to the render system
 * and take it out.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

MeshRenderer::MeshRenderer(PrimitiveShape shape) : mesh(MeshLibrary::Get(shape)) {}

void MeshRenderer::SetMesh(PrimitiveShape shape) { mesh = MeshLibrary::Get(shape); }

const std::shared_ptr<Material>& MeshRenderer::GetSharedMaterial() const {
    // Looked up on first need and then kept, which is why this const method writes a mutable
    // field.
    if (!sharedMaterial) sharedMaterial = GetRuntime().Rendering().Materials().Get(MaterialLibrary::DEFAULT);
    return sharedMaterial;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    // DrawnMaterial would go on choosing the old copy if it stayed, hiding the new shared
    // material.
    instanceMaterial.reset();
}

Material& MeshRenderer::GetMaterial() {
    // The copy takes the values of this moment; later changes to the shared material do not reach
    // it.
    if (!instanceMaterial) instanceMaterial = GetSharedMaterial()->CreateInstance();
    return *instanceMaterial;
}

void MeshRenderer::SetPropertyBlock(const ShaderProperties& block, int slot) {
    // Every negative slot lands on -1, so -5 and -1 name the same block.
    propertyBlocks[std::max(slot, -1)] = block;
    // The whole renderer's values first, the one slot's over them.
    const auto whole = propertyBlocks.find(-1);
    // Rebuilt from the start, so values missing from a replaced block disappear. If the whole
    // block has "_Opacity" 0.5 and "_Alpha" 1 and slot 0 has "_Opacity" 0.2, the result is 0.2 and
    // 1.
    drawnOverrides = whole == propertyBlocks.end() ? ShaderProperties() : whole->second;
    const auto first = propertyBlocks.find(0);
    if (first == propertyBlocks.end()) return;
    for (const auto& [name, value] : first->second.Floats()) drawnOverrides.SetFloat(name, value);
    for (const auto& [name, value] : first->second.Colors()) drawnOverrides.SetColor(name, value);
    for (const auto& [name, value] : first->second.Textures()) drawnOverrides.SetTexture(name, value);
}

const ShaderProperties* MeshRenderer::GetPropertyBlock(int slot) const {
    const auto found = propertyBlocks.find(std::max(slot, -1));
    return found == propertyBlocks.end() ? nullptr : &found->second;
}

void MeshRenderer::ClearPropertyBlocks() {
    propertyBlocks.clear();
    // The merged values are a separate copy and would still be drawn if only the blocks were
    // cleared.
    drawnOverrides.Clear();
}

const Material& MeshRenderer::DrawnMaterial() const {
    return instanceMaterial ? *instanceMaterial : *GetSharedMaterial();
}

void MeshRenderer::SetFloat(std::string_view property, float value) { GetMaterial().SetFloat(property, value); }

void MeshRenderer::SetColor(std::string_view property, const Vector4& value) {
    GetMaterial().SetColor(property, value);
}

float MeshRenderer::GetFloat(std::string_view property, float fallback) const {
    return DrawnMaterial().GetFloat(property, fallback);
}

Vector4 MeshRenderer::GetColor(std::string_view property, const Vector4& fallback) const {
    return DrawnMaterial().GetColor(property, fallback);
}

void MeshRenderer::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    std::string name;
    if (context.Read(fields, "mesh", name)) {
        // An unknown name is reported and the present mesh stays.
        if (auto found = MeshLibrary::Find(name))
            mesh = std::move(found);
        else
            context.Error("mesh", "unknown mesh '" + name + "' (Hex, Box, Cylinder, Cone, Sphere or Quad)");
    }
    context.ReadColor(fields, "color", color);
    context.Read(fields, "sway", sway);
    if (context.Read(fields, "material", name)) {
        // Stopped here because Get would make a material with an empty name.
        if (name.empty())
            context.Error("material", "expected a material name");
        else
            SetSharedMaterial(GetRuntime().Rendering().Materials().Get(name));
    }
}

void MeshRenderer::OnEnable() { GetRuntime().Rendering().Add(*this); }
void MeshRenderer::OnDisable() { GetRuntime().Rendering().Remove(*this); }

}  // namespace engine
