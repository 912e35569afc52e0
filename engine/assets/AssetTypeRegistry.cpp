/*
 * Keeps three maps: type names to factories, classes to names, and class keys to casts.
 * RegisterFactory fills the first two, and Register in the header adds the cast only once that has
 * succeeded, so a refused name leaves all three as they were.
 */
#include "engine/assets/AssetTypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

bool AssetTypeRegistry::RegisterFactory(std::string typeName, std::type_index type, Factory factory) {
    if (factories.count(typeName) != 0) {
        Log::Error("Asset type '" + typeName + "' is registered twice; the first registration stays");
        return false;
    }
    // Copies the name before the next line moves it away. A class registered under a second name
    // keeps both factories, but NameOf then gives the later name.
    names[type] = typeName;
    factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

std::unique_ptr<Asset> AssetTypeRegistry::Create(const std::string& typeName) const {
    const auto found = factories.find(typeName);
    if (found == factories.end()) return nullptr;
    return found->second();
}

std::string AssetTypeRegistry::NameOf(std::type_index type) const {
    const auto found = names.find(type);
    return found == names.end() ? std::string() : found->second;
}

const std::type_index* AssetTypeRegistry::ClassOf(const void* classKey) const {
    const auto found = casts.find(classKey);
    return found == casts.end() ? nullptr : &found->second.type;
}

const void* AssetTypeRegistry::CastTo(const void* classKey, const Asset& asset) const {
    const auto found = casts.find(classKey);
    return found == casts.end() ? nullptr : found->second.cast(asset);
}

}  // namespace engine
