#pragma once
// The shared materials of one runtime, by name. Content names a material
// ("material": "Ground") and every renderer naming it shares the one made
// here. A name not defined before is made on first use with the lit shader
// and white colour; code defines the look by setting values on it.
//
// Defined from the start:
//   "Default"   lit, white
//   "Unlit"     unlit, white
//   "Particle"  unlit, blended (particle systems draw with it unless told otherwise)

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class MaterialLibrary {
public:
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view UNLIT = "Unlit";
    static constexpr std::string_view PARTICLE = "Particle";

    MaterialLibrary();

    // The shared material of that name, made when new.
    const std::shared_ptr<Material>& Get(std::string_view name);
    // Null when no material of that name exists.
    std::shared_ptr<Material> Find(std::string_view name) const;
    // Replaces (or adds) the material under its own name.
    void Add(std::shared_ptr<Material> material);
    std::size_t Count() const { return materials.size(); }

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

}  // namespace engine
