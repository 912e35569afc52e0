/*
 * Gives each material its identity, works out its transparency and makes per-instance copies.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextMaterialId() {
    // Atomic, so materials made on different threads never share an id.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Material::Material(std::string materialName, std::string shaderName)
    : name(std::move(materialName)), id(NextMaterialId()), shader(std::move(shaderName)) {}

float Material::Alpha() const {
    // Unset values count as 1; a colour alpha of 0.5 with an opacity of 0.5 gives 0.25.
    return GetColor(COLOR).a * GetFloat(OPACITY, 1.0f) * GetFloat(ALPHA, 1.0f);
}

bool Material::IsTransparent() const { return blend == BlendMode::Transparent || Alpha() < 1.0f; }

std::shared_ptr<Material> Material::CreateInstance() const {
    // Copying a copy keeps its name, so the suffix is not added twice.
    auto copy = std::make_shared<Material>(instance ? name : name + " (Instance)", shader);
    copy->blend = blend;
    copy->properties = properties;
    copy->instance = true;
    return copy;
}

}  // namespace engine
