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
//
// Authored fields: {"mesh": "Hex" | "Box" | "Cylinder" | "Cone" | "Sphere" | "Quad",
//                   "color": "#C8A165", "material": "Ground"}

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/render/MeshLibrary.h"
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

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh;
    mutable std::shared_ptr<Material> sharedMaterial;
    std::shared_ptr<Material> instanceMaterial;
};

}  // namespace engine
