/*
 * Keeps shared materials in a map under their own names, with the built-in ones added on
 * construction. Get makes what it lacks, while Find only looks.
 */
#include "engine/render/MaterialLibrary.h"

namespace engine {

MaterialLibrary::MaterialLibrary() {
    Add(std::make_shared<Material>(std::string(DEFAULT), std::string(Material::LIT)));
    Add(std::make_shared<Material>(std::string(UNLIT), std::string(Material::UNLIT)));
    auto particle = std::make_shared<Material>(std::string(PARTICLE), std::string(Material::UNLIT));
    particle->SetBlend(BlendMode::Transparent);
    Add(std::move(particle));
}

// The reference is to the map's own entry: adding other names leaves it valid, but a later Add
// under this name changes what it points to.
const std::shared_ptr<Material>& MaterialLibrary::Get(std::string_view name) {
    auto found = materials.find(name);
    if (found == materials.end())
        found = materials.emplace(std::string(name), std::make_shared<Material>(std::string(name))).first;
    return found->second;
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
    const auto found = materials.find(name);
    return found == materials.end() ? nullptr : found->second;
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
    if (!material) return;
    const std::string name = material->Name();
    // Only the map's pointer is replaced; whoever holds the former material keeps it.
    materials[name] = std::move(material);
}

}  // namespace engine
