#pragma once
// Named values a shader reads: floats ("_Opacity"), colours ("_Color"; a
// 4-vector is kept as one too, the shader cannot tell them apart) and
// textures ("_CloudsMask").
// A material holds one set; the render system holds the global set every
// shader can read. A shader takes a value from its material first, then
// from the globals, then its own default.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class ShaderProperties {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Vector4& value);
    // A null texture removes the value.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> value);
    // The value, or the fallback when it was never set.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Vector4 GetColor(std::string_view name, const Vector4& fallback = Vector4(1.0f)) const;
    // Null when never set.
    const float* FindFloat(std::string_view name) const;
    const Vector4* FindColor(std::string_view name) const;
    const Texture* FindTexture(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return FindFloat(name) != nullptr; }
    bool HasColor(std::string_view name) const { return FindColor(name) != nullptr; }
    bool IsEmpty() const { return floats.empty() && colors.empty() && textures.empty(); }
    void Clear();

    const std::map<std::string, float, std::less<>>& Floats() const { return floats; }
    const std::map<std::string, Vector4, std::less<>>& Colors() const { return colors; }
    const std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& Textures() const { return textures; }

    friend bool operator==(const ShaderProperties&, const ShaderProperties&) = default;

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> colors;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
};

}  // namespace engine
