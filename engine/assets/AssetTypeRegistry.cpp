#include "engine/assets/AssetTypeRegistry.h"

namespace engine {

void AssetTypeRegistry::RegisterFactory(std::string typeName, std::type_index type, Factory factory) {
    names[type] = typeName;
    factories[std::move(typeName)] = std::move(factory);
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

}  // namespace engine
