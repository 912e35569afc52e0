#pragma once
// Draws a mesh at its scene object's transform with a material and a colour.
//
// The colour is the renderer's own and goes with each instance, so renderers
// of one mesh and one material draw in a single instanced call whatever
// their colours. Values that differ per renderer beyond the colour need a
// per-instance material: GetMaterial() (or SetFloat / SetColor here) copies
// the shared material on the first write; the shared one and every other
// renderer using it stay as they were. Each per-instance material is a draw
// call of its own, so prefer the colour where it will do.
// A property block sets values over the material's for this renderer alone
// without copying it, and is dropped again without a trace: one for the
// whole renderer, and one per material slot. A renderer has the one slot 0,
// whose block wins over the whole renderer's; a block of a higher slot is
// kept but shows nowhere. A renderer with a block draws in a call of its own.
//
// Authored fields: {"mesh": "Hex" | "Box" | "Cylinder" | "Cone" | "Sphere" | "Quad",
//                   "color": "#C8A165", "material": "Ground"}

#include <map>
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Mesh;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveShape shape);

    // Multiplied with the vertex colour and the material's "_Color".
    Vector4 color{1.0f};
    // How much the wind moves it (leaves 1, trunks and stones 0); the shader
    // bends it by its height with the global wind values.
    float sway = 0.0f;

    void SetMesh(PrimitiveShape shape);
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }
    // Null draws nothing.
    const Mesh* GetMesh() const { return mesh.get(); }

    // The material shared with other renderers: the library's "Default"
    // until one is set.
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    // Also drops this renderer's own copy, if it had one.
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own material, copied from the shared one on the first
    // call; call it to change values for this renderer alone.
    Material& GetMaterial();
    bool HasInstanceMaterial() const { return instanceMaterial != nullptr; }
    // The material drawn with: the renderer's own when it has one.
    const Material& DrawnMaterial() const;

    // Writes to this renderer's own material (made on the first write).
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Vector4& value);
    // Reads from the material drawn with; nothing is copied.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    Vector4 GetColor(std::string_view property, const Vector4& fallback = Vector4(1.0f)) const;

    // property blocks; a negative slot is the whole renderer
    void SetPropertyBlock(const ShaderProperties& block, int slot = -1);
    // Null when none was set for it.
    const ShaderProperties* GetPropertyBlock(int slot = -1) const;
    void ClearPropertyBlocks();
    // The blocks' values drawn over the material: null while none has any.
    const ShaderProperties* DrawnOverrides() const { return drawnOverrides.IsEmpty() ? nullptr : &drawnOverrides; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh;
    mutable std::shared_ptr<Material> sharedMaterial;
    std::shared_ptr<Material> instanceMaterial;
    std::map<int, ShaderProperties> propertyBlocks;  // -1: the whole renderer
    ShaderProperties drawnOverrides;
};

}  // namespace engine
