/*
 * Keeps named floats, colours and textures in three separate maps, so one name may hold a value of
 * each kind. The Get functions go through the Find functions, which return null for a name that is
 * not set, so a stored zero stays distinct from no value.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

void ShaderProperties::SetFloat(std::string_view name, float value) {
    // The maps compare with std::less<>, so the lookup takes the string_view as it is; a
    // std::string is built only for a new name.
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

void ShaderProperties::SetTexture(std::string_view name, std::shared_ptr<const Texture> value) {
    // Null is never stored, so a null from FindTexture always means the name is unset.
    if (!value) {
        if (const auto found = textures.find(name); found != textures.end()) textures.erase(found);
        return;
    }
    if (auto found = textures.find(name); found != textures.end())
        found->second = std::move(value);
    else
        textures.emplace(std::string(name), std::move(value));
}

float ShaderProperties::GetFloat(std::string_view name, float fallback) const {
    const float* value = FindFloat(name);
    return value ? *value : fallback;
}

Vector4 ShaderProperties::GetColor(std::string_view name, const Vector4& fallback) const {
    const Vector4* value = FindColor(name);
    return value ? *value : fallback;
}

// Points into the map: adding other names leaves it valid, Clear does not.
const float* ShaderProperties::FindFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? nullptr : &found->second;
}

const Vector4* ShaderProperties::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

const Texture* ShaderProperties::FindTexture(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.get();
}

void ShaderProperties::Clear() {
    floats.clear();
    colors.clear();
    textures.clear();
}

}  // namespace engine
