#include "engine/render/ShaderProperties.h"

namespace engine {

void ShaderProperties::SetFloat(std::string_view name, float value) {
    if (auto found = floats.find(name); found != floats.end())
        found->second = value;
    else
        floats.emplace(std::string(name), value);
}

void ShaderProperties::SetColor(std::string_view name, const Vector4& value) {
    if (auto found = colors.find(name); found != colors.end())
        found->second = value;
    else
        colors.emplace(std::string(name), value);
}

float ShaderProperties::GetFloat(std::string_view name, float fallback) const {
    const float* value = FindFloat(name);
    return value ? *value : fallback;
}

Vector4 ShaderProperties::GetColor(std::string_view name, const Vector4& fallback) const {
    const Vector4* value = FindColor(name);
    return value ? *value : fallback;
}

const float* ShaderProperties::FindFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? nullptr : &found->second;
}

const Vector4* ShaderProperties::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

void ShaderProperties::Clear() {
    floats.clear();
    colors.clear();
}

}  // namespace engine
