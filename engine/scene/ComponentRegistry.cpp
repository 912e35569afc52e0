#include "engine/scene/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::RegisterFactory(const std::string& typeName, Factory factory) {
    factories[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
    const auto found = factories.find(typeName);
    if (found == factories.end()) return nullptr;
    std::unique_ptr<Component> component = found->second();
    component->typeName = typeName;
    return component;
}

}  // namespace engine
