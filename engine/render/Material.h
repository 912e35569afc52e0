#pragma once
// How a surface is shaded: a shader by name and the named values it reads.
//
// Materials are shared: every renderer that names "Ground" draws with the
// same Material, and a change to it shows on all of them. A renderer that
// needs values of its own takes a per-instance copy (MeshRenderer::GetMaterial
// or its Set* calls); the copy is made on the first write and the shared
// material stays as it was.
//
// Built-in shaders:
//   "Lit"    lambert diffuse from the directional light plus the ambient tint
//   "Unlit"  the colour as it is
// Both multiply vertex colour, the renderer's colour and "_Color", take their
// alpha from those times "_Opacity" times "_Alpha", and mix towards the global
// "_FogColor" between the global distances "_FogStart" and "_FogEnd" (off
// while "_FogEnd" is not beyond "_FogStart").

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace engine {

enum class BlendMode { Opaque, Transparent };

class Material {
public:
    static constexpr std::string_view LIT = "Lit";
    static constexpr std::string_view UNLIT = "Unlit";
    static constexpr std::string_view COLOR = "_Color";
    static constexpr std::string_view OPACITY = "_Opacity";
    static constexpr std::string_view ALPHA = "_Alpha";

    explicit Material(std::string name, std::string shader = std::string(LIT));

    const std::string& Name() const { return name; }
    // Unique for the process; a per-instance copy gets a new one.
    std::uint64_t Id() const { return id; }
    bool IsInstance() const { return instance; }

    const std::string& Shader() const { return shader; }
    void SetShader(std::string value) { shader = std::move(value); }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode mode) { blend = mode; }

    // properties
    void SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    void SetColor(std::string_view property, const Vector4& value) { properties.SetColor(property, value); }
    float GetFloat(std::string_view property, float fallback = 0.0f) const {
        return properties.GetFloat(property, fallback);
    }
    Vector4 GetColor(std::string_view property, const Vector4& fallback = Vector4(1.0f)) const {
        return properties.GetColor(property, fallback);
    }
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> value) {
        properties.SetTexture(property, std::move(value));
    }
    bool HasFloat(std::string_view property) const { return properties.HasFloat(property); }
    bool HasColor(std::string_view property) const { return properties.HasColor(property); }
    const ShaderProperties& Properties() const { return properties; }

    // Drawn blended: the blend mode says so, or "_Color"'s alpha, "_Opacity"
    // or "_Alpha" is below 1.
    bool IsTransparent() const;
    // The alpha the shader multiplies in: "_Color".a * "_Opacity" * "_Alpha".
    float Alpha() const;

    // A copy with the same shader, blend mode and values, named
    // "<name> (Instance)", with its own id.
    std::shared_ptr<Material> CreateInstance() const;

private:
    std::string name;
    std::uint64_t id;
    std::string shader;
    BlendMode blend = BlendMode::Opaque;
    ShaderProperties properties;
    bool instance = false;
};

}  // namespace engine
